#include "../items/ListNotation.h"
#include "FichiersDeTest.h"
#include "files/ActionsFichier.h"
#include "files/esd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Messages::Document;
using Lignes = std::vector<std::string>;

struct Chemin {
    const char *dossier;
    const char *nom;
    const char *chemin;
};

TEST(CheminFichier, AddsOneDelimiterWhereNeeded)
{
    for (auto c :
         {Chemin{"d", "n.html", "d/n.html"}, Chemin{"d/", "n.html", "d/n.html"},
          Chemin{"/", "n.html", "/n.html"}, Chemin{"", "n.html", "n.html"}, Chemin{"d", "", "d/"},
          Chemin{"", "", ""}, Chemin{"/home/\xc3\xa9t\xc3\xa9", "q.php", "/home/\xc3\xa9t\xc3\xa9/q.php"}})
        EXPECT_EQ(CheminFichier(c.dossier, c.nom), c.chemin) << c.dossier << " + " << c.nom;
}

timespec DateModif(const std::string &chemin)
{
    return Etat(chemin).st_mtim;
}

TEST(EcritDocument, NewFileGetsItsCopyAfterTheSuccessLine)
{
    DossierTemporaire dossier;
    const std::string P = dossier / "page.html";
    int appels = 0;
    ASSERT_TRUE(EcritDocument(Liste("A _ | B"), P, [&] {
        // The line goes out once the file is written, before its copy is made.
        ++appels;
        EXPECT_EQ(LitFichier(P), "A\r\rB");
        EXPECT_FALSE(std::filesystem::exists(P + ".copy"));
    }));
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(LitFichier(P + ".copy"), "A\r\rB");
    EXPECT_TRUE(MemeDate(DateModif(P + ".copy"), DateModif(P)));
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"page.html", "page.html.copy"}));
}

TEST(EcritDocument, SavingTwiceKeepsTheFirstContentAsPrevious)
{
    DossierTemporaire dossier;
    const std::string P = dossier / "page.html";
    ASSERT_TRUE(EcritDocument(Liste("un |"), P));
    const struct timespec premiere = {981158400, 5};
    DonneDate(P, premiere);
    ASSERT_TRUE(EcritDocument(Liste("deux trois |"), P));

    EXPECT_EQ(LitFichier(P), "deux\rtrois");
    EXPECT_EQ(LitFichier(P + ".previous"), "un");
    EXPECT_TRUE(MemeDate(DateModif(P + ".previous"), premiere));
    EXPECT_EQ(LitFichier(P + ".copy"), "deux\rtrois");
    EXPECT_TRUE(MemeDate(DateModif(P + ".copy"), DateModif(P)));
}

TEST(EcritDocument, FailedWriteSendsNothingAndCopiesNothing)
{
    DossierTemporaire dossier;
    bool appele = false;
    EXPECT_FALSE(EcritDocument(Liste("A |"), dossier / "absent/page.html", [&] { appele = true; }));
    EXPECT_FALSE(appele);
    EXPECT_TRUE(dossier.Noms().empty());
}

TEST(EcritDocument, EarlierFailedWriteDoesNotLeakIntoTheNext)
{
    DossierTemporaire dossier;
    ASSERT_FALSE(EcritDocument(Liste("perdu |"), dossier / "absent/page.html"));
    ASSERT_TRUE(EcritDocument(Liste("A B |"), dossier / "page.php"));
    EXPECT_EQ(LitFichier(dossier / "page.php"), "A\rB");
}

struct Enregistrement {
    const char *nom;
    std::function<bool(const TItemList &, Document, const std::string &, const Journal &)> action;
    std::string dossier;  // inside the test folder; empty: the file name alone is the path
    std::string fichier;
    bool reussi;
    std::function<std::string(Document, std::string_view)> ligne;
};

void PrintTo(const Enregistrement &c, std::ostream *os)
{
    *os << c.nom;
}

class Enregistrements : public testing::TestWithParam<Enregistrement> {};

bool Sous(const TItemList &D, Document d, const std::string &chemin, const Journal &msg)
{
    auto barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return EnregistreDocumentSous(D, d, "", chemin, msg);
    return EnregistreDocumentSous(D, d, chemin.substr(0, barre), chemin.substr(barre + 1), msg);
}

bool EnPlace(const TItemList &D, Document d, const std::string &chemin, const Journal &msg)
{
    return EnregistreDocument(D, d, chemin, msg);
}

