// Page "3-select": a drop-down list; the script shows the posted value.
#pragma once

#include "generators/Grille.h"
#include "generators/Resultats.h"

#include <string_view>

// Refuses an empty variable name. premiereColonne is the text of EdForm3. Every used row with a
// preselection is marked, even several.
TItemsChamp GenereSelect(const TValeursChoix &v, std::string_view premiereColonne);
