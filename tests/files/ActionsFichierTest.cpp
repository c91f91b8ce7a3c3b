#include "FichiersDeTest.h"
#include "LignesJournal.h"
#include "NotationListe.h"
#include "files/ActionsFichier.h"
#include "files/ContenuDocument.h"
#include "files/esd.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <new>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    ASSERT_FALSE(EcritDocument(Liste("A _ | B"), P, [&] {
                     // The line goes out once the file is written, before its copy is made.
                     ++appels;
                     EXPECT_EQ(LitFichier(P), "A\r\rB");
                     EXPECT_FALSE(std::filesystem::exists(P + ".copy"));
                 }).Echec());
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(LitFichier(P + ".copy"), "A\r\rB");
    EXPECT_TRUE(MemeDate(DateModif(P + ".copy"), DateModif(P)));
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"page.html", "page.html.copy"}));
}

TEST(EcritDocument, SavingTwiceKeepsTheFirstContentAsPrevious)
{
    DossierTemporaire dossier;
    const std::string P = dossier / "page.html";
    ASSERT_FALSE(EcritDocument(Liste("un |"), P).Echec());
    const struct timespec premiere = {981158400, 5};
    DonneDate(P, premiere);
    ASSERT_FALSE(EcritDocument(Liste("deux trois |"), P).Echec());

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
    EXPECT_TRUE(EcritDocument(Liste("A |"), dossier / "absent/page.html", [&] { appele = true; }).Echec());
    EXPECT_FALSE(appele);
    EXPECT_TRUE(dossier.Noms().empty());
}

TEST(EcritDocument, EarlierFailedWriteDoesNotLeakIntoTheNext)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcritDocument(Liste("perdu |"), dossier / "absent/page.html").Echec());
    ASSERT_FALSE(EcritDocument(Liste("A B |"), dossier / "page.php").Echec());
    EXPECT_EQ(LitFichier(dossier / "page.php"), "A\rB");
}

struct Enregistrement {
    const char *nom;
    bool sous;            // "Enregistrer sous", else "Enregistrer"
    std::string dossier;  // inside the test folder; empty: the file name alone is the path
    std::string fichier;
    const char *raison = nullptr;  // the reason a failure line is followed by; none on success
};

void PrintTo(const Enregistrement &c, std::ostream *os)
{
    *os << c.nom;
}

class Enregistrements : public testing::TestWithParam<Enregistrement> {};

bool Enregistre(bool sous, const TItemList &D, TDocument d, const std::string &chemin, const Journal &msg)
{
    if (!sous)
        return EnregistreDocument(D, d, chemin, msg);
    auto barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return EnregistreDocumentSous(D, d, "", chemin, msg);
    return EnregistreDocumentSous(D, d, chemin.substr(0, barre), chemin.substr(barre + 1), msg);
}

