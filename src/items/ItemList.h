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

inline constexpr int TailleMax = 2048;

// The line that stands for the bar in a document view (four blanks between the letters E and D).
inline constexpr std::string_view BarreDInsertion = "---- B A R R E    D ' I N S E R T I O N ----";

// Turns every CR LF pair and then every lone CR into LF. Every text becomes an item through this one
// function: a CR inside an item would split it in two once the document is saved and reopened.
std::string SansRetourChariot(std::string texte);

struct TItemList {
    int Taille = 0;
    int Pt = 1;
    std::array<std::string, TailleMax + 1> Ln;  // Ln[1] .. Ln[Taille]; Ln[0] is never used

    bool Pleine() const { return Taille >= TailleMax; }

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

    // Deletes the item directly above the bar; false when the bar is at the top.
    bool SupprimeDessus();

    // Replaces the item directly above the bar; false when the bar is at the top.
    bool RemplaceDessus(std::string S);
};
