// The grid of choices of pages "3-checkbox", "3-radio" and "3-select": one choice per row below the
// header, in three columns.
#pragma once

#include "generators/SortePage.h"

#include <string>
#include <string_view>
#include <vector>

struct TChoix {
    std::string Designation;   // column 0: the text shown beside the box, or as the option
    std::string Valeur;        // column 1: the constant sent with the form
    std::string Preselection;  // column 2: any text, even a blank, preselects the choice
};

struct TValeursChoix {
    std::string Designation;     // EdCheckbox1, EdRadio1 or EdSelect1
    std::string Nom;             // EdCheckbox2, EdRadio2 or EdSelect2: variable name
    std::vector<TChoix> Grille;  // rows 1 to 24 of the grid, in order (the header row left out)
    bool Obligatoire = false;    // CBObligatoireCheckbox, CBObligatoireRadio or CBObligatoireSelect
    // "3-select": the list starts with an empty choice, so that nothing is chosen until the respondent
    // chooses. A required list always starts with it: without it the browser sends the first choice.
    bool ChoixVide = false;
    TSortePage Page = TSortePage::Classique;
};

namespace Gabarit {

// The choice lines of the three pages, which the checks read back: a box or a button, its value, then
// the mark of a preselected one; an option of a list.
inline constexpr std::string_view DebutCaseACocher = R"(<input type="checkbox" name=")";
inline constexpr std::string_view DebutBoutonRadio = R"(<input type="radio" name=")";
inline constexpr std::string_view DebutOption = "  <option ";
inline constexpr std::string_view AttributValeur = R"(value=")";
inline constexpr std::string_view Coche = " checked";
// The empty first choice of a list.
inline constexpr std::string_view OptionVide = R"(  <option value="">— choisir —</option>)";

}  // namespace Gabarit

// Only a row with a value produces output; rows with an empty value are passed over wherever they stand.
inline bool Utilisee(const TChoix &c)
{
    return !c.Valeur.empty();
}

inline bool Preselectionnee(const TChoix &c)
{
    return !c.Preselection.empty();
}

// The PHP array of the labels of the used rows, by their values, for the answer page of a modern page:
// array("r" => "Rouge", "v" => "Vert"); the labels as typed, mark-up included, as the page shows them.
std::string TableauLibelles(const std::vector<TChoix> &grille);

// The values of the used rows for the comment of the script item, each as two blanks and the value in
// double quotes, with nothing between them; a "*/" inside a value is written "* /".
std::string ListeValeurs(const std::vector<TChoix> &grille);
