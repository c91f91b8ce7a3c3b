#include "generators/PageRadio.h"

#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereRadio(const TValeursChoix &v, std::string_view premiereColonne,
                        const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-radio", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    TItemsChamp r;
    const std::string ligneDonnees =
        Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation),
              FermetureValeur(v.Page == TSortePage::Moderne
                                  ? AppelLibelle(Ligne("$", v.Nom), TableauLibelles(v.Grille))
                                  : VariableEchappee(v.Nom)));
    if (v.Page == TSortePage::Moderne) {
        // One required button makes the group required; the group says it to screen readers.
        std::vector<std::string> ligne{
            LegendeModerne(premiereColonne, v.Obligatoire ? R"( role="radiogroup" aria-required="true")" : "",
                           v.Designation, v.Obligatoire, false),
            std::string(DebutValeurModerne)};
        int rang = 0;
        for (const TChoix &c : v.Grille)
            if (Utilisee(c)) {
                const std::string id = Ligne(v.Nom, "-", std::to_string(++rang));
                ligne.push_back(Ligne(DebutChoixModerne, R"(<input type="radio" id=")", id, R"(" name=")",
                                      v.Nom, "\" ", AttributValeur, EchappeAttribut(c.Valeur), R"(")",
                                      Preselectionnee(c) ? Coche : "", v.Obligatoire ? " required" : "",
                                      R"(><label for=")", id, R"(">)", c.Designation, "</label></div>"));
            }
        ligne.emplace_back(FinGroupeModerne);
        r.HTML = Item(ligne);
        std::vector<std::string> lignes{LigneLectureForme(v.Nom, false, v.Designation)};
        for (std::string &x : SaufSansReponse(v.Obligatoire, Ligne("$", v.Nom, R"(==="")"), premiereColonne,
                                              v.Designation, {ligneDonnees}))
            lignes.push_back(std::move(x));
        r.PHP = Item(lignes);
        return r;
    }

    std::vector<std::string> ligne{Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td><td>")};
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutBoutonRadio, v.Nom, "\" ", AttributValeur, EchappeAttribut(c.Valeur),
                                  R"(")", Preselectionnee(c) ? Coche : "", ">", c.Designation, "<br>"));
    ligne.push_back("</td></tr>");

    r.HTML = Item(ligne);
    std::vector<std::string> lignes{LigneLecture(v.Nom), Ligne("/* ", ListeValeurs(v.Grille), " */")};
    for (std::string &x : SaufSansReponse(v.Obligatoire, Ligne("(string)$", v.Nom, R"(==="")"),
                                          premiereColonne, v.Designation, {ligneDonnees}))
        lignes.push_back(std::move(x));
    r.PHP = Item(lignes);
    return r;
}
