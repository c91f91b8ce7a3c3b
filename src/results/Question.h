// What the tab "Résultats" knows of a question of the questionnaire: the field's name (the column of
// the table of answers), its designation, its kind and, for a choice, the value and label of each
// choice, in the order of the form. The summaries and the exports take a list of questions as input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TGenreQuestion {
    Texte,         // a text field, a text area: the answers as typed
    Nombre,        // a text field checked as an integer or a real number
    ChoixUnique,   // radio buttons or a select list: one value
    CasesACocher,  // a check-box group: a JSON array of the ticked values
    Fichier,       // a file upload: three columns, <nom>, <nom>_fichier, <nom>_taille
};

struct TChoixQuestion {
    std::string Valeur;
    std::string Libelle;
};

struct TQuestion {
    std::string Nom;
    std::string Designation;
    TGenreQuestion Genre = TGenreQuestion::Texte;
    std::vector<TChoixQuestion> Choix;  // choices only, in the order of the form

    // The label of a choice's value, or the value itself where the question gives no label for it.
    std::string_view Libelle(std::string_view valeur) const;
};

// The columns of a file upload, beside the one named after the field.
inline constexpr std::string_view SuffixeFichier = "_fichier";
inline constexpr std::string_view SuffixeTaille = "_taille";

// What the scan of a column tells of its values, for a column that no document describes.
struct TProfilColonne {
    bool ToutNombre = true;   // every non-empty value reads as a number
    bool ToutTableau = true;  // every non-null value is a JSON array of strings
    bool UneValeur = false;   // at least one non-empty value
};

// The questions of a table whose documents are not known, from its columns alone (id and recu left
// out), in the order of the columns: name and designation are the column's name; `<n>`, `<n>_fichier`
// and `<n>_taille` together make a file upload; a column of JSON arrays is a check-box group; a column
// whose values all read as numbers is a number; any other is a text.
std::vector<TQuestion> QuestionsDesColonnes(const std::vector<std::string> &colonnes,
                                            const std::vector<TProfilColonne> &profils);
