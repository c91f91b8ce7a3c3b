// Where the tab "Résultats" finds the answers: a SQLite file downloaded from the hosting, the database
// of the trial that is still being written (its new rows are followed), or a MariaDB or PostgreSQL
// server. A source is a plain value that any thread can open: each thread that reads opens its own
// connection on it (a Qt SQL connection belongs to the thread that opened it). Every connection is
// read-only: nothing is ever written to the source.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct TSourceReponses {
    enum class TGenre { Fichier, Essai, Serveur };
    TGenre Genre = TGenre::Fichier;
    QString Pilote;  // QSQLITE, QMYSQL or QPSQL
    QString Chemin;  // a SQLite file
    QString Hote;
    int Port = 0;
    QString Base;
    QString Utilisateur;

    // The trial's database: the view follows the rows that arrive.
    bool Suivre() const { return Genre == TGenre::Essai; }
    // What the tab says of the source.
    QString Description() const;
};

TSourceReponses SourceFichier(const QString &chemin);
TSourceReponses SourceEssai(const QString &chemin);
TSourceReponses SourceServeur(const QString &pilote, const QString &hote, int port, const QString &base,
                              const QString &utilisateur);

// The Debian package that brings a Qt SQL driver.
QString PaquetDuPilote(const QString &pilote);

// Opens the connection `nom` on the source in the calling thread. The password serves this opening
// only: the connection forgets it once open. On failure the connection is removed and `phrase` says
// why, in one sentence.
bool OuvreConnexion(const TSourceReponses &s, const QString &nom, const QString &motDePasse, QString &phrase);
void FermeConnexion(const QString &nom);

// The tables of answers (with the columns id and recu) of an open connection, "reponses" first. An
// empty list and the sentence that says why when there is none or the source cannot be read.
QStringList TablesDeReponses(const QSqlDatabase &db, const TSourceReponses &s, QString &phrase);

// The columns of a table, in order.
std::vector<std::string> ColonnesDe(const QSqlDatabase &db, const QString &table);
