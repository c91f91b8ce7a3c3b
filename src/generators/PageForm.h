// Page "2-form": the form with its layout table in the HTML page, and the answer table that the script
// collects in $formData. Every field inserted afterwards becomes a row of both.
#pragma once

#include "generators/Resultats.h"
#include "generators/SortePage.h"

#include <string>
#include <string_view>

struct TValeursForm {
    std::string Action;           // EdForm1: URL of the script
    std::string LargeurTableau;   // EdForm2, as typed
    std::string PremiereColonne;  // EdForm3, as typed
    std::string TexteBouton;      // EdForm4: caption of the submit button
    TSortePage Page = TSortePage::Classique;
};

namespace Gabarit {

// The pieces around the author's values in the lines that the checks read back: the form's opening
// tag with its action, the comment that repeats the action in the script, the submit button.
inline constexpr std::string_view DebutForm = R"(<form method="post" action=")";
inline constexpr std::string_view FinForm = R"(" enctype="multipart/form-data">)";
inline constexpr std::string_view DebutActionScript = R"(// ------ URL du script PHP = ")";
inline constexpr std::string_view FinActionScript = R"(")";
inline constexpr std::string_view DebutBoutonEnvoi = R"(<td><input type="submit" value=")";
inline constexpr std::string_view FinBoutonEnvoi = R"("></td></tr></table></form>)";
// The submit button of a modern page.
inline constexpr std::string_view DebutBoutonEnvoiModerne =
    R"(<div class="brv-valeur"><input type="submit" value=")";
inline constexpr std::string_view FinBoutonEnvoiModerne = R"("></div></div>)";

}  // namespace Gabarit

// Refuses an empty action URL (a URL of blanks is not empty). The widths are written as typed on a
// classic page, as their numbers on a modern one. A modern form opens with the note that explains the
// mark of required questions, which its style sheet shows only when the form holds one.
TItemsBloc GenereForm(const TValeursForm &v);
