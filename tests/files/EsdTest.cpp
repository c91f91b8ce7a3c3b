#include "FichiersDeTest.h"
#include "files/esd.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;
using esd::TailleBloc;

// Reads the file through the module to its end and checks that the end holds: a false LisStr leaves
// S empty, the next one answers false again, and FermeLect reports a clean reading.
Items LisTout(const std::string &chemin)
{
    Items items;
    EXPECT_TRUE(esd::OuvreLect(chemin));
    std::string S;
    while (esd::LisStr(S))
        items.push_back(S);
    EXPECT_EQ(S, "");
    EXPECT_FALSE(esd::LisStr(S));
    EXPECT_EQ(S, "");
    EXPECT_TRUE(esd::FermeLect());
    return items;
}

bool Ecrit(const Items &items, const std::string &chemin)
{
    esd::OuvreEcrit1();
    for (auto &item : items)
        esd::Ecris1(item);
    return esd::FermeEcrit1(chemin);
}

// How a file's bytes come back as items.
struct Lecture {
    const char *nom;
    std::string octets;
    Items items;
};

void PrintTo(const Lecture &c, std::ostream *os)
{
    *os << c.nom;
}

class Lectures : public testing::TestWithParam<Lecture> {};

TEST_P(Lectures, SplitAtEveryCarriageReturn)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", GetParam().octets);
    EXPECT_EQ(LisTout(dossier / "doc"), GetParam().items);
}

const std::string B = Repete('b', 10);

INSTANTIATE_TEST_SUITE_P(
    Esd, Lectures,
    testing::Values(
        Lecture{"EmptyFileIsOneEmptyItem", "", {""}},
        Lecture{"EmptyItemBetweenTwo", "A\r\rB", {"A", "", "B"}},
        Lecture{"LeadingEmptyItem", "\rA", {"", "A"}},
        Lecture{"FinalCarriageReturnEndsWithEmptyItem", "A\r", {"A", ""}},
        Lecture{"CarriageReturnAlone", "\r", {"", ""}},
        Lecture{"CrLfLinesKeepTheirLf", "a\r\nb\r\nc\r\n", {"a", "\nb", "\nc", "\n"}},
        Lecture{"LfAndNulKept", std::string("x\ny\0z\xc3\xa9", 7), {std::string("x\ny\0z\xc3\xa9", 7)}},
        Lecture{"Byte26Dropped",
                "a\x1a"
                "b\r\x1a\r\x1a\x1a",
                {"ab", "", ""}},
        Lecture{"ExactlyOneBlock", Repete('a', TailleBloc), {Repete('a', TailleBloc)}},
        Lecture{"ExactlyOneBlockEndingInCr",
                Repete('a', TailleBloc - 1) + "\r",
                {Repete('a', TailleBloc - 1), ""}},
        Lecture{"ExactlyTwoBlocks",
                Repete('a', TailleBloc) + Repete('b', TailleBloc),
                {Repete('a', TailleBloc) + Repete('b', TailleBloc)}},
        Lecture{"ItemCrossesTheBlockBoundary",
                Repete('a', TailleBloc - 4) + "\r" + B + "\rc",
                {Repete('a', TailleBloc - 4), B, "c"}},
        Lecture{
            "CrIsFirstByteOfSecondBlock", Repete('a', TailleBloc) + "\rb", {Repete('a', TailleBloc), "b"}},
        Lecture{"Byte26AtTheBoundary",
                Repete('a', TailleBloc - 1)
                    + "\x1a\x1a"
                      "b",
                {Repete('a', TailleBloc - 1) + "b"}},
        Lecture{"ItemSpanningFourBlocks",
                "x\r" + Repete('q', 3 * TailleBloc + 5) + "\rz",
                {"x", Repete('q', 3 * TailleBloc + 5), "z"}}),
    [](const testing::TestParamInfo<Lecture> &info) { return std::string(info.param.nom); });

