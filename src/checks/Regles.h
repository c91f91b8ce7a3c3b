// The rules of "Vérifier les documents", each a small function of the documents that returns its
// findings. None changes a document.
#pragma once

#include "checks/Constat.h"
#include "items/ItemList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TConstats = std::vector<TConstat>;

// What "php -l" answered for the script as it would be saved.
struct TSortieLint {
    bool Termine = true;  // false: php did not answer in time
    int Code = 0;         // exit status; 0 when the script parses
    std::string Texte;    // what php printed
};

// The two names under which the script is or will be saved, as the tab "Fichier" shows them.
struct TNomsScript {
    std::string Ouvert;           // the file name in FichierPHP: "Enregistrer" writes the script there
    std::string EnregistrerSous;  // LENomFichierScriptPHP: "Enregistrer sous" writes it under that name
};

// php -l refused the script: the item and line it names, with PHP's message. No answer from php
// (nullopt) means php is not installed: one finding says so.
TConstats RegleLint(const TItemList &script, const std::optional<TSortieLint> &sortie);

// The page title, designations and bounds inside the script's double-quoted strings: a double quote or
// a backslash that breaks the string, an escape sequence or a variable that changes the text.
TConstats RegleChainesPhp(const TItemList &script);

// A double quote inside a value that the page writes between the quotes of an attribute.
TConstats RegleAttributsPage(const TItemList &page);

// A choice value holding "*/", which ends the comment that lists the values.
TConstats RegleCommentairesChoix(const TItemList &script);

// A field name that is no PHP variable name, or that the script or PHP already uses.
TConstats RegleNomsVariables(const TItemList &page, const TItemList &script);

// Two fields of the page under one name.
TConstats RegleNomsEnDouble(const TItemList &page);

// The names the form sends against the names the script reads.
TConstats RegleNomsEnvoyesLus(const TItemList &page, const TItemList &script);

// Bounds that the range check ignores, and a lower bound above the upper one.
TConstats RegleBornes(const TItemList &script);

// The form's action: characters that break it, and the file name it names against the script's.
TConstats RegleAction(const TItemList &page, const TItemList &script, const TNomsScript &noms);

// A range check calling its function where the script never declares it, or declares it twice.
TConstats RegleFonctionsControle(const TItemList &script);

// Fields above the form's opening tag or after its end tag: their answers are never sent.
TConstats RegleHorsFormulaire(const TItemList &page);

// The storing item of the answers: a second one, one after the end of the script, fields of the page it
// does not store and names it stores that no field sends, a range check after it, its trap field
// missing from the page.
TConstats RegleEnregistrement(const TItemList &page, const TItemList &script);

// Where .htaccess is ignored: the storing item's data folder inside the site under a name that could be
// guessed (DossierReponsesDevinable; a folder outside the site, "../...", is never served).
TConstats RegleDossierPublie(const TItemList &script);

// The safety copies of the saved documents (ActionsFichier.h): for the page and the script saved as
// `page` and `script` (empty: not saved), each "<file>.copy" and "<file>.previous" lying beside them,
// which an upload of the folder would publish. Reads the disk.
TConstats RegleCopiesSurete(const std::string &page, const std::string &script);

// The item and the line of the document file of L that holds its line n (from 1), counting lines as
// PHP does: LF, CR and CR LF each end one. nullopt beyond the end.
struct TPositionFichier {
    int Item = 0;
    std::string Ligne;
};
std::optional<TPositionFichier> PositionDansFichier(const TItemList &L, int n);
