#include "generators/LignesChamp.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Largeurs {
    int tableau;
    int colonne;
    std::int64_t colonnesTextarea;  // factor 68
    std::int64_t tailleTexte;       // factor 82
};

void PrintTo(const Largeurs &l, std::ostream *os)
{
    *os << l.tableau << " px, " << l.colonne << " %";
}

class TailleChampTest : public testing::TestWithParam<Largeurs> {};

TEST_P(TailleChampTest, SizesTheSecondColumn)
{
    const Largeurs &l = GetParam();
    EXPECT_EQ(TailleChamp(l.tableau, l.colonne, FacteurTextarea), l.colonnesTextarea);
    EXPECT_EQ(TailleChamp(l.tableau, l.colonne, FacteurTexte), l.tailleTexte);
}

INSTANTIATE_TEST_SUITE_P(Exemples, TailleChampTest,
                         testing::Values(Largeurs{800, 60, 36, 44},  // initial values
                                         Largeurs{900, 35, 67, 81},  // fallback values
                                         Largeurs{800, 35, 59, 71},
                                         Largeurs{800, 110, -9,
                                                  -11},  // no bound: a column wider than the table
                                         Largeurs{800, 100, 0, 0}, Largeurs{16, 60, 0, 0},
                                         Largeurs{10, 60, 0, 0}));  // -0.28 and -0.34 give 0, not -0

// With a quarter for the second column and 585 pixels per 82 characters, halves come out exactly.
INSTANTIATE_TEST_SUITE_P(HalvesToEven, TailleChampTest,
                         testing::Values(Largeurs{601, 75, 17, 20},        // 20.5
                                         Largeurs{1771, 75, 51, 62},       // 61.5
                                         Largeurs{601, 125, -17, -20},     // -20.5
                                         Largeurs{1771, 125, -51, -62}));  // -61.5

// The numbers kept with the width fields may be any 32-bit integers: nothing overflows.
INSTANTIATE_TEST_SUITE_P(Extremes, TailleChampTest,
                         testing::Values(Largeurs{INT_MAX, INT_MIN, 5360592502110427, 6464243899603750},
                                         Largeurs{INT_MIN, 0, -249622033, -301014804},
                                         Largeurs{INT_MIN, INT_MIN, -5360592584485701, -6464243998938640}));

}  // namespace
