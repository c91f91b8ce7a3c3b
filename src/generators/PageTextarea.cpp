#include "generators/PageTextarea.h"

#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

TItemsChamp GenereTextarea(const TValeursTextarea &v, const TLargeurs &l,
                           const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-textarea", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const std::string colonnes = std::to_string(TailleChamp(l.Tableau, l.Colonne, FacteurTextarea));
    std::string contenu;  // the text of the element, as typed
    for (const std::string &ligne : v.Contenu)
        contenu += ligne;

    TItemsChamp r;
    r.HTML = Item({
        Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><textarea rows=")", EchappeAttribut(v.Lignes), R"(" cols=")", colonnes, R"(" name=")",
              v.Nom, R"(">)", contenu, "</textarea></td></tr>"),
    });
    r.PHP = Item({
        LigneLecture(v.Nom),
        Ligne(OuvertureLigneDonnees(l.PremiereColonne, v.Designation),
              FermetureValeur(VariableEchappee(v.Nom))),
    });
    return r;
}
