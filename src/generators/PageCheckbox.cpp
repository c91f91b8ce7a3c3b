#include "generators/PageCheckbox.h"

#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereCheckbox(const TValeursChoix &v, std::string_view premiereColonne,
                           const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-checkbox", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    std::vector<std::string> ligne{Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td><td>")};
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutCaseACocher, v.Nom, "[]\" ", AttributValeur, EchappeAttribut(c.Valeur),
                                  R"(")", Preselectionnee(c) ? Coche : "", ">", c.Designation, "<br>"));
    ligne.push_back("</td></tr>");

    TItemsChamp r;
    r.HTML = Item(ligne);
    r.PHP = Item({
        LigneLecture(v.Nom),
        Ligne("/* ", ListeValeurs(v.Grille), " */"),
        Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation), R"(</td><td>";)"),
        Ligne("if (isset($", v.Nom, ")) {"),
        Ligne(Tab, "reset($", v.Nom, ");"),
        Ligne(Tab, "foreach ($", v.Nom, " as $comp)"),
        Ligne(Tab, Tab, "$formData=$formData.", Echappee("$comp"), R"(."<br>";)"),
        R"~(} else { $formData=$formData."(aucune case cochée)"; })~",
        R"($formData=$formData."</td></tr>";)",
    });
    return r;
}
