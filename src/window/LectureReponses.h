// Reading every row of a table of answers, off the window's thread, for the summary and the exports.
// A SQLite connection is read through the SQLite C API on the connection's own handle (Qt's rows of
// QVariant cost several times the reading itself); any other driver through a forward-only query.
#pragma once

#include "results/Cumul.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Hands each row of `table` to `ligne`, the cells of `colonnes` in that order, by increasing id.
// `progression` gets the share read, 0 to 100, as it grows. Stops early, returning false with an empty
// `detail`, when `arret` becomes true; false with the reason in `detail` when the reading fails.
bool LitLignes(const QSqlDatabase &db, const QString &table, const std::vector<std::string> &colonnes,
               const std::function<void(std::span<const TCellule>)> &ligne, const std::atomic<bool> &arret,
               const std::function<void(int)> &progression, QString &detail);

// The SELECT of those columns, by increasing id, with the identifiers quoted as the driver does.
QString RequeteLignes(const QSqlDatabase &db, const QString &table, const std::vector<std::string> &colonnes);
