// The numeric fields EdForm2, EdForm3 and EdTextarea2 always hold a valid integer text, with its number
// kept in the field's Tag. Their change handlers run RegleNumerique after every change of the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole text read as a signed 32-bit integer, or nothing when it is not one. Accepted: at most 255
// characters; blanks or tabs first; then an optional "+" or "-"; then an optional base prefix, "$", "x",
// "X", "0x" or "0X" for hexadecimal, "%" for binary, "&" for octal; then one or more digits of that base
// (hexadecimal in either case) and nothing after them. A decimal value must lie in
// -2147483648 .. 2147483647. A hexadecimal, binary or octal value may use all 32 bits and stands for the
// signed number with those bits ("$FFFFFFFF" is -1); a "-" before it negates that number in 32-bit
// two's complement, so "-$10" is -16, "-$FFFFFFFF" is 1 and "-$80000000" stays -2147483648.
std::optional<std::int32_t> EntierSigne32(std::string_view texte);

// The value each numeric field falls back to when its text is not a valid integer.
inline constexpr int RepliEdForm2 = 900;
inline constexpr int RepliEdForm3 = 35;
inline constexpr int RepliEdTextarea2 = 10;

// What a numeric field holds after a change: the text as typed when it is valid, else the fallback in
// decimal; and the number for its Tag.
struct TChampNumerique {
    std::string Texte;
    int Tag = 0;
};

TChampNumerique RegleNumerique(std::string_view texte, int repli);
