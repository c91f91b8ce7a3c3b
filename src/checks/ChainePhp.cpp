#include "checks/ChainePhp.h"

#include <algorithm>

namespace {

bool hexa(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool octal(char c)
{
    return c >= '0' && c <= '7';
}

// The first character of a variable name: PHP takes every byte from 0x80 up as a letter.
bool debutNom(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'
           || static_cast<unsigned char>(c) >= 0x80;
}

bool suiteNom(char c)
{
    return debutNom(c) || (c >= '0' && c <= '9');
}

}  // namespace

std::vector<TDefautChaine> DefautsChainePhp(std::string_view v, char suivant)
{
    std::vector<TDefautChaine> defauts;
    auto note = [&](TGenreDefautChaine g, std::string_view sequence) {
        if (std::none_of(defauts.begin(), defauts.end(),
                         [g](const TDefautChaine &d) { return d.Genre == g; }))
            defauts.push_back({g, std::string(sequence)});
    };
    // The character at i, or the template's one after the value.
    auto car = [&](size_t i) { return i < v.size() ? v[i] : suivant; };

    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '\\') {
            const char n = car(i + 1);
            if (i + 1 == v.size()) {
                if (n == '"')
                    note(TGenreDefautChaine::BarreFinale, "\\");
                else if (n == '\\' || n == '$' || std::string_view("ntrvef").find(n) != std::string_view::npos
                         || octal(n))
                    note(TGenreDefautChaine::Echappement, std::string("\\") + n);
                continue;
            }
            if (n == '\\' || n == '"' || n == '$') {
                ++i;  // the escapes the field pages write: PHP shows the character that follows
                continue;
            }
            size_t fin = i + 2;  // end of the escape sequence
            bool echappe = std::string_view("ntrvef").find(n) != std::string_view::npos;
            if (octal(n)) {
                echappe = true;
                while (fin < v.size() && fin < i + 4 && octal(v[fin]))
                    ++fin;
            } else if (n == 'x' && fin < v.size() && hexa(v[fin])) {
                echappe = true;
                ++fin;
                if (fin < v.size() && hexa(v[fin]))
                    ++fin;
            } else if (n == 'u' && car(i + 2) == '{') {
                const auto ferme = v.find('}', i + 3);
                const auto chiffres =
                    ferme == std::string_view::npos ? v.substr(i + 3) : v.substr(i + 3, ferme - i - 3);
                const bool lisible = ferme != std::string_view::npos && !chiffres.empty()
                                     && std::all_of(chiffres.begin(), chiffres.end(), hexa);
                fin = ferme == std::string_view::npos ? v.size() : ferme + 1;
                note(lisible ? TGenreDefautChaine::Echappement : TGenreDefautChaine::EchappementCasse,
                     v.substr(i, fin - i));
                i = fin - 1;
                continue;
            }
            if (echappe) {
                note(TGenreDefautChaine::Echappement, v.substr(i, fin - i));
                i = fin - 1;
            }
        } else if (c == '"') {
            note(TGenreDefautChaine::Guillemet, "\"");
        } else if (c == '$' && car(i + 1) == '{') {
            note(TGenreDefautChaine::Variable, "${");
        } else if (c == '$' && debutNom(car(i + 1))) {
            size_t fin = i + 2;
            while (fin < v.size() && suiteNom(v[fin]))
                ++fin;
            note(TGenreDefautChaine::Variable, v.substr(i, std::min(fin, v.size()) - i));
        } else if (c == '{' && car(i + 1) == '$') {
            note(TGenreDefautChaine::Variable, "{$");
        }
    }
    return defauts;
}
