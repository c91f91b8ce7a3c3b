#include "generators/PageUpload.h"

#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"

using namespace Gabarit;

namespace {

// The lines of the error row of a failed upload, after `ouverture` (the row up to the designation):
// what happened, in a sentence for the respondent, from the error code PHP gave (`code`, a PHP
// expression). Over the host's limit, its figure as PHP reads it at run time ("2M" as "2 Mo"); over the
// limit the page declared, that limit as PHP received it.
std::vector<std::string> lignesErreur(const std::string &ouverture, std::string_view code)
{
    return {
        Ligne(Tab, ouverture, R"x(</td><td><b>ERREUR:</b> ".(array()x"),
        Ligne(
            Tab, Tab, R"x(UPLOAD_ERR_INI_SIZE => "le fichier dépasse la taille permise par le serveur (")x",
            R"x(.str_ireplace(array("K", "M", "G"), array(" Ko", " Mo", " Go"), ini_get("upload_max_filesize")))x",
            R"x(.")",)x"),
        Ligne(Tab, Tab,
              R"x(UPLOAD_ERR_FORM_SIZE => "le fichier dépasse la taille permise par le formulaire (")x",
              R"x(.(int)filter_input(INPUT_POST, "MAX_FILE_SIZE")." octets)",)x"),
        Ligne(Tab, Tab,
              R"x(UPLOAD_ERR_PARTIAL => "le fichier n'est arrivé qu'en partie: l'envoyer de nouveau",)x"),
        Ligne(Tab, Tab,
              R"x(UPLOAD_ERR_NO_TMP_DIR => "le serveur n'a pas de dossier où recevoir le fichier",)x"),
        Ligne(Tab, Tab,
              R"x(UPLOAD_ERR_CANT_WRITE => "le serveur n'a pas pu écrire le fichier sur son disque",)x"),
        Ligne(Tab, Tab, R"x(UPLOAD_ERR_EXTENSION => "une extension de PHP a arrêté l'envoi du fichier",)x"),
        Ligne(Tab, ")[", code, R"x(] ?? "l'envoi du fichier a échoué (code ".)x", code,
              R"x(.")").".</td></tr>";)x"),
    };
}

}  // namespace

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
    const std::string ligneVide = Ligne(Tab, ouverture, EntreCellules, R"(</td></tr>";)");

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
        };
        for (std::string &e : lignesErreur(ouverture, "$nomori"))
            lignes.push_back(std::move(e));
        lignes.emplace_back(R"(} elseif ($nomori!=="") {)");
        lignes.push_back(Ligne(Tab, ouverture, FermetureValeur(Echappee("$nomori"))));
        lignes.insert(lignes.end(), suggestion.begin(), suggestion.end());
        lignes.emplace_back("} else {");
        if (v.Obligatoire) {
            lignes.push_back(Ligne(Tab, "$nbErr++;"));
            lignes.push_back(Ligne(Tab, LigneObligatoire(l.PremiereColonne, v.Designation)));
        } else {
            lignes.push_back(ligneVide);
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
    // An optional file left out is an empty answer, no error.
    if (!v.Obligatoire) {
        lignes.push_back(Ligne("} elseif ($_FILES['", nom, "']['error']==UPLOAD_ERR_NO_FILE) {"));
        lignes.push_back(ligneVide);
    }
    lignes.emplace_back("} else {");
    for (std::string &e : lignesErreur(ouverture, Ligne("$_FILES['", nom, "']['error']")))
        lignes.push_back(std::move(e));
    lignes.emplace_back("}");
    r.PHP = Item(lignes);
    return r;
}
