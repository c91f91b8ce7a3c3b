// The cases of how PHP reads typed values, shared by the tests of the models and by the test that runs
// them through a real PHP.
#pragma once

#include "generators/LectureBorne.h"

#include <string>
#include <vector>

struct CasChaine {
    std::string valeur;
    char suivant;         // what the template writes after the value
    std::string defauts;  // the faults found, "kind sequence, ..."; empty: PHP prints the value as meant,
                          // that is with \\, \" and \$ read as their second character (DesechappeChainePhp)
};

// Titles and designations are followed by " " or "<" in the templates, bounds by a double quote.
inline const std::vector<CasChaine> CasChaines{
    {"Prix TTC", '<', ""},
    {"Dire \"oui\"", '<', "guillemet \""},
    {"C:\\", '<', ""},  // PHP keeps a backslash that starts no escape sequence
    {"Titre\\", ' ', ""},
    {"18\\", '"', "barre finale \\"},
    {"C:\\temp", '<', "echappement \\t"},
    // The escapes that the insert pages write: PHP shows the character after the backslash.
    {"a\\\\b", '<', ""},
    {"100 \\$US", '<', ""},
    {"Dire \\\"oui\\\"", '<', ""},
    {"18\\\\", '"', ""},
    {"\\\\\\\"\\$", '"', ""},
    {"\\x41 \\xZZ", '<', "echappement \\x41"},
    {"\\101", '<', "echappement \\101"},
    {"\\u{e9}", '<', "echappement \\u{e9}"},
    {"\\u{zz}", '<', "echappement casse \\u{zz}"},
    {"\\u41", '<', ""},
    {"\\a \\d \\'", '<', ""},
    {"Prix en $US", '<', "variable $US"},
    {"Somme en $_x", '<', "variable $_x"},
    {"Coût: 5 $", '<', ""},
    {"$1 et $ 2", '<', ""},
    {"{$a}", '<', "variable {$"},
    {"${a}", '<', "variable ${"},
    {"\xc3\xa9t\xc3\xa9 $\xc3\xa9t\xc3\xa9", '<', "variable $\xc3\xa9t\xc3\xa9"},
    {"a\"b $c \\n", '<', "guillemet \", variable $c, echappement \\n"},
};

struct CasBorne {
    std::string texte;
    bool reel;
    TLectureBorne lecture;
    long double valeur = 0;
};

inline const std::vector<CasBorne> CasBornes{
    {"", false, TLectureBorne::Vide},
    {"  \t", false, TLectureBorne::Vide},
    {"18", false, TLectureBorne::Nombre, 18},
    {" 18 ", false, TLectureBorne::Nombre, 18},
    {"+18", false, TLectureBorne::Nombre, 18},
    {"-5", false, TLectureBorne::Nombre, -5},
    {"007", false, TLectureBorne::Nombre, 7},
    {"99999999999999999999", false, TLectureBorne::Nombre, 9223372036854775807.0L},
    {"18ans", false, TLectureBorne::NombreSuivi, 18},
    {"18 ans", false, TLectureBorne::NombreSuivi, 18},
    {"1.5", false, TLectureBorne::NombreSuivi, 1},
    {"1e3", false, TLectureBorne::NombreSuivi, 1},
    {"0x1A", false, TLectureBorne::NombreSuivi, 0},
    {"abc", false, TLectureBorne::PasUnNombre},
    {"- 5", false, TLectureBorne::PasUnNombre},
    {"-", false, TLectureBorne::PasUnNombre},
    {"0.5", true, TLectureBorne::Nombre, 0.5L},
    {".5", true, TLectureBorne::Nombre, 0.5L},
    {"5.", true, TLectureBorne::Nombre, 5},
    {"-1.5", true, TLectureBorne::Nombre, -1.5L},
    {"+.5e-2", true, TLectureBorne::Nombre, 0.005L},
    {"1E5", true, TLectureBorne::Nombre, 100000},
    {"0,5", true, TLectureBorne::NombreSuivi, 0},
    {"1e", true, TLectureBorne::NombreSuivi, 1},
    {"1.2.3", true, TLectureBorne::NombreSuivi, 1.2L},
    {".", true, TLectureBorne::PasUnNombre},
    {"inf", true, TLectureBorne::PasUnNombre},
    {"e5", true, TLectureBorne::PasUnNombre},
};
