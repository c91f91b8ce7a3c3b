// What the window knows of the files of its documents, driven as the window drives it: each change and
// each opening is a step of an undo stack that can be undone and redone, saves and failed readings come
// between them. After each series: which document differs from its file, which file it has, whether
// "Enregistrer" is offered and whether it may write each document over its file.
#include "files/ContenuRecuperation.h"
#include "files/SuiviFichiers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr TDocument H = TDocument::PageHTML;
constexpr TDocument P = TDocument::ScriptPHP;

// The bookkeeping with an undo stack of its steps, as the window's.
struct Fenetre {
    TSuiviFichiers suivi;
    std::vector<TPasFichiers> pile;
    size_t index = 0;

    void pousse(TPasFichiers p)
    {
        pile.resize(index);  // a new step drops the steps undone
        suivi.Refait(p);
        pile.push_back(std::move(p));
        ++index;
    }
};

using Action = std::function<void(Fenetre &)>;

Action Change(TDocument d)
{
    return [d](Fenetre &f) { f.pousse(f.suivi.Pas(d == H, d == P)); };
}

Action Ouvre(TDocument d, std::string chemin, bool complet)
{
    return [=](Fenetre &f) {
        f.pousse(f.suivi.Pas(d == H, d == P, f.suivi.Etat(), f.suivi.Ouvert(d, chemin, complet)));
    };
}

Action NonLu(TDocument d)
{
    return [d](Fenetre &f) { f.suivi.NonLu(d); };
}

Action Enregistre(TDocument d, std::string chemin)
{
    return [=](Fenetre &f) { f.suivi.Enregistre(d, chemin); };
}

const Action Annule = [](Fenetre &f) { f.suivi.Annule(f.pile[--f.index]); };
const Action Refait = [](Fenetre &f) { f.suivi.Refait(f.pile[f.index++]); };

struct Vu {
    bool modifieHTML, modifiePHP;
    std::string cheminHTML, cheminPHP;
    bool offert;
    bool ecraseHTML, ecrasePHP;

    Vu(bool modifieHTML = false, bool modifiePHP = false, std::string cheminHTML = "",
       std::string cheminPHP = "", bool offert = false, bool ecraseHTML = true, bool ecrasePHP = true)
        : modifieHTML(modifieHTML), modifiePHP(modifiePHP), cheminHTML(std::move(cheminHTML)),
          cheminPHP(std::move(cheminPHP)), offert(offert), ecraseHTML(ecraseHTML), ecrasePHP(ecrasePHP)
    {
    }
    bool operator==(const Vu &) const = default;
};

void PrintTo(const Vu &v, std::ostream *os)
{
    *os << "modifie " << v.modifieHTML << v.modifiePHP << ", fichiers \"" << v.cheminHTML << "\" \""
        << v.cheminPHP << "\", Enregistrer " << v.offert << ", écrase " << v.ecraseHTML << v.ecrasePHP;
}

Vu vu(const TSuiviFichiers &s)
{
    return {s.Modifie(H),          s.Modifie(P),     s.Chemin(H),     s.Chemin(P),
            s.EnregistrerOffert(), s.PeutEcraser(H), s.PeutEcraser(P)};
}

struct Cas {
    const char *nom;
    std::vector<Action> actions;
    Vu attendu;
};

void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.nom;
}

class SuiviFichiers : public testing::TestWithParam<Cas> {};

TEST_P(SuiviFichiers, AfterTheSteps)
{
    Fenetre f;
    for (const Action &a : GetParam().actions)
        a(f);
    EXPECT_EQ(vu(f.suivi), GetParam().attendu);
    EXPECT_EQ(f.suivi.Modifie(), f.suivi.Modifie(H) || f.suivi.Modifie(P));
}

