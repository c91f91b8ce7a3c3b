#include "checks/InsertionReponses.h"

#include "checks/LectureDocuments.h"
#include "common/Messages.h"

TInsertionReponses InsertionReponses(const TItemList &page, const TItemList &script)
{
    if (const auto deja = EnregistrementsReponses(script); !deja.empty())
        return {Messages::ReponsesDejaEnregistrees(deja.front().Item), {}, 0};
    if (const auto portes = PortesReponses(script); !portes.empty())
        return {Messages::ReponsesPorteDejaLa(portes.front()), {}, 0};
    const std::vector<TChampEnvoye> champs = ChampsQuestionnaire(page, script);
    for (const TChampEnvoye &c : champs)
        if (c.Sorte == TSorteChamp::Piege)
            return {Messages::ReponsesPiegeDejaLa(c.Item), {}, 0};
    const int ouverture = ItemOuvertureFormulaire(script);
    if (ouverture == 0 && !champs.empty())
        return {Messages::ReponsesSansFormulaire(), {}, 0};
    return {{}, ChampsNommes(champs), ouverture};
}
