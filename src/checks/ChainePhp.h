// What PHP makes of a value written inside one of the script's double-quoted strings ("..."): a double
// quote ends the string early, a backslash may start an escape sequence, and a dollar sign followed by a
// letter names a variable whose value takes its place. The insert pages write \\, \" and \$ for what the
// author typed (EchappeChainePhp), which PHP shows as typed: these are no fault. The others come from
// documents made elsewhere, saved by an older Brovanel or edited by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TGenreDefautChaine {
    Guillemet,         // an unescaped double quote: the string ends there and the script breaks
    BarreFinale,       // a backslash at the end, before the closing quote: the same
    Echappement,       // \n, \t, \x41, \101, ...: PHP puts another character in its place
    EchappementCasse,  // \u{ without a code point PHP can read: the script breaks
    Variable,          // $nom, {$ or ${: PHP puts a variable's value in its place
};

struct TDefautChaine {
    TGenreDefautChaine Genre;
    std::string Sequence;  // the characters concerned, as typed
};

// The faults of `valeur` written inside a PHP string where the template writes `suivant` right after
// it; at most one of each kind, in the order they first appear.
std::vector<TDefautChaine> DefautsChainePhp(std::string_view valeur, char suivant);
