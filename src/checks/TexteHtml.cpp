#include "checks/TexteHtml.h"

#include "common/PointCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

using sv = std::string_view;

struct Entite {
    sv nom;
    std::uint32_t code;
};

// The named references of HTML 4.01 for Latin-1, the quotes and dashes, sorted by name.
constexpr std::array<Entite, 130> Entites{{
    {"AElig", 0xC6},   {"Aacute", 0xC1},  {"Acirc", 0xC2},    {"Agrave", 0xC0},   {"Aring", 0xC5},
    {"Atilde", 0xC3},  {"Auml", 0xC4},    {"Ccedil", 0xC7},   {"Dagger", 0x2021}, {"ETH", 0xD0},
    {"Eacute", 0xC9},  {"Ecirc", 0xCA},   {"Egrave", 0xC8},   {"Euml", 0xCB},     {"Iacute", 0xCD},
    {"Icirc", 0xCE},   {"Igrave", 0xCC},  {"Iuml", 0xCF},     {"Ntilde", 0xD1},   {"OElig", 0x152},
    {"Oacute", 0xD3},  {"Ocirc", 0xD4},   {"Ograve", 0xD2},   {"Oslash", 0xD8},   {"Otilde", 0xD5},
    {"Ouml", 0xD6},    {"Scaron", 0x160}, {"THORN", 0xDE},    {"Uacute", 0xDA},   {"Ucirc", 0xDB},
    {"Ugrave", 0xD9},  {"Uuml", 0xDC},    {"Yacute", 0xDD},   {"Yuml", 0x178},    {"aacute", 0xE1},
    {"acirc", 0xE2},   {"acute", 0xB4},   {"aelig", 0xE6},    {"agrave", 0xE0},   {"amp", 0x26},
    {"apos", 0x27},    {"aring", 0xE5},   {"atilde", 0xE3},   {"auml", 0xE4},     {"bdquo", 0x201E},
    {"brvbar", 0xA6},  {"bull", 0x2022},  {"ccedil", 0xE7},   {"cedil", 0xB8},    {"cent", 0xA2},
    {"circ", 0x2C6},   {"copy", 0xA9},    {"curren", 0xA4},   {"dagger", 0x2020}, {"deg", 0xB0},
    {"divide", 0xF7},  {"eacute", 0xE9},  {"ecirc", 0xEA},    {"egrave", 0xE8},   {"emsp", 0x2003},
    {"ensp", 0x2002},  {"eth", 0xF0},     {"euml", 0xEB},     {"euro", 0x20AC},   {"frac12", 0xBD},
    {"frac14", 0xBC},  {"frac34", 0xBE},  {"gt", 0x3E},       {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE},   {"iexcl", 0xA1},   {"igrave", 0xEC},   {"iquest", 0xBF},   {"iuml", 0xEF},
    {"laquo", 0xAB},   {"larr", 0x2190},  {"ldquo", 0x201C},  {"lsaquo", 0x2039}, {"lsquo", 0x2018},
    {"lt", 0x3C},      {"macr", 0xAF},    {"mdash", 0x2014},  {"micro", 0xB5},    {"middot", 0xB7},
    {"nbsp", 0xA0},    {"ndash", 0x2013}, {"not", 0xAC},      {"ntilde", 0xF1},   {"oacute", 0xF3},
    {"ocirc", 0xF4},   {"oelig", 0x153},  {"ograve", 0xF2},   {"ordf", 0xAA},     {"ordm", 0xBA},
    {"oslash", 0xF8},  {"otilde", 0xF5},  {"ouml", 0xF6},     {"para", 0xB6},     {"permil", 0x2030},
    {"plusmn", 0xB1},  {"pound", 0xA3},   {"quot", 0x22},     {"raquo", 0xBB},    {"rarr", 0x2192},
    {"rdquo", 0x201D}, {"reg", 0xAE},     {"rsaquo", 0x203A}, {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"scaron", 0x161}, {"sect", 0xA7},    {"shy", 0xAD},      {"sup1", 0xB9},     {"sup2", 0xB2},
    {"sup3", 0xB3},    {"szlig", 0xDF},   {"thinsp", 0x2009}, {"thorn", 0xFE},    {"tilde", 0x2DC},
    {"times", 0xD7},   {"trade", 0x2122}, {"uacute", 0xFA},   {"ucirc", 0xFB},    {"ugrave", 0xF9},
    {"uml", 0xA8},     {"uuml", 0xFC},    {"yacute", 0xFD},   {"yen", 0xA5},      {"yuml", 0xFF},
}};

// The character of the reference that `ref` holds between "&" and ";", or nothing.
std::uint32_t caractere(sv ref)
{
    if (ref.starts_with('#')) {
        const bool hexa = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
        const sv chiffres = ref.substr(hexa ? 2 : 1);
        std::uint32_t c = 0;
        const auto r = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), c, hexa ? 16 : 10);
        if (chiffres.empty() || r.ec != std::errc() || r.ptr != chiffres.data() + chiffres.size() || c == 0
            || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return 0;
        return c;
    }
    const auto p = std::lower_bound(Entites.begin(), Entites.end(), ref,
                                    [](const Entite &e, sv n) { return e.nom < n; });
    return p != Entites.end() && p->nom == ref ? p->code : 0;
}

}  // namespace

std::string DesechappeHtml(std::string_view html)
{
    std::string s;
    s.reserve(html.size());
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '&') {
            const auto fin = html.find(';', i + 1);
            if (fin != sv::npos && fin - i <= 12) {
                if (const std::uint32_t c = caractere(html.substr(i + 1, fin - i - 1)); c != 0) {
                    AjoutePointCode(s, c);
                    i = fin;
                    continue;
                }
            }
        }
        s += html[i];
    }
    return s;
}

std::string TexteHtml(std::string_view html)
{
    std::string sansBalises;
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const auto fin = html.find('>', i);
            if (fin == sv::npos)
                break;
            sansBalises += ' ';
            i = fin;
            continue;
        }
        sansBalises += html[i];
    }
    std::string texte;
    for (char c : DesechappeHtml(sansBalises)) {
        const bool blanc = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (blanc && (texte.empty() || texte.back() == ' '))
            continue;
        texte += blanc ? ' ' : c;
    }
    if (!texte.empty() && texte.back() == ' ')
        texte.pop_back();
    return texte;
}
