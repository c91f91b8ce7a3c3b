#include "generators/PageRadio.h"

#include "common/Messages.h"
#include "generators/Gabarit.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereRadio(const TValeursChoix &v, std::string_view premiereColonne)
{
    if (v.Nom.empty())
        return TItemsChamp::Refuse(Messages::NomVide("3-radio"));

    std::vector<std::string> ligne{Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td><td>")};
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutBoutonRadio, v.Nom, "\" ", AttributValeur, c.Valeur, R"(")",
                                  Preselectionnee(c) ? Coche : "", ">", c.Designation, "<br>"));
    ligne.push_back("</td></tr>");

    TItemsChamp r;
    r.HTML = Item(ligne);
    r.PHP = Item({
        LigneLecture(v.Nom),
        Ligne("/* ", ListeValeurs(v.Grille), " */"),
        Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation),
              FermetureValeur(VariableEchappee(v.Nom))),
    });
    return r;
}