// How items are laid out in a file, and what reading gives back.
struct Ecriture {
    const char *nom;
    Items items;
    std::string octets;
    Items relus;
};

void PrintTo(const Ecriture &c, std::ostream *os)
{
    *os << c.nom;
}

class Ecritures : public testing::TestWithParam<Ecriture> {};

TEST_P(Ecritures, JoinItemsWithOneCarriageReturn)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(Ecrit(GetParam().items, dossier / "doc"));
    EXPECT_EQ(LitFichier(dossier / "doc"), GetParam().octets);
    EXPECT_EQ(LisTout(dossier / "doc"), GetParam().relus);
}

INSTANTIATE_TEST_SUITE_P(
    Esd, Ecritures,
    testing::Values(Ecriture{"NoItemIsAnEmptyFile", {}, "", {""}},
                    Ecriture{"OneEmptyItemIsAnEmptyFile", {""}, "", {""}},
                    Ecriture{"EmptyItemBetweenTwo", {"A", "", "B"}, "A\r\rB", {"A", "", "B"}},
                    Ecriture{"LeadingEmptyItem", {"", "A"}, "\rA", {"", "A"}},
                    Ecriture{"TrailingEmptyItem", {"A", ""}, "A\r", {"A", ""}},
                    Ecriture{"LinesOfAnItemKeepTheirLf",
                             {"<p>\n\tx\n</p>", "y"},
                             "<p>\n\tx\n</p>\ry",
                             {"<p>\n\tx\n</p>", "y"}},
                    Ecriture{"Utf8Unchanged",
                             {"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac"},
                             "\xc3\xa9t\xc3\xa9\r\xe2\x82\xac",
                             {"\xc3\xa9t\xc3\xa9", "\xe2\x82\xac"}}),
    [](const testing::TestParamInfo<Ecriture> &info) { return std::string(info.param.nom); });

// Any document whose items hold neither byte 13 nor byte 26 reads back unchanged.
TEST(Esd, RandomDocumentsReadBackUnchanged)
{
    DossierTemporaire dossier;
    const unsigned graine = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(graine));
    std::mt19937 alea(graine);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    for (int tour = 0; tour < 100; ++tour) {
        Items items(static_cast<size_t>(entre(1, 60)));
        for (auto &item : items) {
            // Mostly short items, some empty, a few longer than a block.
            int longueur = entre(0, 9) == 0 ? entre(0, 3 * TailleBloc) : entre(0, 80);
            for (int i = 0; i < longueur; ++i) {
                char c;
                do
                    c = static_cast<char>(entre(0, 255));
                while (c == 13 || c == 26);
                item += c;
            }
        }
        ASSERT_TRUE(Ecrit(items, dossier / "doc"));
        ASSERT_EQ(LisTout(dossier / "doc"), items) << "round " << tour;
    }
}

TEST(Esd, FailedWriteKeepsTheBufferForTheNextOne)
{
    DossierTemporaire dossier;
    esd::OuvreEcrit1();
    esd::Ecris1("A");
    esd::Ecris1("");
    EXPECT_FALSE(esd::FermeEcrit1(dossier / "absent/doc"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent"));
    esd::Ecris1("B");
    EXPECT_TRUE(esd::FermeEcrit1(dossier / "doc"));
    EXPECT_EQ(LitFichier(dossier / "doc"), "A\r\rB");

    // A successful write starts the buffer again.
    esd::Ecris1("C");
    EXPECT_TRUE(esd::FermeEcrit1(dossier / "doc"));
    EXPECT_EQ(LitFichier(dossier / "doc"), "C");
}

TEST(Esd, EmptyNameOrFolderNameIsNotWritten)
{
    DossierTemporaire dossier;
    esd::OuvreEcrit1();
    EXPECT_FALSE(esd::FermeEcrit1(""));
    EXPECT_FALSE(esd::FermeEcrit1(dossier.Chemin() + "/"));
    EXPECT_FALSE(esd::FermeEcrit1(dossier.Chemin()));
    EXPECT_TRUE(dossier.Noms().empty());
}

TEST(Esd, MissingFileDoesNotOpen)
{
    DossierTemporaire dossier;
    EXPECT_FALSE(esd::OuvreLect(dossier / "absent"));
    EXPECT_FALSE(esd::OuvreLect(""));
    // A folder opens but its first block cannot be read.
    EXPECT_FALSE(esd::OuvreLect(dossier.Chemin()));
}

TEST(Esd, NewOpeningStartsAReadingFromScratch)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "un", Repete('1', TailleBloc) + "\rA\rB");
    EcritFichier(dossier / "deux", "C\rD");
    std::string S;
    ASSERT_TRUE(esd::OuvreLect(dossier / "un"));
    ASSERT_TRUE(esd::LisStr(S));
    EXPECT_EQ(LisTout(dossier / "deux"), (Items{"C", "D"}));
}

