#include "generators/PageRadio.h"

#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereRadio(const TValeursChoix &v, std::string_view premiereColonne,
                        const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-radio", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    std::vector<std::string> ligne{Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td><td>")};
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutBoutonRadio, v.Nom, "\" ", AttributValeur, EchappeAttribut(c.Valeur),
                                  R"(")", Preselectionnee(c) ? Coche : "", ">", c.Designation, "<br>"));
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
