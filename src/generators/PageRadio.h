// Page "3-radio": a group of radio buttons; the script shows the posted value.
#pragma once

#include "generators/Grille.h"
#include "generators/Resultats.h"

#include <string>
#include <string_view>
#include <vector>

// Refuses the names RefusNom refuses; nomsPris are the names of the fields already in the page.
// premiereColonne is the text of EdForm3. Every used row with a preselection is marked, even several.
TItemsChamp GenereRadio(const TValeursChoix &v, std::string_view premiereColonne,
                        const std::vector<std::string> &nomsPris = {});
