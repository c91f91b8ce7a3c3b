#include "generators/PageHtml.h"

#include "generators/Echappements.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

namespace {

// The three lines that open both the page and the script: HTML 4.01 Transitional, in French.
constexpr std::string_view DocType = R"(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN")"
                                     R"( "http://www.w3.org/TR/html4/loose.dtd">)";
constexpr std::string_view Html = R"(<html lang="fr-ch"><head>)";
constexpr std::string_view Meta = R"(<meta content="text/html; charset=utf-8" http-equiv="content-type">)";

}  // namespace

TItemsBloc GenereHtml(const TValeursHtml &v)
{
    const std::string &titre = v.Titre;  // the text of the title elements, as typed
    const std::string titreScript = EchappeChainePhp(v.Titre);
    std::string intro;
    for (const std::string &ligne : v.Intro)
        intro += ligne;

    TItemsBloc b;
    b.TeteHTML = Item({
        DocType,
        Html,
        Meta,
        Ligne("<title>", titre, " - Formulaire HTML</title></head>"),
        BodyHTML,
        Ligne("<p><b><big>", titre, "</big></b></p>"),
        Ligne("<p>", intro, "</p>"),
    });
    b.QueueHTML = "</body></html>";

    // The trailing blank of "<?php " belongs to the text.
    b.TetePHP = Item({
        DocType,
        Html,
        Meta,
        "<?php ",
        "$nbErr=0;",
        R"($formData="";)",
    });

    // Lines 4 to 6 are one PHP string; the early end below is taken when an answer was rejected, and the
    // author writes processing of their own under "Traitement des données".
    b.QueuePHP = Item({
        Ligne(DebutTitreScript, titreScript, FinTitreScript),
        "/*   meta  */",
        R"(echo "<META NAME=\"ROBOTS\" CONTENT=\"NOINDEX, FOLLOW\">";)",
        R"(echo "</head>)",
        BodyPHP,
        Ligne("<p><big><b>", titreScript, R"(</b></big></p>";)"),
        FinAnticipee,
        Ligne(Tab, "echo $formData;"),
        Ligne(Tab, R"(echo "</body></html>";)"),
        Ligne(Tab, "exit();"),
        "}",
        "// ---- Traitement des données ----",
        "echo $formData;  //  affichage des données (si désiré)",
        "unset($formData);",
        "",
        R"(echo "</body>";)",
        "?>",
        "</html>",
    });
    return b;
}
