// What the field pages ("3-text" to "3-upload") share: the widths read from page "2-form", the size of
// their inputs, and the line patterns that every field row and every answer row is built from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Read from page "2-form" at each press of a field button.
struct TLargeurs {
    std::string PremiereColonne;  // text of EdForm3, written into the rows as typed
    int Tableau = 0;              // number kept with EdForm2: table width in pixels
    int Colonne = 0;              // number kept with EdForm3: first column in percent
};

// Characters per 585 pixels of the second column.
inline constexpr int FacteurTexte = 82;     // text inputs and file inputs
inline constexpr int FacteurTextarea = 68;  // text areas

// The width in characters of an input in the second column of the table:
// (1 - colonne / 100) * ((tableau - 16) * facteur) / 585, in floating point in that order, rounded to the
// nearest integer with halves to even. Nothing bounds it: a column of 100 % or more gives 0 or less.
// The result is 64-bit because the numbers kept with the width fields may be any 32-bit integers.
std::int64_t TailleChamp(int tableau, int colonne, int facteur);

namespace Gabarit {

// The pieces of the patterns below that the checks look for.
inline constexpr std::string_view MilieuLecture = "= $_POST['";  // $nom= $_POST['nom'];
inline constexpr std::string_view FinLecture = "'];";
inline constexpr std::string_view DebutLigneDonnees =
    R"($formData=$formData."<tr><td style=\"text-align: right; width: )";
inline constexpr std::string_view ApresLargeurDonnees = R"(%;\">)";  // the designation follows
inline constexpr std::string_view EntreCellules = "</td><td>";       // after the designation
// The label cell of the page, around its width: the designation follows.
inline constexpr std::string_view DebutCelluleLibelle = R"(<tr><td style="text-align: right; width: )";
inline constexpr std::string_view FinLargeurLibelle = R"(%;">)";

// htmlspecialchars(argument): how the script shows an answer of the respondent as text.
std::string Echappee(std::string_view argument);

// htmlspecialchars($nom)
std::string VariableEchappee(std::string_view nom);

// Opens the first line of every field row of the HTML page: the width inside its style attribute, the
// designation as typed, as the text of the cell.
std::string CelluleLibelle(std::string_view largeur, std::string_view designation);

// Copies the posted answer into a PHP variable of the same name.
std::string LigneLecture(std::string_view nom);

// Opens every PHP line that adds an answer row to $formData: the width and the designation inside the
// PHP string, escaped for it.
std::string OuvertureLigneDonnees(std::string_view largeur, std::string_view designation);

// Ends an answer row with the answer, already escaped.
std::string FermetureValeur(std::string_view valeurEchappee);

// The line that adds the error row of a required question left without answer: the designation in its
// cell and in the sentence.
std::string LigneObligatoire(std::string_view largeur, std::string_view designation);

// The lines of a field's answer, behind the refusal of an empty answer when the question is required:
// "if (" vide ") {", the count and the error row, "} else {", the lines one tab in, "}". Not required:
// the lines as they are.
std::vector<std::string> SaufSansReponse(bool obligatoire, std::string_view vide, std::string_view largeur,
                                         std::string_view designation, std::vector<std::string> lignes);

}  // namespace Gabarit
