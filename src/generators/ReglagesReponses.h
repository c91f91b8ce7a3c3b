// The values of page "4-réponses" and whether the storing item can be made of them: the data folder,
// the table, the extensions and the size of uploaded files, the columns of the fields. What the
// generator writes from them: PageReponses.h.
#pragma once

#include "common/Dialecte.h"
#include "generators/SorteChamp.h"
#include "generators/SortePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sentence the respondent reads once the questionnaire is closed, unless the author writes another.
inline constexpr std::string_view MessageFermeDefaut =
    "Ce questionnaire est fermé: il n'accepte plus de réponses.";

struct TValeursReponses {
    TBaseReponses Base = TBaseReponses::SQLite;
    std::string Dossier;     // EdReponsesDossier: the data folder, relative to the script
    std::string Table;       // EdReponsesTable
    std::string Extensions;  // EdReponsesExtensions: the extensions an uploaded file may have
    std::string TailleMax;   // EdReponsesTailleMax: the largest uploaded file, in Mo (2^20 bytes)
    TSortePage Page = TSortePage::Classique;  // the kind of the page the trap field goes into
    std::string TailleBase = "1024";          // EdReponsesTailleBase: the largest database, in Mo
    std::string ParMinute = "60";  // EdReponsesParMinute: answers per minute from one address, 0: any
    // The longest answers, in characters: EdReponsesTailleTexte for a one-line field (and each value of
    // a choice), EdReponsesTailleZone for a text area, EdReponsesTailleEnvoi for all the answers of a
    // post together.
    std::string TailleTexte = "10000";
    std::string TailleZone = "100000";
    std::string TailleEnvoi = "1000000";
    // EdMessageMerci: the line the answer page shows once the answers are stored; empty: none.
    std::string MessageMerci = "Merci ! Vos réponses ont été enregistrées.";
    // The closing of the collection: EdDateFermeture, a date and time of the host ("AAAA-MM-JJ HH:MM")
    // after which nothing is stored, empty: never; EdNombreMaximum, the most answers stored, empty: no
    // limit; EdMessageFerme, what the respondent then reads.
    std::string Fermeture = {};
    std::string NombreMaximum = {};
    std::string MessageFerme = std::string(MessageFermeDefaut);
};

// The columns of the table for these fields, in order: "id", "recu", then each field's: its name, and
// for a file also name + "_fichier" and name + "_taille". The trap field has none.
std::vector<std::string> ColonnesReponses(const std::vector<TChampNomme> &champs);

// The allowed extensions as typed, separated by commas or blanks, a leading dot dropped, lower-cased;
// nullopt when one of them is no plain extension (letters and digits, at most 10) or one that would run
// when served or opened: by a web server (php, phtml, cgi, ...), by a browser from the site's own origin
// (html, svg, xml, js, ...) or by the respondent's system (exe, bat, jar, hta, ...): `fautive` then
// holds it. Documents, images without SVG, archives, sound and video are inert.
std::optional<std::vector<std::string>> ExtensionsPermises(std::string_view texte, std::string &fautive);

// The largest uploaded file in bytes, from a number of Mo typed with a decimal point or comma; nullopt
// unless it lies above 0 and at most 2048 Mo.
std::optional<std::int64_t> TailleMaxOctets(std::string_view texte);

// The largest database in bytes, from a number of Mo as TailleMaxOctets reads it; nullopt unless it
// lies above 0 and at most 1048576 Mo (1 To).
std::optional<std::int64_t> TailleBaseOctets(std::string_view texte);

// The answers accepted per minute from one address, from a whole number of 0 (no limit) to 100000.
std::optional<int> ReponsesParMinute(std::string_view texte);
// A longest answer in characters, from a whole number typed with or without blanks between its digits;
// nullopt unless it lies from 1 to LongueurMax.
inline constexpr std::int64_t LongueurMax = 100000000;
std::optional<std::int64_t> LongueurReponse(std::string_view texte);

// A closing date as the script compares it, "AAAA-MM-JJ HH:MM" (a real day of the calendar, 00:00 to
// 23:59), from the text typed with blanks around it; nullopt for any other text.
std::optional<std::string> DateFermeture(std::string_view texte);
// The most answers stored, from a whole number typed with or without blanks between its digits;
// nullopt unless it lies from 1 to NombreMaximumPlafond.
inline constexpr std::int64_t NombreMaximumPlafond = 1000000000;
std::optional<std::int64_t> NombreMaximum(std::string_view texte);

// Whether `dossier` can be the data folder: a relative path of names (letters, digits, "_", "-" and
// ".", not starting with "."), separated by "/", which may start with ".." steps (outside the folder of
// the script) but must end with a name.
bool DossierReponsesValide(std::string_view dossier);

// A new data folder's name that nobody can guess, for a server that lists folders or serves the data
// folder despite its .htaccess: "reponses-" and 26 characters of base32 (a-z, 2-7), 130 random bits
// drawn from std::random_device (the system's random source).
std::string DossierReponsesAuHasard();

// Whether the data folder's name could be guessed: its last name is neither "...-" followed by 26
// characters of base32 (as DossierReponsesAuHasard draws it) nor holds 26 letters and digits in a row
// with at least one of each (a hex or base64 token of about 100 bits or more).
bool DossierReponsesDevinable(std::string_view dossier);

// Whether `table` can name the table: a letter or "_", then letters, digits and "_", at most 63.
bool TableReponsesValide(std::string_view table);

// The values checked, as the storing item uses them.
struct TReglagesReponses {
    std::string Refus;                    // not empty: the line that refuses the values, and no item
    std::vector<TChampNomme> Champs;      // the fields to store, in the order of the form
    std::vector<std::string> Extensions;  // empty unless a file field is among them
    std::int64_t TailleMax = 0;           // bytes; 0 unless a file field is among them
    std::int64_t TailleBase = 0;          // bytes
    int ParMinute = 0;                    // 0: no limit
    std::int64_t TailleTexte = 0;         // characters: a one-line answer, a text area, a post
    std::int64_t TailleZone = 0;
    std::int64_t TailleEnvoi = 0;
    std::string Fermeture;     // "AAAA-MM-JJ HH:MM"; empty: never
    std::int64_t Maximum = 0;  // 0: no limit
    std::string MessageFerme;  // one line; the default sentence when left empty
};

// The values of the page for the fields of the page, in the order of the form (the trap field and the
// fields that are not stored passed over). Refuses, with its line for the message log, a data folder, a
// table (or the name of the table of addresses), the size of the database, the answers per minute, a
// longest answer, a closing date, a most answers, extensions or a size that cannot work (the last two only
// where a file field is stored), a page without a field to store, and fields whose columns would clash: with
// "id" or "recu", with each other (letters compared without case, as SQLite and MariaDB compare them), or
// longer than PostgreSQL keeps (63 bytes), or no UTF-8.
TReglagesReponses VerifieReglages(const TValeursReponses &v, const std::vector<TChampNomme> &champs);
