#include "checks/InsertionReponses.h"

#include "checks/LectureDocuments.h"
#include "common/Messages.h"

#include <algorithm>

namespace {

void ajoute(std::vector<int> &items, int item)
{
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

}  // namespace

TInsertionReponses InsertionReponses(const TItemList &page, const TItemList &script)
{
    TInsertionReponses r;
    for (const TLigneDoc &l : LignesDocument(script))
        if (std::find(MarquesReponses.begin(), MarquesReponses.end(), l.Texte) != MarquesReponses.end())
            ajoute(r.Anciens.PHP, l.Item);
    if (const auto deja = EnregistrementsReponses(script); !deja.empty()) {
        r.Anciens.PlacePHP = deja.front().Item;
        r.ColonnesAvant = ColonnesReponses(deja.front().Champs);
    }
    const std::vector<TChampEnvoye> champs = ChampsQuestionnaire(page, script);
    for (const TChampEnvoye &c : champs)
        if (c.Sorte == TSorteChamp::Piege)
            ajoute(r.Anciens.HTML, c.Item);
    if (!r.Anciens.HTML.empty())
        r.Anciens.PlaceHTML = r.Anciens.HTML.front();
    r.Ouverture = ItemOuvertureFormulaire(script);
    if (r.Ouverture == 0 && !champs.empty())
        return {Messages::ReponsesSansFormulaire(), {}, 0, {}, {}};
    r.Champs = ChampsNommes(champs);
    return r;
}
