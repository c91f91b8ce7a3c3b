// What pressing an insert button gives the window: either the line for the message log that refuses
// the page's values, or the items to insert. The window tests Refus first and, when it is empty,
// inserts the HTML item(s) and redraws that view, then the PHP item(s) and that view.
#pragma once

#include <string>
#include <utility>

// A field page ("3-text" to "3-upload"): one row item for the HTML page, one script item.
struct TItemsChamp {
    std::string Refus;  // not empty: nothing is inserted
    std::string HTML;
    std::string PHP;
    // Page "4-réponses" only: the gate, a second script item that goes right after the form's opening
    // item (TDocuments::InsereReponses), so that it runs before the field items.
    std::string Porte;

    static TItemsChamp Refuse(std::string message)
    {
        TItemsChamp r;
        r.Refus = std::move(message);
        return r;
    }
};

// "1-html" and "2-form": a head and a tail item for each document, inserted together so that the bar
// ends up between them (TItemList::InsereBloc).
struct TItemsBloc {
    std::string Refus;  // not empty: nothing is inserted
    std::string TeteHTML;
    std::string QueueHTML;
    std::string TetePHP;
    std::string QueuePHP;

    static TItemsBloc Refuse(std::string message)
    {
        TItemsBloc b;
        b.Refus = std::move(message);
        return b;
    }
};