TEST(Esd, UnicodeFileNamePassesUnchanged)
{
    DossierTemporaire dossier;
    const std::string nom = "questionnaire-\xc3\xa9t\xc3\xa9.html";
    ASSERT_TRUE(Ecrit({"x"}, dossier / nom));
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{nom});
    EXPECT_EQ(LisTout(dossier / nom), Items{"x"});
}

// A reader whose block read fails at the given call (counted from 1).
esd::TLecteurDocument LecteurQuiEchoueAuBloc(int bloc)
{
    return esd::TLecteurDocument([bloc, appel = 0](int fd, char *tampon, long n) mutable {
        return ++appel == bloc ? -1 : esd::LitBloc(fd, tampon, n);
    });
}

TEST(TLecteurDocument, ErrorInALaterBlockStopsAtOnce)
{
    DossierTemporaire dossier;
    // The second item runs into the second block, which cannot be read: it is never delivered.
    EcritFichier(dossier / "doc", "x\r" + Repete('a', TailleBloc) + "\ry");
    auto lecteur = LecteurQuiEchoueAuBloc(2);
    std::string S;
    ASSERT_TRUE(lecteur.Ouvre(dossier / "doc"));
    ASSERT_TRUE(lecteur.Lis(S));
    EXPECT_EQ(S, "x");
    EXPECT_FALSE(lecteur.Lis(S));
    EXPECT_FALSE(lecteur.Lis(S));
    EXPECT_EQ(S, "");
    EXPECT_FALSE(lecteur.Ferme());
}

TEST(TLecteurDocument, ErrorAfterAFullBlockEndingInCr)
{
    DossierTemporaire dossier;
    // The first block ends with a separator: its item is whole, the read that follows fails.
    EcritFichier(dossier / "doc", Repete('a', TailleBloc - 1) + "\r");
    auto lecteur = LecteurQuiEchoueAuBloc(2);
    std::string S;
    ASSERT_TRUE(lecteur.Ouvre(dossier / "doc"));
    ASSERT_TRUE(lecteur.Lis(S));
    EXPECT_EQ(S, Repete('a', TailleBloc - 1));
    EXPECT_FALSE(lecteur.Lis(S));
    EXPECT_FALSE(lecteur.Ferme());
}

TEST(TLecteurDocument, FailedFirstBlockDoesNotOpenAndNextOpeningIsClean)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", "A\rB");
    auto lecteur = LecteurQuiEchoueAuBloc(1);
    std::string S;
    EXPECT_FALSE(lecteur.Ouvre(dossier / "doc"));
    EXPECT_FALSE(lecteur.Lis(S));
    ASSERT_TRUE(lecteur.Ouvre(dossier / "doc"));
    EXPECT_TRUE(lecteur.Lis(S));
    EXPECT_TRUE(lecteur.Lis(S));
    EXPECT_EQ(S, "B");
    EXPECT_FALSE(lecteur.Lis(S));
    EXPECT_TRUE(lecteur.Ferme());
}

}  // namespace
