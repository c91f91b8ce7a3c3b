// Page "3-textarea": a text area of several lines; the script shows the posted text.
#pragma once

#include "generators/LignesChamp.h"
#include "generators/Resultats.h"
#include "generators/SortePage.h"

#include <string>
#include <vector>

struct TValeursTextarea {
    std::string Designation;           // EdTextarea1
    std::string Lignes;                // EdTextarea2: number of rows, written as typed
    std::string Nom;                   // EdTextarea3: variable name
    std::vector<std::string> Contenu;  // the lines of MemoTextarea, first to last
    bool Obligatoire = false;          // CBObligatoireTextarea
    TSortePage Page = TSortePage::Classique;
};

// Refuses the names RefusNom refuses; nomsPris are the names of the fields already in the page. The
// content lines are joined with nothing between them.
TItemsChamp GenereTextarea(const TValeursTextarea &v, const TLargeurs &l,
                           const std::vector<std::string> &nomsPris = {});
