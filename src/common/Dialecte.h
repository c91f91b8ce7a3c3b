// The three databases that keep the answers, and what differs from one to the other, in one place for
// the storing item that the generator writes in PHP and for the tab "Résultats" that reads them back:
// the names PDO and Qt give each driver, how an identifier is quoted, how the columns of a table are
// listed, the key of "id", how a stored text sorts as a number, how a session is made read-only, and
// what a server means when it refuses a connection, and how the storing item connects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TBaseReponses { SQLite, MariaDB, PostgreSQL };  // RBSQLite, RBMariaDB, RBPostgreSQL

struct TDialecte {
    TBaseReponses Base;
    std::string_view Nom;        // as the author reads it: "SQLite", "MariaDB", "PostgreSQL"
    std::string_view MotPdo;     // PDO's driver, as the script names it: "sqlite", "mysql", "pgsql"
    std::string_view PiloteQt;   // Qt SQL's driver: "QSQLITE", "QMYSQL", "QPSQL"
    std::string_view PaquetQt;   // the Debian package of that driver
    std::string_view Guillemet;  // the quote of an identifier, doubled inside it
    // The query that lists the columns of the table named by its one parameter.
    std::string_view ListeColonnes;
    std::string_view CleId;       // the type of "id" and its key
    std::string_view ApresTable;  // what follows the columns in CREATE TABLE
    bool Casse;  // column names are compared without case (ASCII letters), as SQLite and MariaDB do
    // The statement that makes every later transaction of the session read-only; empty for SQLite,
    // whose file is opened read-only instead.
    std::string_view SessionLectureSeule;
    // What the connection file adds at the end of its DSN (MariaDB: the encoding of the connection).
    std::string_view SuiteDsn;
    // The statement that the storing item runs once connected to a server: UTF-8 both ways, and for
    // MariaDB a strict mode, which refuses a value it would otherwise cut; empty for SQLite.
    std::string_view SessionEcriture;
    // The statement that starts a transaction whose reads all see one snapshot of the database;
    // empty for SQLite, whose copy no one writes.
    std::string_view DebutInstantane;
    // The query that gives, from the server's own figures, the bytes the table named by its one
    // parameter takes (0 when there is none); empty for SQLite, whose files are measured instead.
    std::string_view TailleTable;
};

const TDialecte &DialecteDe(TBaseReponses b);

// The base of a PDO driver's name or of a Qt driver's name; nullopt for any other.
std::optional<TBaseReponses> BaseDuMotPdo(std::string_view mot);
std::optional<TBaseReponses> BaseDuPiloteQt(std::string_view pilote);

// `nom` as an identifier of SQL in this dialect: between its quotes, each quote inside doubled. The empty
// name too is quoted (a column may be named so in a hostile file).
std::string Identifiant(const TDialecte &d, std::string_view nom);

// The first `n` characters of the text of an already quoted column (of any type), as a query gives them.
std::string DebutDeTexte(const TDialecte &d, std::string_view colonne, size_t n);

// The sort key that reads the text of an already quoted column as a number; a text that is no number
// sorts as the database puts it (SQLite 0, MariaDB 0, PostgreSQL NULL).
std::string CleNumerique(const TDialecte &d, std::string_view colonne);

// Why a server refused a connection, as the author can act on it.
enum class TRefusServeur {
    BaseInconnue,      // no such database, or one the user may not open
    MotDePasseRefuse,  // the user or the password is refused
    Injoignable,       // nothing answers at that host and port, or not in time
    Autre,
};

// The class of a refusal from the server's error code (MariaDB numbers them) and its texts (PostgreSQL
// words them), whichever the database: an unknown database before a password, since MariaDB refuses
// a database that the user may not open with "Access denied" too.
TRefusServeur ClasseRefus(std::string_view code, std::string_view texte);
