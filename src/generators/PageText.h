// Page "3-text": a one-line text input, and the script lines that read it. An integer or a real answer
// goes through a range-check function of the script, entier_entre or reel_entre, declared with the first
// field of its type: the window unticks the declaration box of the chosen type after each insertion.
#pragma once

#include "generators/LignesChamp.h"
#include "generators/Resultats.h"

#include <string>

enum class TTypeDonnee { Chaine, Entier, Reel };  // RBString, RBInteger, RBFloat

struct TValeursText {
    std::string Designation;   // EdText1
    std::string Nom;           // EdText2: variable name
    std::string Preselection;  // LEValeurPreselectionnee
    TTypeDonnee Type = TTypeDonnee::Chaine;
    std::string EntierBorneGauche;  // the bounds of the integer type, as typed (empty: open side)
    std::string EntierBorneDroite;
    bool DeclarerEntierEntre = false;  // CBDeclarerEntierEntre
    std::string ReelBorneGauche;       // the bounds of the real type
    std::string ReelBorneDroite;
    bool DeclarerReelEntre = false;  // CBDeclarerReelEntre
};

// Refuses an empty variable name. Only the bounds and the declaration box of the chosen type are read.
TItemsChamp GenereText(const TValeursText &v, const TLargeurs &l);