INSTANTIATE_TEST_SUITE_P(
    Fenetre, SuiviFichiers,
    testing::Values(
        Cas{"FreshWindow", {}, {}}, Cas{"AChangeOfThePageLeavesTheScript", {Change(H)}, {true, false}},
        Cas{"UndoingEveryChangeLeavesNothingUnsaved",
            {Change(H), Change(P), Change(H), Annule, Annule, Annule},
            {}},
        Cas{"RedoMakesItDifferAgain", {Change(H), Annule, Refait}, {true, false}},
        Cas{"SavedThenUndone", {Change(H), Enregistre(H, "/x.html"), Annule}, {true, false, "/x.html"}},
        Cas{"SavedUndoneAndRedone",
            {Change(H), Enregistre(H, "/x.html"), Annule, Refait},
            {false, false, "/x.html"}},
        // A step undone is gone for good once another is made: the saved state cannot come back.
        Cas{"SavedUndoneThenChangedAnotherWay",
            {Change(H), Enregistre(H, "/x.html"), Annule, Change(H)},
            {true, false, "/x.html"}},
        Cas{"WholeOpening", {Change(H), Ouvre(H, "/a.html", true)}, {false, false, "/a.html", "", true}},
        Cas{"WholeOpeningThenAChange",
            {Ouvre(P, "/b.php", true), Change(P)},
            {false, true, "", "/b.php", true}},
        Cas{"OpeningUndoneGivesBackTheFormerFile",
            {Change(H), Enregistre(H, "/x.html"), Ouvre(H, "/a.html", true), Annule},
            {false, false, "/x.html"}},
        Cas{"OpeningUndoneAndRedone",
            {Ouvre(H, "/a.html", true), Annule, Refait},
            {false, false, "/a.html", "", true}},
        // A document read in part is no file's: it differs, and "Enregistrer" leaves its file alone.
        Cas{"PartialOpening", {Ouvre(H, "/a.html", false)}, {true, false, "", "", false, false, true}},
        Cas{"PartialOpeningOverAWholeOne",
            {Ouvre(H, "/a.html", true), Ouvre(H, "/a.html", false)},
            {true, false, "", "", false, false, true}},
        Cas{"PartialOpeningUndone",
            {Ouvre(H, "/a.html", true), Ouvre(H, "/b.html", false), Annule},
            {false, false, "/a.html", "", true}},
        // The other document's clean reading offers "Enregistrer" again; the page still is not written.
        Cas{"WholeOpeningOfTheOtherDocument",
            {Ouvre(H, "/a.html", false), Ouvre(P, "/b.php", true)},
            {true, false, "", "/b.php", true, false, true}},
        Cas{"CleanReadingLiftsTheMark",
            {Ouvre(H, "/a.html", false), Ouvre(H, "/a.html", true)},
            {false, false, "/a.html", "", true}},
        // A file not read at all: no step, the document keeps its file but is not written over it.
        Cas{"FileNotRead",
            {Ouvre(H, "/a.html", true), NonLu(H)},
            {false, false, "/a.html", "", false, false, true}},
        Cas{"FileNotReadThenTheOpeningUndone",
            {Ouvre(H, "/a.html", true), NonLu(H), Annule},
            {false, false, "", "", false, true, true}},
        // "Enregistrer sous" gives the document read in part a file; the mark stays until a clean reading.
        Cas{"PartialOpeningSavedUnderANewName",
            {Ouvre(H, "/a.html", false), Enregistre(H, "/c.html")},
            {false, false, "/c.html", "", false, false, true}}),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.nom); });

// The recovery file keeps which document differed from its file and which did not; brought back as one
// step, each is so again, and undoing the step gives back the window as it was.
TEST(SuiviFichiers, RecoveryBringsBackWhatDifferedAndWhatDidNot)
{
    Fenetre avant;
    for (const Action &a : {Ouvre(H, "/a.html", true), Ouvre(P, "/b.php", false), Ouvre(H, "/a.html", true)})
        a(avant);
    Change(P)(avant);
    TEtatRecuperation r;
    r.Dossier = "/d";
    avant.suivi.Garde(r);
    EXPECT_EQ(r.Dossier, "/d");
    EXPECT_TRUE(r.Enregistrer);
    EXPECT_EQ(r.Document(H), (TDocumentRecupere{"", "/a.html", false, false}));
    EXPECT_EQ(r.Document(P), (TDocumentRecupere{"", "", true, true}));

    Fenetre apres;
    Change(H)(apres);
    apres.pousse(apres.suivi.Pas(true, true, apres.suivi.Etat(), apres.suivi.Reprise(r)));
    EXPECT_EQ(vu(apres.suivi), vu(avant.suivi));
    Annule(apres);
    EXPECT_EQ(vu(apres.suivi), (Vu{true, false}));
}

}  // namespace
