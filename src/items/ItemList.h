// One document of Brovanel, the HTML page or the PHP script: an ordered list of items with an
// insertion bar.
//
// An item is a UTF-8 text of any length, possibly empty; its lines are separated by LF alone and it
// never holds a carriage return, because the document files use byte 13 to separate items. Positions
// count from 1: items 1 to Pt - 1 lie above the bar, items Pt to Taille below it, and item Pt - 1 is
// the item under edit. Every change goes through the methods below, which keep
// 0 <= Taille <= TailleMax and 1 <= Pt <= Taille + 1.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int TailleMax = 2048;

// The line that stands for the bar in a document view (four blanks between the letters E and D).
inline constexpr std::string_view BarreDInsertion = "---- B A R R E    D ' I N S E R T I O N ----";

// Turns every CR LF pair and then every lone CR into LF. Every text becomes an item through this one
// function: a CR inside an item would split it in two once the document is saved and reopened.
std::string SansRetourChariot(std::string texte);

class TItemList {
public:
    int Taille() const { return taille_; }
    int Pt() const { return pt_; }
    // Item i, for 1 <= i <= Taille.
    const std::string &Ln(int i) const { return ln_[static_cast<size_t>(i)]; }

    bool Pleine() const { return taille_ >= TailleMax; }

    // The item directly above the bar, or the empty text when the bar is at the top.
    const std::string &ItemEnEdition() const;

    // Sets Taille to 0 and Pt to 1.
    void Vide();

    // Puts S directly above the bar and moves the bar below it. A full list takes nothing and
    // answers false.
    bool Insere(std::string S);

    // Puts a head and a tail item at the bar and leaves the bar between them, so that later items
    // land inside the pair. A list that cannot take both takes neither (a head without its tail would
    // leave the document unbalanced) and answers false.
    bool InsereBloc(std::string tete, std::string queue);

    // Move the bar one place; false, and nothing changes, at the top or below the last item.
    bool Monte();
    bool Descend();

    // Puts the bar at pt; false, and nothing changes, when pt is not between 1 and Taille + 1.
    bool PlaceBarre(int pt);

    // Deletes the item directly above the bar; false when the bar is at the top.
    bool SupprimeDessus();

    // Replaces the item directly above the bar; false when the bar is at the top.
    bool RemplaceDessus(std::string S);

    // What every change of the items comes down to: the `nombre` items from position `debut` trade
    // places with `items`, which then holds the items taken out, and the bar goes to `pt`. Doing the
    // same exchange again with the bar it had before puts the list back as it was, so a change and
    // its undoing cost no copy of any item. The texts go in as they are (callers pass items through
    // SansRetourChariot). False, and nothing changes, when the positions, the capacity or the bar
    // would leave the list's bounds.
    bool Echange(int debut, int nombre, std::vector<std::string> &items, int pt);

private:
    int taille_ = 0;
    int pt_ = 1;
    std::array<std::string, TailleMax + 1> ln_;  // ln_[1] .. ln_[taille_]; ln_[0] is never used
};
