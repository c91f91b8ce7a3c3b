// Page "1-html": the frame of both documents, the page head and tail and the script head and tail.
// Everything inserted afterwards lands between the heads and the tails.
#pragma once

#include "generators/Resultats.h"
#include "generators/SortePage.h"

#include <string>
#include <string_view>
#include <vector>

struct TValeursHtml {
    std::string Titre;                        // EdHtml1
    std::vector<std::string> Intro;           // the lines of MemoFormIntro, first to last
    TSortePage Page = TSortePage::Classique;  // RBPageClassique, RBPageModerne
    std::string Langue = "fr";                // EdLangue: the language of a modern page
};

// The body tag of the page, and the same tag inside a PHP string.
inline constexpr std::string_view BodyHTML =
    R"(<body style="color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;")"
    R"( alink="#000088" link="#0000ff" vlink="#ff0000">)";
inline constexpr std::string_view BodyPHP =
    R"(<body style=\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;\")"
    R"( alink=\"#000088\" link=\"#0000ff\" vlink=\"#ff0000\">)";

namespace Gabarit {

// The first line of the script tail, around the page title; the checks find the title by them.
inline constexpr std::string_view DebutTitreScript = R"(echo "<title>)";
inline constexpr std::string_view FinTitreScript = R"( - Dépouillement</title>";)";
// The line of the script tail that shows the answers with their errors and ends the script early.
inline constexpr std::string_view FinAnticipee = "if ($nbErr>=1){";

}  // namespace Gabarit

// Refuses only, for a modern page, a language that LangueValide refuses. The introduction lines are
// joined with nothing between them: the author formats the introduction with tags, and a line break of
// the memo does not reach the page.
TItemsBloc GenereHtml(const TValeursHtml &v);
