#include "generators/ChampNumerique.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

struct Lecture {
    std::string texte;
    std::optional<std::int32_t> nombre;  // nothing: invalid
};

void PrintTo(const Lecture &l, std::ostream *os)
{
    *os << '"' << l.texte << '"';
}

class EntierSigne32Test : public testing::TestWithParam<Lecture> {};

TEST_P(EntierSigne32Test, ReadsTheWholeTextOrNothing)
{
    EXPECT_EQ(EntierSigne32(GetParam().texte), GetParam().nombre);
}

const std::optional<std::int32_t> invalide;

INSTANTIATE_TEST_SUITE_P(Decimal, EntierSigne32Test,
                         testing::Values(Lecture{"800", 800}, Lecture{"0800", 800}, Lecture{"-800", -800},
                                         Lecture{"+800", 800}, Lecture{"0", 0}, Lecture{"-0", 0},
                                         Lecture{"  \t 42", 42}, Lecture{"\t-7", -7},
                                         Lecture{"2147483647", INT_MAX}, Lecture{"+2147483647", INT_MAX},
                                         Lecture{"-2147483648", INT_MIN},
                                         Lecture{"00000000002147483647", INT_MAX},
                                         Lecture{"2147483648", invalide}, Lecture{"-2147483649", invalide},
                                         Lecture{"99999999999999999999999", invalide}));

INSTANTIATE_TEST_SUITE_P(
    OtherBases, EntierSigne32Test,
    testing::Values(Lecture{"$10", 16}, Lecture{"x10", 16}, Lecture{"X10", 16}, Lecture{"0x10", 16},
                    Lecture{"0X1f", 31}, Lecture{"$aBcD", 0xABCD}, Lecture{"  +%101", 5}, Lecture{"&17", 15},
                    Lecture{"\t$7FFFFFFF", INT_MAX},
                    // All 32 bits may be used; the bits make the signed number.
                    Lecture{"$FFFFFFFF", -1}, Lecture{"$80000000", INT_MIN},
                    Lecture{"$0000000000ffffffff", -1}, Lecture{"%11111111111111111111111111111111", -1},
                    Lecture{"&37777777777", -1}, Lecture{"$100000000", invalide},
                    Lecture{"%111111111111111111111111111111111", invalide},
                    Lecture{"&40000000000", invalide},
                    // A minus sign negates the 32-bit number in two's complement.
                    Lecture{"-0x10", -16}, Lecture{"-x10", -16}, Lecture{"-$FFFFFFFF", 1},
                    Lecture{"-$80000000", INT_MIN}, Lecture{"-%101", -5}, Lecture{"-&10", -8}));

INSTANTIATE_TEST_SUITE_P(
    Invalid, EntierSigne32Test,
    testing::Values(
        Lecture{"", invalide}, Lecture{" ", invalide}, Lecture{"\t", invalide}, Lecture{"-", invalide},
        Lecture{"+", invalide}, Lecture{"$", invalide}, Lecture{"x", invalide}, Lecture{"0x", invalide},
        Lecture{"-0x", invalide}, Lecture{"%", invalide}, Lecture{"&", invalide}, Lecture{"a", invalide},
        Lecture{"- 5", invalide}, Lecture{"+-5", invalide}, Lecture{"--5", invalide}, Lecture{"5 ", invalide},
        Lecture{"5\t", invalide}, Lecture{"5x", invalide}, Lecture{"12a", invalide},
        Lecture{"x 10", invalide}, Lecture{"0x-5", invalide}, Lecture{"$-5", invalide},
        Lecture{"00x10", invalide}, Lecture{"0b101", invalide}, Lecture{"%2", invalide},
        Lecture{"&8", invalide}, Lecture{"$g", invalide}, Lecture{"1.5", invalide}, Lecture{"1e3", invalide},
        Lecture{"1,000", invalide},
        // Blanks and tabs only lead: no other white space, no non-breaking blank, no other digits.
        Lecture{"\n5", invalide}, Lecture{"\r5", invalide}, Lecture{"\v5", invalide},
        Lecture{"\xC2\xA0"
                "5",
                invalide},
        Lecture{"\xD9\xA3", invalide}));

INSTANTIATE_TEST_SUITE_P(Length, EntierSigne32Test,
                         testing::Values(Lecture{std::string(254, ' ') + "1", 1},
                                         Lecture{std::string(255, ' ') + "1", invalide},
                                         Lecture{std::string(254, '0') + "7", 7},
                                         Lecture{std::string(255, '0') + "7", invalide},
                                         Lecture{"-" + std::string(253, '0') + "7", -7}));

struct Regle {
    std::string texte;
    int repli;
    std::string texteApres;
    int tag;
};

void PrintTo(const Regle &r, std::ostream *os)
{
    *os << '"' << r.texte << "\" fallback " << r.repli;
}

class RegleNumeriqueTest : public testing::TestWithParam<Regle> {};

TEST_P(RegleNumeriqueTest, KeepsAValidTextElseWritesTheFallback)
{
    const Regle &r = GetParam();
    const TChampNumerique c = RegleNumerique(r.texte, r.repli);
    EXPECT_EQ(c.Texte, r.texteApres);
    EXPECT_EQ(c.Tag, r.tag);
}

INSTANTIATE_TEST_SUITE_P(
    Champs, RegleNumeriqueTest,
    testing::Values(Regle{"800", RepliEdForm2, "800", 800}, Regle{"0800", RepliEdForm2, "0800", 800},
                    Regle{"-800", RepliEdForm2, "-800", -800}, Regle{" 060", RepliEdForm3, " 060", 60},
                    Regle{"$10", RepliEdTextarea2, "$10", 16}, Regle{"", RepliEdForm2, "900", 900},
                    Regle{"", RepliEdForm3, "35", 35}, Regle{"", RepliEdTextarea2, "10", 10},
                    Regle{"-", RepliEdForm2, "900", 900}, Regle{"a", RepliEdForm3, "35", 35},
                    Regle{"2147483648", RepliEdForm2, "900", 900},
                    Regle{"-2147483648", RepliEdForm2, "-2147483648", INT_MIN}));

TEST(RegleNumerique, FallbackTextIsItselfValid)
{
    // Writing the fallback raises the change event again; that second run must change nothing.
    for (int repli : {RepliEdForm2, RepliEdForm3, RepliEdTextarea2}) {
        const TChampNumerique premier = RegleNumerique("?", repli);
        const TChampNumerique second = RegleNumerique(premier.Texte, repli);
        EXPECT_EQ(second.Texte, premier.Texte);
        EXPECT_EQ(second.Tag, premier.Tag);
    }
}

}  // namespace
