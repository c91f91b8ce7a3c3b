// "Essayer dans le navigateur" without its window: the name the script is served under, the folder the
// two documents are written into, and the log of PHP's built-in server.
#pragma once

#include "checks/Constat.h"
#include "items/ItemList.h"

#include <optional>
#include <string>
#include <string_view>

// The page's file name in the trial's folder.
inline constexpr std::string_view NomPageEssai = "formulaire.html";

// The trial's folders in the temporary folder: this name, then 6 letters or digits.
inline constexpr std::string_view DebutDossierEssai = "brovanel-essai-";

// The form's action when it is a plain file name of a PHP script, which the trial serves the script
// under; otherwise the finding that says why the trial cannot.
struct TScriptEssai {
    std::string Nom;
    std::optional<TConstat> Refus;
};
TScriptEssai ScriptEssai(const TItemList &page);

// A name that stays a file name wherever it goes: letters, digits (every byte from 0x80 counts, as in
// a UTF-8 name), ".", "_", "-", "+" and "~", not starting with "." or "-", ending in ".php".
bool NomScriptSimple(std::string_view nom);

// Empties `dossier` and writes into it the page under NomPageEssai and the script under nomScript, with
// the bytes a save writes. The data folder of the script's storing item, when it lies in `dossier`,
// stays with the answers of the trial so far. False when a file cannot be removed or written.
bool PublieEssai(const std::string &dossier, const TItemList &page, const TItemList &script,
                 const std::string &nomScript);

// Where the trial keeps the answers of the script it serves from `dossierScript`, a folder inside the
// trial's private folder `racine`, beyond which PHP reaches nothing: the SQLite database of the first
// storing item that uses SQLite, in its data folder, the path cleaned of its "." and ".." steps.
enum class TEtatBaseEssai {
    Trouvee,             // Chemin is the database file (it is made by the first answer stored)
    SansEssai,           // no trial runs
    SansEnregistrement,  // the script has no storing item
    AutreBase,           // its storing items send the answers to a MariaDB or PostgreSQL server
    HorsEssai,           // the data folder lies outside the private folder: the script cannot write there
};
struct TBaseEssai {
    TEtatBaseEssai Etat = TEtatBaseEssai::SansEssai;
    std::string Chemin;   // Trouvee
    std::string Dossier;  // the data folder as the storing item names it, relative to the script
};
TBaseEssai BaseEssai(const std::string &racine, const std::string &dossierScript, const TItemList &script);

// Takes the lock that marks the trial folder `dossier` as in use: held while the descriptor answered
// stays open, and by nobody once the program has ended, however it ended. -1 when it cannot be taken.
int VerrouilleEssai(const std::string &dossier);

// Removes from the folder `temporaire` the trial folders that a program of this user left behind when
// it was killed: folders (not links) of this user named DebutDossierEssai and 6 characters, whose lock
// no running program holds. A folder without a lock file goes once it is a minute old, since a trial
// may be starting in it. Answers how many went.
int RetireEssaisAbandonnes(const std::string &temporaire);

// The port that php -S announces, in its line "Development Server (http://127.0.0.1:<port>) started".
std::optional<int> PortAnnonce(std::string_view ligne);

// Whether a line of the server's log tells the author something: not the "Accepted" and "Closing" that
// it writes for every connection, nor the note on a connection that a browser opened ahead and left.
bool LigneJournalUtile(std::string_view ligne);
