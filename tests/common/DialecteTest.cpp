// The dialects of the three databases: every identifier quoted whatever it holds, and the names of
// each driver found back from either side.
#include "common/Dialecte.h"

#include <gtest/gtest.h>

TEST(TDialecte, IdentifiersAreQuotedWithTheirQuoteDoubled)
{
    struct Cas {
        TBaseReponses base;
        std::string_view nom;
        std::string_view attendu;
    };
    for (const Cas &c : {
             Cas{TBaseReponses::SQLite, "age", R"("age")"},
             Cas{TBaseReponses::SQLite, "", R"("")"},
             Cas{TBaseReponses::SQLite, R"(a"b)", R"("a""b")"},
             Cas{TBaseReponses::PostgreSQL, R"(")", R"("""")"},
             Cas{TBaseReponses::MariaDB, "a`b", "`a``b`"},
             Cas{TBaseReponses::MariaDB, R"(a"b)", R"(`a"b`)"},
             Cas{TBaseReponses::MariaDB, "", "``"},
         }) {
        SCOPED_TRACE(std::string(c.nom));
        EXPECT_EQ(Identifiant(DialecteDe(c.base), c.nom), c.attendu);
    }
}

TEST(TDialecte, EachBaseIsFoundBackFromItsDriverNames)
{
    for (TBaseReponses b : {TBaseReponses::SQLite, TBaseReponses::MariaDB, TBaseReponses::PostgreSQL}) {
        const TDialecte &d = DialecteDe(b);
        EXPECT_EQ(d.Base, b);
        EXPECT_EQ(BaseDuMotPdo(d.MotPdo), b);
        EXPECT_EQ(BaseDuPiloteQt(d.PiloteQt), b);
    }
    EXPECT_EQ(BaseDuMotPdo("QSQLITE"), std::nullopt);
    EXPECT_EQ(BaseDuPiloteQt("sqlite"), std::nullopt);
    EXPECT_EQ(BaseDuMotPdo(""), std::nullopt);
}
