#include "generators/ChampNumerique.h"

namespace {

int valeurChiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

}  // namespace

std::optional<std::int32_t> EntierSigne32(std::string_view texte)
{
    if (texte.size() > 255)
        return std::nullopt;
    std::string_view t = texte;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    bool negatif = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    unsigned base = 10;
    if (t.starts_with("0x") || t.starts_with("0X")) {
        base = 16;
        t.remove_prefix(2);
    } else if (!t.empty() && (t.front() == '$' || t.front() == 'x' || t.front() == 'X')) {
        base = 16;
        t.remove_prefix(1);
    } else if (!t.empty() && t.front() == '%') {
        base = 2;
        t.remove_prefix(1);
    } else if (!t.empty() && t.front() == '&') {
        base = 8;
        t.remove_prefix(1);
    }
    if (t.empty())
        return std::nullopt;

    // The largest magnitude the digits may reach; leading zeros may be many, so the value is checked at
    // every digit rather than the number of digits.
    const std::uint64_t plafond = base != 10 ? 0xFFFFFFFFu : negatif ? 2147483648u : 2147483647u;
    std::uint64_t valeur = 0;
    for (char c : t) {
        const unsigned chiffre = unsigned(valeurChiffre(c));
        if (chiffre >= base)
            return std::nullopt;
        valeur = valeur * base + chiffre;
        if (valeur > plafond)
            return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(valeur);
    if (negatif)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);  // modular since C++20
}

TChampNumerique RegleNumerique(std::string_view texte, int repli)
{
    if (const auto n = EntierSigne32(texte))
        return {std::string(texte), *n};
    return {std::to_string(repli), repli};
}
