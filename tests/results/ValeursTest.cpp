// Reading the stored answers and writing figures the French way.
#include "results/Valeurs.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

TEST(LisNombre, WhatARangeCheckAccepts)
{
    const std::pair<const char *, double> nombres[] = {
        {"0.1", 0.1},
        {"-45.678", -45.678},
        {"98765.4321", 98765.4321},
        {"1234567890.12345", 1234567890.12345},
        {"42", 42},
        {"-2", -2},
        {"+5", 5},
        {" 7 ", 7},
        {"12.5", 12.5},
        {".5", 0.5},
        {"3.", 3},
        {"1e3", 1000},
        {"-2E-1", -0.2},
    };
    for (const auto &[texte, x] : nombres)
        EXPECT_EQ(LisNombre(texte), x) << texte;
    for (const char *texte :
         {"", " ", "12,5", "1 000", "abc", "0x10", "inf", "nan", "1e", "--1", "1.2.3", "."})
        EXPECT_FALSE(LisNombre(texte)) << texte;
}

TEST(EstNombreSimple, WhatASpreadsheetReadsAsANumberWithoutLoss)
{
    for (const char *t : {"0", "-2", "12.5", "-0.25", "100"})
        EXPECT_TRUE(EstNombreSimple(t)) << t;
    for (const char *t : {"", "-", "+5", "007", "0612345678", "1e3", "12.", ".5", "1 000", "12,5", " 1"})
        EXPECT_FALSE(EstNombreSimple(t)) << t;
}

TEST(LisTableauJson, ArraysOfStringsWithTheirEscapes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(LisTableauJson("[]"), V{});
    EXPECT_EQ(LisTableauJson(R"(["r","b"])"), (V{"r", "b"}));
    EXPECT_EQ(LisTableauJson(R"( [ "a\"b" , "c\\d\/e" ] )"), (V{"a\"b", "c\\d/e"}));
    EXPECT_EQ(LisTableauJson(R"(["\u00e9t\u00e9","😀","\ud83d\ude00"])"), (V{"été", "😀", "😀"}));
    for (const char *t :
         {"", "[", "[\"a\"", "[\"a\",]", "[1]", "{\"a\":1}", "[\"a\"] x", "[\"\\ud800\"]", "[\"\\q\"]"})
        EXPECT_FALSE(LisTableauJson(t)) << t;
}

TEST(EcritNombre, DecimalCommaAndNoTrailingZeros)
{
    EXPECT_EQ(EcritNombre(28.75), "28,75");
    EXPECT_EQ(EcritNombre(27.5), "27,5");
    EXPECT_EQ(EcritNombre(18), "18");
    EXPECT_EQ(EcritNombre(2.0 / 3), "0,67");
    EXPECT_EQ(EcritNombre(-0.0001, 4), "-0,0001");
    EXPECT_EQ(EcritPourcentage(42.857), "42,9\xc2\xa0%");
    EXPECT_EQ(EcritInstant("2026-03-01T08:00:00Z"), "2026-03-01 08:00:00");
    EXPECT_EQ(EcritInstant("hier"), "hier");
}

// Magnitudes that fixed notation would write in hundreds of digits, or as 0, are in scientific notation
// with four significant digits at most; an infinity or NaN is no number to write.
TEST(EcritNombre, LargeAndSmallMagnitudesInScientificNotation)
{
    const std::pair<double, const char *> cas[] = {
        {1e308, "1E+308"},
        {-1e308, "-1E+308"},
        {1.5e15, "1,5E+15"},
        {999999999999999.0, "999999999999999"},
        {1e-308, "1E-308"},
        {-0.001, "-1E-03"},
        {0.005, "0,01"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.23456789e20, "1,235E+20"},
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto &[x, attendu] : cas)
        EXPECT_EQ(EcritNombre(x), attendu) << x;
}

}  // namespace
