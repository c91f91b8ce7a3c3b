// Reading every row of a table of answers, off the window's thread, for the summary and the exports.
// A SQLite connection is read through the SQLite C API on the connection's own handle (Qt's rows of
// QVariant cost several times the reading itself); any other driver through a forward-only query.
#pragma once

#include "common/Dialecte.h"
#include "results/Cumul.h"
#include "results/Requetes.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The least and the greatest id of the table; false when it has no row, or ids that are no integers.
bool EtendueDesIds(const QSqlDatabase &db, const TDialecte &d, const std::string &table, TTranche &ids);

// The ids of the rows that a reading takes, the rows that a writer adds afterwards left out: from the
// least to the greatest id now; an empty span for a table without a row; none (every row) when the
// ids are no integers or cannot be read.
std::optional<TTranche> IdsDeLaLecture(const QSqlDatabase &db, const TDialecte &d, const std::string &table);

// Hands each row of `table` (of its part `tranche`, when given) to `ligne`, the cells of `colonnes` in
// that order, by increasing id.
// `progression` gets the share read, 0 to 100, as it grows. Stops early, returning false with an empty
// `detail`, when `arret` becomes true; false with the reason in `detail` when the reading fails.
bool LitLignes(const QSqlDatabase &db, const TDialecte &d, const std::string &table,
               const std::vector<std::string> &colonnes,
               const std::function<void(std::span<const TCellule>)> &ligne, const std::atomic<bool> &arret,
               const std::function<void(int)> &progression, std::string &detail,
               const std::optional<TTranche> &tranche = std::nullopt);
