// Page "4-réponses": the generated questionnaire keeps its answers. Its button inserts a hidden trap
// field for robots into the form, and into the script the storing item, which adds one row per accepted
// post to a table of a database: SQLite (one file in the data folder, nothing to set up), MariaDB or
// PostgreSQL (whose connection settings the item reads from a small PHP file in the data folder, which
// the page writes beside the saved documents: FichierConnexion.h).
//
// The table: "id" (given by the database), "recu" (the time the post was received, UTC, ISO 8601), then
// one TEXT column per field in the order of the form, under the field's name (ColonnesReponses). A
// check-box group is kept as a JSON array of its ticked values; an upload as three columns, the name it
// was sent under, the random name it is kept under in the data folder, its size. A field added to the
// questionnaire later adds its column; none is ever dropped or renamed.
#pragma once

#include "generators/FichierConnexion.h"
#include "generators/ReglagesReponses.h"
#include "generators/Resultats.h"

#include <string_view>
#include <vector>

namespace Gabarit {

// What the storing item and its trap are made of, and what the checks and the tab "Résultats" read back.
inline constexpr std::string_view TitreEnregistrement = "// ---- Enregistrement des réponses ----";
inline constexpr std::string_view TitrePorte = "// ---- Contrôle des réponses reçues ----";
inline constexpr std::string_view NomPiege = "brv_site";           // the trap field's name
inline constexpr std::string_view PrefixeEnregistrement = "brv_";  // the item's variables
inline constexpr std::string_view DebutBase = R"($brv_base = ")";
inline constexpr std::string_view DebutDossier = R"($brv_dossier = __DIR__."/)";
inline constexpr std::string_view DebutTable = R"($brv_table = ")";
inline constexpr std::string_view FinReglage = R"(";)";
inline constexpr std::string_view DebutChamps = "$brv_champs = array(";
inline constexpr std::string_view FinChamps = ");";
inline constexpr std::string_view DebutExtensions = "$brv_extensions = array(";
inline constexpr std::string_view DebutTailleMax = "$brv_taille_max = ";
inline constexpr std::string_view DebutTailleBase = "$brv_taille_base = ";
inline constexpr std::string_view DebutParMinute = "$brv_par_minute = ";
inline constexpr std::string_view DebutMerci = R"($brv_merci = ")";

// The files of the data folder.
inline constexpr std::string_view FichierBase = "reponses.sqlite";
inline constexpr std::string_view FichierConnexion = "connexion.php";
// The key of the hashes of the senders' addresses, drawn once; a PHP file that shows nothing if served.
inline constexpr std::string_view FichierCle = "cle-adresses.php";
// The table, beside the answers', where each address's posts of the last minute are counted under
// its keyed hash, never with the answers.
inline constexpr std::string_view TableAdresses = "brv_adresses";
// Refuses every request for the folder, on Apache 2.4 (mod_authz_core) and 2.2 (Order, Deny); should a
// host serve it still, an uploaded file comes as a download of the type its extension says, never as a
// page of the site (mod_headers).
inline constexpr std::string_view Htaccess =
    "# Aucun fichier de ce dossier n'est servi (Apache 2.4, puis 2.2).\n"
    "<IfModule mod_authz_core.c>\n"
    "\tRequire all denied\n"
    "</IfModule>\n"
    "<IfModule !mod_authz_core.c>\n"
    "\tOrder deny,allow\n"
    "\tDeny from all\n"
    "</IfModule>\n"
    "# Sinon, un fichier joint est téléchargé, jamais ouvert comme une page du site.\n"
    "<IfModule mod_headers.c>\n"
    "\tHeader set Content-Disposition attachment\n"
    "\tHeader set X-Content-Type-Options nosniff\n"
    "</IfModule>\n";

}  // namespace Gabarit

// The trap row for the page, and for the script the storing item and its gate, for the fields of the
// page in the order of the form (the trap field, if there, is passed over); refused, with its line for
// the message log, where VerifieReglages refuses the values. The items are assembled from the PHP
// fragments of gabarits/, the variants of each database from its dialect.
//
// The gate runs before the field items, which read $_POST directly and would stop on an answer of another
// shape (an array for a text, PHP's fatal error): it says first that a post arrived cut (larger than
// post_max_size), then refuses an answer of another shape, replacing it by an empty one, and answers
// longer than the settings allow. The storing item, which runs after them, refuses a choice the form
// does not offer and a real number without a bound outside -1e15..1e15 (exclusive), and stores a number
// as one text (42, 0.5), the number the range check accepted.
TItemsChamp GenereReponses(const TValeursReponses &v, const std::vector<TChampNomme> &champs);
