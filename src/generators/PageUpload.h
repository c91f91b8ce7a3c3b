// Page "3-upload": a file input. The script shows the name under which the file was sent, or why the
// upload failed, in a sentence (which does not count as a rejected answer); a file left out of an
// optional field is an empty answer. A comment carries the lines that the author completes to keep the
// file.
#pragma once

#include "generators/LignesChamp.h"
#include "generators/Resultats.h"
#include "generators/SortePage.h"

#include <string>
#include <string_view>
#include <vector>

struct TValeursUpload {
    std::string Designation;   // EdUpload1
    std::string Nom;           // EdUpload2: variable name
    bool Obligatoire = false;  // CBObligatoireUpload: a file must be sent
    TSortePage Page = TSortePage::Classique;
};

namespace Gabarit {

// The first line of the script item, around the field's name; the checks find the name by it.
inline constexpr std::string_view DebutNomOriginel = "$nomori= basename($_FILES['";
inline constexpr std::string_view FinNomOriginel = "']['name']); // nom originel du fichier";

}  // namespace Gabarit

// Refuses the names RefusNom refuses for a file field; nomsPris are the names of the fields already in
// the page.
TItemsChamp GenereUpload(const TValeursUpload &v, const TLargeurs &l,
                         const std::vector<std::string> &nomsPris = {});
