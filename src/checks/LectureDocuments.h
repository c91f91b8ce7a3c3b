// Reading the two documents back the way the insert pages write them: the form's fields and action,
// the names the script reads, the title, designations and bounds the script holds in its strings.
// Every reader looks for the lines of the generators' templates and passes over anything else, since
// a document may have been reopened or edited by hand.
#pragma once

#include "generators/PageReponses.h"
#include "generators/SorteChamp.h"
#include "items/ItemList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a document: the item it belongs to and its text, without LF (a view into the item).
struct TLigneDoc {
    int Item = 0;
    std::string_view Texte;
};

// Every line of every item of L, first to last.
std::vector<TLigneDoc> LignesDocument(const TItemList &L);

// A value typed by the author, as a line of a document holds it (the insert pages write it escaped for
// its place: Echappements.h reads it back), and the character that the template writes right after it:
// PHP reads a trailing backslash together with that character.
struct TValeurLigne {
    int Item = 0;
    std::string Ligne;
    std::string Valeur;
    char Suivant = 0;
};

// A choice of a radio group, a check-box group or a select list, as the browser reads the page: the
// value it sends (character references decoded: the page's "&quot;" is sent as ") and the text the
// respondent reads beside it (TexteHtml: tags out, references decoded). An option without a value
// sends its text; one whose value is empty (the empty first choice of a list) is no choice.
struct TChoixLu {
    std::string Valeur;
    std::string Designation;
};

// A field of the form: the inputs, select list or text area of one name in one item (a radio group
// or a check-box group is one field), in the order of the page.
struct TChampEnvoye {
    int Item = 0;
    std::string Ligne;     // the first line of the item that holds the field
    std::string Nom;       // the name the script sees: the "[]" of a check-box group taken off
    bool Fichier = false;  // a file input, which the script finds in $_FILES
    // What the field is: from its tag and type ("3-text" to "3-upload", or the trap field of the storing
    // item, by its name); a one-line input of any other type counts as Texte. ChampsEnvoyes never gives
    // Entier or Reel: ChampsQuestionnaire finds them in the script.
    TSorteChamp Sorte = TSorteChamp::Texte;
    // The label cell of the row, as the insert pages write it (the first cell of the item's first row
    // whose style starts "text-align: right; width: "): as the page holds it, mark-up included
    // ("Nom<br>complet"), and as the respondent reads it (TexteHtml: "Nom complet"). Empty for a field
    // written by hand in another layout.
    std::string Designation;
    std::string DesignationTexte;
    std::vector<TChoixLu> Choix;  // Radio, Cases, Liste: in the order of the page
    // Entier and Reel (ChampsQuestionnaire): the bounds of the range check, as the script holds them.
    std::string BorneGauche;
    std::string BorneDroite;
    bool Tableau = false;  // its name ends with "[]": PHP reads what it sends as an array
};
std::vector<TChampEnvoye> ChampsEnvoyes(const TItemList &page);

// The fields of the page as ChampsEnvoyes gives them, with the text inputs whose answers the script
// checks with entier_entre or reel_entre as Entier or Reel, with their bounds. The one list to label the
// answers of a questionnaire with: the storing item is given it at insert, the tab "Résultats" reads it.
std::vector<TChampEnvoye> ChampsQuestionnaire(const TItemList &page, const TItemList &script);

// The fields as the storing item takes them: name and kind, question, choices and bounds.
std::vector<TChampNomme> ChampsNommes(const std::vector<TChampEnvoye> &champs);

// A name that the script reads from what the form posted, $_POST['nom'] or $_FILES['nom']; one per
// item, name and kind.
struct TNomLu {
    int Item = 0;
    std::string Ligne;
    std::string Nom;
    bool Fichier = false;
    bool Variable = false;  // a read line or a range check: the script also names a variable $nom
};
std::vector<TNomLu> NomsLus(const TItemList &script);

