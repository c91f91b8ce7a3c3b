// How the generators write their items. A template line is a sequence of pieces written one after the
// other, Ligne(piece, piece, ...); an item is its lines joined by LF, with no LF after the last.
//
// A fixed piece holding a double quote or a backslash is written as a raw literal, R"(...)", so that it
// reads in the source exactly as it is emitted: R"(<a href="x">)" emits <a href="x">. Values typed by
// the author are pieces too: never trimmed, and escaped for the place they land in (Echappements.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Gabarit {

inline constexpr std::string_view Tab = "\t";

template <typename... Pieces>
std::string Ligne(const Pieces &...pieces)
{
    std::string s;
    s.reserve((std::string_view(pieces).size() + ... + 0));
    (s.append(std::string_view(pieces)), ...);
    return s;
}

std::string Item(std::initializer_list<std::string_view> lignes);
std::string Item(const std::vector<std::string> &lignes);

}  // namespace Gabarit
