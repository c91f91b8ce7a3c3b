#include "window/resultats/ConnexionReponses.h"

#include "results/PlanTable.h"
#include "results/Textes.h"
#include "window/Utf8.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace T = TextesResultats;

namespace {

// How long a server may take to answer a connection, in seconds.
constexpr int DelaiConnexion = 5;

std::atomic<int> numeroConnexion{0};

// The copy of a SQLite file, read-only. Never "immutable": the copy has no -wal beside it, but a
// reader that ignores one could miss answers should it ever have one.
QString uri(const QString &chemin)
{
    return QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()).toString(QUrl::FullyEncoded)
           + QStringLiteral("?mode=ro");
}

QString phraseServeur(const TSourceReponses &s, const QSqlError &e)
{
    switch (ClasseRefus(U8(e.nativeErrorCode()), U8(e.databaseText() + QLatin1Char(' ') + e.driverText()))) {
    case TRefusServeur::BaseInconnue: return Q(T::BaseInconnue(U8(s.Base), U8(s.Utilisateur)));
    case TRefusServeur::MotDePasseRefuse: return Q(T::MotDePasseRefuse(U8(s.Utilisateur)));
    case TRefusServeur::Injoignable: return Q(T::ServeurInjoignable(U8(s.Hote), s.Port));
    case TRefusServeur::Autre: break;
    }
    return Q(T::ConnexionEchouee(U8(e.text().trimmed())));
}

// Why the copy of a file could not be taken.
QString refusCopie(const QString &chemin, const TPriseCopie &p)
{
    switch (p.Echec) {
    case TEchecCopie::Aucun: break;
    case TEchecCopie::Absent: return Q(T::FichierAbsent(U8(chemin)));
    case TEchecCopie::PasUnFichier: return Q(T::FichierIllisible(U8(chemin), T::PasUnFichier));
    case TEchecCopie::PasUneBase: return Q(T::PasUneBaseSqlite(U8(chemin)));
    case TEchecCopie::Instable: return Q(T::FichierInstable(U8(chemin)));
    case TEchecCopie::Illisible:
        return Q(T::FichierIllisible(U8(chemin), p.Errno == EACCES || p.Errno == EPERM
                                                     ? std::string(T::LectureRefusee)
                                                     : U8(QString::fromLocal8Bit(std::strerror(p.Errno)))));
    }
    return {};
}

}  // namespace

TConnexionReponses::TConnexionReponses(const TSourceReponses &source, const QString &role,
                                       const QString &motDePasse)
    : source_(source), nom_(QStringLiteral("brovanel-resultats-%1-%2").arg(role).arg(++numeroConnexion))
{
    const QString pilote = QString::fromLatin1(source.Dialecte().PiloteQt);
    if (!QSqlDatabase::isDriverAvailable(pilote)) {
        phrase_ = Q(T::PiloteAbsent(U8(pilote), source.Dialecte().PaquetQt));
        return;
    }
    if (source.EstFichier() && !source.Copie) {
        phrase_ = Q(T::LectureEchouee(T::ConnexionFermee));
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(pilote, nom_);
        if (source.Genre == TSourceReponses::TGenre::Serveur) {
            db.setHostName(source.Hote);
            db.setPort(source.Port);
            db.setDatabaseName(source.Base);
            db.setUserName(source.Utilisateur);
            db.setConnectOptions(source.Moteur == TBaseReponses::MariaDB
                                     ? QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(DelaiConnexion)
                                     : QStringLiteral("connect_timeout=%1").arg(DelaiConnexion));
            ouverte_ = db.open(source.Utilisateur, motDePasse);
            db.setPassword(QString());
            if (!ouverte_) {
                phrase_ = phraseServeur(source, db.lastError());
            } else {
                // Every transaction of the session is read-only: the server itself refuses any change.
                QSqlQuery q(db);
                q.exec(Q(source.Dialecte().SessionLectureSeule));
            }
        } else {
            db.setDatabaseName(uri(Q(source.Copie->Chemin())));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            ouverte_ = db.open();
            if (!ouverte_)
                phrase_ = Q(T::FichierIllisible(U8(source.Chemin), U8(db.lastError().text().trimmed())));
        }
    }
    if (!ouverte_)
        QSqlDatabase::removeDatabase(nom_);
}

TConnexionReponses::~TConnexionReponses()
{
    // The last handle of the connection goes with it, and with that handle its driver, which closes
    // it: whichever thread ends the connection, it need not ask for it by name.
    if (ouverte_)
        QSqlDatabase::removeDatabase(nom_);
}

bool TConnexionReponses::Confie(QThread *fil)
{
    if (!ouverte_)
        return false;
    const QSqlDatabase db = Base();
    if (!db.isValid())
        return false;
    db.driver()->moveToThread(fil);
    return db.driver()->thread() == fil;
}

TTablesDeReponses TablesDeReponses(const TConnexionReponses &c)
{
    TTablesDeReponses r;
    const QSqlDatabase db = c.Base();
    const TSourceReponses &s = c.Source();
    QStringList tables;
    if (s.Moteur == TBaseReponses::SQLite) {
        // Asked outright, so that a file that is no database says so (tables() would say nothing).
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            r.Phrase = Q(T::PasUneBaseSqlite(U8(s.Chemin)));
            return r;
        }
        while (q.next())
            tables << q.value(0).toString();
    } else {
        tables = db.tables(QSql::Tables);
        if (db.lastError().isValid()) {
            r.Phrase = Q(T::LectureEchouee(U8(db.lastError().text().trimmed())));
            return r;
        }
        tables.sort();
    }
    for (const QString &t : tables) {
        std::vector<std::string> colonnes = ColonnesDe(db, t);
        if (!EstTableDeReponses(colonnes))
            continue;
        // "reponses", the script's own name, first.
        const bool defaut = t == QLatin1String("reponses");
        r.Tables.insert(defaut ? 0 : r.Tables.size(), t);
        r.Colonnes.insert(defaut ? r.Colonnes.begin() : r.Colonnes.end(), std::move(colonnes));
    }
    if (r.Tables.isEmpty())
        r.Phrase = Q(T::SansTableDeReponses());
    return r;
}

std::vector<std::string> ColonnesDe(const QSqlDatabase &db, const QString &table)
{
    std::vector<std::string> colonnes;
    const QSqlRecord rec = db.record(table);
    for (int i = 0; i < rec.count(); ++i)
        colonnes.push_back(U8(rec.fieldName(i)));
    return colonnes;
}

TSourceOuverte OuvreSource(TSourceReponses source, const QString &motDePasse, QThread *fenetre)
{
    TSourceOuverte o;
    if (source.EstFichier() && !source.Copie) {
        const TPriseCopie prise = PrendsCopie(U8(source.Chemin));
        if (!prise.Copie) {
            o.Phrase = refusCopie(source.Chemin, prise);
            return o;
        }
        source.Copie = prise.Copie;
    }
    o.Source = source;
    auto vue = std::make_unique<TConnexionReponses>(source, QStringLiteral("vue"), motDePasse);
    if (!vue->Ouverte()) {
        o.Phrase = vue->Phrase();
        return o;
    }
    o.Tables = TablesDeReponses(*vue);
    if (o.Tables.Tables.isEmpty()) {
        o.Phrase = o.Tables.Phrase;
        return o;
    }
    // The reading thread's own connection; should it fail, the reading says so.
    o.Lecture = std::make_unique<TConnexionReponses>(source, QStringLiteral("lecture"), motDePasse);
    o.Lecture->Confie(fenetre);
    vue->Confie(fenetre);
    o.Vue = std::move(vue);
    return o;
}
