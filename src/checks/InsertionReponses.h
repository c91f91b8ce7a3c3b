// Whether the storing item of the answers ("Insère "enregistrement des réponses"", page "4-réponses")
// may go into the documents as they stand, and the fields it then stores: those of the form, read as the
// tab "Vérifier" reads them, and where its gate goes: right after the form's opening item. A script
// stores its answers once: the items an earlier insertion left (the storing item, its gate, the trap
// field of the page) are found, for the window to ask before a new insertion replaces them; a script
// without the form's opening item has no place for the gate and is refused.
#pragma once

#include "generators/Diagnostic.h"
#include "generators/PageReponses.h"
#include "items/Documents.h"
#include "items/ItemList.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The heading lines by which the items that one insertion puts into the script are known, each item by
// one: a new insertion replaces every item of the script that holds one of them.
inline constexpr std::array<std::string_view, 3> MarquesReponses{
    Gabarit::TitrePorte, Gabarit::TitreEnregistrement, Gabarit::TitreDiagnostic};

struct TInsertionReponses {
    std::string Refus;                // a line of the message log; not empty: nothing is inserted
    std::vector<TChampNomme> Champs;  // the fields to store, in the order of the form
    int Ouverture = 0;                // the form's opening item: the gate goes right after it
    // The items of an earlier insertion, which the new one replaces (none: a first insertion), and the
    // columns of the table of the old storing item, in order (none without one).
    TAnciensReponses Anciens;
    std::vector<std::string> ColonnesAvant;

    bool Remplace() const { return !Anciens.HTML.empty() || !Anciens.PHP.empty(); }
};

TInsertionReponses InsertionReponses(const TItemList &page, const TItemList &script);
