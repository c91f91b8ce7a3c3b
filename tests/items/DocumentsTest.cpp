// The pair of documents: each operation acts on both lists as the window's buttons do, each step it
// answers takes the documents back exactly, and a full list takes nothing.
#include "NotationListe.h"
#include "items/Documents.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

void Charge(TDocuments &d, const std::string &html, const std::string &php)
{
    TItemList h = Liste(html), p = Liste(php);
    d.Remplace(TDocument::PageHTML, h);
    d.Remplace(TDocument::ScriptPHP, p);
}

struct CasPaire {
    const char *nom;
    const char *html, *php;
    std::function<TEtape(TDocuments &)> action;
    const char *htmlApres, *phpApres;
};

void PrintTo(const CasPaire &c, std::ostream *os)
{
    *os << c.nom;
}

class Paire : public testing::TestWithParam<CasPaire> {};

// After the action both lists read as expected, the step names the lists it changed, undoing it gives
// back both lists with their bars, and redoing it gives the state after the action again.
TEST_P(Paire, ActsOnBothListsAndItsStepGoesBackAndForth)
{
    const CasPaire &c = GetParam();
    TDocuments d;
    Charge(d, c.html, c.php);
    TEtape e = c.action(d);
    EXPECT_EQ(Notation(d.ItemHTML()), c.htmlApres);
    EXPECT_EQ(Notation(d.ItemPHP()), c.phpApres);
    EXPECT_EQ(e.Change(TDocument::PageHTML), std::string(c.html) != c.htmlApres);
    EXPECT_EQ(e.Change(TDocument::ScriptPHP), std::string(c.php) != c.phpApres);
    for (int fois = 0; fois < 2; ++fois) {
        d.Annule(e);
        EXPECT_EQ(Notation(d.ItemHTML()), c.html);
        EXPECT_EQ(Notation(d.ItemPHP()), c.php);
        d.Refait(e);
        EXPECT_EQ(Notation(d.ItemHTML()), c.htmlApres);
        EXPECT_EQ(Notation(d.ItemPHP()), c.phpApres);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Paire,
    testing::Values(
        CasPaire{"FieldAtBothBars", "A | B", "| C", [](TDocuments &d) { return d.InsereChamp("h", "p"); },
                 "A h | B", "p | C"},
        CasPaire{"BlockAtBothBars", "A | B", "|",
                 [](TDocuments &d) { return d.InsereBloc("H", "T", "h", "t"); }, "A H | T B", "h | t"},
        CasPaire{"ReplaceWhereTheBarIsNotAtTheTop", "| A", "B | C",
                 [](TDocuments &d) { return d.RemplaceDessus("x", "y"); }, "| A", "y | C"},
        CasPaire{"ReplaceByTheSameTextIsNoChange", "A | B", "C |",
                 [](TDocuments &d) { return d.RemplaceDessus("A", "z"); }, "A | B", "z |"},
        CasPaire{"DeleteAboveEachBar", "| A", "A B | C", [](TDocuments &d) { return d.SupprimeDessus(); },
                 "| A", "A | C"},
        CasPaire{"EmptyBoth", "A | B", "C D |", [](TDocuments &d) { return d.VideTout(); }, "|", "|"},
        CasPaire{"EmptyWhatIsAlreadyEmpty", "|", "C |", [](TDocuments &d) { return d.VideTout(); }, "|", "|"},
        CasPaire{"OpenAFileIntoOneDocument", "A | B", "C |",
                 [](TDocuments &d) {
                     TItemList L = Liste("X Y | Z");
                     return d.Remplace(TDocument::ScriptPHP, L);
                 },
                 "A | B", "X Y | Z"},
        // Page "4-réponses": the gate after the script's item 2, the trap row and the storing item at
        // the bars; a gate below the bar leaves the bar where it stands; no item 5, nothing.
        CasPaire{"StoringItemWithItsGate", "A B | C", "H F X Y | T",
                 [](TDocuments &d) { return d.InsereReponses("h", "p", "g", 2); }, "A B h | C",
                 "H F g X Y p | T"},
        CasPaire{"GateBelowTheBar", "A |", "H | F X",
                 [](TDocuments &d) { return d.InsereReponses("h", "p", "g", 2); }, "A h |", "H p | F g X"},
        // The program's requests go on top of the script in the same step, the bar moving down with it.
        CasPaire{"RequestsItemOnTopOfTheScript", "A B | C", "H F X Y | T",
                 [](TDocuments &d) { return d.InsereReponses("h", "p", "g", 2, {}, "D"); }, "A B h | C",
                 "D H F g X Y p | T"},
        CasPaire{"RequestsItemWithTheBarAtTheTop", "A |", "| H F",
                 [](TDocuments &d) { return d.InsereReponses("h", "p", "g", 1, {}, "D"); }, "A h |",
                 "D p | H g F"},
        CasPaire{"GateAfterNoItem", "A |", "H F X |",
                 [](TDocuments &d) { return d.InsereReponses("h", "p", "g", 4); }, "A |", "H F X |"},
        CasPaire{"CarriageReturnsBecomeLineFeeds", "|", "|",
                 [](TDocuments &d) { return d.InsereChamp("a\r\nb", "c\rd"); }, "a\nb |", "c\nd |"}),
    [](const testing::TestParamInfo<CasPaire> &info) { return std::string(info.param.nom); });

// Two steps made one after the other and joined go back and forth as one, as when both documents are
// restored at once.
TEST(Documents, JoinedStepsGoBackAndForthAsOne)
{
    TDocuments d;
    Charge(d, "A | B", "C |");
    TItemList page = Liste("X | Y"), script = Liste("Z |");
    TEtape e = d.Remplace(TDocument::PageHTML, page);
    e.Ajoute(d.Remplace(TDocument::ScriptPHP, script));
    EXPECT_TRUE(e.Change(TDocument::PageHTML) && e.Change(TDocument::ScriptPHP));
    for (int fois = 0; fois < 2; ++fois) {
        d.Annule(e);
        EXPECT_EQ(Notation(d.ItemHTML()), "A | B");
        EXPECT_EQ(Notation(d.ItemPHP()), "C |");
        d.Refait(e);
        EXPECT_EQ(Notation(d.ItemHTML()), "X | Y");
        EXPECT_EQ(Notation(d.ItemPHP()), "Z |");
    }
}

TEST(Documents, BarButtonsMoveEachBarThatCanMove)
{
    TDocuments d;
    Charge(d, "| A B", "A B | C");
    TBarres b = d.MonteLesBarres();
    EXPECT_FALSE(b.HTML);
    EXPECT_TRUE(b.PHP);
    EXPECT_EQ(Notation(d.ItemHTML()), "| A B");
    EXPECT_EQ(Notation(d.ItemPHP()), "A | B C");
    b = d.DescendLesBarres();
    EXPECT_TRUE(b.HTML && b.PHP);
    EXPECT_EQ(Notation(d.ItemHTML()), "A | B");
    EXPECT_EQ(Notation(d.ItemPHP()), "A B | C");
    EXPECT_TRUE(d.PlaceBarre(TDocument::ScriptPHP, 1));
    EXPECT_FALSE(d.PlaceBarre(TDocument::ScriptPHP, 5));
    EXPECT_EQ(Notation(d.ItemPHP()), "| A B C");
}

// A list that is full takes nothing, and a block needs room for both its items; the other list
// still takes its own.
TEST(Documents, FullListTakesNothingWhileTheOtherTakesItsItem)
{
    TDocuments d;
    TItemList plein;
    for (int i = 0; i < TailleMax - 1; ++i)
        plein.Insere("x");
    d.Remplace(TDocument::PageHTML, plein);

    TEtape bloc = d.InsereBloc("H", "T", "h", "t");
    EXPECT_FALSE(bloc.Change(TDocument::PageHTML));
    EXPECT_EQ(d.ItemHTML().Taille(), TailleMax - 1);
    EXPECT_EQ(Notation(d.ItemPHP()), "h | t");

    TEtape champ = d.InsereChamp("f", "p");
    EXPECT_TRUE(champ.Change(TDocument::PageHTML));
    EXPECT_EQ(d.ItemHTML().Taille(), TailleMax);
    EXPECT_TRUE(d.InsereChamp("g", "q").Change(TDocument::ScriptPHP));
    EXPECT_EQ(d.ItemHTML().Taille(), TailleMax);
    EXPECT_EQ(d.ItemHTML().ItemEnEdition(), "f");
    EXPECT_EQ(Notation(d.ItemPHP()), "h p q | t");
}

// The documents as values, for comparing whole states.
struct Etat {
    std::vector<std::string> html, php;
    int ptHtml = 0, ptPhp = 0;
    bool operator==(const Etat &) const = default;
};

Etat Instantane(const TDocuments &d)
{
    Etat e;
    for (int i = 1; i <= d.ItemHTML().Taille(); ++i)
        e.html.push_back(d.ItemHTML().Ln(i));
    for (int i = 1; i <= d.ItemPHP().Taille(); ++i)
        e.php.push_back(d.ItemPHP().Ln(i));
    e.ptHtml = d.ItemHTML().Pt();
    e.ptPhp = d.ItemPHP().Pt();
    return e;
}

// Random changes, bar moves, undos and redos, as an undo stack drives them, against the history of
// whole states: every undo and redo lands exactly on the state it must, items and both bars.
TEST(Documents, RandomChangesUndoneAndRedoneLandOnTheRecordedStates)
{
    std::mt19937 alea(20261216);
    auto texte = [&] { return std::string(1 + alea() % 3, static_cast<char>('a' + alea() % 26)); };
    TDocuments d;
    std::vector<TEtape> pile;        // steps done, then those undone that can be redone
    std::vector<Etat> avant, apres;  // the states around each step of the pile
    size_t faites = 0;               // steps of the pile in force
    for (int tour = 0; tour < 3000; ++tour) {
        const int choix = static_cast<int>(alea() % 12);
        if (choix < 2 && faites > 0) {
            d.Annule(pile[--faites]);
            ASSERT_EQ(Instantane(d), avant[faites]) << tour;
            continue;
        }
        if (choix < 4 && faites < pile.size()) {
            d.Refait(pile[faites]);
            ASSERT_EQ(Instantane(d), apres[faites]) << tour;
            ++faites;
            continue;
        }
        if (choix < 6) {
            (alea() % 2 ? d.MonteLesBarres() : d.DescendLesBarres());
            // A bar move is no step: the next undo or redo comes back to the bars as they are now.
            if (faites > 0)
                apres[faites - 1] = Instantane(d);
            if (faites < pile.size())
                avant[faites] = Instantane(d);
            continue;
        }
        const Etat etatAvant = Instantane(d);
        TEtape e;
        switch (choix) {
        case 6: e = d.InsereChamp(texte(), texte()); break;
        case 7: e = d.InsereBloc(texte(), texte(), texte(), texte()); break;
        case 8: e = d.RemplaceDessus(texte(), texte()); break;
        case 9: e = d.SupprimeDessus(); break;
        case 10: e = alea() % 20 == 0 ? d.VideTout() : d.InsereItemHTML(texte()); break;
        default: {
            TItemList L;
            for (int n = static_cast<int>(alea() % 5); n > 0; --n)
                L.Insere(texte());
            L.Monte();
            e = d.Remplace(alea() % 2 ? TDocument::PageHTML : TDocument::ScriptPHP, L);
        }
        }
        if (e.Vide()) {
            ASSERT_EQ(Instantane(d), etatAvant) << tour;
            continue;
        }
        pile.resize(faites);
        avant.resize(faites);
        apres.resize(faites);
        pile.push_back(std::move(e));
        avant.push_back(etatAvant);
        apres.push_back(Instantane(d));
        ++faites;
    }
}

}  // namespace
