// The widths of page "2-form" on the three pages that size an input: the text of the first-column field
// goes into the rows as typed, and the size of the input comes from the two numbers kept with the
// fields, with the factor of its kind.
#include "Decoupe.h"
#include "generators/PageText.h"
#include "generators/PageTextarea.h"
#include "generators/PageUpload.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Page {
    const char *nom;
    std::function<TItemsChamp(const TLargeurs &)> genere;
    std::string attribut;  // the attribute of the input that carries the size: size="..." or cols="..."
};

const Page Pages[] = {
    {"3-text",
     [](const TLargeurs &l) {
         TValeursText v;
         v.Designation = "D";
         v.Nom = "x";
         return GenereText(v, l);
     },
     "size"},
    {"3-textarea",
     [](const TLargeurs &l) {
         return GenereTextarea({"D", "10", "x", {}}, l);
     },
     "cols"},
    {"3-upload",
     [](const TLargeurs &l) {
         return GenereUpload({"D", "x"}, l);
     },
     "size"},
};

struct Cas {
    TLargeurs largeurs;
    int texte, textarea, upload;  // the sizes on each page
};

class LargeursPages : public testing::TestWithParam<Cas> {};

TEST_P(LargeursPages, WidthTextAsTypedSizeFromTheNumbers)
{
    const Cas &c = GetParam();
    const int tailles[] = {c.texte, c.textarea, c.upload};
    for (size_t p = 0; p < std::size(Pages); ++p) {
        SCOPED_TRACE(Pages[p].nom);
        const TItemsChamp r = Pages[p].genere(c.largeurs);
        const auto html = Lignes(r.HTML);
        const std::string largeur = c.largeurs.PremiereColonne;
        EXPECT_EQ(html[0], "<tr><td style=\"text-align: right; width: " + largeur + "%;\">D</td>");
        EXPECT_NE(html[1].find(" " + Pages[p].attribut + "=\"" + std::to_string(tailles[p]) + "\""),
                  std::string::npos)
            << html[1];
        EXPECT_NE(r.PHP.find("<tr><td style=\\\"text-align: right; width: " + largeur + "%;\\\">D</td>"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LargeursPages,
    testing::Values(Cas{{"60", 800, 60}, 44, 36, 44},   // the initial values
                    Cas{{"060", 800, 60}, 44, 36, 44},  // a leading zero: the rows keep it, the size does not
                    Cas{{"35", 900, 35}, 81, 67, 81},   // the fallback values
                    Cas{{"035", 900, 35}, 81, 67, 81},
                    Cas{{"110", 800, 110}, -11, -9, -11},  // no bound: written with its minus sign
                    Cas{{"100", 800, 100}, 0, 0, 0}));

}  // namespace
