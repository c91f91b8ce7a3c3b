// The pair of documents that the author builds: the HTML page `ItemHTML` and the PHP script `ItemPHP`,
// and every operation that acts on them. The lists are read through this type and changed only by it.
//
// Each operation that changes items answers with the step it made (TEtape): what it took out and put
// in, list by list. Every change of the items passes through one place, bascule(), which exchanges
// items between a list and the step; doing the exchange a second time undoes it. So a step holds only
// what it changed, and undoing or redoing it brings back the exact bytes and bars. Bar moves alone are
// no steps: they answer which bars moved.
#pragma once

#include "items/Document.h"
#include "items/ItemList.h"

#include <memory>
#include <string>
#include <vector>

// One change of one list: the Nombre items that stand at Debut trade places with Items, and the bar
// goes to Pt. Once done, the record describes the way back. With no item on either side, it only
// moves the bar.
struct TModification {
    TDocument Document = TDocument::PageHTML;
    int Debut = 1;
    int Nombre = 0;
    std::vector<std::string> Items;
    int Pt = 1;
};

// What one action of the author changed, in the order of its changes (the page first). A step that
// changed one list also records the bar of the other, so that undoing it brings back both bars.
class TEtape {
public:
    bool Vide() const { return modifications_.empty(); }
    // Whether the step changed the items of document d.
    bool Change(TDocument d) const;
    const std::vector<TModification> &Modifications() const { return modifications_; }
    // Appends the changes of `suite`, a step made right after this one: the two are then undone and
    // redone as one.
    void Ajoute(TEtape suite);

private:
    friend class TDocuments;
    std::vector<TModification> modifications_;
};

// The items that an earlier insertion of page "4-réponses" left in the documents, by their numbers in
// the lists as they stand, and the old trap row and storing item, whose places the new ones take (0:
// none, the new one goes at the bar).
struct TAnciensReponses {
    std::vector<int> HTML;
    std::vector<int> PHP;
    int PlaceHTML = 0;
    int PlacePHP = 0;
};

// Which bars a bar button moved.
struct TBarres {
    bool HTML = false;
    bool PHP = false;
};

class TDocuments {
public:
    TDocuments();
    ~TDocuments();
    TDocuments(const TDocuments &) = delete;
    TDocuments &operator=(const TDocuments &) = delete;

    const TItemList &ItemHTML() const { return *html_; }
    const TItemList &ItemPHP() const { return *php_; }
    const TItemList &Liste(TDocument d) const { return d == TDocument::PageHTML ? *html_ : *php_; }

    // The insertion procedures: S goes directly above the bar of its list, and the bar below it. A
    // full list takes nothing, and the step is empty.
    TEtape InsereItemHTML(std::string S);
    TEtape InsereItemPHP(std::string S);

    // One item into each list, the page first: a field page, or "Modifier" in insert mode. Each list
    // checks its own capacity, so the item can land in one list and be dropped from the other.
    TEtape InsereChamp(std::string html, std::string php);

    // Page "4-réponses": the trap row and the storing item as InsereChamp inserts them, and before that
    // the gate into the script right after its item `apres`, in one step. The items of an earlier
    // insertion (`anciens`) go first, in the same step, and the new trap row and storing item take the
    // places of the old ones rather than the bars'. A `diagnostic` item, when given, goes in the same
    // step at the top of the script (generators/Diagnostic.h). Nothing changes when the script cannot
    // take the new items, when `apres` is no item of it or one that goes, or when an old item is none of
    // its list.
    TEtape InsereReponses(std::string html, std::string php, std::string porte, int apres,
                          const TAnciensReponses &anciens = {}, std::string diagnostic = {});

    // "1-html" and "2-form": a head and a tail item into each list, the bar left between them. A list
    // that cannot take both takes neither.
    TEtape InsereBloc(std::string teteHTML, std::string queueHTML, std::string tetePHP, std::string queuePHP);

    // "Modifier" in modify mode: the item above each bar becomes the new text; a list whose bar is at
    // the top, or whose item already reads so, is left as it is.
    TEtape RemplaceDessus(std::string html, std::string php);

    // "Supprimer l'item dessus la barre d'insertion": the item above each bar that is not at the top.
    TEtape SupprimeDessus();

    // "Supprimer tous les items": both lists empty.
    TEtape VideTout();

    // Opening a file: document d takes the items and the bar of L, which is left empty.
    TEtape Remplace(TDocument d, TItemList &L);

    // Takes a step back, or does it again; a step is undone and redone in turn, never twice the same way.
    void Annule(TEtape &e);
    void Refait(TEtape &e);

    // The bar buttons move both bars; a bar at its bound stays while the other moves.
    TBarres MonteLesBarres();
    TBarres DescendLesBarres();
    // Puts the bar of document d at pt; false when pt lies outside the list.
    bool PlaceBarre(TDocument d, int pt);

private:
    TItemList &liste(TDocument d) { return d == TDocument::PageHTML ? *html_ : *php_; }
    // Makes the change m and records in m the change that undoes it; false when the list cannot take it.
    bool bascule(TModification &m);
    // Adds the change m to the step e when the list takes it.
    void change(TEtape &e, TModification m);
    // Takes the items `numeros` out of document d, the last first, its bar moving up with the items
    // above it.
    void retire(TEtape &e, TDocument d, std::vector<int> numeros);
    // Puts S above the bar of document d, unless its list is full.
    void insere(TEtape &e, TDocument d, std::string S);
    // A step that changed something records the bar of a list it left alone as well.
    TEtape termine(TEtape e);

    std::unique_ptr<TItemList> html_;
    std::unique_ptr<TItemList> php_;
};
