// Page "4-réponses": the generated questionnaire keeps its answers. Its button inserts a hidden trap
// field for robots into the form, and into the script the storing item, which adds one row per accepted
// post to a table of a database: SQLite (one file in the data folder, nothing to set up), MariaDB or
// PostgreSQL (whose connection settings the item reads from a small PHP file in the data folder, which
// the page writes beside the saved documents: the password never goes into the two documents).
//
// The table: "id" (given by the database), "recu" (the time the post was received, UTC, ISO 8601), then
// one TEXT column per field in the order of the form, under the field's name (ColonnesReponses). A
// check-box group is kept as a JSON array of its ticked values; an upload as three columns, the name it
// was sent under, the random name it is kept under in the data folder, its size. A field added to the
// questionnaire later adds its column; none is ever dropped or renamed.
#pragma once

#include "common/Dialecte.h"
#include "generators/Resultats.h"
#include "generators/SorteChamp.h"
#include "generators/SortePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TValeursReponses {
    TBaseReponses Base = TBaseReponses::SQLite;
    std::string Dossier;     // EdReponsesDossier: the data folder, relative to the script
    std::string Table;       // EdReponsesTable
    std::string Extensions;  // EdReponsesExtensions: the extensions an uploaded file may have
    std::string TailleMax;   // EdReponsesTailleMax: the largest uploaded file, in Mo (2^20 bytes)
    TSortePage Page = TSortePage::Classique;  // the kind of the page the trap field goes into
};

// The connection settings of MariaDB and PostgreSQL, written into the data folder.
struct TConnexion {
    TBaseReponses Base = TBaseReponses::MariaDB;
    std::string Hote;  // EdReponsesHote: a host name or an address
    std::string Port;  // EdReponsesPort: empty for the server's usual port
    std::string Nom;   // EdReponsesBase: the database
    std::string Utilisateur;
    std::string MotDePasse;
};

namespace Gabarit {

// What the storing item and its trap are made of, and what the checks and the tab "Résultats" read back.
inline constexpr std::string_view TitreEnregistrement = "// ---- Enregistrement des réponses ----";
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

// The files of the data folder.
inline constexpr std::string_view FichierBase = "reponses.sqlite";
inline constexpr std::string_view FichierConnexion = "connexion.php";
// Refuses every request for the folder, on Apache 2.4 (mod_authz_core) and 2.2 (Order, Deny).
inline constexpr std::string_view Htaccess =
    "# Aucun fichier de ce dossier n'est servi (Apache 2.4, puis 2.2).\n"
    "<IfModule mod_authz_core.c>\n"
    "\tRequire all denied\n"
    "</IfModule>\n"
    "<IfModule !mod_authz_core.c>\n"
    "\tOrder deny,allow\n"
    "\tDeny from all\n"
    "</IfModule>\n";

}  // namespace Gabarit

// The columns of the table for these fields, in order: "id", "recu", then each field's: its name, and
// for a file also name + "_fichier" and name + "_taille". The trap field has none.
std::vector<std::string> ColonnesReponses(const std::vector<TChampNomme> &champs);

// The allowed extensions as typed, separated by commas or blanks, a leading dot dropped, lower-cased;
// nullopt when one of them is no plain extension (letters and digits, at most 10) or one that a web
// server would run (php, phtml, cgi, ...): `fautive` then holds it.
std::optional<std::vector<std::string>> ExtensionsPermises(std::string_view texte, std::string &fautive);

// The largest uploaded file in bytes, from a number of Mo typed with a decimal point or comma; nullopt
// unless it lies above 0 and at most 2048 Mo.
std::optional<std::int64_t> TailleMaxOctets(std::string_view texte);

// Whether `dossier` can be the data folder: a relative path of names (letters, digits, "_", "-" and
// ".", not starting with "."), separated by "/", which may start with ".." steps (outside the folder of
// the script) but must end with a name.
bool DossierReponsesValide(std::string_view dossier);

// Whether `table` can name the table: a letter or "_", then letters, digits and "_", at most 63.
bool TableReponsesValide(std::string_view table);

// The trap row for the page and the storing item for the script, for the fields of the page in the
// order of the form (the trap field, if there, is passed over). Refuses, with its line for the message
// log, a data folder, a table, extensions or a size that cannot work, a page without a field to store,
// and fields whose columns would clash: with "id" or "recu", with each other (letters compared without
// case, as SQLite and MariaDB compare them), or longer than PostgreSQL keeps (63 bytes).
TItemsChamp GenereReponses(const TValeursReponses &v, const std::vector<TChampNomme> &champs);

// The connection file of MariaDB or PostgreSQL: a PHP file that returns the DSN, the user and the
// password. Refuses, with its line, a host, port, database or user that cannot go into a DSN.
struct TFichierConnexion {
    std::string Refus;
    std::string Contenu;
};
TFichierConnexion GenereConnexion(const TConnexion &c);
