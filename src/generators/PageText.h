// Page "3-text": a one-line text input, and the script lines that read it. An integer or a real answer
// goes through a range-check function of the script, entier_entre or reel_entre, declared with the first
// field of its type: the window unticks the declaration box of the chosen type after each insertion.
#pragma once

#include "generators/LignesChamp.h"
#include "generators/Resultats.h"
#include "generators/SortePage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TTypeDonnee { Chaine, Entier, Reel };  // RBString, RBInteger, RBFloat

struct TValeursText {
    std::string Designation;   // EdText1
    std::string Nom;           // EdText2: variable name
    std::string Preselection;  // LEValeurPreselectionnee
    TTypeDonnee Type = TTypeDonnee::Chaine;
    std::string EntierBorneGauche;  // the bounds of the integer type, as typed (empty: open side)
    std::string EntierBorneDroite;
    bool DeclarerEntierEntre = false;  // CBDeclarerEntierEntre
    std::string ReelBorneGauche;       // the bounds of the real type
    std::string ReelBorneDroite;
    bool DeclarerReelEntre = false;  // CBDeclarerReelEntre
    // CBObligatoireText; nothing: the default of the type, required for a number (whose range check
    // refuses an empty answer) and not for a text.
    std::optional<bool> Obligatoire;
    TSortePage Page = TSortePage::Classique;
};

// Whether the question is required: as asked, or the default of its type.
bool ObligatoireText(const TValeursText &v);

namespace Gabarit {

// The pieces of the lines that the checks read back. The text input: its name, its size, then the
// preset value up to the end of the line.
inline constexpr std::string_view DebutChampTexte = R"(<td><input type="text" name=")";
inline constexpr std::string_view AvantValeurTexte = R"(" value=")";
inline constexpr std::string_view FinChampTexte = R"("></td></tr>)";
// The range-check functions, their declaration, and their call with the bounds:
// $nom=entier_entre($_POST['nom'], "lower", "upper");
inline constexpr std::string_view FonctionEntier = "entier_entre";
inline constexpr std::string_view FonctionReel = "reel_entre";
inline constexpr std::string_view DebutDeclaration = "function ";
inline constexpr std::string_view AvantPoste = "($_POST['";
inline constexpr std::string_view AvantBornes = R"('], ")";
inline constexpr std::string_view EntreBornes = R"(", ")";
inline constexpr std::string_view FinBornes = R"(");)";

}  // namespace Gabarit

// Refuses the names RefusNom refuses (nomsPris are the names of the fields already in the page), and
// for a number the bounds that its range check would ignore or that no answer fits, and on a modern
// page a preset value that is no number. Only the bounds and the declaration box of the chosen type are
// read.
//
// A required question refuses an empty answer with an error row; a number that is not required takes
// an empty answer as no answer (stored empty, NULL) and still checks a filled one. On a modern page a
// number is a number input with the bounds as its min and max, and the script reads every answer with
// its shape (LectureForme.h).
TItemsChamp GenereText(const TValeursText &v, const TLargeurs &l,
                       const std::vector<std::string> &nomsPris = {});
