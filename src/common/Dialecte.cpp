#include "common/Dialecte.h"

#include "common/Minuscules.h"

#include <array>
#include <initializer_list>

namespace {

constexpr std::array<TDialecte, 3> Dialectes{{
    {TBaseReponses::SQLite, "SQLite", "sqlite", "QSQLITE", "libqt6sql6-sqlite", "\"",
     "SELECT name FROM pragma_table_info(?)", "INTEGER PRIMARY KEY AUTOINCREMENT", "", true, "", "", "", "",
     ""},
    {TBaseReponses::MariaDB, "MariaDB", "mysql", "QMYSQL", "libqt6sql6-mysql", "`",
     "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
     "BIGINT AUTO_INCREMENT PRIMARY KEY", " DEFAULT CHARSET=utf8mb4", true,
     "SET SESSION TRANSACTION READ ONLY", ";charset=utf8mb4",
     "SET NAMES utf8mb4, SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'",
     "START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY",
     "SELECT COALESCE(SUM(DATA_LENGTH + INDEX_LENGTH), 0) FROM information_schema.TABLES WHERE TABLE_SCHEMA "
     "= DATABASE() AND TABLE_NAME = ?"},
    {TBaseReponses::PostgreSQL, "PostgreSQL", "pgsql", "QPSQL", "libqt6sql6-psql", "\"",
     "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() AND "
     "table_name = ?",
     "BIGSERIAL PRIMARY KEY", "", false, "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY", "",
     "SET client_encoding TO 'UTF8'", "START TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY",
     "SELECT COALESCE(pg_total_relation_size(to_regclass(quote_ident(?))), 0)"},
}};

}  // namespace

const TDialecte &DialecteDe(TBaseReponses b)
{
    for (const TDialecte &d : Dialectes)
        if (d.Base == b)
            return d;
    return Dialectes[0];
}

std::optional<TBaseReponses> BaseDuMotPdo(std::string_view mot)
{
    for (const TDialecte &d : Dialectes)
        if (d.MotPdo == mot)
            return d.Base;
    return std::nullopt;
}

std::optional<TBaseReponses> BaseDuPiloteQt(std::string_view pilote)
{
    for (const TDialecte &d : Dialectes)
        if (d.PiloteQt == pilote)
            return d.Base;
    return std::nullopt;
}

std::string Identifiant(const TDialecte &d, std::string_view nom)
{
    std::string s(d.Guillemet);
    for (char c : nom) {
        s += c;
        if (d.Guillemet.size() == 1 && c == d.Guillemet[0])
            s += c;
    }
    return s.append(d.Guillemet);
}

std::string DebutDeTexte(const TDialecte &d, std::string_view colonne, size_t n)
{
    const std::string c(colonne);
    const std::string nombre = std::to_string(n);
    switch (d.Base) {
    case TBaseReponses::SQLite: return "substr(" + c + ", 1, " + nombre + ")";
    case TBaseReponses::MariaDB: return "LEFT(" + c + ", " + nombre + ")";
    case TBaseReponses::PostgreSQL: break;
    }
    return "LEFT(CAST(" + c + " AS TEXT), " + nombre + ")";
}

std::string CleNumerique(const TDialecte &d, std::string_view colonne)
{
    const std::string c(colonne);
    switch (d.Base) {
    case TBaseReponses::SQLite: return "CAST(" + c + " AS REAL)";
    case TBaseReponses::MariaDB: return "(" + c + " + 0)";
    case TBaseReponses::PostgreSQL: break;
    }
    return "CASE WHEN " + c + R"( ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$' THEN CAST()"
           + c + " AS DOUBLE PRECISION) END";
}

TRefusServeur ClasseRefus(std::string_view code, std::string_view texte)
{
    const std::string t = EnMinuscules(texte);
    auto contient = [&t](std::string_view mot) { return t.find(mot) != std::string::npos; };
    auto unDe = [](std::string_view x, std::initializer_list<std::string_view> valeurs) {
        for (std::string_view v : valeurs)
            if (x == v)
                return true;
        return false;
    };
    if (unDe(code, {"1049", "1044"}) || (contient("database") && contient("does not exist")))
        return TRefusServeur::BaseInconnue;
    if (code == "1045" || contient("password authentication failed") || contient("no password supplied")
        || contient("access denied"))
        return TRefusServeur::MotDePasseRefuse;
    if (unDe(code, {"2002", "2003", "2005", "2013"}) || contient("connection refused")
        || contient("could not connect") || contient("timeout expired")
        || contient("could not translate host name") || contient("can't connect"))
        return TRefusServeur::Injoignable;
    return TRefusServeur::Autre;
}
