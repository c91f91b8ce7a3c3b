#include "Decoupe.h"
#include "generators/PageCheckbox.h"
#include "generators/PageRadio.h"
#include "generators/PageSelect.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 to 24 of a grid, all empty except those given.
std::vector<TChoix> Grille(std::initializer_list<std::pair<int, TChoix>> lignes)
{
    std::vector<TChoix> g(24);
    for (const auto &[rang, choix] : lignes)
        g[rang - 1] = choix;
    return g;
}

// Rows 2 and 4 have no value and are passed over.
const TValeursChoix Couleurs{
    "Couleurs", "coul",
    Grille(
        {{1, {"Rouge", "r", ""}}, {2, {"", "", ""}}, {3, {"Vert", "v", "oui"}}, {4, {"Bleu", "", "oui"}}})};

const std::string LigneDonneesCouleurs =
    "$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Couleurs</td>"
    "<td>\".htmlspecialchars($coul).\"</td></tr>\";";

TEST(PageChoix, Checkbox)
{
    const TItemsChamp r = GenereCheckbox(Couleurs, "60");
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">Couleurs</td><td>\n"
                      "<input type=\"checkbox\" name=\"coul[]\" value=\"r\">Rouge<br>\n"
                      "<input type=\"checkbox\" name=\"coul[]\" value=\"v\" checked>Vert<br>\n"
                      "</td></tr>");
    EXPECT_EQ(r.PHP,
              "$coul= $_POST['coul'];\n"
              "/*   \"r\"  \"v\" */\n"
              "$formData=$formData.\"<tr><td style=\\\"text-align: right; width: 60%;\\\">Couleurs</td>"
              "<td>\";\n"
              "if (isset($coul)) {\n"
              "\treset($coul);\n"
              "\tforeach ($coul as $comp)\n"
              "\t\t$formData=$formData.htmlspecialchars($comp).\"<br>\";\n"
              "} else { $formData=$formData.\"(aucune case cochée)\"; }\n"
              "$formData=$formData.\"</td></tr>\";");
}

TEST(PageChoix, Radio)
{
    const TItemsChamp r = GenereRadio(Couleurs, "60");
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">Couleurs</td><td>\n"
                      "<input type=\"radio\" name=\"coul\" value=\"r\">Rouge<br>\n"
                      "<input type=\"radio\" name=\"coul\" value=\"v\" checked>Vert<br>\n"
                      "</td></tr>");
    EXPECT_EQ(r.PHP, "$coul= $_POST['coul'];\n"
                     "/*   \"r\"  \"v\" */\n"
                         + LigneDonneesCouleurs);
}

TEST(PageChoix, Select)
{
    const TItemsChamp r = GenereSelect(Couleurs, "60");
    EXPECT_EQ(r.Refus, "");
    EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">Couleurs</td>\n"
                      "<td><select name=\"coul\">\n"
                      "  <option value=\"r\">Rouge</option>\n"
                      "  <option selected value=\"v\">Vert</option>\n"
                      "</select></td></tr>");
    EXPECT_EQ(r.PHP, "$coul= $_POST['coul'];\n"
                     "/*  \"r\"  \"v\" */\n"
                         + LigneDonneesCouleurs);
}

TEST(PageChoix, GridWithoutUsedRow)
{
    for (const std::vector<TChoix> &grille : {Grille({{5, {"Rien", "", "oui"}}}), std::vector<TChoix>{}}) {
        const TValeursChoix v{"D", "n", grille};
        const TItemsChamp c = GenereCheckbox(v, "60");
        EXPECT_EQ(c.HTML, "<tr><td style=\"text-align: right; width: 60%;\">D</td><td>\n</td></tr>");
        EXPECT_EQ(Lignes(c.PHP)[1], "/*  */");
        const TItemsChamp r = GenereRadio(v, "60");
        EXPECT_EQ(r.HTML, "<tr><td style=\"text-align: right; width: 60%;\">D</td><td>\n</td></tr>");
        EXPECT_EQ(Lignes(r.PHP)[1], "/*  */");
        const TItemsChamp s = GenereSelect(v, "60");
        EXPECT_EQ(s.HTML, "<tr><td style=\"text-align: right; width: 60%;\">D</td>\n"
                          "<td><select name=\"n\">\n"
                          "</select></td></tr>");
        EXPECT_EQ(Lignes(s.PHP)[1], "/* */");
    }
}

TEST(PageChoix, BlankCellsCountAndValuesAreEscapedForTheirPlace)
{
    // A blank value makes a used row, a blank preselection marks it; the last row is scanned too. A
    // value goes into an attribute of the page and into the comment of the script; the texts of the
    // choices and the designation stay as typed in the page.
    const TValeursChoix v{"<b>A&B</b>", "n",
                          Grille({{1, {" x ", " ", " "}}, {24, {"\"Q\"", "a\"b*/c", ""}}})};
    EXPECT_EQ(GenereCheckbox(v, "60").HTML,
              "<tr><td style=\"text-align: right; width: 60%;\"><b>A&B</b></td><td>\n"
              "<input type=\"checkbox\" name=\"n[]\" value=\" \" checked> x <br>\n"
              "<input type=\"checkbox\" name=\"n[]\" value=\"a&quot;b*/c\">\"Q\"<br>\n"
              "</td></tr>");
    EXPECT_EQ(Lignes(GenereCheckbox(v, "60").PHP)[1], "/*   \" \"  \"a\"b* /c\" */");
    EXPECT_EQ(Lignes(GenereRadio(v, "60").HTML)[1],
              "<input type=\"radio\" name=\"n\" value=\" \" checked> x <br>");
    EXPECT_EQ(Lignes(GenereRadio(v, "60").PHP)[1], "/*   \" \"  \"a\"b* /c\" */");
    const auto select = Lignes(GenereSelect(v, "60").HTML);
    ASSERT_EQ(select.size(), 5u);
    EXPECT_EQ(select[2], "  <option selected value=\" \"> x </option>");
    EXPECT_EQ(select[3], "  <option value=\"a&quot;b*/c\">\"Q\"</option>");
    EXPECT_EQ(Lignes(GenereSelect(v, "60").PHP)[1], "/*  \" \"  \"a\"b* /c\" */");
}

TEST(PageChoix, EveryPreselectionIsMarked)
{
    const TValeursChoix v{"D", "n",
                          Grille({{1, {"A", "a", "x"}}, {2, {"B", "b", "x"}}, {3, {"C", "c", "x"}}})};
    const auto radio = Lignes(GenereRadio(v, "60").HTML);
    ASSERT_EQ(radio.size(), 5u);
    EXPECT_EQ(radio[1], "<input type=\"radio\" name=\"n\" value=\"a\" checked>A<br>");
    EXPECT_EQ(radio[2], "<input type=\"radio\" name=\"n\" value=\"b\" checked>B<br>");
    EXPECT_EQ(radio[3], "<input type=\"radio\" name=\"n\" value=\"c\" checked>C<br>");
    const auto select = Lignes(GenereSelect(v, "60").HTML);
    EXPECT_EQ(select[2], "  <option selected value=\"a\">A</option>");
    EXPECT_EQ(select[4], "  <option selected value=\"c\">C</option>");
}

}  // namespace
