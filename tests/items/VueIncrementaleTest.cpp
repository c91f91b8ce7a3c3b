#include "NotationListe.h"
#include "items/VueIncrementale.h"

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

// The lines of a text joined by LF; no line for an empty text with no line.
std::vector<std::string> coupe(const std::string &texte, int nombre)
{
    std::vector<std::string> lignes;
    if (nombre == 0)
        return lignes;
    std::string::size_type debut = 0;
    for (auto fin = texte.find('\n'); fin != std::string::npos; fin = texte.find('\n', debut)) {
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    lignes.push_back(texte.substr(debut));
    return lignes;
}

// Applies a replacement to the lines of a view, as the window's view does.
void applique(std::vector<std::string> &lignes, const TVueIncrementale::Remplacement &r)
{
    const std::vector<std::string> nouvelles = coupe(r.texte, r.lignesAjoutees);
    ASSERT_EQ(static_cast<int>(nouvelles.size()), r.lignesAjoutees);
    if (r.complet) {
        lignes = nouvelles;
        return;
    }
    ASSERT_LE(r.premiereLigne + r.lignesRetirees, static_cast<int>(lignes.size()));
    lignes.erase(lignes.begin() + r.premiereLigne, lignes.begin() + r.premiereLigne + r.lignesRetirees);
    lignes.insert(lignes.begin() + r.premiereLigne, nouvelles.begin(), nouvelles.end());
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

TEST(TVueIncrementale, FirstUpdateFillsTheWholeView)
{
    TVueIncrementale vue;
    auto r = vue.MetAJour(Liste("A | B"));
    EXPECT_TRUE(r.complet);
    EXPECT_EQ(r.texte, "A\n" + barre + "\nB");
    EXPECT_EQ(r.lignesAjoutees, 3);
    EXPECT_EQ(vue.LigneBarre(), 1);
    EXPECT_TRUE(vue.MetAJour(Liste("A | B")).rien());
}

TEST(TVueIncrementale, ReplacesOnlyTheLinesThatChange)
{
    TVueIncrementale vue;
    TItemList L = Liste("A B C | D E");
    vue.MetAJour(L);
    L.Insere("X\nY");
    auto r = vue.MetAJour(L);
    EXPECT_FALSE(r.complet);
    EXPECT_EQ(r.premiereLigne, 3);
    EXPECT_EQ(r.lignesRetirees, 0);
    EXPECT_EQ(r.texte, "X\nY");
    EXPECT_EQ(r.lignesAjoutees, 2);
    EXPECT_EQ(vue.LigneBarre(), 5);
    EXPECT_EQ(vue.NombreLignes(), 8);
}

// A change that leaves no line of the view in place sets the whole text; one that keeps lines at
// either end replaces only the lines between them.
TEST(TVueIncrementale, SetsTheWholeTextOnlyWhenNoLineStays)
{
    struct {
        const char *avant, *apres;
        bool complet;
    } cas[] = {
        {"A | B", "C |", true},     // nothing in common: as when a file is opened
        {"A B | C", "|", true},     // the lists emptied
        {"A | B", "A | C", false},  // the first line stays
        {"A | B", "C | B", false},  // the last lines stay
        {"A B |", "A |", false},    // one item deleted above the bar
        {"A | B", "| A B", false},  // the bar moved up
        {"_ |", "_ _ |", false},    // empty items are lines too
    };
    for (const auto &c : cas) {
        TVueIncrementale vue;
        std::vector<std::string> lignes;
        applique(lignes, vue.MetAJour(Liste(c.avant)));
        auto r = vue.MetAJour(Liste(c.apres));
        EXPECT_EQ(r.complet, c.complet) << c.avant << " -> " << c.apres;
        applique(lignes, r);
        EXPECT_EQ(joint(lignes), TexteVue(Liste(c.apres))) << c.avant << " -> " << c.apres;
    }
}

// After every step of a long random sequence of list actions, the view brought up to date by the
// replacements reads exactly as a view rendered from scratch.
TEST(TVueIncrementale, MatchesAFromScratchRenderingAfterEveryAction)
{
    std::mt19937 hasard(20110409);
    const char *textes[] = {"", "a", "b", "a\nb", "\n", "ligne\n\nautre", "a"};
    TItemList L;
    TVueIncrementale vue;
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
