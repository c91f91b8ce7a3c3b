// The answers as a CSV file for spreadsheets in French: UTF-8 with a byte-order mark, ";" between the
// cells, one header row of designations, CR LF after each row. A number stays a number, written with
// a decimal comma as a French spreadsheet reads it ("12,5"). A text that a spreadsheet would take for
// a formula (it starts with =, +, -, @, a tab or a CR) is made to start with a zero-width space
// (U+200B) instead: no cell then begins with a character that starts a formula, and LibreOffice reads
// the cell as the text typed, without the apostrophe that it shows in a cell written '=1+1.
//
// The file is written as the rows come: the text goes to the output given in blocks, so that a table
// of any size takes little memory.
#pragma once

#include "results/ColonneExport.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TEcritureCSV {
public:
    // Where the text goes, a block at a time; false stops the writing (the output failed).
    using TSortie = std::function<bool(std::string_view)>;

    // Starts the text with the byte-order mark and the header row. Without `sortie`, the whole text
    // stays in Texte().
    TEcritureCSV(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions,
                 TSortie sortie = {});

    // One row of the table, its cells in the order of the table's columns.
    void Ligne(std::span<const TCellule> ligne);

    // Hands the rest of the text to the output; false when the output failed on the way.
    bool Termine();

    // The text not yet handed to the output (all of it, without an output).
    const std::string &Texte() const { return texte_; }

private:
    void donne(bool tout);

    std::vector<TColonneExport> colonnes_;
    std::vector<TQuestionTable> questions_;
    TSortie sortie_;
    std::string texte_;
    bool echec_ = false;
};

// What starts a neutralised text cell (U+200B, ZERO WIDTH SPACE).
inline constexpr std::string_view DebutNeutralise = "\xE2\x80\x8B";

// One cell as the file holds it: a number, or a text neutralised and quoted where needed.
std::string CelluleCSV(std::string_view valeur, bool colonneDeNombres);
