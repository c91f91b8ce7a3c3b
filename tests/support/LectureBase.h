// What a database of answers holds, read back through PHP's PDO, as the tests of the storing item read it.
#pragma once

#include "Processus.h"

#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of `table` through PDO: the first element lists the columns, each next one a row of strings
// and nulls, in the order of the first column ("id" in a table of answers). `extensions` are the PHP
// extensions to load (pdo first), `dsn`, `utilisateur` and `motDePasse` as PDO takes them; PHP runs under
// `compte` when there is one (a SQLite file is read by the account that writes it, which then owns every file
// SQLite makes beside it). nullopt, with the reason, when PHP failed (no table yet, among others).
std::optional<QJsonArray> LitTable(const QString &php, const QStringList &extensions, const QString &dsn,
                                   const QString &utilisateur, const QString &motDePasse,
                                   const QString &table, QString &raison,
                                   const std::optional<TCompte> &compte = std::nullopt);

// Runs one SQL statement through PDO, as LitTable reads; false, with the reason, when it failed.
bool ExecuteSql(const QString &php, const QStringList &extensions, const QString &dsn,
                const QString &utilisateur, const QString &motDePasse, const QString &sql, QString &raison);

// Another session that holds the database as a post holds it while it writes: PHP runs the statements
// `sql` through PDO (a lock taken), then keeps the lock `ms` milliseconds and commits. True once the
// lock is taken, false with the reason; `process` then ends by itself. PHP runs under `compte` when
// there is one, as in LitTable.
bool TientBase(QProcess &process, const QString &php, const QStringList &extensions, const QString &dsn,
               const QString &utilisateur, const QString &motDePasse, const QStringList &sql, int ms,
               QString &raison, const std::optional<TCompte> &compte = std::nullopt);
