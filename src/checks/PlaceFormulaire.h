// Where a place of the page lies with respect to its form: a field sends its answer only from between
// the form's opening tag and its end tag.
#pragma once

#include "items/ItemList.h"

enum class TPlaceFormulaire {
    Dedans,          // after an opening <form ...> whose </form> comes later
    Avant,           // above the form's opening tag
    Apres,           // after the form's </form>
    SansFormulaire,  // the page holds no form
};

// Above the form or after it: the answer of a field there is never sent. (A page without a form at
// all is another finding.)
inline bool HorsFormulaire(TPlaceFormulaire p)
{
    return p == TPlaceFormulaire::Avant || p == TPlaceFormulaire::Apres;
}

// The place of the position `pt` of the page (an item there, or the bar at pt), from the form tags
// of the items above it: the last of them decides, letters compared without case.
TPlaceFormulaire PlaceFormulaire(const TItemList &page, int pt);

// The place of the field of the item `item`; a field in an item that holds a form tag itself counts
// as inside.
TPlaceFormulaire PlaceChamp(const TItemList &page, int item);
