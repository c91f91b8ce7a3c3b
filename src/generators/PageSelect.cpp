#include "generators/PageSelect.h"

#include "common/Messages.h"
#include "generators/Gabarit.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereSelect(const TValeursChoix &v, std::string_view premiereColonne)
{
    if (v.Nom.empty())
        return TItemsChamp::Refuse(Messages::NomVide("3-select"));

    std::vector<std::string> ligne{
        Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><select name=")", v.Nom, R"(">)"),
    };
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutOption, Preselectionnee(c) ? "selected " : "", AttributValeur,
                                  c.Valeur, R"(">)", c.Designation, "</option>"));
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
