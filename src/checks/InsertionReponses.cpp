#include "checks/InsertionReponses.h"

#include "checks/LectureDocuments.h"
#include "common/Messages.h"

TInsertionReponses InsertionReponses(const TItemList &page, const TItemList &script)
{
    if (const auto deja = EnregistrementsReponses(script); !deja.empty())
        return {Messages::ReponsesDejaEnregistrees(deja.front().Item), {}};
    const std::vector<TChampEnvoye> champs = ChampsQuestionnaire(page, script);
    for (const TChampEnvoye &c : champs)
        if (c.Sorte == TSorteChamp::Piege)
            return {Messages::ReponsesPiegeDejaLa(c.Item), {}};
    return {{}, ChampsNommes(champs)};
}
