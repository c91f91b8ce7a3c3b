// A short notation for the state of an item list in tests: the items separated by blanks, with "|"
// for the bar and "_" for an empty item. "A B | C" holds three items with the bar above C; an item may
// hold line feeds ("a\nb | c").
#pragma once

#include "items/ItemList.h"

#include <sstream>
#include <string>

inline TItemList Liste(const std::string &notation)
{
    TItemList L;
    std::istringstream in(notation);
    std::string mot;
    int barre = 0;
    while (std::getline(in, mot, ' ')) {
        if (mot.empty())
            continue;
        if (mot == "|") {
            barre = L.Taille() + 1;
            continue;
        }
        L.Insere(mot == "_" ? std::string() : mot);
    }
    L.PlaceBarre(barre ? barre : L.Taille() + 1);
    return L;
}

inline std::string Notation(const TItemList &L)
{
    std::string s;
    for (int i = 1; i <= L.Taille() + 1; ++i) {
        if (i == L.Pt())
            s += s.empty() ? "|" : " |";
        if (i <= L.Taille())
            s += (s.empty() ? "" : " ") + (L.Ln(i).empty() ? std::string("_") : L.Ln(i));
    }
    return s;
}
