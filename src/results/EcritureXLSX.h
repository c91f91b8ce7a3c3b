// The answers and their summary as an XLSX workbook, through libxlsxwriter: the sheet "Réponses" holds
// the table (numbers as numbers, the time received as a date and time, texts as texts: a text is never
// read as a formula in this format), the sheet "Synthèse" the summary of each question.
#pragma once

#include "common/Raison.h"
#include "results/ColonneExport.h"
#include "results/Resume.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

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

private:
    struct Classeur;
    std::unique_ptr<Classeur> c_;
    std::vector<TColonneExport> colonnes_;
    std::vector<TQuestionTable> questions_;
    unsigned ligne_ = 1;
};
