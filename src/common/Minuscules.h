// ASCII letters in lower case, the rest untouched: names, tags and extensions compared the way PHP,
// browsers and databases compare them, whatever the locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

inline char Minuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline void MetEnMinuscules(std::string &s)
{
    std::transform(s.begin(), s.end(), s.begin(), Minuscule);
}

inline std::string EnMinuscules(std::string_view s)
{
    std::string m(s);
    MetEnMinuscules(m);
    return m;
}
