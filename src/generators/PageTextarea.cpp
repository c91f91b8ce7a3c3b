#include "generators/PageTextarea.h"

#include "common/Messages.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

TItemsChamp GenereTextarea(const TValeursTextarea &v, const TLargeurs &l)
{
    if (v.Nom.empty())
        return TItemsChamp::Refuse(Messages::NomVide("3-textarea"));

    const std::string colonnes = std::to_string(TailleChamp(l.Tableau, l.Colonne, FacteurTextarea));
    std::string contenu;
    for (const std::string &ligne : v.Contenu)
        contenu += ligne;

    TItemsChamp r;
    r.HTML = Item({
        Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><textarea rows=")", v.Lignes, R"(" cols=")", colonnes, R"(" name=")", v.Nom, R"(">)",
              contenu, "</textarea></td></tr>"),
    });
    r.PHP = Item({
        LigneLecture(v.Nom),
        Ligne(OuvertureLigneDonnees(l.PremiereColonne, v.Designation),
              FermetureValeur(VariableEchappee(v.Nom))),
    });
    return r;
}
