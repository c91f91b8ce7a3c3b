#include "generators/PageSelect.h"

#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereSelect(const TValeursChoix &v, std::string_view premiereColonne,
                         const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-select", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    std::vector<std::string> ligne{
        Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><select name=")", v.Nom, R"(">)"),
    };
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutOption, Preselectionnee(c) ? "selected " : "", AttributValeur,
                                  EchappeAttribut(c.Valeur), R"(">)", c.Designation, "</option>"));
    ligne.push_back("</select></td></tr>");

    // Unlike the other choice pages, no blank after "/*".
    TItemsChamp r;
    r.HTML = Item(ligne);
    r.PHP = Item({
        LigneLecture(v.Nom),
        Ligne("/*", ListeValeurs(v.Grille), " */"),
        Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation),
              FermetureValeur(VariableEchappee(v.Nom))),
    });
    return r;
}
