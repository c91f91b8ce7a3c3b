// The summary of the answers: how many, the first and last received, and per question, in the order of
// the form, what it got: counts and shares per choice (per box for check boxes), the figures and the
// histogram of a number, the non-empty answers of a text or the names of the files sent.
#pragma once

#include "results/Cumul.h"
#include "results/PlanTable.h"

#include <cstdint>
#include <string>
#include <vector>

struct TLigneChoix {
    std::string Valeur;
    std::string Libelle;
    std::uint64_t Nombre = 0;
    double Pourcentage = 0;     // of all the answers (for check boxes the shares add up past 100)
    bool DuFormulaire = false;  // one of the question's own choices (others come from the answers)
};

struct TStatistiques {
    std::uint64_t Nombre = 0;
    double Minimum = 0;
    double Maximum = 0;
    double Moyenne = 0;
    double Mediane = 0;
};

// One bar of a histogram: the numbers from De (included) to A (included for the last bar only, or
// for a bar of one integer).
struct TClasse {
    double De = 0;
    double A = 0;
    std::uint64_t Nombre = 0;
    std::string Libelle;
};

struct TResumeQuestion {
    TQuestion Question;
    std::uint64_t Reponses = 0;        // answered: a choice made, a box ticked, a number, a text, a file sent
    std::uint64_t SansReponse = 0;     // the rest of the rows
    std::uint64_t Illisibles = 0;      // values that do not read as the kind says (not counted above)
    std::vector<TLigneChoix> Choix;    // choices and check boxes
    TStatistiques Statistiques;        // numbers
    std::vector<TClasse> Histogramme;  // numbers
    TTextes Textes;                    // texts; for a file, the names it was sent under
    std::vector<double> Tailles;       // a file: the size of each file sent, in bytes
};

struct TResume {
    std::uint64_t Nombre = 0;  // answers (rows)
    std::string Premiere;      // the time of the first, as stored
    std::string Derniere;
    std::vector<TResumeQuestion> Questions;
};

// The summary of a scan. `questions` come from QuestionsDeLaTable; the scan's columns are taken.
TResume Resume(const TPlanTable &plan, const std::vector<TQuestionTable> &questions, TCumulReponses &&cumul);

// The bars of a histogram of `valeurs` (not sorted): one per integer when the numbers are integers
// spanning at most 20 of them, otherwise equal widths, as many as Sturges' rule gives (at most 20).
std::vector<TClasse> Histogramme(const std::vector<double> &valeurs);
