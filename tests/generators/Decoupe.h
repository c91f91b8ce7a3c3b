// Helpers of the generator tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of an item, split at each LF.
inline std::vector<std::string> Lignes(std::string_view item)
{
    std::vector<std::string> lignes;
    std::string_view::size_type debut = 0;
    for (;;) {
        const auto lf = item.find('\n', debut);
        lignes.emplace_back(item.substr(debut, lf == std::string_view::npos ? lf : lf - debut));
        if (lf == std::string_view::npos)
            return lignes;
        debut = lf + 1;
    }
}
