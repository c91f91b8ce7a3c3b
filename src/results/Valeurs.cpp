#include "results/Valeurs.h"

#include "common/PointCode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

size_t chiffres(std::string_view t, size_t i)
{
    while (i < t.size() && chiffre(t[i]))
        ++i;
    return i;
}

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<std::uint32_t> hex4(std::string_view t, size_t i)
{
    if (i + 4 > t.size())
        return std::nullopt;
    std::uint32_t v = 0;
    const auto r = std::from_chars(t.data() + i, t.data() + i + 4, v, 16);
    if (r.ec != std::errc() || r.ptr != t.data() + i + 4)
        return std::nullopt;
    return v;
}

// A JSON string from the quote at t[i]; i ends past its closing quote.
bool chaineJson(std::string_view t, size_t &i, std::string &s)
{
    ++i;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        if (c != '\\') {
            s += c;
            ++i;
            continue;
        }
        if (++i >= t.size())
            return false;
        switch (t[i]) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
            auto u = hex4(t, i + 1);
            if (!u)
                return false;
            i += 4;
            std::uint32_t point = *u;
            if (point >= 0xD800 && point < 0xDC00) {  // a pair of surrogates
                if (i + 2 >= t.size() || t[i + 1] != '\\' || t[i + 2] != 'u')
                    return false;
                auto bas = hex4(t, i + 3);
                if (!bas || *bas < 0xDC00 || *bas >= 0xE000)
                    return false;
                point = 0x10000 + ((point - 0xD800) << 10) + (*bas - 0xDC00);
                i += 6;
            } else if (point >= 0xDC00 && point < 0xE000) {
                return false;
            }
            AjoutePointCode(s, point);
            break;
        }
        default: return false;
        }
        ++i;
    }
    return false;
}

}  // namespace

std::optional<double> LisNombre(std::string_view t)
{
    // The common case, quickly: digits with at most one point, few enough to be exact in a double.
    // The integer of the digits and the power of ten are both exact, so their quotient is rounded once,
    // as the general reading below rounds it.
    if (!t.empty() && t.size() <= 15) {
        std::uint64_t chiffresLus = 0;
        int apresPoint = -1;
        bool simple = true;
        size_t i = t.front() == '-' ? 1 : 0;
        if (i == t.size())
            simple = false;
        for (; simple && i < t.size(); ++i) {
            const char c = t[i];
            if (chiffre(c))
                chiffresLus = chiffresLus * 10 + static_cast<std::uint64_t>(c - '0');
            else if (c == '.' && apresPoint < 0)
                apresPoint = static_cast<int>(i);
            else
                simple = false;
        }
        const size_t decimales = apresPoint < 0 ? 0 : t.size() - static_cast<size_t>(apresPoint) - 1;
        if (simple && !(apresPoint >= 0 && (decimales == 0 || apresPoint == (t.front() == '-' ? 1 : 0)))) {
            static constexpr double puissances[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                                    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
            const double x = static_cast<double>(chiffresLus) / puissances[decimales];
            return t.front() == '-' ? -x : x;
        }
    }
    while (!t.empty() && blanc(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blanc(t.back()))
        t.remove_suffix(1);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    const size_t entier = chiffres(t, i);
    size_t fin = entier;
    bool unChiffre = entier > i;
    if (fin < t.size() && t[fin] == '.') {
        const size_t decimales = chiffres(t, fin + 1);
        unChiffre = unChiffre || decimales > fin + 1;
        fin = decimales;
    }
    if (!unChiffre)
        return std::nullopt;
    if (fin < t.size() && (t[fin] == 'e' || t[fin] == 'E')) {
        size_t e = fin + 1;
        if (e < t.size() && (t[e] == '+' || t[e] == '-'))
            ++e;
        const size_t exposant = chiffres(t, e);
        if (exposant == e)
            return std::nullopt;
        fin = exposant;
    }
    if (fin != t.size())
        return std::nullopt;
    double x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

bool EstNombreSimple(std::string_view t)
{
    size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    const size_t entier = chiffres(t, i);
    if (entier == i || (t[i] == '0' && entier > i + 1))
        return false;  // no digit, or a leading zero that a spreadsheet would drop ("007")
    if (entier == t.size())
        return true;
    if (t[entier] != '.')
        return false;
    const size_t fin = chiffres(t, entier + 1);
    return fin > entier + 1 && fin == t.size();
}

std::optional<std::vector<std::string>> LisTableauJson(std::string_view t)
{
    size_t i = 0;
    auto passeBlancs = [&] {
        while (i < t.size() && blanc(t[i]))
            ++i;
    };
    passeBlancs();
    if (i >= t.size() || t[i] != '[')
        return std::nullopt;
    ++i;
    std::vector<std::string> valeurs;
    passeBlancs();
    if (i < t.size() && t[i] == ']') {
        ++i;
    } else {
        for (;;) {
            passeBlancs();
            if (i >= t.size() || t[i] != '"')
                return std::nullopt;
            std::string s;
            if (!chaineJson(t, i, s))
                return std::nullopt;
            valeurs.push_back(std::move(s));
            passeBlancs();
            if (i < t.size() && t[i] == ',') {
                ++i;
                continue;
            }
            if (i < t.size() && t[i] == ']') {
                ++i;
                break;
            }
            return std::nullopt;
        }
    }
    passeBlancs();
    if (i != t.size())
        return std::nullopt;
    return valeurs;
}

std::string EcritNombre(double x, int decimales)
{
    if (!std::isfinite(x))
        return {};
    // Fixed notation while it shows the number in a few digits; beyond, scientific notation, as
    // spreadsheets write it ("1,5E+308"): 1e308 in fixed notation would take 309 digits, and a number
    // too small for the decimals, such as 1e-308, would show as 0.
    const double a = std::fabs(x);
    const bool scientifique =
        a >= GrandeMagnitude || (a > 0 && a < 0.5 * std::pow(10.0, -std::clamp(decimales, 0, 15)));
    char tampon[64];
    const auto r =
        scientifique ? std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 3)
                     : std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, decimales);
    if (r.ec != std::errc())
        return {};
    std::string s(tampon, r.ptr);
    const size_t e = s.find('e');
    std::string mantisse = s.substr(0, e);
    if (mantisse.find('.') != std::string::npos) {
        while (mantisse.back() == '0')
            mantisse.pop_back();
        if (mantisse.back() == '.')
            mantisse.pop_back();
    }
    if (mantisse == "-0")
        mantisse = "0";
    for (char &c : mantisse)
        if (c == '.')
            c = ',';
    if (e == std::string::npos)
        return mantisse;
    return mantisse + "E" + s.substr(e + 1);
}

std::string EcritPourcentage(double pourcent)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, pourcent, std::chars_format::fixed, 1);
    if (!std::isfinite(pourcent) || r.ec != std::errc())
        return {};
    std::string s(tampon, r.ptr);
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s + "\xc2\xa0%";
}

std::string EcritInstant(std::string_view recu)
{
    // 2026-05-04T10:11:12Z
    if (recu.size() == 20 && recu[10] == 'T' && recu[19] == 'Z') {
        std::string s(recu.substr(0, 19));
        s[10] = ' ';
        return s;
    }
    return std::string(recu);
}
