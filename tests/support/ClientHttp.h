// A form posted as a browser posts it (multipart/form-data), over a plain socket to 127.0.0.1, so that a
// test can send many at once: each post its own connection, all of them written before any answer is
// read. And what a database of answers holds, read back through PHP's PDO.
#pragma once

#include "Processus.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One part of a posted form; a file when nomFichier is set.
struct Partie {
    QByteArray nom;
    QByteArray valeur;
    std::optional<QByteArray> nomFichier;
};
using Envoi = QList<Partie>;

// The answer to one request: its status code and body; nullopt when none came within the time.
struct TReponseHttp {
    int statut = 0;
    QByteArray corps;
};

// Posts each form to http://127.0.0.1:port/chemin, all at once, and waits at most `ms` for every
// answer, in the order of the forms.
QList<std::optional<TReponseHttp>> PostesSimultanes(quint16 port, const QByteArray &chemin, const QList<Envoi> &envois,
                                                    int ms = 60000);
std::optional<TReponseHttp> Poste(quint16 port, const QByteArray &chemin, const Envoi &envoi);
std::optional<TReponseHttp> Demande(quint16 port, const QByteArray &chemin);

// The rows of `table` through PDO: the first element lists the columns, each next one a row of strings
// and nulls, in the order of "id". `extensions` are the PHP extensions to load (pdo first), `dsn`,
// `utilisateur` and `motDePasse` as PDO takes them; PHP runs under `compte` when there is one (a SQLite
// file is read by the account that writes it, which then owns every file SQLite makes beside it).
// nullopt, with the reason, when PHP failed (no table yet, among others).
std::optional<QJsonArray> LitTable(const QString &php, const QStringList &extensions, const QString &dsn,
                                   const QString &utilisateur, const QString &motDePasse, const QString &table,
                                   QString &raison, const std::optional<TCompte> &compte = std::nullopt);
