#include "generators/PageUpload.h"

#include "generators/DefautNom.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

TItemsChamp GenereUpload(const TValeursUpload &v, const TLargeurs &l,
                         const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-upload", v.Nom, true, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const std::string taille = std::to_string(TailleChamp(l.Tableau, l.Colonne, FacteurTexte));
    const std::string &nom = v.Nom;
    const std::string ouverture = OuvertureLigneDonnees(l.PremiereColonne, v.Designation);

    TItemsChamp r;
    r.HTML = Item({
        Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
        Ligne(R"(<td><input type="file" name=")", nom, R"(" size=")", taille, R"("></td></tr>)"),
    });
    // Lines 5 to 7 are one PHP comment: "dossier/" and each {...;} are for the author to write in.
    r.PHP = Item({
        Ligne(DebutNomOriginel, nom, FinNomOriginel),
        Ligne("$fichiertemp= $_FILES['", nom, "']['tmp_name']; // nom du fichier temporaire"),
        Ligne("if ($_FILES['", nom, "']['error']==0) {"),
        Ligne(Tab, ouverture, FermetureValeur(Echappee("$nomori"))),
        Ligne(Tab, R"(/*  ..."Type MIME: ".$_FILES[')", nom, "']['type']"),
        Ligne(Tab, R"(    ."Taille: ".$_FILES[')", nom, R"(']['size']." octets";  )"),
        Ligne(Tab, R"(if (move_uploaded_file ($fichiertemp, "dossier/".$nomori)) {...;} else {...;}  */)"),
        "} else {",
        Ligne(Tab, ouverture, R"(</td><td><b>ERREUR</b> de code ".$_FILES[')", nom,
              R"(']['error']."</td></tr>";)"),
        "}",
    });
    return r;
}
