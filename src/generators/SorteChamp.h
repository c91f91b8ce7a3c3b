// The kinds of field a questionnaire holds, as the insert pages make them and the tab "Vérifier" reads
// them back, and how the storing item of page "4-réponses" keeps each kind's answer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TSorteChamp {
    Texte,    // a one-line text input ("3-text", character string), or any input made by hand
    Entier,   // a text input whose answer the script checks with entier_entre
    Reel,     // ... with reel_entre
    Radio,    // a group of radio buttons ("3-radio")
    Cases,    // a group of check boxes ("3-checkbox"), posted as name[]
    Liste,    // a drop-down list ("3-select")
    Zone,     // a text area ("3-textarea")
    Fichier,  // a file input ("3-upload")
    Piege,    // the trap field for robots that page "4-réponses" puts into the form
};

// A field as the storing item is given it: its name (a check-box group without its "[]") and kind.
// What the script checks the answer against beside: the question as the page shows it (mark-up
// included, for the error rows; empty when unknown), the values a radio group, a check-box group or a
// list offers (the only values it accepts beside none), and the bounds of a number field's range check as the
// script holds them (empty or no number: that side is unbounded).
struct TChampNomme {
    TChampNomme() = default;
    TChampNomme(std::string nom, TSorteChamp sorte) : Nom(std::move(nom)), Sorte(sorte) {}

    std::string Nom;
    TSorteChamp Sorte = TSorteChamp::Texte;
    std::string Question;
    std::vector<std::string> Choix;
    std::string BorneGauche;
    std::string BorneDroite;
    bool Tableau = false;  // its name ends with "[]" (a check-box group, or a field written by hand)
};

// How the storing item keeps an answer: the posted text; the ticked values as one JSON array; a file
// in the data folder, with its sent name, stored name and size. The trap field is not kept.
enum class TStockage { Texte, Cases, Fichier, Aucun };

TStockage StockageDe(TSorteChamp s);

// The word that names a kind of storage in the script: "texte", "cases", "fichier".
std::string_view MotStockage(TStockage s);
