#include "generators/PageTextarea.h"

#include "generators/ChampModerne.h"
#include "generators/ChampNumerique.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"

using namespace Gabarit;

TItemsChamp GenereTextarea(const TValeursTextarea &v, const TLargeurs &l,
                           const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-textarea", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const auto colonnes = TailleChamp(l.Tableau, l.Colonne, FacteurTextarea);
    std::string contenu;  // the text of the element, as typed
    for (const std::string &ligne : v.Contenu)
        contenu += ligne;
    const bool moderne = v.Page == TSortePage::Moderne;

    TItemsChamp r;
    if (moderne) {
        // The numbers as the attributes take them: a count of rows or columns of 0 or less is none.
        const auto lignes = EntierSigne32(v.Lignes);
        r.HTML = Item({
            LibelleModerne(l.PremiereColonne, v.Nom, v.Designation, v.Obligatoire),
            Ligne(DebutValeurModerne, "<textarea",
                  lignes && *lignes > 0 ? Ligne(R"( rows=")", std::to_string(*lignes), "\"") : "",
                  colonnes > 0 ? Ligne(R"( cols=")", std::to_string(colonnes), "\"") : "", R"( id=")", v.Nom,
                  R"(" name=")", v.Nom, "\"", v.Obligatoire ? AttributsObligatoire : "", ">", contenu,
                  "</textarea>", FinValeurModerne),
        });
    } else {
        r.HTML = Item({
            Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
            Ligne(R"(<td><textarea rows=")", EchappeAttribut(v.Lignes), R"(" cols=")",
                  std::to_string(colonnes), R"(" name=")", v.Nom, R"(">)", contenu, "</textarea></td></tr>"),
        });
    }
    std::vector<std::string> lignes{moderne ? LigneLectureForme(v.Nom, false, v.Designation)
                                            : LigneLecture(v.Nom)};
    for (std::string &x :
         SaufSansReponse(v.Obligatoire, Ligne(moderne ? "trim($" : "trim((string)$", v.Nom, R"()==="")"),
                         l.PremiereColonne, v.Designation,
                         {Ligne(OuvertureLigneDonnees(l.PremiereColonne, v.Designation),
                                FermetureValeur(VariableEchappee(v.Nom)))}))
        lignes.push_back(std::move(x));
    r.PHP = Item(lignes);
    return r;
}
