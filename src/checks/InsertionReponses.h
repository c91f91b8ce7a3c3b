// Whether the storing item of the answers ("Insère "enregistrement des réponses"", page "4-réponses")
// may go into the documents as they stand, and the fields it then stores: those of the form, read as the
// tab "Vérifier" reads them, and where its gate goes: right after the form's opening item. A script
// stores its answers once: a second storing item, a gate or a trap field left in the documents, is
// refused with the line of the message log that says what to remove; a script without the form's
// opening item has no place for the gate and is refused too.
#pragma once

#include "generators/PageReponses.h"
#include "items/ItemList.h"

#include <string>
#include <vector>

struct TInsertionReponses {
    std::string Refus;                // a line of the message log; not empty: nothing is inserted
    std::vector<TChampNomme> Champs;  // the fields to store, in the order of the form
    int Ouverture = 0;                // the form's opening item: the gate goes right after it
};

TInsertionReponses InsertionReponses(const TItemList &page, const TItemList &script);
