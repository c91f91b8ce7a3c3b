#include "ListNotation.h"
#include "items/ViewText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const std::string barre(BarreDInsertion);

TEST(TexteVue, ShowsItemLinesAndTheBarLineOnly)
{
    struct {
        TItemList liste;
        std::string vue;
    } cas[] = {
        {Liste("|"), barre},
        {Liste("A B |"), "A\nB\n" + barre},
        {Liste("A | B"), "A\n" + barre + "\nB"},
        {Liste("_ | _"), "\n" + barre + "\n"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TexteVue(c.liste), c.vue);

    TItemList L;
    L.Insere("ligne 1\nligne 2");
    EXPECT_EQ(TexteVue(L), "ligne 1\nligne 2\n" + barre);
}

// Applies a replacement to the lines of a view, as the window's view does.
void applique(std::vector<std::string> &lignes, const VueIncrementale::Remplacement &r)
{
    if (r.complet) {
        lignes = r.lignes;
        return;
    }
    ASSERT_LE(r.premiereLigne + r.lignesRetirees, static_cast<int>(lignes.size()));
    lignes.erase(lignes.begin() + r.premiereLigne, lignes.begin() + r.premiereLigne + r.lignesRetirees);
    lignes.insert(lignes.begin() + r.premiereLigne, r.lignes.begin(), r.lignes.end());
}

std::string joint(const std::vector<std::string> &lignes)
{
    std::string s;
    for (const auto &l : lignes)
        s += l + '\n';
    if (!s.empty())
        s.pop_back();
    return s;
}

TEST(VueIncrementale, FirstUpdateFillsTheWholeView)
{
    VueIncrementale vue;
    auto r = vue.MetAJour(Liste("A | B"));
    EXPECT_TRUE(r.complet);
    EXPECT_EQ(r.lignes, (std::vector<std::string>{"A", barre, "B"}));
    EXPECT_EQ(vue.LigneBarre(), 1);
    EXPECT_TRUE(vue.MetAJour(Liste("A | B")).rien());
}

TEST(VueIncrementale, ReplacesOnlyTheLinesThatChange)
{
    VueIncrementale vue;
    TItemList L = Liste("A B C | D E");
    vue.MetAJour(L);
    L.Insere("X\nY");
    auto r = vue.MetAJour(L);
    EXPECT_EQ(r.premiereLigne, 3);
    EXPECT_EQ(r.lignesRetirees, 0);
    EXPECT_EQ(r.lignes, (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(vue.LigneBarre(), 5);
    EXPECT_EQ(vue.NombreLignes(), 8);
}

// After every step of a long random sequence of list actions, the view brought up to date by the
// replacements reads exactly as a view rendered from scratch.
TEST(VueIncrementale, MatchesAFromScratchRenderingAfterEveryAction)
{
    std::mt19937 hasard(20110409);
    const char *textes[] = {"", "a", "b", "a\nb", "\n", "ligne\n\nautre", "a"};
    TItemList L;
    VueIncrementale vue;
    std::vector<std::string> lignes;
    for (int pas = 0; pas < 20000; ++pas) {
        std::string texte = textes[hasard() % std::size(textes)];
        switch (hasard() % 8) {
        case 0:
        case 1: L.Insere(texte); break;
        case 2: L.InsereBloc(texte, "fin"); break;
        case 3: L.Monte(); break;
        case 4: L.Descend(); break;
        case 5: L.SupprimeDessus(); break;
        case 6: L.RemplaceDessus(texte); break;
        case 7:
            if (hasard() % 50 == 0)
                L.Vide();
            break;
        }
        applique(lignes, vue.MetAJour(L));
        ASSERT_EQ(joint(lignes), TexteVue(L)) << "step " << pas;
        ASSERT_EQ(static_cast<int>(lignes.size()), vue.NombreLignes());
        ASSERT_EQ(lignes[vue.LigneBarre()], barre);
    }
}

}  // namespace
