// The recovery file: both documents and the window's state come back exactly from its bytes, a file left
// by an earlier run reads as it was written, and any bytes that are not a whole file of its format are
// refused.
#include "NotationListe.h"
#include "files/ContenuRecuperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Items that the format must carry as they are: line feeds, an empty item, bytes 0 and 26, UTF-8, and
// digits and words that look like the format's own.
std::unique_ptr<TItemList> Difficile()
{
    auto L = std::make_unique<TItemList>();
    for (std::string item :
         {std::string("<p>\nligne 2\n"), std::string(), std::string("a\0b\x1a", 4), std::string("été « ok »"),
          std::string("12\nfin\n"), std::string("document 1 1")})
        L->Insere(item);
    L->PlaceBarre(3);
    return L;
}

// Texts with blanks, line feeds and nothing at all, and every flag set on one side only.
TEtatRecuperation Etat()
{
    TEtatRecuperation e;
    e.Document(TDocument::PageHTML) = {"/d/x y.html", "/d/x y.html", true, false};
    e.Document(TDocument::ScriptPHP) = {"", "/d/s.php\n2", false, true};
    e.Enregistrer = true;
    e.Dossier = "a\nb\n";
    e.NomHTML = "q.html";
    return e;
}

}  // namespace

TEST(ContenuRecuperation, BringsBackBothDocumentsTheirBarsAndTheState)
{
    const auto html = Difficile();
    const TItemList php = Liste("| a b");
    const std::string octets = ContenuRecuperation(*html, php, Etat());

    auto html2 = std::make_unique<TItemList>(), php2 = std::make_unique<TItemList>();
    TEtatRecuperation etat;
    ASSERT_TRUE(LisRecuperation(octets, *html2, *php2, etat));
    EXPECT_EQ(Notation(*html2), Notation(*html));
    EXPECT_EQ(html2->Ln(3), html->Ln(3));
    EXPECT_EQ(Notation(*php2), "| a b");
    EXPECT_EQ(etat, Etat());
}

// The file of a program that crashed before an update is offered by the next one: the names of its
// texts stay those the files have always had. A text of no known name is passed over, and one that is
// missing keeps its default.
TEST(ContenuRecuperation, ReadsTheTextsUnderTheirNamesAndPassesOverOthers)
{
    const std::string texte = "Brovanel recuperation 1\n"
                              "texte fichierHTML 6\n/a.htm\n"
                              "texte plusTard 3\nxyz\n"
                              "texte enregistrer 1\n1\n"
                              "texte ouvertPHP 6\n/b.php\n"
                              "texte modifieHTML 1\n1\n"
                              "texte modifiePHP 0\n\n"
                              "texte enPartiePHP 1\n1\n"
                              "texte dossier 2\n/d\n"
                              "texte nomPHP 5\nq.php\n"
                              "document 0 1\ndocument 0 1\nfin\n";
    TEtatRecuperation attendu;
    attendu.Document(TDocument::PageHTML) = {"/a.htm", "", true, false};
    attendu.Document(TDocument::ScriptPHP) = {"", "/b.php", false, true};
    attendu.Enregistrer = true;
    attendu.Dossier = "/d";
    attendu.NomPHP = "q.php";
    TItemList html, php;
    TEtatRecuperation etat = Etat();  // what a reading leaves of it: nothing
    ASSERT_TRUE(LisRecuperation(texte, html, php, etat));
    EXPECT_EQ(etat, attendu);

    // Written back, in the same words.
    const std::string ecrit = ContenuRecuperation(html, php, attendu);
    EXPECT_NE(ecrit.find("texte fichierHTML 6\n/a.htm\ntexte fichierPHP 0\n\ntexte enregistrer 1\n1\n"),
              std::string::npos);
    EXPECT_NE(ecrit.find("texte enPartiePHP 1\n1\ntexte dossier 2\n/d\ntexte nomHTML 0\n\ntexte nomPHP 5\n"),
              std::string::npos);
}

TEST(ContenuRecuperation, FullAndEmptyDocuments)
{
    auto plein = std::make_unique<TItemList>();
    for (int i = 0; i < TailleMax; ++i)
        plein->Insere(std::to_string(i));
    const TItemList vide;
    auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
    TEtatRecuperation etat;
    ASSERT_TRUE(LisRecuperation(ContenuRecuperation(*plein, vide, {}), *html, *php, etat));
    EXPECT_EQ(html->Taille(), TailleMax);
    EXPECT_EQ(html->Pt(), TailleMax + 1);
    EXPECT_EQ(html->Ln(TailleMax), std::to_string(TailleMax - 1));
    EXPECT_EQ(Notation(*php), "|");
    EXPECT_EQ(etat, TEtatRecuperation{});
}

TEST(ContenuRecuperation, RefusesAnythingButAWholeFile)
{
    const auto html = Difficile();
    const std::string octets = ContenuRecuperation(*html, Liste("a |"), Etat());
    auto a = std::make_unique<TItemList>(), b = std::make_unique<TItemList>();
    TEtatRecuperation etat;
    // Every cut of the file, and the file with more after it.
    for (size_t n = 0; n < octets.size(); ++n)
        EXPECT_FALSE(LisRecuperation(octets.substr(0, n), *a, *b, etat)) << n;
    EXPECT_FALSE(LisRecuperation(octets + "x", *a, *b, etat));

    const std::string fautes[] = {
        "Brovanel recuperation 2\ndocument 0 1\ndocument 0 1\nfin\n",           // another format
        "Brovanel recuperation 1\ndocument 1 3\n1\na\ndocument 0 1\nfin\n",     // a bar beyond the list
        "Brovanel recuperation 1\ndocument 1 0\n1\na\ndocument 0 1\nfin\n",     // a bar before the first item
        "Brovanel recuperation 1\ndocument 1 1\n3\na\rb\ndocument 0 1\nfin\n",  // a carriage return in an
                                                                                // item
        "Brovanel recuperation 1\ndocument 1 1\n2\na\ndocument 0 1\nfin\n",     // a length beyond its item
        "Brovanel recuperation 1\ndocument 1 1\n-1\na\ndocument 0 1\nfin\n",    // a length that is no number
        "Brovanel recuperation 1\ndocument 2049 1\ndocument 0 1\nfin\n",  // more items than a list holds
        "Brovanel recuperation 1\ndocument 0 1\nfin\n",                   // one document only
    };
    for (const std::string &f : fautes)
        EXPECT_FALSE(LisRecuperation(f, *a, *b, etat)) << f;
    EXPECT_TRUE(
        LisRecuperation("Brovanel recuperation 1\ndocument 1 1\n1\na\ndocument 0 1\nfin\n", *a, *b, etat));
}
