#include "generators/PageUpload.h"

#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"

using namespace Gabarit;

TItemsChamp GenereUpload(const TValeursUpload &v, const TLargeurs &l,
                         const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-upload", v.Nom, true, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const std::string taille = std::to_string(TailleChamp(l.Tableau, l.Colonne, FacteurTexte));
    const std::string &nom = v.Nom;
    const std::string ouverture = OuvertureLigneDonnees(l.PremiereColonne, v.Designation);
    // Lines 5 to 7 of the classic item are one PHP comment: "dossier/" and each {...;} are for the author
    // to write in.
    const std::vector<std::string> suggestion{
        Ligne(Tab, R"(/*  ..."Type MIME: ".$_FILES[')", nom, "']['type']"),
        Ligne(Tab, R"(    ."Taille: ".$_FILES[')", nom, R"(']['size']." octets";  )"),
        Ligne(Tab, R"(if (move_uploaded_file ($fichiertemp, "dossier/".$nomori)) {...;} else {...;}  */)"),
    };
    const std::string ligneErreur = Ligne(ouverture, R"(</td><td><b>ERREUR</b> de code ")");

    TItemsChamp r;
    if (v.Page == TSortePage::Moderne) {
        r.HTML = Item({
            LibelleModerne(l.PremiereColonne, nom, v.Designation, v.Obligatoire),
            Ligne(DebutValeurModerne, R"(<input type="file" id=")", nom, R"(" name=")", nom, "\"",
                  v.Obligatoire ? AttributsObligatoire : "", ">", FinValeurModerne),
        });
        std::vector<std::string> lignes{
            LigneLectureFichier(nom, v.Designation),
            Ligne("$fichiertemp= $_FILES['", nom, R"(']['tmp_name'] ?? ""; // nom du fichier temporaire)"),
            "if (is_int($nomori)) {",
            Ligne(Tab, ligneErreur, R"(.$nomori."</td></tr>";)"),
            R"(} elseif ($nomori!=="") {)",
            Ligne(Tab, ouverture, FermetureValeur(Echappee("$nomori"))),
        };
        lignes.insert(lignes.end(), suggestion.begin(), suggestion.end());
        lignes.emplace_back("} else {");
        if (v.Obligatoire) {
            lignes.push_back(Ligne(Tab, "$nbErr++;"));
            lignes.push_back(Ligne(Tab, LigneObligatoire(l.PremiereColonne, v.Designation)));
        } else {
            lignes.push_back(Ligne(Tab, ouverture, EntreCellules, R"(</td></tr>";)"));
        }
        lignes.emplace_back("}");
        r.PHP = Item(lignes);
        return r;
    }

    r.HTML = Item({
        Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><input type="file" name=")", nom, R"(" size=")", taille, R"("></td></tr>)"),
    });
    std::vector<std::string> lignes{
        Ligne(DebutNomOriginel, nom, FinNomOriginel),
        Ligne("$fichiertemp= $_FILES['", nom, "']['tmp_name']; // nom du fichier temporaire"),
    };
    // A required file: no file sent is refused before anything else.
    if (v.Obligatoire) {
        lignes.push_back(Ligne("if ($_FILES['", nom, "']['error']==UPLOAD_ERR_NO_FILE) {"));
        lignes.push_back(Ligne(Tab, "$nbErr++;"));
        lignes.push_back(Ligne(Tab, LigneObligatoire(l.PremiereColonne, v.Designation)));
        lignes.push_back(Ligne("} elseif ($_FILES['", nom, "']['error']==0) {"));
    } else {
        lignes.push_back(Ligne("if ($_FILES['", nom, "']['error']==0) {"));
    }
    lignes.push_back(Ligne(Tab, ouverture, FermetureValeur(Echappee("$nomori"))));
    lignes.insert(lignes.end(), suggestion.begin(), suggestion.end());
    lignes.emplace_back("} else {");
    lignes.push_back(Ligne(Tab, ligneErreur, R"(.$_FILES[')", nom, R"(']['error']."</td></tr>";)"));
    lignes.emplace_back("}");
    r.PHP = Item(lignes);
    return r;
}
