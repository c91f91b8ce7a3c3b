#include "Decoupe.h"
#include "generators/PageTextarea.h"
#include "generators/PageUpload.h"

#include <gtest/gtest.h>

namespace {

const TLargeurs Initiales{"60", 800, 60};

TEST(PageTextarea, ContentLinesJoinedWithNothingBetween)
{
    const TItemsChamp r = GenereTextarea({"Remarques", "10", "rem", {"Bonjour", "Madame"}}, Initiales);
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML,
              "<tr><td style=\"text-align: right; width: 60%;\">Remarques</td>\n"
              "<td><textarea rows=\"10\" cols=\"36\" name=\"rem\">BonjourMadame</textarea></td></tr>");
    EXPECT_EQ(r.PHP,
              "$rem= $_POST['rem'];\n"
              "$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Remarques</td>"
              "<td>\".htmlspecialchars($rem).\"</td></tr>\";");
}

TEST(PageTextarea, RowsAsTypedAndContentAsTyped)
{
    EXPECT_EQ(Lignes(GenereTextarea({"R", "10", "rem", {}}, Initiales).HTML)[1],
              "<td><textarea rows=\"10\" cols=\"36\" name=\"rem\"></textarea></td></tr>");
    const TItemsChamp r = GenereTextarea({"R", "0010", "rem", {"<b>", "", " x"}}, {"035", 900, 35});
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 035%;\">R</td>\n"
                      "<td><textarea rows=\"0010\" cols=\"67\" name=\"rem\"><b> x</textarea></td></tr>");
}

TEST(PageUpload, FileInputAndItsScript)
{
    const TItemsChamp r = GenereUpload({"Photo", "photo"}, Initiales);
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">Photo</td>\n"
                      "<td><input type=\"file\" name=\"photo\" size=\"44\"></td></tr>");
    EXPECT_EQ(r.PHP,
              "$nomori= basename($_FILES['photo']['name']); // nom originel du fichier\n"
              "$fichiertemp= $_FILES['photo']['tmp_name']; // nom du fichier temporaire\n"
              "if ($_FILES['photo']['error']==0) {\n"
              "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Photo</td>"
              "<td>\".htmlspecialchars($nomori).\"</td></tr>\";\n"
              "\t/*  ...\"Type MIME: \".$_FILES['photo']['type']\n"
              "\t    .\"Taille: \".$_FILES['photo']['size'].\" octets\";  \n"
              "\tif (move_uploaded_file ($fichiertemp, \"dossier/\".$nomori)) {...;} else {...;}  */\n"
              "} elseif ($_FILES['photo']['error']==UPLOAD_ERR_NO_FILE) {\n"
              "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Photo</td>"
              "<td></td></tr>\";\n"
              "} else {\n"
              "\t$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Photo</td>"
              "<td><b>ERREUR:</b> \".(array(\n"
              "\t\tUPLOAD_ERR_INI_SIZE => \"le fichier dépasse la taille permise par le serveur (\""
              ".str_ireplace(array(\"K\", \"M\", \"G\"), array(\" Ko\", \" Mo\", \" Go\"), "
              "ini_get(\"upload_max_filesize\")).\")\",\n"
              "\t\tUPLOAD_ERR_FORM_SIZE => \"le fichier dépasse la taille permise par le formulaire (\""
              ".(int)filter_input(INPUT_POST, \"MAX_FILE_SIZE\").\" octets)\",\n"
              "\t\tUPLOAD_ERR_PARTIAL => \"le fichier n'est arrivé qu'en partie: l'envoyer de nouveau\",\n"
              "\t\tUPLOAD_ERR_NO_TMP_DIR => \"le serveur n'a pas de dossier où recevoir le fichier\",\n"
              "\t\tUPLOAD_ERR_CANT_WRITE => \"le serveur n'a pas pu écrire le fichier sur son disque\",\n"
              "\t\tUPLOAD_ERR_EXTENSION => \"une extension de PHP a arrêté l'envoi du fichier\",\n"
              "\t)[$_FILES['photo']['error']] ?? \"l'envoi du fichier a échoué (code \""
              ".$_FILES['photo']['error'].\")\").\".</td></tr>\";\n"
              "}");
}

}  // namespace
