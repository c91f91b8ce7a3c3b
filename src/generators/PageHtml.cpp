#include "generators/PageHtml.h"

#include "common/Messages.h"
#include "generators/ChampModerne.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureForme.h"

using namespace Gabarit;

namespace {

// The three lines that open both the page and the script: HTML 4.01 Transitional, in French.
constexpr std::string_view DocType = R"(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN")"
                                     R"( "http://www.w3.org/TR/html4/loose.dtd">)";
constexpr std::string_view Html = R"(<html lang="fr-ch"><head>)";
constexpr std::string_view Meta = R"(<meta content="text/html; charset=utf-8" http-equiv="content-type">)";

constexpr std::string_view Viewport =
    R"(<meta name="viewport" content="width=device-width, initial-scale=1">)";

// The lines that open both the modern page and its script.
std::vector<std::string> TeteModerne(std::string_view langue)
{
    return {
        std::string(DocTypeModerne),
        Ligne(DebutLangue, EchappeAttribut(langue), FinLangue),
        "<head>",
        R"(<meta charset="utf-8">)",
        std::string(Viewport),
    };
}

// The modern page: its head with the built-in style sheet, the title as its heading; and its script,
// whose head declares the functions that read the answers with their shape, and whose answer page
// has the same frame as the page.
TItemsBloc HtmlModerne(const TValeursHtml &v, const std::string &intro)
{
    const std::string &titre = v.Titre;
    const std::string titreScript = EchappeChainePhp(v.Titre);

    TItemsBloc b;
    std::vector<std::string> tete = TeteModerne(v.Langue);
    tete.push_back(Ligne("<title>", titre, " - Formulaire HTML</title>"));
    tete.emplace_back("<style>");
    tete.emplace_back(StylePage());
    tete.emplace_back("</style>");
    tete.emplace_back("</head>");
    tete.emplace_back("<body>");
    tete.push_back(Ligne("<h1>", titre, "</h1>"));
    if (!intro.empty())
        tete.push_back(Ligne("<p>", intro, "</p>"));
    b.TeteHTML = Item(tete);
    b.QueueHTML = "</body></html>";

    std::vector<std::string> script = TeteModerne(v.Langue);
    script.emplace_back("<?php ");
    script.emplace_back("$nbErr=0;");
    script.emplace_back(R"($formData="";)");
    script.push_back(DeclarationsLecture());
    b.TetePHP = Item(script);

    // The early end and the place of the author's processing as on the classic script.
    std::vector<std::string> queue{
        Ligne(DebutTitreScript, titreScript, FinTitreScript),
        R"(echo "<meta name=\"robots\" content=\"noindex, follow\">";)",
        R"(echo "<style>)",
    };
    queue.emplace_back(StyleReponses());
    for (std::string_view l : {"</style>", "</head>", "<body>"})
        queue.emplace_back(l);
    queue.push_back(Ligne("<h1>", titreScript, R"(</h1>";)"));
    for (std::string_view l : {
             FinAnticipee,
             std::string_view("\techo $formData;"),
             std::string_view("\techo \"</body></html>\";"),
             std::string_view("\texit();"),
             std::string_view("}"),
             std::string_view("// ---- Traitement des données ----"),
             std::string_view("echo $formData;  //  affichage des données (si désiré)"),
             std::string_view("unset($formData);"),
             std::string_view(""),
             std::string_view(R"(echo "</body>";)"),
             std::string_view("?>"),
             std::string_view("</html>"),
         })
        queue.emplace_back(l);
    b.QueuePHP = Item(queue);
    return b;
}

}  // namespace

TItemsBloc GenereHtml(const TValeursHtml &v)
{
    const std::string &titre = v.Titre;  // the text of the title elements, as typed
    const std::string titreScript = EchappeChainePhp(v.Titre);
    std::string intro;
    for (const std::string &ligne : v.Intro)
        intro += ligne;
    if (v.Page == TSortePage::Moderne) {
        if (!LangueValide(v.Langue))
            return TItemsBloc::Refuse(Messages::LangueInvalide(v.Langue));
        return HtmlModerne(v, intro);
    }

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
