// Every field page refuses an empty variable name, and only that: a name of one blank is a name.
#include "generators/Generateurs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Page {
    const char *page;
    std::function<TItemsChamp(const std::string &nom)> genere;
};

void PrintTo(const Page &p, std::ostream *os)
{
    *os << p.page;
}

const TLargeurs Initiales{"60", 800, 60};
const std::vector<TChoix> UnChoix{{"A", "a", ""}};

class RefusChamp : public testing::TestWithParam<Page> {};

TEST_P(RefusChamp, EmptyNameGivesTheMessageAndNoItem)
{
    const TItemsChamp r = GetParam().genere("");
    EXPECT_EQ(r.Refus, std::string("Insérer > ") + GetParam().page
                           + " > \"name\" ne peut pas être une chaîne vide. Entrer un nom de variable.");
    EXPECT_EQ(r.HTML, "");
    EXPECT_EQ(r.PHP, "");
}

TEST_P(RefusChamp, BlankNameIsAccepted)
{
    const TItemsChamp r = GetParam().genere(" ");
    EXPECT_EQ(r.Refus, "");
    EXPECT_NE(r.HTML.find("name=\" "), std::string::npos);
    EXPECT_NE(r.PHP, "");
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusChamp,
                         testing::Values(Page{"3-text",
                                              [](const std::string &n) {
                                                  TValeursText v;
                                                  v.Nom = n;
                                                  v.Type = TTypeDonnee::Entier;
                                                  v.DeclarerEntierEntre = true;
                                                  return GenereText(v, Initiales);
                                              }},
                                         Page{"3-checkbox",
                                              [](const std::string &n) {
                                                  return GenereCheckbox({"D", n, UnChoix}, "60");
                                              }},
                                         Page{"3-radio",
                                              [](const std::string &n) {
                                                  return GenereRadio({"D", n, UnChoix}, "60");
                                              }},
                                         Page{"3-select",
                                              [](const std::string &n) {
                                                  return GenereSelect({"D", n, UnChoix}, "60");
                                              }},
                                         Page{"3-textarea",
                                              [](const std::string &n) {
                                                  return GenereTextarea({"D", "10", n, {"x"}}, Initiales);
                                              }},
                                         Page{"3-upload", [](const std::string &n) {
                                                  return GenereUpload({"D", n}, Initiales);
                                              }}));

}  // namespace
