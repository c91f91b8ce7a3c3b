// The columns that the table of answers shows and the exports write, in the order of the form: the key,
// the time received, then each question's columns under its designation (a file upload has three).
// Each cell shows what the page showed the respondent: the label of a choice rather than its value,
// the labels of the ticked boxes joined by ", ", the time as "YYYY-MM-DD HH:MM:SS".
#pragma once

#include "results/Cumul.h"
#include "results/PlanTable.h"

#include <string>
#include <vector>

enum class TFormeCellule {
    Texte,
    Nombre,   // a number question, a file size, the key: a number wherever it reads as one
    Choix,    // the label of the value
    Cases,    // the labels of the ticked values
    Instant,  // the time received
};

struct TColonneExport {
    int Colonne = -1;  // in the table
    std::string Nom;   // of the column in the table
    std::string Entete;
    TFormeCellule Forme = TFormeCellule::Texte;
    int Question = -1;  // in the list of questions, for the labels
};

std::vector<TColonneExport> ColonnesExport(const TPlanTable &plan,
                                           const std::vector<TQuestionTable> &questions);

// The text a cell shows. `questions` as given to ColonnesExport.
std::string TexteCellule(const TColonneExport &c, const std::vector<TQuestionTable> &questions,
                         TCellule cellule);
