#include "generators/LectureBorne.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// The blanks that sscanf skips (C's isspace in the C locale).
bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// "%d": an optional sign and decimal digits. Beyond the range of PHP's integers the value saturates.
size_t litEntier(std::string_view s, long double &valeur)
{
    size_t i = 0;
    const bool moins = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const size_t debut = i;
    std::int64_t n = 0;
    bool sature = false;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    for (; i < s.size() && chiffre(s[i]); ++i) {
        const int c = s[i] - '0';
        if (n > (max - c) / 10)
            sature = true;
        else
            n = n * 10 + c;
    }
    if (i == debut)
        return 0;
    if (sature)
        valeur = moins ? static_cast<long double>(std::numeric_limits<std::int64_t>::min()) : max;
    else
        valeur = static_cast<long double>(moins ? -n : n);
    return i;
}

// "%f": an optional sign, digits with at most one point (at least one digit), then an exponent when it is
// complete ("1e" reads as 1 followed by "e").
size_t litReel(std::string_view s, long double &valeur)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const size_t debutNombre = i;
    size_t chiffres = 0;
    for (; i < s.size() && chiffre(s[i]); ++i)
        ++chiffres;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && chiffre(s[i]); ++i)
            ++chiffres;
    if (chiffres == 0)
        return 0;
    bool exposantNegatif = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        exposantNegatif = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        if (j < s.size() && chiffre(s[j])) {
            while (j < s.size() && chiffre(s[j]))
                ++j;
            i = j;
        }
    }
    // from_chars reads no leading '+' and never depends on the locale, unlike strtod.
    double d = 0;
    const auto r = std::from_chars(s.data() + debutNombre, s.data() + i, d);
    if (r.ec == std::errc::result_out_of_range)
        d = exposantNegatif ? 0.0 : std::numeric_limits<double>::infinity();
    valeur = s[0] == '-' ? -static_cast<long double>(d) : d;
    return i;
}

}  // namespace

TBorne LitBorne(std::string_view texte, bool reel)
{
    texte = texte.substr(0, texte.find('\0'));  // sscanf reads a C string
    size_t i = 0;
    while (i < texte.size() && blanc(texte[i]))
        ++i;
    TBorne b;
    if (i == texte.size())
        return b;
    const std::string_view nombre = texte.substr(i);
    const size_t lus = reel ? litReel(nombre, b.Valeur) : litEntier(nombre, b.Valeur);
    if (lus == 0) {
        b.Lecture = TLectureBorne::PasUnNombre;
        return b;
    }
    std::string_view suite = nombre.substr(lus);
    while (!suite.empty() && blanc(suite.front()))
        suite.remove_prefix(1);
    while (!suite.empty() && blanc(suite.back()))
        suite.remove_suffix(1);
    b.Lecture = suite.empty() ? TLectureBorne::Nombre : TLectureBorne::NombreSuivi;
    b.Suite = suite;
    return b;
}

std::string BorneAvecPoint(std::string_view borne, bool reel)
{
    if (!reel || borne.find(',') == std::string_view::npos)
        return {};
    std::string s(borne);
    for (char &c : s)
        if (c == ',')
            c = '.';
    return LitBorne(s, true).Lecture == TLectureBorne::Nombre ? s : std::string();
}
