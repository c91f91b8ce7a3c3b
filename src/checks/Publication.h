// "Vérifier la publication": what the program asks of the live site where the author published the
// questionnaire, and what it concludes from the answers. The window makes the requests (the plan's
// addresses, and the diagnostic that the script's first item answers: generators/Diagnostic.h); this
// module, without the network, makes the plan and turns the statuses and the diagnostic into findings,
// each with what to do.
//
// The page and the script must answer 200. Nothing of the data folder may be served: the folder's
// listing, the database, its -wal, the connection file, an uploaded file; nor the safety copies of the
// script (".copy", ".previous", which hold its source), nor the listing of the questionnaire's folder.
// A host that ignores the data folder's .htaccess (Apache with AllowOverride None) serves them all.
#pragma once

#include "checks/Constat.h"
#include "items/ItemList.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an address of the plan is.
enum class TSorteSonde {
    Page,
    Script,
    DossierQuestionnaire,
    DossierDonnees,
    Base,
    JournalBase,  // SQLite's -wal
    Connexion,
    FichierJoint,
    CopieScript,
    PrecedentScript,
};

struct TSonde {
    TSorteSonde Sorte = TSorteSonde::Page;
    std::string Url;
    bool Servie() const { return Sorte == TSorteSonde::Page || Sorte == TSorteSonde::Script; }
};

struct TPlanPublication {
    std::string Refus;  // a finding's text when the address cannot be used; nothing is asked then
    std::string UrlScript;
    std::string Dossier;         // the data folder as the storing item holds it; empty without it
    std::string EmpreinteCle;    // of the script's first item; empty without it
    std::vector<TSonde> Sondes;  // in the order they are asked
};

// The plan for the page published at `adresse` (http or https; an address ending with "/" is the folder,
// nomPage is then added), from the documents: the script from the form's action, the data folder and
// database from the storing item.
TPlanPublication PlanPublication(std::string_view adresse, std::string_view nomPage, const TItemList &page,
                                 const TItemList &script);

// An address of `relative` against the address `base` (a page): absolute, from the root, or beside it,
// "." and ".." resolved.
std::string ResoutUrl(std::string_view base, std::string_view relative);

// A JSON object of plain values (strings, numbers, true, false, null), each as a text: a string as its
// characters, a number as written, true and false as "true" and "false", null as "". nullopt when the
// text is no such object.
std::optional<std::map<std::string, std::string>> LitObjetJson(std::string_view texte);

// The diagnostic's stored-file name, when it gave one, as the address to ask for: added to the plan.
void AjouteFichierJoint(TPlanPublication &plan, const std::map<std::string, std::string> &diagnostic);

// What the requests gave.
struct TReponsesPublication {
    std::vector<int> Statuts;  // one per address of the plan, in its order; 0: no answer
    bool CleConnue = true;     // the program holds the key of the script's first item
    int StatutDiagnostic = 0;
    std::string Diagnostic;       // the body of the diagnostic's answer
    std::string EmpreinteScript;  // SHA-256 of the script as the window holds it, lower-case hex
};

// The findings, problems first, then one line that says what the server runs; each TConstat names the
// document it concerns (the page or the script), item 0, and the address or value in Ligne.
std::vector<TConstat> ConstatsPublication(const TPlanPublication &plan, const TReponsesPublication &r,
                                          const TItemList &script);

// "2M", "512K", "1G", "100" as PHP reads a size of php.ini: bytes; -1 for an empty or unreadable one.
long long OctetsIni(std::string_view valeur);
