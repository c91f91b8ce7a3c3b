// One connection of Qt SQL on a source of answers, named for itself and removed with the object. It
// opens in the thread that makes it and belongs to that thread; Confie() hands it to another one (the
// window's, or the reading thread's) once it is open, so that a server that takes its time to answer
// is waited for away from the window. Whatever holds a query on it lets it go first.
#pragma once

#include "common/Dialecte.h"
#include "window/resultats/SourceReponses.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QThread;

class TConnexionReponses {
public:
    // Opens a connection on the source in the calling thread, under a name of its own that begins with
    // "brovanel-resultats-<role>-". The password serves this opening only: the connection forgets it
    // once open. When it does not open, Phrase() says why in one sentence.
    TConnexionReponses(const TSourceReponses &source, const QString &role, const QString &motDePasse);
    ~TConnexionReponses();
    TConnexionReponses(const TConnexionReponses &) = delete;
    TConnexionReponses &operator=(const TConnexionReponses &) = delete;

    bool Ouverte() const { return ouverte_; }
    const QString &Phrase() const { return phrase_; }
    const QString &Nom() const { return nom_; }
    const TSourceReponses &Source() const { return source_; }
    const TDialecte &Dialecte() const { return source_.Dialecte(); }
    // The connection, for the thread it belongs to.
    QSqlDatabase Base() const { return QSqlDatabase::database(nom_, false); }

    // From now on the connection belongs to `fil`; called by the thread it belongs to, while no query
    // of it is alive.
    bool Confie(QThread *fil);

private:
    TSourceReponses source_;
    QString nom_;
    QString phrase_;
    bool ouverte_ = false;
};

// The tables of answers (with the columns id and recu) of an open connection, "reponses" first, each with
// its columns. None, and the sentence that says why, when there is none or the source cannot be read.
struct TTablesDeReponses {
    QStringList Tables;
    std::vector<std::vector<std::string>> Colonnes;  // of each table
    QString Phrase;
};
TTablesDeReponses TablesDeReponses(const TConnexionReponses &c);

// The columns of a table, in order.
std::vector<std::string> ColonnesDe(const QSqlDatabase &db, const QString &table);

// A source opened for the tab: the source (a file with its copy), the connection of the window's
// table, the one of the reading thread, and the tables of answers. On failure, no connection and the
// sentence that says why.
struct TSourceOuverte {
    TSourceReponses Source;
    std::unique_ptr<TConnexionReponses> Vue;
    std::unique_ptr<TConnexionReponses> Lecture;
    TTablesDeReponses Tables;
    QString Phrase;
};
// Opens both connections in the calling thread, finds the tables, and hands both connections to the
// thread `fenetre`. A SQLite file without its copy is copied first (which may take a while for a large
// file). May run in any thread.
TSourceOuverte OuvreSource(TSourceReponses source, const QString &motDePasse, QThread *fenetre);
