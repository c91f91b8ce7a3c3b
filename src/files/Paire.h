// The page and the script as one questionnaire: the names proposed when the pair is saved, the other
// file of a pair found from the one the author picks, and the list of the pairs last opened or saved.
//
// The two files belong together through the form's action: the browser posts the answers to the
// address it names, so the script must carry that name, beside the page (or where a relative path from
// the page leads). An action that is an address of another site names no file of this computer.
#pragma once

#include "items/ItemList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name of the page's file made from its title: accents folded, letters in lower case, every run of
// blanks or signs a file name should not hold as one "-", and ".html"; "questionnaire.html" when nothing
// is left of the title.
std::string NomDePage(std::string_view titre);

// The name of the script's file that the action names: the last piece of its path, without query or
// fragment, percent escapes decoded. None for an address of another site (a scheme or "//"), or an
// action that names no file ("", "#", "dossier/").
std::optional<std::string> NomDeScript(std::string_view action);

// The names proposed for the pair of documents: the page's from its title, the script's from the form's
// action (empty when the action proposes none, or when the page has no form yet).
struct TNomsPaire {
    std::string Page;
    std::string Script;
};
TNomsPaire NomsProposes(const TItemList &page);

// The action of the page's form as the browser reads it (character references decoded); none without a
// form.
std::optional<std::string> ActionLue(const TItemList &page);

// Whether the name of the script's file agrees with the form's action of the page.
enum class TAccordAction {
    SansAction,  // no form, or an action that names no file: nothing to agree with
    Adresse,     // the action is an address of another site
    Accord,      // the action names this file
    Differe,     // the action names another file: the answers would not reach the script
};
TAccordAction AccordAction(const TItemList &page, std::string_view nomScript);

// Whether the file `chemin` is a script (".php"), rather than a page.
bool EstScript(std::string_view chemin);

// The other file of a pair, looked for from the one the author picked.
struct TAutreFichier {
    enum {
        Trouve,      // Chemin is the other file
        Absent,      // Chemin is the file looked for, which is not there
        SansAction,  // the page has no form, or its action names no file
        Adresse,     // the page posts to an address of another site
        AucunePage,  // no page of the script's folder posts to it
    } Etat = SansAction;
    std::string Chemin;
    std::string Action;  // the action read, for the message log
    // From the script: the other pages of its folder that post to it too, by name (Chemin is the first).
    std::vector<std::string> Autres;
};

// The script of the page at `cheminPage`, whose items are `page`: where its form posts, from the page's
// folder (the file name alone when the action is a path from the site's root). A page that posts to
// itself names no script (SansAction).
TAutreFichier ScriptDeLaPage(const std::string &cheminPage, const TItemList &page);

// The page of the script at `cheminScript`: the pages (".html", ".htm") of the script's folder whose
// form posts to it, the first by name.
TAutreFichier PageDuScript(const std::string &cheminScript);

// A pair opened or saved, by the full names of its files; a side not found is empty.
struct TPaireRecente {
    std::string Page;
    std::string Script;
    bool operator==(const TPaireRecente &) const = default;
};

inline constexpr std::size_t NombreRecentes = 8;

// The list of recent pairs, the last first, once `p` was opened or saved: p goes to the front, an
// earlier entry that shares its page or its script leaves, and the list keeps NombreRecentes entries.
void AjouteRecente(std::vector<TPaireRecente> &liste, const TPaireRecente &p);
