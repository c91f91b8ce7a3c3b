// Where the tab "Résultats" finds the answers: a SQLite file downloaded from the hosting, the database
// of the trial that is still being written (its new rows are followed), or a MariaDB or PostgreSQL
// server. A source is a plain value that any thread can open: each connection on it is a
// TConnexionReponses of the thread that uses it. Every connection is read-only: nothing is ever
// written to the source.
#pragma once

#include "common/Dialecte.h"

#include <QString>

struct TSourceReponses {
    enum class TGenre { Fichier, Essai, Serveur };
    TGenre Genre = TGenre::Fichier;
    TBaseReponses Moteur = TBaseReponses::SQLite;
    QString Chemin;  // a SQLite file
    QString Hote;
    int Port = 0;
    QString Base;
    QString Utilisateur;

    const TDialecte &Dialecte() const { return DialecteDe(Moteur); }
    // The trial's database: the view follows the rows that arrive.
    bool Suivre() const { return Genre == TGenre::Essai; }
    // What the tab says of the source.
    QString Description() const;
    // The name the PDF report gives the source: the database, or the file without its folder.
    QString Nom() const;
};

TSourceReponses SourceFichier(const QString &chemin);
TSourceReponses SourceEssai(const QString &chemin);
TSourceReponses SourceServeur(TBaseReponses moteur, const QString &hote, int port, const QString &base,
                              const QString &utilisateur);
