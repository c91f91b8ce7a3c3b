#include "generators/LectureForme.h"

#include "generators/Echappements.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

namespace {

// The error row of an answer of the wrong shape, inside the functions: $question is the designation.
constexpr std::string_view LigneForme =
    "\t$formData=$formData.\"<tr><td colspan=\\\"2\\\"><b>ERREUR:</b> la réponse à la question « \".$question"
    ".\" » n'a pas la forme qu'envoie le formulaire.</td></tr>\";";

}  // namespace

std::string DeclarationsLecture()
{
    return Item({
        "// Les réponses lues avec la forme qu'envoie le formulaire: un texte par champ, une liste pour des",
        "// cases à cocher. Une réponse d'une autre forme ajoute une ligne d'erreur et compte comme refusée.",
        Ligne("function ", FonctionLecture, "($nom, $liste, $question) {"),
        "\tglobal $nbErr, $formData;",
        "\t$v = $_POST[$nom] ?? ($liste ? array() : \"\");",
        "\tif ($liste ? is_array($v) && count(array_filter($v, \"is_string\"))==count($v) : is_string($v))",
        "\t\treturn $liste ? array_values($v) : $v;",
        "\t$nbErr++;",
        LigneForme,
        "\treturn $liste ? array() : \"\";",
        "}",
        "// Le libellé d'une valeur choisie, tel que le formulaire le montre; une valeur qu'il n'offre pas,",
        "// telle quelle.",
        Ligne("function ", FonctionLibelle, "($valeur, $libelles) {"),
        "\treturn array_key_exists($valeur, $libelles) ? $libelles[$valeur] : htmlspecialchars($valeur);",
        "}",
        "// Le nom sous lequel un fichier joint a été envoyé (\"\" sans fichier), ou le code d'erreur",
        "// d'un envoi qui a échoué.",
        Ligne("function ", FonctionFichier, "($nom, $question) {"),
        "\tglobal $nbErr, $formData;",
        "\t$f = $_FILES[$nom] ?? array(\"name\" => \"\", \"error\" => UPLOAD_ERR_NO_FILE);",
        "\tif (!is_array($f) || !is_string($f[\"name\"] ?? null) || !is_int($f[\"error\"] ?? null)) {",
        "\t\t$nbErr++;",
        Ligne(Tab, LigneForme),
        "\t\treturn \"\";",
        "\t}",
        "\tif ($f[\"error\"]==UPLOAD_ERR_NO_FILE)",
        "\t\treturn \"\";",
        "\treturn $f[\"error\"]==UPLOAD_ERR_OK ? basename($f[\"name\"]) : $f[\"error\"];",
        "}",
    });
}

std::string LigneLectureForme(std::string_view nom, bool liste, std::string_view designation)
{
    return Ligne("$", nom, MilieuLectureForme, nom, "', ", liste ? "true" : "false", ", \"",
                 EchappeChainePhp(designation), "\");");
}

std::string AppelLibelle(std::string_view valeur, std::string_view libelles)
{
    return Ligne(FonctionLibelle, "(", valeur, ", ", libelles, ")");
}

std::string LigneLectureFichier(std::string_view nom, std::string_view designation)
{
    return Ligne("$nomori= ", FonctionFichier, "('", nom, "', \"", EchappeChainePhp(designation),
                 "\"); // nom originel du fichier, ou code d'erreur de l'envoi");
}
