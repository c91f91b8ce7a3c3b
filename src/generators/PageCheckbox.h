// Page "3-checkbox": a group of check boxes of which the respondent may tick several. The answer is posted
// as an array, name[], and the script lists every ticked value.
#pragma once

#include "generators/Grille.h"
#include "generators/Resultats.h"

#include <string>
#include <string_view>
#include <vector>

// Refuses the names RefusNom refuses; nomsPris are the names of the fields already in the page.
// premiereColonne is the text of EdForm3.
TItemsChamp GenereCheckbox(const TValeursChoix &v, std::string_view premiereColonne,
                           const std::vector<std::string> &nomsPris = {});
