// The columns that the table of answers shows and the exports write, in the order of the form: the key,
// the time received, then each question's columns under its designation (a file upload has three).
// Each cell shows what the page showed the respondent: the label of a choice rather than its value,
// the labels of the ticked boxes joined by ", ", the time as "YYYY-MM-DD HH:MM:SS". The files of the
// exports add, after the column of a check-box group, one column per box (1 ticked, 0 not), so that a
// spreadsheet counts each box.
#pragma once

#include "results/Cumul.h"
#include "results/PlanTable.h"
#include "results/Resume.h"

#include <string>
#include <vector>

enum class TFormeCellule {
    Texte,
    Nombre,   // a number question, a file size, the key: a number wherever it reads as one
    Choix,    // the label of the value
    Cases,    // the labels of the ticked values
    Instant,  // the time received
    Case,     // one box of a check-box group: 1 when ticked, 0 when not (a file's column only)
};

struct TColonneExport {
    int Colonne = -1;  // in the table
    std::string Nom;   // of the column in the table
    std::string Entete;
    TFormeCellule Forme = TFormeCellule::Texte;
    int Question = -1;   // in the list of questions, for the labels
    std::string Valeur;  // Case: the value of the box
};

std::vector<TColonneExport> ColonnesExport(const TPlanTable &plan,
                                           const std::vector<TQuestionTable> &questions);

// The columns of the exported files: `colonnes` with, after the column of each check-box group, one
// column per box headed "Designation — label": the boxes of the form in its order, then the other
// values the answers hold, as the summary `resume` of the questions `questions` lists them.
std::vector<TColonneExport> AvecUneColonneParCase(const std::vector<TColonneExport> &colonnes,
                                                  const TResume &resume);

// The text a cell shows. `questions` as given to ColonnesExport.
std::string TexteCellule(const TColonneExport &c, const std::vector<TQuestionTable> &questions,
                         TCellule cellule);
