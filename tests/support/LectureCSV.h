// A CSV text as a spreadsheet splits it into rows and cells, for the tests of the exports and the fuzz
// target of the answers (standard library only).
#pragma once

#include <string>
#include <string_view>
#include <vector>

using TTableauCSV = std::vector<std::vector<std::string>>;

// The rows and cells of a CSV text with ";" between cells, as a spreadsheet splits it.
inline TTableauCSV LisCSV(std::string_view t)
{
    TTableauCSV lignes(1, std::vector<std::string>(1));
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"' && lignes.back().back().empty()) {
            for (++i; i < t.size(); ++i) {
                if (t[i] == '"' && i + 1 < t.size() && t[i + 1] == '"')
                    lignes.back().back() += t[++i];
                else if (t[i] == '"')
                    break;
                else
                    lignes.back().back() += t[i];
            }
        } else if (c == ';') {
            lignes.back().emplace_back();
        } else if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            ++i;
            lignes.emplace_back(1);
        } else {
            lignes.back().back() += c;
        }
    }
    if (lignes.back() == std::vector<std::string>(1))
        lignes.pop_back();
    return lignes;
}
