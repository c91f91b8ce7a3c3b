// Reading every row of a table of answers, off the window's thread, for the summary and the exports.
// A SQLite connection is read through the SQLite C API on the connection's own handle (Qt's rows of
// QVariant cost several times the reading itself); any other driver through a forward-only query.
#pragma once

#include "results/Cumul.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A part of the table: the rows whose id lies from De to A, both included.
struct TTranche {
    qlonglong De = 0;
    qlonglong A = 0;
};

// The least and the greatest id of the table; false when it has no row.
bool EtendueDesIds(const QSqlDatabase &db, const QString &table, TTranche &ids);

// Hands each row of `table` (of its part `tranche`, when given) to `ligne`, the cells of `colonnes` in
// that order, by increasing id.
// `progression` gets the share read, 0 to 100, as it grows. Stops early, returning false with an empty
// `detail`, when `arret` becomes true; false with the reason in `detail` when the reading fails.
bool LitLignes(const QSqlDatabase &db, const QString &table, const std::vector<std::string> &colonnes,
               const std::function<void(std::span<const TCellule>)> &ligne, const std::atomic<bool> &arret,
               const std::function<void(int)> &progression, QString &detail,
               const std::optional<TTranche> &tranche = std::nullopt);

// The SELECT of those columns, by increasing id, with the identifiers quoted as the driver does.
QString RequeteLignes(const QSqlDatabase &db, const QString &table, const std::vector<std::string> &colonnes,
                      const std::optional<TTranche> &tranche = std::nullopt);
