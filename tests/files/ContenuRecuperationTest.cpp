// The recovery file: both documents and the window's texts come back exactly from its bytes, and any
// bytes that are not a whole file of its format are refused.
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

const TTextesRecuperation Textes = {{"fichierHTML", "/tmp/x y.html"}, {"vide", ""}, {"multi", "a\nb\n"}};

}  // namespace

TEST(ContenuRecuperation, BringsBackBothDocumentsTheirBarsAndTheTexts)
{
    const auto html = Difficile();
    const TItemList php = Liste("| a b");
    const std::string octets = ContenuRecuperation(*html, php, Textes);

    auto html2 = std::make_unique<TItemList>(), php2 = std::make_unique<TItemList>();
    TTextesRecuperation textes;
    ASSERT_TRUE(LisRecuperation(octets, *html2, *php2, textes));
    EXPECT_EQ(Notation(*html2), Notation(*html));
    EXPECT_EQ(html2->Ln(3), html->Ln(3));
    EXPECT_EQ(Notation(*php2), "| a b");
    EXPECT_EQ(textes, Textes);
}

TEST(ContenuRecuperation, FullAndEmptyDocuments)
{
    auto plein = std::make_unique<TItemList>();
    for (int i = 0; i < TailleMax; ++i)
        plein->Insere(std::to_string(i));
    const TItemList vide;
    auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
    TTextesRecuperation textes;
    ASSERT_TRUE(LisRecuperation(ContenuRecuperation(*plein, vide, {}), *html, *php, textes));
    EXPECT_EQ(html->Taille(), TailleMax);
    EXPECT_EQ(html->Pt(), TailleMax + 1);
    EXPECT_EQ(html->Ln(TailleMax), std::to_string(TailleMax - 1));
    EXPECT_EQ(Notation(*php), "|");
    EXPECT_TRUE(textes.empty());
}

TEST(ContenuRecuperation, RefusesAnythingButAWholeFile)
{
    const auto html = Difficile();
    const std::string octets = ContenuRecuperation(*html, Liste("a |"), Textes);
    auto a = std::make_unique<TItemList>(), b = std::make_unique<TItemList>();
    TTextesRecuperation textes;
    // Every cut of the file, and the file with more after it.
    for (size_t n = 0; n < octets.size(); ++n)
        EXPECT_FALSE(LisRecuperation(octets.substr(0, n), *a, *b, textes)) << n;
    EXPECT_FALSE(LisRecuperation(octets + "x", *a, *b, textes));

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
        EXPECT_FALSE(LisRecuperation(f, *a, *b, textes)) << f;
    EXPECT_TRUE(
        LisRecuperation("Brovanel recuperation 1\ndocument 1 1\n1\na\ndocument 0 1\nfin\n", *a, *b, textes));
}
