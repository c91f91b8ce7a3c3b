#include "window/SourceReponses.h"

#include "results/PlanTable.h"
#include "results/Textes.h"
#include "window/Utf8.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace T = TextesResultats;

namespace {

// How long a server may take to answer a connection, in seconds.
constexpr int DelaiConnexion = 5;

QString uri(const QString &chemin, bool immuable)
{
    // A downloaded file never changes under the reader: "immutable" spares it every lock and any
    // file beside it. The trial's file is still being written, so it is only read-only.
    QString u = QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()).toString(QUrl::FullyEncoded);
    u += immuable ? QStringLiteral("?mode=ro&immutable=1") : QStringLiteral("?mode=ro");
    return u;
}

QString phraseServeur(const TSourceReponses &s, const QSqlError &e)
{
    const QString code = e.nativeErrorCode();
    const QString texte = e.databaseText() + QLatin1Char(' ') + e.driverText();
    auto contient = [&](const char *mot) { return texte.contains(QLatin1String(mot), Qt::CaseInsensitive); };
    // Before the password: MariaDB refuses a database that the user may not open (1044) with "Access
    // denied" too, whether it exists or not.
    if (code == QLatin1String("1049") || code == QLatin1String("1044")
        || (contient("database") && contient("does not exist")))
        return Q(T::BaseInconnue(U8(s.Base), U8(s.Utilisateur)));
    if (code == QLatin1String("1045") || contient("password authentication failed")
        || contient("no password supplied") || contient("Access denied"))
        return Q(T::MotDePasseRefuse(U8(s.Utilisateur)));
    if (code == QLatin1String("2002") || code == QLatin1String("2003") || code == QLatin1String("2005")
        || code == QLatin1String("2013") || contient("Connection refused") || contient("could not connect")
        || contient("timeout expired") || contient("could not translate host name")
        || contient("Can't connect"))
        return Q(T::ServeurInjoignable(U8(s.Hote), s.Port));
    return Q(T::ConnexionEchouee(U8(e.text().trimmed())));
}

}  // namespace

QString TSourceReponses::Description() const
{
    switch (Genre) {
    case TGenre::Fichier: return Q(T::SourceFichier(U8(Chemin)));
    case TGenre::Essai: return Q(T::SourceEssai(U8(Chemin)));
    case TGenre::Serveur:
        return Q(T::SourceServeur(Pilote == QLatin1String("QMYSQL") ? "MariaDB" : "PostgreSQL",
                                  U8(Utilisateur), U8(Hote), Port, U8(Base)));
    }
    return {};
}

TSourceReponses SourceFichier(const QString &chemin)
{
    TSourceReponses s;
    s.Genre = TSourceReponses::TGenre::Fichier;
    s.Pilote = QStringLiteral("QSQLITE");
    s.Chemin = chemin;
    return s;
}

TSourceReponses SourceEssai(const QString &chemin)
{
    TSourceReponses s = SourceFichier(chemin);
    s.Genre = TSourceReponses::TGenre::Essai;
    return s;
}

TSourceReponses SourceServeur(const QString &pilote, const QString &hote, int port, const QString &base,
                              const QString &utilisateur)
{
    TSourceReponses s;
    s.Genre = TSourceReponses::TGenre::Serveur;
    s.Pilote = pilote;
    s.Hote = hote;
    s.Port = port;
    s.Base = base;
    s.Utilisateur = utilisateur;
    return s;
}

QString PaquetDuPilote(const QString &pilote)
{
    if (pilote == QLatin1String("QMYSQL"))
        return QStringLiteral("libqt6sql6-mysql");
    if (pilote == QLatin1String("QPSQL"))
        return QStringLiteral("libqt6sql6-psql");
    return QStringLiteral("libqt6sql6-sqlite");
}

bool OuvreConnexion(const TSourceReponses &s, const QString &nom, const QString &motDePasse, QString &phrase)
{
    if (!QSqlDatabase::isDriverAvailable(s.Pilote)) {
        phrase = Q(T::PiloteAbsent(U8(s.Pilote), U8(PaquetDuPilote(s.Pilote))));
        return false;
    }
    if (s.Genre != TSourceReponses::TGenre::Serveur) {
        const QFileInfo f(s.Chemin);
        if (!f.exists()) {
            phrase = Q(T::FichierAbsent(U8(s.Chemin)));
            return false;
        }
        if (!f.isFile() || !f.isReadable()) {
            phrase = Q(T::FichierIllisible(U8(s.Chemin),
                                           f.isFile() ? "lecture refusée" : "ce n'est pas un fichier"));
            return false;
        }
    }
    bool ouverte = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s.Pilote, nom);
        if (s.Genre == TSourceReponses::TGenre::Serveur) {
            db.setHostName(s.Hote);
            db.setPort(s.Port);
            db.setDatabaseName(s.Base);
            db.setUserName(s.Utilisateur);
            db.setConnectOptions(s.Pilote == QLatin1String("QMYSQL")
                                     ? QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(DelaiConnexion)
                                     : QStringLiteral("connect_timeout=%1").arg(DelaiConnexion));
            ouverte = db.open(s.Utilisateur, motDePasse);
            db.setPassword(QString());
            if (!ouverte) {
                phrase = phraseServeur(s, db.lastError());
            } else {
                // Every transaction of the session is read-only: the server itself refuses any change.
                QSqlQuery q(db);
                q.exec(s.Pilote == QLatin1String("QMYSQL")
                           ? QStringLiteral("SET SESSION TRANSACTION READ ONLY")
                           : QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
            }
        } else {
            db.setDatabaseName(uri(s.Chemin, s.Genre == TSourceReponses::TGenre::Fichier));
            // The trial's script may be writing: wait for it a little rather than fail.
            db.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
            ouverte = db.open();
            if (!ouverte)
                phrase = Q(T::FichierIllisible(U8(s.Chemin), U8(db.lastError().text().trimmed())));
        }
    }
    if (!ouverte)
        QSqlDatabase::removeDatabase(nom);
    return ouverte;
}

void FermeConnexion(const QString &nom)
{
    {
        QSqlDatabase db = QSqlDatabase::database(nom, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

QStringList TablesDeReponses(const QSqlDatabase &db, const TSourceReponses &s, QString &phrase)
{
    QStringList tables;
    if (s.Pilote == QLatin1String("QSQLITE")) {
        // Asked outright, so that a file that is no database says so (tables() would say nothing).
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            phrase = Q(T::PasUneBaseSqlite(U8(s.Chemin)));
            return {};
        }
        while (q.next())
            tables << q.value(0).toString();
    } else {
        tables = db.tables(QSql::Tables);
        if (db.lastError().isValid()) {
            phrase = Q(T::LectureEchouee(U8(db.lastError().text().trimmed())));
            return {};
        }
        tables.sort();
    }
    QStringList reponses;
    for (const QString &t : tables)
        if (EstTableDeReponses(ColonnesDe(db, t)))
            reponses << t;
    const qsizetype defaut = reponses.indexOf(QStringLiteral("reponses"));
    if (defaut > 0)
        reponses.move(defaut, 0);
    if (reponses.isEmpty())
        phrase = Q(T::SansTableDeReponses());
    return reponses;
}

std::vector<std::string> ColonnesDe(const QSqlDatabase &db, const QString &table)
{
    std::vector<std::string> colonnes;
    const QSqlRecord r = db.record(table);
    for (int i = 0; i < r.count(); ++i)
        colonnes.push_back(U8(r.fieldName(i)));
    return colonnes;
}
