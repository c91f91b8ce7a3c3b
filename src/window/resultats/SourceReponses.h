// Where the tab "Résultats" finds the answers: a SQLite file downloaded from the hosting, the database
// of the trial that is still being written (its new rows are followed), or a MariaDB or PostgreSQL
// server. A source is a plain value that any thread can open: each connection on it is a
// TConnexionReponses of the thread that uses it. Every connection is read-only: nothing is ever
// written to the source. A SQLite file is read through a copy of its own (TCopieSqlite), taken when
// the source is opened: every connection of one opening reads the same answers.
#pragma once

#include "common/Dialecte.h"
#include "results/CopieSqlite.h"

#include <QString>

#include <memory>

struct TSourceReponses {
    enum class TGenre { Fichier, Essai, Serveur };
    TGenre Genre = TGenre::Fichier;
    TBaseReponses Moteur = TBaseReponses::SQLite;
    QString Chemin;  // a SQLite file
    QString Hote;
    int Port = 0;
    QString Base;
    QString Utilisateur;
    // A SQLite file: the copy that the connections open, once taken.
    std::shared_ptr<const TCopieSqlite> Copie;

    const TDialecte &Dialecte() const { return DialecteDe(Moteur); }
    // A SQLite file, read through a copy.
    bool EstFichier() const { return Genre != TGenre::Serveur; }
    // The trial's database: the view follows the rows that arrive.
    bool Suivre() const { return Genre == TGenre::Essai; }
    // What the tab says of the source, and of what its copy lacks (a -wal missing or refused).
    QString Description() const;
    // The name the PDF report gives the source: the database, or the file without its folder.
    QString Nom() const;
};

TSourceReponses SourceFichier(const QString &chemin);
TSourceReponses SourceEssai(const QString &chemin);
TSourceReponses SourceServeur(TBaseReponses moteur, const QString &hote, int port, const QString &base,
                              const QString &utilisateur);
