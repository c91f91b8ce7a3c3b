// The fixed texts of the tab "Aide", one string per line.
#pragma once

#include <array>

extern const std::array<const char *, 30> AideCreer;
extern const std::array<const char *, 31> AideModifier;
extern const std::array<const char *, 13> APropos;
