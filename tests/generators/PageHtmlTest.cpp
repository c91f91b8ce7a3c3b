#include "Decoupe.h"
#include "generators/PageHtml.h"

#include <gtest/gtest.h>

namespace {

const std::string DocType = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
                            "<html lang=\"fr-ch\"><head>\n"
                            "<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\n";

TEST(PageHtml, DefaultTitleAndTwoIntroLines)
{
    const TItemsBloc b = GenereHtml({"Titre", {"Bonjour <b>à tous</b>,", " répondez."}});
    EXPECT_EQ(b.Refus, "");
    EXPECT_EQ(
        b.TeteHTML,
        DocType
            + "<title>Titre - Formulaire HTML</title></head>\n"
              "<body style=\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;\" "
              "alink=\"#000088\" link=\"#0000ff\" vlink=\"#ff0000\">\n"
              "<p><b><big>Titre</big></b></p>\n"
              "<p>Bonjour <b>à tous</b>, répondez.</p>");
    EXPECT_EQ(b.QueueHTML, "</body></html>");
    EXPECT_EQ(b.TetePHP, DocType
                             + "<?php \n"
                               "$nbErr=0;\n"
                               "$formData=\"\";");
    EXPECT_EQ(b.QueuePHP,
              "echo \"<title>Titre - Dépouillement</title>\";\n"
              "/*   meta  */\n"
              "echo \"<META NAME=\\\"ROBOTS\\\" CONTENT=\\\"NOINDEX, FOLLOW\\\">\";\n"
              "echo \"</head>\n"
              "<body style=\\\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); "
              "direction: ltr;\\\" alink=\\\"#000088\\\" link=\\\"#0000ff\\\" vlink=\\\"#ff0000\\\">\n"
              "<p><big><b>Titre</b></big></p>\";\n"
              "if ($nbErr>=1){\n"
              "\techo $formData;\n"
              "\techo \"</body></html>\";\n"
              "\texit();\n"
              "}\n"
              "// ---- Traitement des données ----\n"
              "echo $formData;  //  affichage des données (si désiré)\n"
              "unset($formData);\n"
              "\n"
              "echo \"</body>\";\n"
              "?>\n"
              "</html>");
}

TEST(PageHtml, EmptyValuesAreLeftOutOfTheirLines)
{
    const TItemsBloc b = GenereHtml({"", {}});
    EXPECT_EQ(b.Refus, "");
    const auto tete = Lignes(b.TeteHTML);
    ASSERT_EQ(tete.size(), 7u);
    EXPECT_EQ(tete[3], "<title> - Formulaire HTML</title></head>");
    EXPECT_EQ(tete[5], "<p><b><big></big></b></p>");
    EXPECT_EQ(tete[6], "<p></p>");
    EXPECT_EQ(Lignes(b.QueuePHP)[0], "echo \"<title> - Dépouillement</title>\";");
}

TEST(PageHtml, TitleAsTypedInThePageAndEscapedInTheScriptStrings)
{
    // The page shows the title and the introduction as typed, mark-up included; the two PHP strings of
    // the script escape what would end them or change them.
    const TItemsBloc b = GenereHtml({" Q&R \"$x\" <i>1</i> C:\\ ", {" a \"$y\"", "", "b\\ "}});
    const auto tete = Lignes(b.TeteHTML);
    EXPECT_EQ(tete[3], "<title> Q&R \"$x\" <i>1</i> C:\\  - Formulaire HTML</title></head>");
    EXPECT_EQ(tete[5], "<p><b><big> Q&R \"$x\" <i>1</i> C:\\ </big></b></p>");
    EXPECT_EQ(tete[6], "<p> a \"$y\"b\\ </p>");
    const auto queue = Lignes(b.QueuePHP);
    ASSERT_EQ(queue.size(), 18u);
    EXPECT_EQ(queue[0], R"(echo "<title> Q&R \"\$x\" <i>1</i> C:\\  - Dépouillement</title>";)");
    EXPECT_EQ(queue[5], R"(<p><big><b> Q&R \"\$x\" <i>1</i> C:\\ </b></big></p>";)");
}

}  // namespace
