// A character given by its code point, written as UTF-8: what the readers of HTML references, of JSON
// strings and of stored values append when they meet one.
#pragma once

#include <cstdint>
#include <string>

// Appends the UTF-8 bytes of `point` (at most U+10FFFF; a surrogate is the caller's to replace) to `s`.
void AjoutePointCode(std::string &s, std::uint32_t point);
