#include "generators/LigneRemplie.h"

#include <algorithm>
#include <vector>

namespace {

using sv = std::string_view;

sv sansTabulations(sv s)
{
    s.remove_prefix(std::min(s.find_first_not_of('\t'), s.size()));
    return s;
}

// The line of the fragment that holds `marque`.
std::optional<sv> ligneDuFragment(sv fragment, sv marque)
{
    const auto p = fragment.find(marque);
    if (p == sv::npos)
        return std::nullopt;
    const auto debut = fragment.rfind('\n', p);
    const auto fin = fragment.find('\n', p);
    const size_t d = debut == sv::npos ? 0 : debut + 1;
    return fragment.substr(d, (fin == sv::npos ? fragment.size() : fin) - d);
}

// Whether the character at `i` follows an odd number of backslashes, which escape it.
bool echappe(sv s, size_t i)
{
    size_t n = 0;
    while (i > n && s[i - n - 1] == '\\')
        ++n;
    return n % 2 == 1;
}

}  // namespace

std::optional<TValeursLigne> LigneRemplie(sv fragment, sv repere, sv ligne)
{
    const std::string marque = "{{" + std::string(repere) + "}}";
    const std::optional<sv> modele = ligneDuFragment(fragment, marque);
    if (!modele)
        return std::nullopt;
    // The texts of the line and the placeholders between them: texts[0] {{noms[0]}} texts[1] ...
    std::vector<sv> textes, noms;
    sv reste = sansTabulations(*modele);
    for (auto o = reste.find("{{"); o != sv::npos; o = reste.find("{{")) {
        const auto f = reste.find("}}", o);
        if (f == sv::npos)
            return std::nullopt;
        textes.push_back(reste.substr(0, o));
        noms.push_back(reste.substr(o + 2, f - o - 2));
        reste.remove_prefix(f + 2);
    }
    textes.push_back(reste);

    sv l = sansTabulations(ligne);
    if (!l.starts_with(textes.front()) || l.size() < textes.front().size() + textes.back().size()
        || !l.ends_with(textes.back()))
        return std::nullopt;
    const size_t fin = l.size() - textes.back().size();
    size_t pos = textes.front().size();
    TValeursLigne valeurs;
    for (size_t i = 0; i < noms.size(); ++i) {
        size_t suite = fin;
        if (i + 1 < noms.size()) {
            suite = l.find(textes[i + 1], pos);
            while (suite != sv::npos && echappe(l, suite))
                suite = l.find(textes[i + 1], suite + 1);
            if (suite == sv::npos || suite + textes[i + 1].size() > fin)
                return std::nullopt;
        }
        if (suite < pos)
            return std::nullopt;
        const sv valeur = l.substr(pos, suite - pos);
        const auto [deja, neuf] = valeurs.try_emplace(std::string(noms[i]), valeur);
        if (!neuf && deja->second != valeur)  // a placeholder met twice stands for one value
            return std::nullopt;
        pos = suite + (i + 1 < noms.size() ? textes[i + 1].size() : 0);
    }
    return valeurs;
}
