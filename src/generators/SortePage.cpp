#include "generators/SortePage.h"

#include "generators/Echappements.h"

#include <algorithm>

namespace {

using sv = std::string_view;

bool lettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The line of `item` that starts at `debut`, without its LF.
sv ligne(sv item, size_t debut)
{
    const auto fin = item.find('\n', debut);
    return item.substr(debut, fin == sv::npos ? sv::npos : fin - debut);
}

}  // namespace

TSortePage SorteDuPremierItem(std::string_view premierItem)
{
    return ligne(premierItem, 0) == Gabarit::DocTypeModerne ? TSortePage::Moderne : TSortePage::Classique;
}

TSortePage SorteDePage(const TItemList &page)
{
    return page.Taille() == 0 ? TSortePage::Classique : SorteDuPremierItem(page.Ln(1));
}

std::string LangueDePage(const TItemList &page)
{
    if (SorteDePage(page) != TSortePage::Moderne)
        return {};
    const sv item = page.Ln(1);
    const auto lf = item.find('\n');
    if (lf == sv::npos)
        return {};
    const sv deuxieme = ligne(item, lf + 1);
    if (!deuxieme.starts_with(Gabarit::DebutLangue) || !deuxieme.ends_with(Gabarit::FinLangue)
        || deuxieme.size() < Gabarit::DebutLangue.size() + Gabarit::FinLangue.size())
        return {};
    return DesechappeAttribut(
        deuxieme.substr(Gabarit::DebutLangue.size(),
                        deuxieme.size() - Gabarit::DebutLangue.size() - Gabarit::FinLangue.size()));
}

bool LangueValide(std::string_view langue)
{
    size_t i = 0;
    bool premier = true;
    for (;;) {
        const auto fin = std::min(langue.find('-', i), langue.size());
        const sv sousEtiquette = langue.substr(i, fin - i);
        const bool bon = premier ? sousEtiquette.size() >= 2 && sousEtiquette.size() <= 3
                                       && std::all_of(sousEtiquette.begin(), sousEtiquette.end(), lettre)
                                 : !sousEtiquette.empty() && sousEtiquette.size() <= 8
                                       && std::all_of(sousEtiquette.begin(), sousEtiquette.end(),
                                                      [](char c) { return lettre(c) || chiffre(c); });
        if (!bon)
            return false;
        if (fin == langue.size())
            return true;
        premier = false;
        i = fin + 1;
    }
}
