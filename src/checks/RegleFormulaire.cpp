// The fields of the page outside its form, whose answers the browser never sends.
#include "checks/LectureDocuments.h"
#include "checks/PlaceFormulaire.h"
#include "checks/Regles.h"
#include "checks/Textes.h"

TConstats RegleHorsFormulaire(const TItemList &page)
{
    TConstats c;
    for (const TChampEnvoye &f : ChampsEnvoyes(page)) {
        const TPlaceFormulaire place = PlaceChamp(page, f.Item);
        if (!HorsFormulaire(place))
            continue;
        Textes::TTexte t = Textes::ChampHorsFormulaire(f.Nom, place == TPlaceFormulaire::Apres);
        c.push_back({TDocument::PageHTML, f.Item, f.Ligne, std::move(t.Defaut), std::move(t.Remede)});
    }
    return c;
}
