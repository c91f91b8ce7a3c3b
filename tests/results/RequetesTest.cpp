// The SELECTs of the tab "Résultats" in the words of each database, and the order they give when a real
// SQLite runs them: numbers sorted as numbers, rows of equal values in the order they came; the two
// halves of a large table.
#include "results/Requetes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

namespace {

const TDialecte &sqlite = DialecteDe(TBaseReponses::SQLite);
const TDialecte &mariadb = DialecteDe(TBaseReponses::MariaDB);
const TDialecte &postgresql = DialecteDe(TBaseReponses::PostgreSQL);

// The columns of a table of answers as the table shows them: the key, a text, a number, a choice.
const std::vector<TColonneExport> Colonnes{
    {0, "id", "N°", TFormeCellule::Nombre, -1, {}},
    {1, "nom", "Nom", TFormeCellule::Texte, 0, {}},
    {2, "age", "Âge", TFormeCellule::Nombre, 1, {}},
    {3, "a\"b`c", "Hostile", TFormeCellule::Choix, 2, {}},
};

TEST(OrdreDesReponses, ByTheChosenColumnThenById)
{
    struct Cas {
        const TDialecte &d;
        TTriReponses tri;
        std::string attendu;
    };
    const std::string pg = R"(CASE WHEN "age" ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$' )"
                           R"(THEN CAST("age" AS DOUBLE PRECISION) END)";
    const Cas cas[] = {
        {sqlite, {-1, true}, R"("id" ASC)"},
        {sqlite, {-1, false}, R"("id" DESC)"},
        {mariadb, {-1, false}, "`id` DESC"},
        {sqlite, {9, true}, R"("id" ASC)"},          // a column that is no longer there
        {sqlite, {0, false}, R"("id" DESC, "id")"},  // the key is a number already
        {sqlite, {1, true}, R"("nom" ASC, "id")"},
        {sqlite, {2, true}, R"(CAST("age" AS REAL) ASC, "id")"},
        {mariadb, {2, false}, "(`age` + 0) DESC, `id`"},
        {postgresql, {2, true}, pg + R"( ASC, "id")"},
        {sqlite, {3, true}, R"("a""b`c" ASC, "id")"},
        {mariadb, {3, true}, "`a\"b``c` ASC, `id`"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(OrdreDesReponses(c.d, Colonnes, c.tri), c.attendu);
    }
}

TEST(RequeteReponses, TheShownColumnsInTheirOrderAndTheRowsThatCameSince)
{
    EXPECT_EQ(
        RequeteReponses(sqlite, "reponses", Colonnes, {2, false}, false),
        R"(SELECT "id", "nom", "age", "a""b`c" FROM "reponses" ORDER BY CAST("age" AS REAL) DESC, "id")");
    EXPECT_EQ(RequeteReponses(mariadb, "ma table", {Colonnes[0], Colonnes[1]}, {}, true),
              "SELECT `id`, `nom` FROM `ma table` WHERE `id` > ? ORDER BY `id` ASC");
}

TEST(RequeteLignes, EveryRowOrAPartByIncreasingId)
{
    EXPECT_EQ(RequeteLignes(sqlite, "reponses", {"id", "recu"}),
              R"(SELECT "id", "recu" FROM "reponses" ORDER BY "id")");
    EXPECT_EQ(RequeteLignes(postgresql, "t\"", {"x"}, TTranche{-5, 5000}),
              R"(SELECT "x" FROM "t""" WHERE "id" BETWEEN -5 AND 5000 ORDER BY "id")");
    EXPECT_EQ(RequeteEtendueIds(mariadb, "reponses"), "SELECT MIN(`id`), MAX(`id`) FROM `reponses`");
    EXPECT_EQ(RequeteNombreDeLignes(sqlite, "reponses"), R"(SELECT COUNT(*) FROM "reponses")");
}

// The ids of the rows that SQLite gives for `sql`.
std::vector<int> ids(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::vector<int> v;
    while (sqlite3_step(s) == SQLITE_ROW)
        v.push_back(sqlite3_column_int(s, 0));
    sqlite3_finalize(s);
    return v;
}

TEST(RequeteReponses, SQLiteSortsTheNumbersAsNumbersAndEqualValuesById)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // As the script stores them: every answer a text. As texts, "10" < "100" < "9".
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE reponses (id INTEGER PRIMARY KEY, nom TEXT, age TEXT, \"a\"\"b`c\" TEXT);"
                     "INSERT INTO reponses VALUES (1, 'b', '9', 'x'), (2, 'a', '100', 'x'), "
                     "(3, 'c', '10', 'x'), (4, 'd', NULL, 'x'), (5, 'e', '9', 'x'), (6, 'f', '2.5', 'x');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(ids(db, RequeteReponses(sqlite, "reponses", Colonnes, {2, true}, false)),
              (std::vector<int>{4, 6, 1, 5, 3, 2}));
    EXPECT_EQ(ids(db, RequeteReponses(sqlite, "reponses", Colonnes, {2, false}, false)),
              (std::vector<int>{2, 3, 1, 5, 6, 4}));
    EXPECT_EQ(ids(db, RequeteReponses(sqlite, "reponses", Colonnes, {1, true}, false)),
              (std::vector<int>{2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(ids(db, RequeteReponses(sqlite, "reponses", Colonnes, {3, false}, false)),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ids(db, RequeteLignes(sqlite, "reponses", {"id"}, TTranche{2, 4})),
              (std::vector<int>{2, 3, 4}));
    sqlite3_close(db);
}

TEST(DeuxMoities, TwoHalvesThatMeetWithoutAGapOrARowTwice)
{
    using Moities = std::optional<std::pair<TTranche, TTranche>>;
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::pair<TTranche, Moities> cas[] = {
        {{1, 9999}, std::nullopt},  // too few for a second connection
        {{1, 10001}, std::pair{TTranche{1, 5001}, TTranche{5002, 10001}}},
        {{1, 20000}, std::pair{TTranche{1, 10000}, TTranche{10001, 20000}}},
        {{-20000, -1}, std::pair{TTranche{-20000, -10001}, TTranche{-10000, -1}}},
        {{min, max}, std::pair{TTranche{min, -1}, TTranche{0, max}}},
        {{5, 3}, std::nullopt},
    };
    for (const auto &[ids, attendu] : cas) {
        SCOPED_TRACE(std::to_string(ids.De) + ".." + std::to_string(ids.A));
        const Moities m = DeuxMoities(ids);
        ASSERT_EQ(m.has_value(), attendu.has_value());
        if (!m)
            continue;
        EXPECT_EQ(m->first.De, attendu->first.De);
        EXPECT_EQ(m->first.A, attendu->first.A);
        EXPECT_EQ(m->second.De, attendu->second.De);
        EXPECT_EQ(m->second.A, attendu->second.A);
    }
}

}  // namespace
