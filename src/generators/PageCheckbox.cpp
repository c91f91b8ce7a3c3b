#include "generators/PageCheckbox.h"

#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereCheckbox(const TValeursChoix &v, std::string_view premiereColonne,
                           const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-checkbox", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    TItemsChamp r;
    if (v.Page == TSortePage::Moderne) {
        // HTML cannot make a group of check boxes required: the group's <legend> shows the mark, and the
        // script refuses an empty answer.
        std::vector<std::string> ligne{
            LegendeModerne(premiereColonne, "", v.Designation, v.Obligatoire, true),
            std::string(DebutValeurModerne)};
        int rang = 0;
        for (const TChoix &c : v.Grille)
            if (Utilisee(c)) {
                const std::string id = Ligne(v.Nom, "-", std::to_string(++rang));
                ligne.push_back(Ligne(DebutChoixModerne, R"(<input type="checkbox" id=")", id, R"(" name=")",
                                      v.Nom, "[]\" ", AttributValeur, EchappeAttribut(c.Valeur), R"(")",
                                      Preselectionnee(c) ? Coche : "", R"(><label for=")", id, R"(">)",
                                      c.Designation, "</label></div>"));
            }
        ligne.emplace_back(FinGroupeModerne);
        r.HTML = Item(ligne);
        std::vector<std::string> lignes{LigneLectureForme(v.Nom, true, v.Designation)};
        for (std::string &x : SaufSansReponse(
                 v.Obligatoire, Ligne("!$", v.Nom), premiereColonne, v.Designation,
                 {
                     Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation), R"(</td><td>";)"),
                     Ligne("foreach ($", v.Nom, " as $comp)"),
                     Ligne(Tab, "$formData=$formData.", AppelLibelle("$comp", TableauLibelles(v.Grille)),
                           R"(."<br>";)"),
                     Ligne("if (!$", v.Nom, ")"),
                     Ligne(Tab, R"~($formData=$formData."(aucune case cochée)";)~"),
                     R"($formData=$formData."</td></tr>";)",
                 }))
            lignes.push_back(std::move(x));
        r.PHP = Item(lignes);
        return r;
    }

    std::vector<std::string> ligne{Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td><td>")};
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutCaseACocher, v.Nom, "[]\" ", AttributValeur, EchappeAttribut(c.Valeur),
                                  R"(")", Preselectionnee(c) ? Coche : "", ">", c.Designation, "<br>"));
    ligne.push_back("</td></tr>");

    r.HTML = Item(ligne);
    std::vector<std::string> lignes{LigneLecture(v.Nom), Ligne("/* ", ListeValeurs(v.Grille), " */")};
    for (std::string &x :
         SaufSansReponse(v.Obligatoire, Ligne("empty($", v.Nom, ")"), premiereColonne, v.Designation,
                         {
                             Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation), R"(</td><td>";)"),
                             Ligne("if (isset($", v.Nom, ")) {"),
                             Ligne(Tab, "reset($", v.Nom, ");"),
                             Ligne(Tab, "foreach ($", v.Nom, " as $comp)"),
                             Ligne(Tab, Tab, "$formData=$formData.", Echappee("$comp"), R"(."<br>";)"),
                             R"~(} else { $formData=$formData."(aucune case cochée)"; })~",
                             R"($formData=$formData."</td></tr>";)",
                         }))
        lignes.push_back(std::move(x));
    r.PHP = Item(lignes);
    return r;
}
