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

// What the servers say when they refuse a connection: MariaDB's codes, PostgreSQL's words in any case.
TEST(ClasseRefus, EachRefusalOfEitherServerInItsClass)
{
    const std::tuple<std::string_view, std::string_view, TRefusServeur> cas[] = {
        {"1049", "Unknown database 'enquete'", TRefusServeur::BaseInconnue},
        {"1044", "Access denied for user 'x'@'%' to database 'enquete'", TRefusServeur::BaseInconnue},
        {"", "FATAL:  database \"enquete\" does not exist", TRefusServeur::BaseInconnue},
        {"1045", "Access denied for user 'x'@'localhost' (using password: YES)",
         TRefusServeur::MotDePasseRefuse},
        {"", "FATAL:  password authentication failed for user \"x\"", TRefusServeur::MotDePasseRefuse},
        {"", "fe_sendauth: no password supplied", TRefusServeur::MotDePasseRefuse},
        {"", "ACCESS DENIED", TRefusServeur::MotDePasseRefuse},
        {"2002", "Can't connect to local server through socket", TRefusServeur::Injoignable},
        {"2003", "", TRefusServeur::Injoignable},
        {"2005", "Unknown server host 'h'", TRefusServeur::Injoignable},
        {"2013", "Lost connection to server at 'handshake'", TRefusServeur::Injoignable},
        {"", "could not connect to server: Connection refused", TRefusServeur::Injoignable},
        {"", "timeout expired", TRefusServeur::Injoignable},
        {"", "could not translate host name \"h\" to address", TRefusServeur::Injoignable},
        {"1040", "Too many connections", TRefusServeur::Autre},
        {"", "", TRefusServeur::Autre},
    };
    for (const auto &[code, texte, classe] : cas)
        EXPECT_EQ(ClasseRefus(code, texte), classe) << code << " " << texte;
}
