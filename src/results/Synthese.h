// What the summary says of each question, made once for the three places that lay it out: the page
// "Synthèse" of the tab (a grid of figures beside a chart), the PDF report (lines of text and the chart)
// and the summary sheet of the XLSX export (cells holding numbers). Each takes the same rows of figures,
// the same words and the same bars from here and only places them.
#pragma once

#include "results/Resume.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of figures: a choice and its count and share, or a figure of the numbers.
struct TChiffre {
    std::string Libelle;
    double Valeur = 0;
    bool Compte = true;          // a count of answers, an integer; otherwise a figure of the numbers
    std::optional<double> Part;  // the share of all the answers, in per cent (choices only)
    double Proportion = 0;       // the same share from 0 to 1, as the summary sheet holds it
};

// The bars of a question's chart: one per choice (per box for check boxes), or the classes of a number;
// the chart's title (the question) and the titles of its axes.
struct TDonneesGraphique {
    std::string Titre;
    std::vector<std::string> Libelles;
    std::vector<double> Valeurs;
    bool Histogramme = false;
    std::string AxeLibelles;  // "Choix", "Case", "Classe"
    std::string AxeValeurs;   // "Nombre de réponses"
};

struct TSyntheseQuestion {
    std::string Designation;
    std::string Genre;       // "choix unique", "nombre"...
    std::string Compte;      // how many answered: "3 réponses", "2 réponses non vides", the files sent
    std::string Illisibles;  // the values that do not read as the kind says; empty when there is none
    // Over the rows of a choice's figures: "Choix", or "Case" for check boxes; empty for a number.
    std::string_view EnteteLibelles;
    // Choices: each choice then the answers without one; a number: its count, then (when there is one)
    // its minimum, maximum, mean and median. None for a text or a file.
    std::vector<TChiffre> Chiffres;
    std::vector<TChiffre> Classes;               // a number's histogram, when it has numbers
    std::optional<TDonneesGraphique> Graphique;  // none for a text or a file, or a number without any
};

// The summary of question `q` out of `total` answers.
TSyntheseQuestion Synthese(const TResumeQuestion &q, std::uint64_t total);

// The line under a question's designation: its kind, how many answered, the unreadable values.
std::string Entete(const TSyntheseQuestion &s);

// A figure as the tab and the report write it: a count as an integer, a figure with a decimal comma.
std::string TexteValeur(const TChiffre &c);
// A share as the tab and the report write it ("40,0 %"); empty for a row without a share.
std::string TextePart(const TChiffre &c);

// The file of question `rang`'s chart among the PNG pictures: its place from 1 on two digits, then its
// name with every character but ASCII letters, digits, "-" and "_" made "_" (two for a character
// beyond the 65,536 first, as a UTF-16 name counts it): "03-lecture.png".
std::string NomFichierGraphique(int rang, std::string_view nom);
