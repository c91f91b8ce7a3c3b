#include "NotationListe.h"
#include "items/ItemList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Cas {
    const char *nom;
    const char *avant;
    std::function<bool(TItemList &)> action;
    const char *apres;
    bool resultat;
};

void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.nom;
}

class Operations : public testing::TestWithParam<Cas> {};

TEST_P(Operations, KeepOrderBarAndBounds)
{
    const Cas &c = GetParam();
    TItemList L = Liste(c.avant);
    EXPECT_EQ(c.action(L), c.resultat);
    EXPECT_EQ(Notation(L), c.apres);
    EXPECT_GE(L.Taille(), 0);
    EXPECT_LE(L.Taille(), TailleMax);
    EXPECT_GE(L.Pt(), 1);
    EXPECT_LE(L.Pt(), L.Taille() + 1);
}

bool insereAB(TItemList &L)
{
    return L.Insere("A") && L.Insere("B");
}

INSTANTIATE_TEST_SUITE_P(
    Liste, Operations,
    testing::Values(
        Cas{"InsertTwoIntoEmpty", "|", insereAB, "A B |", true},
        Cas{"InsertBetween", "A | B", [](TItemList &L) { return L.Insere("C"); }, "A C | B", true},
        Cas{"InsertEmptyItem", "| A", [](TItemList &L) { return L.Insere(""); }, "_ | A", true},
        Cas{"BlockIntoEmpty", "|", [](TItemList &L) { return L.InsereBloc("H", "T"); }, "H | T", true},
        Cas{"BlockInMiddle", "A | B", [](TItemList &L) { return L.InsereBloc("H", "T"); }, "A H | T B", true},
        Cas{"BlockTwiceNests", "|",
            [](TItemList &L) { return L.InsereBloc("H", "T") && L.InsereBloc("h", "t"); }, "H h | t T", true},
        Cas{"UpFromBottom", "A B |", [](TItemList &L) { return L.Monte(); }, "A | B", true},
        Cas{"UpAtTop", "| A", [](TItemList &L) { return L.Monte(); }, "| A", false},
        Cas{"UpInEmpty", "|", [](TItemList &L) { return L.Monte(); }, "|", false},
        Cas{"DownFromTop", "| A B", [](TItemList &L) { return L.Descend(); }, "A | B", true},
        Cas{"DownBelowLast", "A B |", [](TItemList &L) { return L.Descend(); }, "A B |", false},
        Cas{"DeleteAbove", "A B | C", [](TItemList &L) { return L.SupprimeDessus(); }, "A | C", true},
        Cas{"DeleteAtTop", "| A", [](TItemList &L) { return L.SupprimeDessus(); }, "| A", false},
        Cas{"DeleteOnlyItem", "A |", [](TItemList &L) { return L.SupprimeDessus(); }, "|", true},
        Cas{"ReplaceAbove", "A B | C", [](TItemList &L) { return L.RemplaceDessus("X"); }, "A X | C", true},
        Cas{"ReplaceAtTop", "| A", [](TItemList &L) { return L.RemplaceDessus("X"); }, "| A", false},
        Cas{"PlaceBar", "A B C |", [](TItemList &L) { return L.PlaceBarre(2); }, "A | B C", true},
        Cas{"PlaceBarOutside", "A B |", [](TItemList &L) { return L.PlaceBarre(0) || L.PlaceBarre(4); },
            "A B |", false},
        Cas{"ExchangeTwoForOne", "A B C |",
            [](TItemList &L) {
                std::vector<std::string> items{"X"};
                return L.Echange(2, 2, items, 2) && items == std::vector<std::string>{"B", "C"};
            },
            "A | X", true},
        Cas{"ExchangeTwiceIsNoChange", "A B | C",
            [](TItemList &L) {
                std::vector<std::string> items{"X", "Y", "Z"};
                return L.Echange(1, 1, items, 4) && L.Echange(1, 3, items, 3);
            },
            "A B | C", true},
        Cas{"ExchangeBeyondTheItems", "A B |",
            [](TItemList &L) {
                std::vector<std::string> items;
                return L.Echange(2, 2, items, 1) || L.Echange(0, 0, items, 1) || L.Echange(1, 0, items, 4);
            },
            "A B |", false},
        Cas{"Empty", "A | B",
            [](TItemList &L) {
                L.Vide();
                return true;
            },
            "|", true}),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.nom); });

TEST(Liste, ItemUnderEditIsTheItemAboveTheBar)
{
    EXPECT_EQ(Liste("A B | C").ItemEnEdition(), "B");
    EXPECT_EQ(Liste("| C").ItemEnEdition(), "");
}

TEST(Liste, FullListDropsInsertionsAndKeepsItsBar)
{
    TItemList L;
    for (int i = 0; i < TailleMax; ++i)
        ASSERT_TRUE(L.Insere(std::to_string(i)));
    L.PlaceBarre(10);
    EXPECT_FALSE(L.Insere("X"));
    EXPECT_EQ(L.Taille(), TailleMax);
    EXPECT_EQ(L.Pt(), 10);
    EXPECT_EQ(L.Ln(9), "8");
    EXPECT_EQ(L.Ln(10), "9");
}

TEST(Liste, BlockGoesInWholeOrNotAtAll)
{
    TItemList L;
    for (int i = 0; i < TailleMax - 1; ++i)
        L.Insere("x");
    const int pt = L.Pt();
    EXPECT_FALSE(L.InsereBloc("H", "T"));  // room for the head only
    EXPECT_EQ(L.Taille(), TailleMax - 1);
    EXPECT_EQ(L.Pt(), pt);
    L.SupprimeDessus();
    EXPECT_TRUE(L.InsereBloc("H", "T"));
    EXPECT_EQ(L.Taille(), TailleMax);
    EXPECT_EQ(L.Ln(L.Pt() - 1), "H");
    EXPECT_EQ(L.Ln(L.Pt()), "T");
}

TEST(Liste, MultiLineItemKeepsItsLineFeeds)
{
    TItemList L;
    L.Insere("ligne 1\nligne 2");
    EXPECT_EQ(L.ItemEnEdition(), "ligne 1\nligne 2");
}

TEST(RetourChariot, BecomesLineFeedOnEveryWayIntoAList)
{
    struct {
        const char *entree, *item;
    } cas[] = {
        {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"},     {"a\r\rb", "a\n\nb"}, {"a\r\r\nb", "a\n\nb"}, {"\r", "\n"},
        {"\r\n", "\n"},     {"a\n\rb", "a\n\nb"}, {"fin\r", "fin\n"},   {"sans", "sans"},       {"", ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.entree);
        EXPECT_EQ(SansRetourChariot(c.entree), c.item);
        TItemList L;
        L.Insere(c.entree);
        EXPECT_EQ(L.Ln(1), c.item);
        L.RemplaceDessus(std::string("x") + c.entree);
        EXPECT_EQ(L.Ln(1), std::string("x") + c.item);
        L.Vide();
        L.InsereBloc(c.entree, c.entree);
        EXPECT_EQ(L.Ln(1), c.item);
        EXPECT_EQ(L.Ln(2), c.item);
    }
}

}  // namespace
