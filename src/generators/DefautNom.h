// The variable name of a field: the field pages refuse a name that the generated script could not
// use, and the tab "Vérifier" reports the same names in documents made elsewhere or edited by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether `nom` is a PHP variable name: a letter or "_", then letters, digits and "_". Every byte from
// 0x80 counts as a letter, as PHP counts it: an accented name reaches the script as typed and makes a
// variable. Any other character does not: PHP changes the blanks and dots of a posted name into "_",
// and $nom would not parse.
bool NomVariablePhp(std::string_view nom);

enum class TDefautNom {
    Aucun,
    PasUnNomPhp,       // not a PHP variable name
    VariableDuScript,  // a variable the generated script keeps its own state in: formData, nbErr
    VariableDePhp,     // a variable PHP keeps for itself: this, _POST, GLOBALS, ...
    Enregistrement,    // begins with "brv_", like the variables and the trap field of the storing item
};

// Why `nom` cannot be the name of a field. A file field makes no variable of its name: only the first
// kind and the last apply to it (the storing item has a column, and the page its trap field, of the
// name).
TDefautNom DefautNom(std::string_view nom, bool fichier);

// The line that refuses the name of a field of page `page` ("3-text", ...), or nothing: an empty name,
// a name DefautNom finds fault with, or the name of a field already in the page (nomsPris), whose
// answer the new field would overwrite.
std::string RefusNom(std::string_view page, std::string_view nom, bool fichier,
                     const std::vector<std::string> &nomsPris);
