// How the range-check functions of the generated script read a bound: sscanf with "%d%s" (entier_entre)
// or "%f%s" (reel_entre). A bound counts when a number of the type stands at its start with nothing but
// blanks after it; otherwise the function puts its widest value in its place. And when a number is
// followed by other text, "%s" leaves that text in $s, which the function then finds again after reading
// the upper bound: an invalid lower bound of this kind makes it ignore the upper bound as well.
#pragma once

#include <string>
#include <string_view>

enum class TLectureBorne {
    Vide,         // nothing but blanks: the side is open, as the author meant
    Nombre,       // a number of the type, nothing after it but blanks
    PasUnNombre,  // no number at its start: the side is open
    NombreSuivi,  // a number followed by other text: the side is open, and $s is left set
};

struct TBorne {
    TLectureBorne Lecture = TLectureBorne::Vide;
    long double Valeur = 0;  // the number read, when there is one (integers saturate as PHP's do)
    std::string Suite;       // the text after the number, for NombreSuivi
};

TBorne LitBorne(std::string_view texte, bool reel);

// Whether the range check passes over the bound and leaves its side open although the author typed
// something there.
inline bool BorneIgnoree(const TBorne &b)
{
    return b.Lecture == TLectureBorne::PasUnNombre || b.Lecture == TLectureBorne::NombreSuivi;
}

// A real typed with a decimal comma, as French writes it, written with a point ("0,5" gives "0.5");
// empty when that makes no number either, and for an integer.
std::string BorneAvecPoint(std::string_view borne, bool reel);
