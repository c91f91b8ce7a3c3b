// A form posted as a browser posts it (multipart/form-data), over a plain socket to 127.0.0.1, so that a
// test can send many at once: each post its own connection, all of them written before any answer is
// read.
#pragma once

#include "LectureBase.h"

#include <QByteArray>
#include <QHostAddress>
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
    QByteArray entetes;  // the status line and the headers, as received

    // The "name=value" of the first cookie the answer sets; empty when none.
    QByteArray Cookie() const;
};

// Posts each form to http://127.0.0.1:port/chemin, all at once, and waits at most `ms` for every
// answer, in the order of the forms. From the address `depuis` of the loopback when given (the server
// sees it as the client's), else from 127.0.0.1.
QList<std::optional<TReponseHttp>> PostesSimultanes(quint16 port, const QByteArray &chemin,
                                                    const QList<Envoi> &envois, int ms = 60000,
                                                    const QHostAddress &depuis = {});
// `cookie`, when not empty, goes in a Cookie header ("name=value").
std::optional<TReponseHttp> Poste(quint16 port, const QByteArray &chemin, const Envoi &envoi,
                                  const QByteArray &cookie = {});
std::optional<TReponseHttp> Demande(quint16 port, const QByteArray &chemin, const QByteArray &cookie = {});