// The page title in the script tail, "echo "<title>" title " - Dépouillement</title>";"; one per item.
std::vector<TValeurLigne> TitresScript(const TItemList &script);

// The designation in the lines that add an answer row to $formData; one per item.
std::vector<TValeurLigne> DesignationsScript(const TItemList &script);

// The range check of a number field, "$nom=entier_entre($_POST['nom'], "lower", "upper");".
struct TBornesLues {
    int Item = 0;
    std::string Ligne;
    std::string Nom;
    bool Reel = false;  // reel_entre rather than entier_entre
    std::string Gauche;
    std::string Droite;
};
std::vector<TBornesLues> Bornes(const TItemList &script);

// The text of the page's title, as the respondent reads it in the browser's tab (TexteHtml), without
// the " - Formulaire HTML" that "1-html" writes after it; none when the page has no title.
std::optional<std::string> TitrePage(const TItemList &page);

// The action of the first form of the page, as it stands between the quotes of its attribute.
std::optional<TValeurLigne> ActionPage(const TItemList &page);

// The action written into the comment at the head of the answer table, "// ------ URL du script PHP =
// "action""; one per item.
std::vector<TValeurLigne> ActionsScript(const TItemList &script);

// A value that the page writes between the double quotes of an attribute: a choice's value, a text
// field's preset value, the submit button's caption. Only its start is known for sure: what follows
// it in the line is the template's end when the value holds no double quote.
struct TAttributPage {
    int Item = 0;
    std::string Ligne;
    std::string Quoi;    // what the value is, in the words of the findings
    bool Entier = true;  // false: a double quote inside the value ends the attribute early
};
std::vector<TAttributPage> AttributsPage(const TItemList &page);

// The comment line that lists the values of a choice field, "/* "a"  "b" */", when a "*/" inside it
// ends the comment before the end of the line.
std::vector<TValeurLigne> CommentairesCoupes(const TItemList &script);

// The lines that declare the range-check functions, and the first line that calls each.
struct TFonctionControle {
    std::string Nom;  // entier_entre or reel_entre
    std::vector<TValeurLigne> Declarations;
    std::optional<TValeurLigne> Appel;  // the first range check that calls it
};
std::vector<TFonctionControle> FonctionsControle(const TItemList &script);

// A storing item of page "4-réponses" in the script, its settings read back from its lines: the kind
// of database, the data folder (relative to the script, as typed), the table, the fields it stores in
// the order of its columns (their names and TStockage through TChampNomme: Texte, Cases or Fichier), and
// the extensions and size allowed for uploaded files (empty and 0 without a file field). Complet is
// false when a setting could not be read (an item edited by hand): the others are then as far as read.
// The columns of its table are ColonnesReponses(Champs); for SQLite the database is the file
// Dossier + "/" + Gabarit::FichierBase beside the script, for MariaDB and PostgreSQL the connection
// settings are in Dossier + "/" + Gabarit::FichierConnexion.
struct TEnregistrementLu {
    int Item = 0;
    std::string Ligne;  // the heading line of the item
    TBaseReponses Base = TBaseReponses::SQLite;
    std::string Dossier;
    std::string Table;
    std::vector<TChampNomme> Champs;
    std::vector<std::string> Extensions;
    std::int64_t TailleMax = 0;
    bool Complet = false;
};
// One per storing item, in the order of the script.
std::vector<TEnregistrementLu> EnregistrementsReponses(const TItemList &script);

// The gates of storing items (PageReponses.h) in the script, by their heading line: their items, in
// order.
std::vector<int> PortesReponses(const TItemList &script);

// The form's opening item of the script, which opens the answer table (its comment "// ------ URL du
// script PHP"), after which the gate of the storing item goes; 0 when the script has none.
int ItemOuvertureFormulaire(const TItemList &script);

// The item of the script tail (its "if ($nbErr>=1){", which ends the script early or shows the answers),
// or 0 when the script has none.
int ItemFinScript(const TItemList &script);