// A success sends its line, which names the action, the document and the path; a failure its line,
// then the reason on a line of its own.
TEST_P(Enregistrements, SendTheLineWithThePathAndOnFailureItsReason)
{
    const auto &c = GetParam();
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "sous");
    EcritFichier(dossier / "q.php", "");
    const std::string P = c.dossier.empty() ? c.fichier : CheminFichier(dossier / c.dossier, c.fichier);
    for (auto d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        Lignes lignes;
        const Journal msg = [&](const std::string &l) { lignes.push_back(l); };
        EXPECT_EQ(Enregistre(c.sous, Liste("A |"), d, P, msg), !c.raison);
        const std::string action = c.sous ? "Enregistré sous > " : "Enregistré > ";
        const std::string document = d == TDocument::PageHTML ? "Formulaire HTML" : "Script PHP";
        if (c.raison)
            EXPECT_TRUE(Disent(lignes, {Echec({action + document, Cite(P)}), Raison(c.raison)}));
        else
            EXPECT_TRUE(Disent(lignes, {Reussite({action + document, Cite(P)})}));
        EXPECT_EQ(std::filesystem::exists(P + ".copy"), !c.raison);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fichier, Enregistrements,
    testing::Values(Enregistrement{"SaveAs", true, ".", "q.html"},
                    Enregistrement{"SaveAsEmptyName", true, ".", "", "nom de fichier vide"},
                    Enregistrement{"SaveAsMissingFolder", true, "absent", "q.html", "dossier inexistant"},
                    Enregistrement{"SaveAsNothingTyped", true, "", "", "nom de fichier vide"},
                    Enregistrement{"SaveAsOntoAFolder", true, ".", "sous",
                                   "ce n'est pas un fichier ordinaire"},
                    Enregistrement{"SaveAsUnderAFile", true, "q.php", "q.html",
                                   "un élément du chemin n'est pas un dossier"},
                    Enregistrement{"Save", false, ".", "q.php"},
                    Enregistrement{"SaveEmptyName", false, "", "", "nom de fichier vide"},
                    Enregistrement{"SaveMissingFolder", false, "absent", "q.php", "dossier inexistant"}),
    [](const testing::TestParamInfo<Enregistrement> &info) { return std::string(info.param.nom); });

TEST(EnregistreDocumentSous, FailureLineOfAnEmptyPathEndsWithTwoQuotes)
{
    Lignes lignes;
    EnregistreDocumentSous(Liste("A |"), TDocument::ScriptPHP, "", "",
                           [&](const std::string &l) { lignes.push_back(l); });
    ASSERT_TRUE(Disent(lignes, {Echec({}), Raison("nom de fichier vide")}));
    EXPECT_TRUE(lignes[0].ends_with(": \"\""));
}

// A name of 251 bytes leaves no room for the suffixes under the limit of 255: the first save writes
// the file and says that its ".copy" could not be made; the next one cannot keep the former content in
// ".previous", so it writes nothing.
TEST(EnregistreDocumentSous, NameTooLongForTheSuffixesKeepsTheFormerContent)
{
    DossierTemporaire dossier;
    const std::string nom = std::string(246, 'q') + ".html";
    const std::string P = dossier / nom;
    Lignes lignes;
    const Journal msg = [&](const std::string &l) { lignes.push_back(l); };

    EXPECT_TRUE(EnregistreDocumentSous(Liste("un |"), TDocument::PageHTML, dossier.Chemin(), nom, msg));
    EXPECT_TRUE(Disent(
        lignes, {Reussite({Cite(P)}), Echec({".copy", Cite(P + ".copy"), "nom de fichier trop long"})}));
    lignes.clear();
    EXPECT_FALSE(EnregistreDocumentSous(Liste("deux |"), TDocument::PageHTML, dossier.Chemin(), nom, msg));
    EXPECT_TRUE(Disent(
        lignes, {Echec({Cite(P)}), Raison("copie \".previous\" impossible (nom de fichier trop long)")}));
    EXPECT_EQ(LitFichier(P), "un");
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{nom});
}

// "Enregistrer sous" onto a FIFO used to hang the window at the ".previous" copy.
TEST(EnregistreDocumentSous, FifoIsRefusedWithoutWaiting)
{
    DossierTemporaire dossier;
    ASSERT_EQ(::mkfifo((dossier / "q.html").c_str(), 0644), 0);
    Lignes lignes;
    ::alarm(20);  // a save that blocks ends the test program
    EXPECT_FALSE(EnregistreDocumentSous(Liste("A |"), TDocument::PageHTML, dossier.Chemin(), "q.html",
                                        [&](const std::string &l) { lignes.push_back(l); }));
    ::alarm(0);
    EXPECT_TRUE(Disent(lignes, {Echec({}), Raison("ce n'est pas un fichier ordinaire")}));
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{"q.html"});
}