TEST_P(Enregistrements, SendOneLineWithThePath)
{
    const auto &c = GetParam();
    DossierTemporaire dossier;
    const std::string P = c.dossier.empty() ? c.fichier : CheminFichier(dossier / c.dossier, c.fichier);
    for (auto d : {Document::FormulaireHTML, Document::ScriptPHP}) {
        Lignes lignes;
        EXPECT_EQ(c.action(Liste("A |"), d, P, [&](const std::string &l) { lignes.push_back(l); }), c.reussi);
        EXPECT_EQ(lignes, Lignes{c.ligne(d, P)});
        EXPECT_EQ(std::filesystem::exists(P + ".copy"), c.reussi);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, Enregistrements,
    testing::Values(
        Enregistrement{"SaveAs", Sous, ".", "q.html", true, Messages::EnregistreSous},
        Enregistrement{"SaveAsEmptyName", Sous, ".", "", false, Messages::EnregistreSousEchec},
        Enregistrement{"SaveAsMissingFolder", Sous, "absent", "q.html", false, Messages::EnregistreSousEchec},
        Enregistrement{"SaveAsNothingTyped", Sous, "", "", false, Messages::EnregistreSousEchec},
        Enregistrement{"Save", EnPlace, ".", "q.php", true, Messages::Enregistre},
        Enregistrement{"SaveEmptyName", EnPlace, "", "", false, Messages::EnregistreEchec},
        Enregistrement{"SaveMissingFolder", EnPlace, "absent", "q.php", false, Messages::EnregistreEchec}),
    [](const testing::TestParamInfo<Enregistrement> &info) { return std::string(info.param.nom); });

TEST(EnregistreDocumentSous, FailureLineOfAnEmptyPathEndsWithTwoQuotes)
{
    Lignes lignes;
    EnregistreDocumentSous(Liste("A |"), Document::ScriptPHP, "", "",
                           [&](const std::string &l) { lignes.push_back(l); });
    EXPECT_EQ(lignes, Lignes{"Fichier > Enregistré sous > Script PHP > ECHEC (chemin incorrect): \"\""});
}

// Opening: every reading goes through the module's reader, whose block read a test may replace.
class Ouvertures : public testing::Test {
protected:
    void TearDown() override { esd::UtiliseLectureBloc(esd::LitBloc); }
    DossierTemporaire dossier;
};

struct Ouverture1 {
    const char *octets;
    const char *liste;
};

TEST_F(Ouvertures, ReplaceTheDocumentAndPutTheBarAboveTheLastItem)
{
    for (auto c : {Ouverture1{"", "| _"}, Ouverture1{"A", "| A"}, Ouverture1{"A\rB\rC", "A B | C"},
                   Ouverture1{"A\r", "A | _"}, Ouverture1{"<p>\nx\n</p>\r\ry", "<p>\nx\n</p> _ | y"}}) {
        EcritFichier(dossier / "doc", c.octets);
        TItemList D = Liste("X Y | Z");
        EXPECT_EQ(OuvreDocument(D, dossier / "doc"), Ouverture::Complete);
        EXPECT_EQ(Notation(D), c.liste) << c.octets;
    }
}

TEST_F(Ouvertures, MissingFileLeavesTheDocumentAsItWas)
{
    TItemList D = Liste("X | Y");
    EXPECT_EQ(OuvreDocument(D, dossier / "absent"), Ouverture::NonOuvert);
    EXPECT_EQ(OuvreDocument(D, ""), Ouverture::NonOuvert);
    EXPECT_EQ(Notation(D), "X | Y");
}

TEST_F(Ouvertures, ItemsBeyondTheCapacityAreDropped)
{
    std::string octets = "0";
    for (int i = 1; i < TailleMax + 500; ++i)
        octets += "\r" + std::to_string(i);
    EcritFichier(dossier / "doc", octets);
    TItemList D;
    EXPECT_EQ(OuvreDocument(D, dossier / "doc"), Ouverture::Complete);
    EXPECT_EQ(D.Taille, TailleMax);
    EXPECT_EQ(D.Pt, TailleMax);
    EXPECT_EQ(D.Ln[1], "0");
    EXPECT_EQ(D.Ln[TailleMax], std::to_string(TailleMax - 1));
}

TEST_F(Ouvertures, ReadErrorKeepsTheItemsReadBeforeIt)
{
    EcritFichier(dossier / "doc", "A\rB\r" + Repete('c', esd::TailleBloc) + "\rD");
    esd::UtiliseLectureBloc([appel = 0](int fd, char *tampon, long n) mutable {
        return ++appel == 2 ? -1 : esd::LitBloc(fd, tampon, n);
    });
    TItemList D = Liste("X |");
    EXPECT_EQ(OuvreDocument(D, dossier / "doc"), Ouverture::ErreurLecture);
    EXPECT_EQ(Notation(D), "A | B");
}

TEST_F(Ouvertures, SavedDocumentOpensAsItWasBuilt)
{
    TItemList avant = Liste("<html> <body> | </body> </html>");
    ASSERT_TRUE(EcritDocument(avant, dossier / "page.html"));
    TItemList apres;
    ASSERT_EQ(OuvreDocument(apres, dossier / "page.html"), Ouverture::Complete);
    EXPECT_EQ(Notation(apres), "<html> <body> </body> | </html>");
}

}  // namespace
