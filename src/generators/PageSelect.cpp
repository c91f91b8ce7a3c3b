#include "generators/PageSelect.h"

#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"
#include "generators/LignesChamp.h"

using namespace Gabarit;

TItemsChamp GenereSelect(const TValeursChoix &v, std::string_view premiereColonne,
                         const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-select", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const bool moderne = v.Page == TSortePage::Moderne;
    std::vector<std::string> ligne;
    if (moderne) {
        ligne.push_back(LibelleModerne(premiereColonne, v.Nom, v.Designation, v.Obligatoire));
        ligne.push_back(Ligne(DebutValeurModerne, R"(<select id=")", v.Nom, R"(" name=")", v.Nom, "\"",
                              v.Obligatoire ? AttributsObligatoire : "", ">"));
    } else {
        ligne.push_back(Ligne(CelluleLibelle(premiereColonne, v.Designation), "</td>"));
        ligne.push_back(Ligne(R"(<td><select name=")", v.Nom, R"(">)"));
    }
    if (v.ChoixVide || v.Obligatoire)
        ligne.emplace_back(OptionVide);
    for (const TChoix &c : v.Grille)
        if (Utilisee(c))
            ligne.push_back(Ligne(DebutOption, Preselectionnee(c) ? "selected " : "", AttributValeur,
                                  EchappeAttribut(c.Valeur), R"(">)", c.Designation, "</option>"));
    ligne.push_back(moderne ? Ligne("</select>", FinValeurModerne) : "</select></td></tr>");

    TItemsChamp r;
    r.HTML = Item(ligne);
    const std::string ligneDonnees =
        Ligne(OuvertureLigneDonnees(premiereColonne, v.Designation),
              FermetureValeur(moderne ? AppelLibelle(Ligne("$", v.Nom), TableauLibelles(v.Grille))
                                      : VariableEchappee(v.Nom)));
    // Unlike the other choice pages, no blank after "/*".
    std::vector<std::string> lignes{moderne ? LigneLectureForme(v.Nom, false, v.Designation)
                                            : LigneLecture(v.Nom)};
    if (!moderne)
        lignes.push_back(Ligne("/*", ListeValeurs(v.Grille), " */"));
    for (std::string &x :
         SaufSansReponse(v.Obligatoire, Ligne(moderne ? "$" : "(string)$", v.Nom, R"(==="")"),
                         premiereColonne, v.Designation, {ligneDonnees}))
        lignes.push_back(std::move(x));
    r.PHP = Item(lignes);
    return r;
}