TEST(ContenuDocument, ItemsJoinedByOneCarriageReturnAsASaveWritesThem)
{
    EXPECT_EQ(ContenuDocument(Liste("<?php\n$a=1; _ | ?>")), "<?php\n$a=1;\r\r?>");
    EXPECT_EQ(ContenuDocument(Liste("|")), "");
    EXPECT_EQ(ContenuDocument(Liste("_ |")), "");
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
        EXPECT_EQ(OuvreDocument(D, dossier / "doc").Etat, TOuverture::Complete);
        EXPECT_EQ(Notation(D), c.liste) << c.octets;
    }
}

TEST_F(Ouvertures, MissingFileLeavesTheDocumentAsItWas)
{
    TItemList D = Liste("X | Y");
    const TOuverture absent = OuvreDocument(D, dossier / "absent");
    EXPECT_EQ(absent.Etat, TOuverture::NonOuvert);
    EXPECT_TRUE(Dit(LigneOuverture(absent, TDocument::PageHTML, D, dossier / "absent"),
                    Echec({"Ouvert > Formulaire HTML", "fichier illisible", Cite(dossier / "absent"),
                           "fichier inexistant"})));
    EXPECT_EQ(OuvreDocument(D, "").Etat, TOuverture::NonOuvert);
    EXPECT_EQ(Notation(D), "X | Y");
}

// The opening says that the document is cut, and how many items the file holds.
TEST_F(Ouvertures, ItemsBeyondTheCapacityAreDroppedAndCounted)
{
    std::string octets = "0";
    for (int i = 1; i < TailleMax + 500; ++i)
        octets += "\r" + std::to_string(i);
    EcritFichier(dossier / "doc", octets);
    TItemList D;
    const TOuverture o = OuvreDocument(D, dossier / "doc");
    EXPECT_EQ(o.Etat, TOuverture::Coupee);
    EXPECT_EQ(o.ItemsFichier, TailleMax + 500);
    EXPECT_EQ(D.Taille(), TailleMax);
    EXPECT_EQ(D.Pt(), TailleMax);
    EXPECT_EQ(D.Ln(1), "0");
    EXPECT_EQ(D.Ln(TailleMax), std::to_string(TailleMax - 1));
    EXPECT_TRUE(Dit(LigneOuverture(o, TDocument::PageHTML, D, "/d/doc"),
                    Echec({"fichier coupé", "2548 items", "2048", Cite("/d/doc")})));

    // Exactly full is whole.
    octets.resize(octets.find("\r2048"));
    EcritFichier(dossier / "doc", octets);
    EXPECT_EQ(OuvreDocument(D, dossier / "doc").Etat, TOuverture::Complete);
    EXPECT_EQ(D.Taille(), TailleMax);
}

