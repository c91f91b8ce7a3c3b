#include "checks/Verification.h"

#include <algorithm>

TConstats Verifie(const TItemList &page, const TItemList &script, const std::optional<TSortieLint> &lint,
                  const TNomsScript &noms, const std::pair<std::string, std::string> &fichiers)
{
    TConstats tous;
    for (TConstats c :
         {RegleLint(script, lint), RegleChainesPhp(script), RegleAttributsPage(page),
          RegleCommentairesChoix(script), RegleNomsVariables(page, script), RegleNomsEnDouble(page),
          RegleNomsEnvoyesLus(page, script), RegleBornes(script), RegleAction(page, script, noms),
          RegleFonctionsControle(script), RegleHorsFormulaire(page), RegleEnregistrement(page, script),
          RegleDossierPublie(script), RegleCopiesSurete(fichiers.first, fichiers.second)})
        tous.insert(tous.end(), std::make_move_iterator(c.begin()), std::make_move_iterator(c.end()));
    std::stable_sort(tous.begin(), tous.end(), [](const TConstat &a, const TConstat &b) {
        return std::pair(a.Document, a.Item) < std::pair(b.Document, b.Item);
    });
    return tous;
}
