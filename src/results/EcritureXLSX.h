// The answers and their summary as an XLSX workbook, through libxlsxwriter: the sheet "Réponses" holds
// the table (numbers as numbers, the time received as a date and time, a box of a check-box group as 1
// or 0, texts as texts: a text is never read as a formula in this format), the sheet "Synthèse" the
// summary of each question. The rows go to the file as they come: a table of any size takes little
// memory. A text longer than a cell holds is cut, with a mark, and the summary sheet says how many were.
#pragma once

#include "common/Raison.h"
#include "results/ColonneExport.h"
#include "results/Resume.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The longest text a cell holds, in the units of UTF-16 that spreadsheets count.
inline constexpr size_t LongueurCelluleXLSX = 32767;

// `t` as a cell of the workbook holds it: valid UTF-8 (a byte that begins no valid character, and the
// non-characters U+FFFE and U+FFFF, become U+FFFD), and, when it is longer than LongueurCelluleXLSX,
// cut so that with TextesResultats::MarqueCoupe after it, it fills the cell; `coupe` tells whether it
// was cut.
std::string TexteXLSX(std::string_view t, bool &coupe);

class TEcritureXLSX {
public:
    TEcritureXLSX(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions);
    ~TEcritureXLSX();
    TEcritureXLSX(const TEcritureXLSX &) = delete;
    TEcritureXLSX &operator=(const TEcritureXLSX &) = delete;

    // False when the workbook could not be started (no temporary file).
    bool Pret() const;

    // One row of the table, its cells in the order of the table's columns, written at once.
    void Ligne(std::span<const TCellule> ligne);

    // Writes the summary, closes the workbook and puts it in place of the file `nom` (as a save does: the
    // old file stays whole until the new one is complete).
    TRaison Termine(const TResume &resume, const std::string &nom);

    // The cells of the sheet "Réponses" cut so far.
    std::uint64_t Coupees() const { return coupees_; }

private:
    struct Classeur;
    std::unique_ptr<Classeur> c_;
    std::vector<TColonneExport> colonnes_;
    std::vector<TQuestionTable> questions_;
    unsigned ligne_ = 1;
    std::uint64_t coupees_ = 0;
};
