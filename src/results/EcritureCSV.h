// The answers as a CSV file for spreadsheets in French: UTF-8 with a byte-order mark, ";" between the
// cells, one header row of designations, CR LF after each row. A number stays a number, written with
// a decimal comma as a French spreadsheet reads it ("12,5"); a text that a spreadsheet would take for
// a formula (it starts with =, +, -, @, a tab or a CR) gets a leading apostrophe, so that it is shown
// as typed and never run.
#pragma once

#include "results/ColonneExport.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TEcritureCSV {
public:
    // Writes the byte-order mark and the header row.
    TEcritureCSV(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions);

    // One row of the table, its cells in the order of the table's columns.
    void Ligne(std::span<const TCellule> ligne);

    const std::string &Texte() const { return texte_; }

private:
    std::vector<TColonneExport> colonnes_;
    std::vector<TQuestionTable> questions_;
    std::string texte_;
};

// One cell as the file holds it: a number, or a text neutralised and quoted where needed.
std::string CelluleCSV(std::string_view valeur, bool colonneDeNombres);