// A FIFO would hold the window until a writer comes, a device such as /dev/zero never ends: only a
// plain file is opened, and nothing waits.
TEST_F(Ouvertures, OnlyAPlainFileIsOpenedAndNothingWaits)
{
    ASSERT_EQ(::mkfifo((dossier / "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(dossier / "sous");
    ::alarm(20);  // an opening that blocks ends the test program
    for (const std::string &P : {dossier / "fifo", std::string("/dev/zero"), dossier / "sous"}) {
        TItemList D = Liste("X | Y");
        const TOuverture o = OuvreDocument(D, P);
        EXPECT_EQ(o.Etat, TOuverture::NonOuvert) << P;
        EXPECT_TRUE(Dit(LigneOuverture(o, TDocument::PageHTML, D, "/d/x"),
                        Echec({"fichier illisible", Cite("/d/x"), "ce n'est pas un fichier ordinaire"})));
        EXPECT_EQ(Notation(D), "X | Y");
    }
    ::alarm(0);
}

// A reading that runs out of memory keeps the items before, as after a read error, and says why.
TEST_F(Ouvertures, ReadingThatRunsOutOfMemoryEndsWithAReason)
{
    EcritFichier(dossier / "doc", "A\rB\r" + Repete('c', esd::TailleBloc) + "\rD");
    esd::UtiliseLectureBloc([appel = 0](int fd, char *tampon, long n) mutable {
        if (++appel == 2)
            throw std::bad_alloc();
        return esd::LitBloc(fd, tampon, n);
    });
    TItemList D = Liste("X |");
    const TOuverture o = OuvreDocument(D, dossier / "doc");
    EXPECT_EQ(o.Etat, TOuverture::ErreurLecture);
    EXPECT_EQ(Notation(D), "A | B");
    EXPECT_TRUE(Dit(LigneOuverture(o, TDocument::ScriptPHP, D, "/d/doc"),
                    Echec({"Script PHP", "après 2 items", Cite("/d/doc"), "mémoire insuffisante"})));
    // The reader is free for the next opening.
    esd::UtiliseLectureBloc(esd::LitBloc);
    EXPECT_EQ(OuvreDocument(D, dossier / "doc").Etat, TOuverture::Complete);
}

#if defined(__SANITIZE_ADDRESS__)
#define SANS_SANITISEUR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANS_SANITISEUR 0
#endif
#endif
#ifndef SANS_SANITISEUR
#define SANS_SANITISEUR 1
#endif

// Reads P, whose blocks never end and hold no byte 13, under a limit of the address space; ends the
// process with 0 when the reading stopped on the memory with the items before it.
[[noreturn]] void LitSansFin(const std::string &P)
{
    esd::UtiliseLectureBloc([](int, char *tampon, long n) {
        std::memset(tampon, 'x', static_cast<size_t>(n));
        return n;
    });
    const struct rlimit limite = {rlim_t{1} << 28, rlim_t{1} << 28};
    ::setrlimit(RLIMIT_AS, &limite);
    TItemList D;
    const TOuverture o = OuvreDocument(D, P);
    const bool arret = o.Etat == TOuverture::ErreurLecture && o.Raison.Cause == TCause::MemoireInsuffisante;
    std::_Exit(arret && D.Taille() == 0 ? 0 : 1);
}

// The same with real memory, in a child process. (AddressSanitizer ends a program whose allocation
// fails instead of throwing.)
TEST_F(Ouvertures, EndlessItemUnderAMemoryLimitDoesNotAbort)
{
    if (!SANS_SANITISEUR)
        GTEST_SKIP() << "the sanitizer ends the program when memory runs out";
    EcritFichier(dossier / "doc", "A\rB");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LitSansFin(dossier / "doc"), testing::ExitedWithCode(0), "");
}

TEST_F(Ouvertures, ReadErrorKeepsTheItemsReadBeforeIt)
{
    EcritFichier(dossier / "doc", "A\rB\r" + Repete('c', esd::TailleBloc) + "\rD");
    esd::UtiliseLectureBloc([appel = 0](int fd, char *tampon, long n) mutable {
        if (++appel != 2)
            return esd::LitBloc(fd, tampon, n);
        errno = EIO;
        return -1L;
    });
    TItemList D = Liste("X |");
    const TOuverture o = OuvreDocument(D, dossier / "doc");
    EXPECT_EQ(o.Etat, TOuverture::ErreurLecture);
    EXPECT_EQ(Notation(D), "A | B");
    EXPECT_TRUE(
        Dit(LigneOuverture(o, TDocument::ScriptPHP, D, "/d/doc"),
            Echec({"Script PHP", "après 2 items", Cite("/d/doc"), "erreur d'entrée-sortie du disque"})));
}

TEST_F(Ouvertures, SavedDocumentOpensAsItWasBuilt)
{
    TItemList avant = Liste("<html> <body> | </body> </html>");
    ASSERT_FALSE(EcritDocument(avant, dossier / "page.html").Echec());
    TItemList apres;
    ASSERT_EQ(OuvreDocument(apres, dossier / "page.html").Etat, TOuverture::Complete);
    EXPECT_EQ(Notation(apres), "<html> <body> </body> | </html>");
}

}  // namespace
