// What a document view shows: the lines of the items above the bar, the bar line, then the lines of
// the items below it, and nothing else. An item of n lines (joined by LF) shows as n lines; an empty
// item as one empty line.
#pragma once

#include "items/ItemList.h"

#include <string>
#include <vector>

// The whole text of the view, its lines joined by LF, with no LF after the last line.
std::string TexteVue(const TItemList &L);

// The lines of a view change as one block when its list changes: the view remembers what it shows and
// computes, for a new state of the list, the one range of lines to replace. A change at the bar of a
// 2048-item document then costs the size of the change, not of the document.
class TVueIncrementale {
public:
    struct Remplacement {
        bool complet = false;    // every line of the view goes (or it was never filled): set the whole text
        int premiereLigne = 0;   // first line (from 0) of the range to replace
        int lignesRetirees = 0;  // number of lines of the view that go
        int lignesAjoutees = 0;  // number of lines that take their place...
        std::string texte;       // ...joined by LF, with no LF after the last one
        bool rien() const { return !complet && lignesRetirees == 0 && lignesAjoutees == 0; }
    };

    // Compares L with what the view shows, records L as shown and returns the replacement that brings
    // the view from the old lines to the lines of L.
    Remplacement MetAJour(const TItemList &L);

    int LigneBarre() const { return ligneBarre_; }
    int NombreLignes() const { return nombreLignes_; }

private:
    struct Entree {
        bool barre;
        std::string item;
        int lignes;
        bool operator==(const Entree &o) const { return barre == o.barre && item == o.item; }
    };
    static Entree entreeItem(const std::string &item);

    bool rempli_ = false;
    std::vector<Entree> entrees_;  // items above the bar, the bar, items below it
    int ligneBarre_ = 0;
    int nombreLignes_ = 0;
};
