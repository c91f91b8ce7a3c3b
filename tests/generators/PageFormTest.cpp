#include "Decoupe.h"
#include "generators/PageForm.h"

#include <gtest/gtest.h>

namespace {

TEST(PageForm, InitialValues)
{
    const TItemsBloc b = GenereForm({"merci.php", "800", "60", "Envoyer"});
    EXPECT_EQ(b.Refus, "");
    EXPECT_EQ(b.TeteHTML,
              "<form method=\"post\" action=\"merci.php\" enctype=\"multipart/form-data\">\n"
              "<table style =\"width: 800px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">");
    EXPECT_EQ(b.QueueHTML, "<tr><td  style=\"width: 60%;\"><br></td>\n"
                           "<td><input type=\"submit\" value=\"Envoyer\"></td></tr></table></form>");
    EXPECT_EQ(b.TetePHP, "// ------ URL du script PHP = \"merci.php\"\n"
                         "$formData=$formData.\"<p><b>Données</b></p>\n"
                         "<table style =\\\"width: 800px;\\\" border=\\\"1\\\" "
                         "cellpadding=\\\"4\\\" cellspacing=\\\"0\\\">\";");
    EXPECT_EQ(b.QueuePHP, "$formData=$formData.\"</table>\";");
}

TEST(PageForm, EmptyActionIsRefused)
{
    const TItemsBloc b = GenereForm({"", "800", "60", "Envoyer"});
    EXPECT_EQ(b.Refus, "Insérer > 2-form > \"action\" ne peut pas être une chaîne vide. Entrer un URL.");
    EXPECT_EQ(b.TeteHTML + b.QueueHTML + b.TetePHP + b.QueuePHP, "");
}

TEST(PageForm, OtherValuesAreWrittenAsTyped)
{
    const TItemsBloc b = GenereForm({" ", "0800", "", ""});
    EXPECT_EQ(b.Refus, "");
    EXPECT_EQ(Lignes(b.TeteHTML)[0], "<form method=\"post\" action=\" \" enctype=\"multipart/form-data\">");
    EXPECT_EQ(Lignes(b.TeteHTML)[1],
              "<table style =\"width: 0800px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">");
    EXPECT_EQ(b.QueueHTML, "<tr><td  style=\"width: %;\"><br></td>\n"
                           "<td><input type=\"submit\" value=\"\"></td></tr></table></form>");
    EXPECT_EQ(Lignes(b.TetePHP)[0], "// ------ URL du script PHP = \" \"");
    EXPECT_EQ(Lignes(b.TetePHP)[2], "<table style =\\\"width: 0800px;\\\" border=\\\"1\\\" "
                                    "cellpadding=\\\"4\\\" cellspacing=\\\"0\\\">\";");
}

}  // namespace
