// The storing item of page "4-réponses" against real servers: the generated questionnaire served by
// php -S with several workers, posted to as browsers post it, and its database read back through PDO.
// The same cases run for SQLite, MariaDB and PostgreSQL (the first argument of the program chooses),
// only the connection settings changed: every accepted answer arrives byte for byte in its column,
// simultaneous posts all arrive, robots and refused uploads store nothing, a field added later adds its
// column, and a failure is shown to the respondent, never as success. For SQLite, the file that the
// author touches while answers arrive loses no answer that a page called stored (FichierSqliteTouche.h).
#include "FichierSqliteTouche.h"
#include "QuestionnaireReponses.h"
#include "ServeurPhp.h"
#include "ServeursBases.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString Base = "enquete", Utilisateur = "brovanel";
// A password that the connection file must write escaped.
const QString MotDePasse = "m0t « de » passe \" ' $x \\";

QByteArray octets(const QJsonValue &v)
{
    return v.toString().toUtf8();
}

}  // namespace

class ReponsesPhpTest : public QObject {
    Q_OBJECT

public:
    explicit ReponsesPhpTest(TBaseReponses base) : base_(base) {}

private slots:
    void initTestCase();
    void cleanup();

    void theFirstPostMakesTheFolderTheTableAndItsColumns();
    void answersComeBackByteForByte_data();
    void answersComeBackByteForByte();
    void textThatIsNoUtf8IsKeptAsUtf8();
    void fiftySimultaneousPostsGiveFiftyIntactRows();
    void aPostThatFindsTheDatabaseHeldWaitsItsTurn();
    void robotsAndIncompletePostsStoreNothing();
    void uploadsAreCheckedAndKeptUnderRandomNames();
    void aFieldAddedLaterAddsItsColumn();
    void aFailureIsShownAndStoresNothing();
    void aDatabaseTheAuthorRemovedIsMadeAgain();
    void aTouchedSqliteFileLosesNoStoredAnswer_data();
    void aTouchedSqliteFileLosesNoStoredAnswer();
    void theSqliteFileAloneHoldsTheAnswers();

private:
    TSiteSqlite siteSqlite() const;
    QString dsn(const QString &dossier = {}) const;
    // The rows of `table`; for SQLite, in the database of the data folder `dossier` (donnees_ unless told).
    std::optional<QJsonArray> lignes(const QString &table = "reponses", const QString &dossier = {});
    qsizetype nombre();
    QJsonArray derniere();
    QStringList fichiersDonnees() const;
    bool ecritConnexion(const QString &motDePasse);

    TBaseReponses base_;
    QString php_;
    QStringList extensions_;
    QTemporaryDir dossier_;  // declared before the servers, so removed after they have stopped
    ServeurPostgreSQL postgresql_;
    ServeurMariaDB mariadb_;
    ServeurPhp serveur_;
    std::optional<TCompte> compte_;
    QString site_, donnees_;
    qsizetype journalVu_ = 0;
};

void ReponsesPhpTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
    if (php_.isEmpty())
        QSKIP("php is not installed (Debian package php-cli)");
    const TPilotePhp pilote = PilotePhp(base_);
    extensions_ = pilote.Extensions;
    if (const QString absent = PiloteAbsent(php_, pilote); !absent.isEmpty())
        QSKIP(qPrintable(absent));
    QVERIFY(dossier_.isValid());
    // The servers' accounts go through it to their own folders, and see nothing else in it.
    QVERIFY(QFile::setPermissions(dossier_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ExeGroup | QFile::ExeOther));

    QString raison;
    if (base_ != TBaseReponses::SQLite) {
        const bool demarre =
            base_ == TBaseReponses::MariaDB
                ? mariadb_.demarre(dossier_.filePath("base"), Base, Utilisateur, MotDePasse, raison)
                : postgresql_.demarre(dossier_.filePath("base"), Base, Utilisateur, MotDePasse, raison);
        if (!demarre && raison.contains("is not installed"))
            QSKIP(qPrintable(raison));
        QVERIFY2(demarre, qPrintable(raison));
    }

    // The servers run as on a host: not as root. Apache and php -S make files as that account.
    compte_ = CompteServeur("nobody");
    site_ = dossier_.filePath("php/site");
    donnees_ = site_ + "/reponses";
    QVERIFY(QDir().mkpath(site_));
    TDocuments d;
    QuestionnaireAvecReponses(d, base_);
    QVERIFY(EcritQuestionnaire(d, site_));
    if (base_ != TBaseReponses::SQLite)
        QVERIFY(ecritConnexion(MotDePasse));
    QVERIFY2(serveur_.demarre(php_, dossier_.filePath("php"), raison, {extensions_, 8, compte_}),
             qPrintable(raison));
}

// A fatal error that PHP logged fails the test; a case that failed shows what PHP logged during it (the
// reason of a refused answer goes there only).
void ReponsesPhpTest::cleanup()
{
    const QString journal = serveur_.journal();
    const QString nouveau = journal.mid(journalVu_);
    journalVu_ = journal.size();
    if (QTest::currentTestFailed()) {
        QStringList raisons;
        for (const QString &l : nouveau.split('\n'))
            if (!l.contains("] 127.0.0.1:") && !l.contains("Development Server"))  // requests, start
                raisons << l;
        qWarning("PHP's log during the case, requests left out:\n%s", qPrintable(raisons.join('\n')));
    }
    QVERIFY2(!nouveau.contains("Fatal error") && !nouveau.contains("Parse error"), qPrintable(nouveau));
}

bool ReponsesPhpTest::ecritConnexion(const QString &motDePasse)
{
    TConnexion c{
        base_,
        "127.0.0.1",
        QString::number(base_ == TBaseReponses::MariaDB ? mariadb_.port() : postgresql_.port()).toStdString(),
        Base.toStdString(),
        Utilisateur.toStdString(),
        motDePasse.toStdString()};
    const TFichierConnexion f = GenereConnexion(c);
    return f.Refus.empty() && !EcritConnexion(donnees_.toStdString(), f.Contenu).Echec()
           && DonneA(donnees_, compte_);
}

QString ReponsesPhpTest::dsn(const QString &dossier) const
{
    switch (base_) {
    case TBaseReponses::MariaDB:
        return QString("mysql:host=127.0.0.1;port=%1;dbname=%2;charset=utf8mb4")
            .arg(mariadb_.port())
            .arg(Base);
    case TBaseReponses::PostgreSQL:
        return QString("pgsql:host=127.0.0.1;port=%1;dbname=%2").arg(postgresql_.port()).arg(Base);
    case TBaseReponses::SQLite: break;
    }
    return "sqlite:" + (dossier.isEmpty() ? donnees_ : dossier) + "/reponses.sqlite";
}

std::optional<QJsonArray> ReponsesPhpTest::lignes(const QString &table, const QString &dossier)
{
    const bool sqlite = base_ == TBaseReponses::SQLite;
    QString raison;
    auto l = LitTable(php_, extensions_, dsn(dossier), sqlite ? QString() : Utilisateur,
                      sqlite ? QString() : MotDePasse, table, raison, sqlite ? compte_ : std::nullopt);
    if (!l)
        qInfo("no table: %s", qPrintable(raison));
    return l;
}

qsizetype ReponsesPhpTest::nombre()
{
    const auto l = lignes();
    return l ? l->size() - 1 : 0;
}

QJsonArray ReponsesPhpTest::derniere()
{
    const auto l = lignes();
    return l && l->size() > 1 ? l->last().toArray() : QJsonArray();
}

QStringList ReponsesPhpTest::fichiersDonnees() const
{
    return QDir(donnees_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void ReponsesPhpTest::theFirstPostMakesTheFolderTheTableAndItsColumns()
{
    const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-2);
    Envoi envoi = Remplace(Remplace(ReponsesAcceptees(), "civ", {}), "coul[]", {});
    envoi = Remplace(envoi, "photo", {{"photo", "", ""}});  // no file chosen
    const auto r = Poste(serveur_.port(), "/script.php", envoi);
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.constData());

    const auto l = lignes();
    QVERIFY(l);
    QStringList colonnes;
    for (const QJsonValue &v : l->at(0).toArray())
        colonnes << v.toString();
    QCOMPARE(colonnes, QStringList({"id", "recu", "nom", "age", "enfants", "taille", "coul", "civ", "pays",
                                    "rem", "photo", "photo_fichier", "photo_taille"}));
    QCOMPARE(l->size(), 2);
    const QJsonArray ligne = l->at(1).toArray();
    QCOMPARE(ligne[0].toString(), QStringLiteral("1"));
    const QString recu = ligne[1].toString();
    QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)").match(recu).hasMatch(),
             qPrintable(recu));
    const QDateTime quand = QDateTime::fromString(recu, Qt::ISODate);
    QVERIFY(quand >= avant && quand <= QDateTime::currentDateTimeUtc().addSecs(2));
    QCOMPARE(octets(ligne[2]), QByteArray("Dupont"));
    QCOMPARE(octets(ligne[3]), QByteArray("42"));
    QCOMPARE(octets(ligne[6]), QByteArray("[]"));  // no box ticked
    QVERIFY(ligne[7].isNull());                    // no radio button chosen
    for (int c : {10, 11, 12})
        QVERIFY(ligne[c].isNull());  // no file

    // The data folder, private and closed to the web.
    struct stat etat {};
    QCOMPARE(::stat(QFile::encodeName(donnees_).constData(), &etat), 0);
    QCOMPARE(etat.st_mode & 0777, 0700u);
    QFile htaccess(donnees_ + "/.htaccess"), index(donnees_ + "/index.html");
    QVERIFY(htaccess.open(QIODevice::ReadOnly) && index.open(QIODevice::ReadOnly));
    QCOMPARE(htaccess.readAll(), QByteArray(Gabarit::Htaccess.data(), qsizetype(Gabarit::Htaccess.size())));
    QVERIFY(index.readAll().isEmpty());
    if (base_ == TBaseReponses::SQLite)
        QVERIFY(fichiersDonnees().contains("reponses.sqlite"));
}

void ReponsesPhpTest::answersComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("accents and signs") << QByteArray("Zoë Ærøskøbing — « ça » coûte 5 € ½ 😀 中文");
    QTest::newRow("SQL") << QByteArray("'); DROP TABLE reponses; -- \" OR 1=1 /* */");
    QTest::newRow("quotes and escapes")
        << QByteArray(R"(\" \' \\ \0 \n ` $x {$y} ?> <?php echo 1; ?> %s %n)");
    QTest::newRow("mark-up") << QByteArray("<script>alert('x')</script> &amp; &lt;");
    QTest::newRow("line breaks and tabs") << QByteArray("ligne 1\r\nligne 2\n\tfin\r");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("long") << QByteArray("é").repeated(20000);
}

void ReponsesPhpTest::answersComeBackByteForByte()
{
    QFETCH(QByteArray, texte);
    Envoi envoi = Remplace(ReponsesAcceptees(texte), "rem", {{"rem", texte, {}}});
    envoi = Remplace(envoi, "coul[]", {{"coul[]", texte, {}}, {"coul[]", "b", {}}});
    envoi = Remplace(envoi, "civ", {{"civ", texte, {}}});
    const qsizetype avant = nombre();
    const auto r = Poste(serveur_.port(), "/script.php", envoi);
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    QCOMPARE(nombre(), avant + 1);
    const QJsonArray ligne = derniere();
    QCOMPARE(octets(ligne[2]), texte);  // nom
    QCOMPARE(octets(ligne[7]), texte);  // civ
    QCOMPARE(octets(ligne[9]), texte);  // rem
    // The ticked values, a JSON array of the texts as sent.
    const QJsonDocument cases = QJsonDocument::fromJson(octets(ligne[6]));
    QVERIFY(cases.isArray());
    QCOMPARE(cases.array().size(), 2);
    QCOMPARE(octets(cases.array()[0]), texte);
    QCOMPARE(octets(cases.array()[1]), QByteArray("b"));
}

// What no browser sends: bytes that are no UTF-8, and the character 0. Every database gets valid UTF-8
// without it, the same in each: U+FFFD in their place.
void ReponsesPhpTest::textThatIsNoUtf8IsKeptAsUtf8()
{
    const QByteArray texte("a\xff"
                           "b\xc3"
                           "\0"
                           "c",
                           6),
        attendu = "a\xef\xbf\xbd"
                  "b\xef\xbf\xbd\xef\xbf\xbd"
                  "c";
    const auto r = Poste(serveur_.port(), "/script.php",
                         Remplace(ReponsesAcceptees(texte), "rem", {{"rem", texte, {}}}));
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    const QJsonArray ligne = derniere();
    QCOMPARE(octets(ligne[2]), attendu);
    QCOMPARE(octets(ligne[9]), attendu);
}

void ReponsesPhpTest::fiftySimultaneousPostsGiveFiftyIntactRows()
{
    const qsizetype avant = nombre();
    QList<Envoi> envois;
    for (int i = 0; i < 50; ++i) {
        const QByteArray marque =
            "répondant n° " + QByteArray::number(i) + " « " + QByteArray("x").repeated(i) + " »";
        envois.append(Remplace(ReponsesAcceptees(marque), "rem", {{"rem", marque + " (remarque)", {}}}));
    }
    const auto reponses = PostesSimultanes(serveur_.port(), "/script.php", envois);
    for (const auto &r : reponses) {
        QVERIFY(r);
        QCOMPARE(r->statut, 200);
        QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    }
    const auto l = lignes();
    QVERIFY(l);
    QCOMPARE(l->size() - 1, avant + 50);
    QSet<QByteArray> vus;
    QSet<QString> ids;
    for (qsizetype i = avant + 1; i < l->size(); ++i) {
        const QJsonArray ligne = l->at(i).toArray();
        ids.insert(ligne[0].toString());
        const QByteArray nom = octets(ligne[2]);
        QCOMPARE(octets(ligne[9]), nom + " (remarque)");  // both answers of one post in one row
        QCOMPARE(octets(ligne[6]), QByteArray(R"(["r","b"])"));
        vus.insert(nom);
    }
    QCOMPARE(vus.size(), 50);
    QCOMPARE(ids.size(), 50);
    for (const Envoi &e : envois)
        QVERIFY(vus.contains(e[0].valeur));

    // The same into a table that does not exist yet, in a data folder not made yet: the posts that find
    // it missing make it at the same time.
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses({base_, "course", "course", "txt", "1"},
                        ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    QVERIFY(EcritQuestionnaire(d, site_, "course.php"));
    QVERIFY(DonneA(site_, compte_));
    if (base_ != TBaseReponses::SQLite) {
        QVERIFY(QDir().mkpath(site_ + "/course"));
        QVERIFY(QFile::copy(donnees_ + "/connexion.php", site_ + "/course/connexion.php"));
        QVERIFY(DonneA(site_ + "/course", compte_));
    }
    for (const auto &r : PostesSimultanes(serveur_.port(), "/course.php", envois)) {
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("ERREUR:"), qPrintable(serveur_.journal().right(2000)));
    }
    const auto course = lignes("course", site_ + "/course");
    QVERIFY(course);
    QCOMPARE(course->size(), 51);
    QCOMPARE(course->at(0).toArray().size(), 13);
}

// A post that finds the database held by another one waits for its turn and stores its answers: never
// refused for it. SQLite: a database just made, which another post holds while it writes (as the first
// posts to a new database hold it while one of them switches it to WAL); a server: the table locked by
// another session.
void ReponsesPhpTest::aPostThatFindsTheDatabaseHeldWaitsItsTurn()
{
    const bool sqlite = base_ == TBaseReponses::SQLite;
    QByteArray script = "/script.php";
    QString dsnTenu = dsn();
    QStringList verrou;
    switch (base_) {
    case TBaseReponses::SQLite: {
        TDocuments d;
        QuestionnairePropre(d);
        TValeursReponses v = ValeursReponses(base_);
        v.Dossier = "tenue";
        d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(EcritQuestionnaire(d, site_, "tenue.php"));
        QVERIFY(QDir().mkpath(site_ + "/tenue") && DonneA(site_, compte_));
        script = "/tenue.php";
        dsnTenu = dsn(site_ + "/tenue");
        verrou = {"BEGIN IMMEDIATE"};
        break;
    }
    case TBaseReponses::MariaDB: verrou = {"LOCK TABLES reponses WRITE"}; break;
    case TBaseReponses::PostgreSQL: verrou = {"BEGIN", "LOCK TABLE reponses IN ACCESS EXCLUSIVE MODE"}; break;
    }
    if (!sqlite)  // the table, made by the first post when the case runs alone
        QVERIFY(Poste(serveur_.port(), script, ReponsesAcceptees()));
    const qsizetype avant = sqlite ? 0 : nombre();
    QProcess autre;
    QString raison;
    QVERIFY2(TientBase(autre, php_, extensions_, dsnTenu, sqlite ? QString() : Utilisateur,
                       sqlite ? QString() : MotDePasse, verrou, 2000, raison,
                       sqlite ? compte_ : std::nullopt),
             qPrintable(raison));
    const auto r = Poste(serveur_.port(), script, ReponsesAcceptees("Patient"));
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    QVERIFY(autre.state() == QProcess::NotRunning || autre.waitForFinished(10000));
    QVERIFY2(autre.exitStatus() == QProcess::NormalExit && autre.exitCode() == 0,
             autre.readAllStandardError().constData());
    const auto l = sqlite ? lignes("reponses", site_ + "/tenue") : lignes();
    QVERIFY(l);
    QCOMPARE(l->size() - 1, avant + 1);
    QCOMPARE(octets(l->last().toArray()[2]), QByteArray("Patient"));
}

void ReponsesPhpTest::robotsAndIncompletePostsStoreNothing()
{
    const qsizetype avant = nombre();
    // A robot fills every field, the trap too: the usual page, and nothing stored.
    const auto robot =
        Poste(serveur_.port(), "/script.php",
              Remplace(ReponsesAcceptees(), "brv_site", {{"brv_site", "http://spam.example", {}}}));
    QVERIFY(robot);
    QVERIFY(robot->corps.contains("<td>Dupont</td>"));
    QVERIFY(!robot->corps.contains("ERREUR:"));
    // A GET of the script.
    QVERIFY(Demande(serveur_.port(), "/script.php"));
    // A post without the trap field: what PHP gives when a post exceeds its size.
    const auto incomplet =
        Poste(serveur_.port(), "/script.php", Remplace(ReponsesAcceptees(), "brv_site", {}));
    QVERIFY(incomplet);
    QVERIFY(
        incomplet->corps.contains("l'envoi est trop volumineux: les réponses n'ont pas été enregistrées."));
    QCOMPARE(nombre(), avant);
}

void ReponsesPhpTest::uploadsAreCheckedAndKeptUnderRandomNames()
{
    const QByteArray contenu = "<?php echo 'EXECUTE'; ?>\nune pièce jointe";
    qsizetype avant = nombre();
    const QStringList fichiersAvant = fichiersDonnees();
    // Refused: an extension a server runs, a path, no extension, a file above the size.
    const struct {
        const char *nom;
        QByteArray contenu;
    } refuses[] = {{"x.php", contenu},           {"../../x.php", contenu},
                   {"..\\..\\x.phtml", contenu}, {".htaccess", "Require all granted"},
                   {"sans extension", contenu},  {"gros.txt", QByteArray(1050, 'a')}};
    for (const auto &f : refuses) {
        const auto r =
            Poste(serveur_.port(), "/script.php",
                  Remplace(ReponsesAcceptees(), "photo", {{"photo", f.contenu, QByteArray(f.nom)}}));
        QVERIFY(r);
        QVERIFY2(r->corps.contains("n'est pas accepté (txt, pdf, au plus 1 Ko).</td></tr>"), f.nom);
        QVERIFY(!r->corps.contains("EXECUTE"));
    }
    QCOMPARE(nombre(), avant);
    QCOMPARE(fichiersDonnees(), fichiersAvant);

    // Accepted: kept under a random name with its extension, lower-cased; the row tells both names.
    const auto r = Poste(serveur_.port(), "/script.php",
                         Remplace(ReponsesAcceptees(), "photo", {{"photo", contenu, "Lettre d'été.TXT"}}));
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    const QJsonArray ligne = derniere();
    QCOMPARE(octets(ligne[10]), QByteArray("Lettre d'été.TXT"));
    const QString garde = ligne[11].toString();
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}\\.txt$").match(garde).hasMatch(), qPrintable(garde));
    QCOMPARE(ligne[12].toString(), QString::number(contenu.size()));
    QFile f(donnees_ + "/" + garde);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), contenu);
    // Nothing landed outside the data folder.
    QDirIterator it(dossier_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY2(!it.next().endsWith("x.php"), qPrintable(it.filePath()));
}

void ReponsesPhpTest::aFieldAddedLaterAddsItsColumn()
{
    const qsizetype avant = nombre();
    TDocuments d;
    QuestionnaireAvecReponses(d, base_, {GenereText(Chaine("Ville", "ville"), Largeurs)});
    QVERIFY(EcritQuestionnaire(d, site_, "script2.php"));
    QVERIFY(DonneA(site_, compte_));
    Envoi envoi = ReponsesAcceptees("Martin");
    envoi.insert(envoi.size() - 1, {"ville", "Genève", {}});
    const auto r = Poste(serveur_.port(), "/script2.php", envoi);
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());

    const auto l = lignes();
    QVERIFY(l);
    QCOMPARE(l->size() - 1, avant + 1);
    const QJsonArray colonnes = l->at(0).toArray();
    QCOMPARE(colonnes.size(), 14);
    QCOMPARE(colonnes[13].toString(), QStringLiteral("ville"));  // at the end: older columns keep their place
    QCOMPARE(octets(l->last().toArray()[13]), QByteArray("Genève"));
    QCOMPARE(octets(l->last().toArray()[2]), QByteArray("Martin"));
    QVERIFY(l->at(1).toArray()[13].isNull());  // older rows: no answer to it
    QCOMPARE(octets(l->at(1).toArray()[2]), QByteArray("Dupont"));
}

// SQLite: a data folder the server may not write to (the same questionnaire, its data folder made
// read-only beforehand); a database server: a wrong password in the connection file.
void ReponsesPhpTest::aFailureIsShownAndStoresNothing()
{
    QByteArray script = "/script.php";
    const QString fermee = site_ + "/fermee";
    const qsizetype avant = nombre();
    if (base_ == TBaseReponses::SQLite) {
        if (::geteuid() == 0 && !compte_)
            QSKIP("running as root without an account nobody: a read-only folder binds nobody");
        TDocuments d;
        QuestionnairePropre(d);
        TValeursReponses v = ValeursReponses(base_);
        v.Dossier = "fermee";
        d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(EcritQuestionnaire(d, site_, "ferme.php"));
        QVERIFY(QDir().mkdir(fermee) && DonneA(site_, compte_));
        QVERIFY(QFile::setPermissions(fermee, QFile::ReadOwner | QFile::ExeOwner));
        script = "/ferme.php";
    } else {
        QVERIFY(ecritConnexion("pas le bon mot de passe"));
    }
    const auto r = Poste(serveur_.port(), script, ReponsesAcceptees("Échec"));
    QVERIFY(r);
    // The answers with the error row, and the early end of a rejected answer: never the page of success.
    QVERIFY2(r->corps.contains(LigneEchec + "</table></body></html>"), r->corps.right(400).constData());
    QCOMPARE(nombre(), avant);
    QVERIFY(QDir(fermee).isEmpty());
    // The reason went to PHP's log, not to the page.
    QTRY_VERIFY_WITH_TIMEOUT(serveur_.journal().mid(journalVu_).contains("Réponses non enregistrées: "),
                             5000);
    QVERIFY(!r->corps.contains("SQLSTATE") && !r->corps.contains("fermee")
            && !r->corps.contains("Permission"));

    // Once the cause is gone, the next post is stored.
    if (base_ == TBaseReponses::SQLite)
        QVERIFY(QFile::setPermissions(fermee, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    else
        QVERIFY(ecritConnexion(MotDePasse));
    const auto ensuite = Poste(serveur_.port(), script, ReponsesAcceptees("Ensuite"));
    QVERIFY(ensuite && !ensuite->corps.contains("ERREUR:"));
    if (base_ == TBaseReponses::SQLite)
        QVERIFY(QFile::exists(fermee + "/reponses.sqlite"));
    else
        QCOMPARE(nombre(), avant + 1);
}

// The author starts afresh: SQLite, the file removed (downloaded first); a server, the table dropped. The
// next posts make them again. The processes of PHP keep their connection to the SQLite file between
// posts: one to a file removed would write into nothing.
void ReponsesPhpTest::aDatabaseTheAuthorRemovedIsMadeAgain()
{
    // Every worker has served a post, and holds its connection.
    QList<Envoi> envois(16, ReponsesAcceptees());
    for (const auto &r : PostesSimultanes(serveur_.port(), "/script.php", envois))
        QVERIFY(r && !r->corps.contains("ERREUR:"));
    if (base_ == TBaseReponses::SQLite) {
        for (const QString &f : QDir(donnees_).entryList({"reponses.sqlite*"}, QDir::Files))
            QVERIFY(QFile::remove(donnees_ + "/" + f));
    } else {
        QString raison;
        QVERIFY2(ExecuteSql(php_, extensions_, dsn(), Utilisateur, MotDePasse, "DROP TABLE reponses", raison),
                 qPrintable(raison));
    }
    envois = QList<Envoi>(16, ReponsesAcceptees("Après"));
    for (const auto &r : PostesSimultanes(serveur_.port(), "/script.php", envois))
        QVERIFY(r && !r->corps.contains("ERREUR:"));
    QCOMPARE(nombre(), 16);
    QCOMPARE(octets(derniere()[2]), QByteArray("Après"));
}

TSiteSqlite ReponsesPhpTest::siteSqlite() const
{
    return {serveur_.port(), "/script.php", donnees_, php_, extensions_, compte_};
}

void ReponsesPhpTest::aTouchedSqliteFileLosesNoStoredAnswer_data()
{
    DonneesGestes();
}

void ReponsesPhpTest::aTouchedSqliteFileLosesNoStoredAnswer()
{
    if (base_ != TBaseReponses::SQLite)
        QSKIP("a file of SQLite only");
    QFETCH(TGeste, geste);
    QFETCH(bool, tenu);
    QFETCH(bool, stocke);
    QFETCH(int, anciens);
    VerifieGeste(siteSqlite(), geste, tenu, stocke, anciens);
}

void ReponsesPhpTest::theSqliteFileAloneHoldsTheAnswers()
{
    if (base_ != TBaseReponses::SQLite)
        QSKIP("a file of SQLite only");
    VerifieFichierSeul(siteSqlite());
}

int main(int argc, char **argv)
{
    // The first argument names the database: sqlite, mysql or pgsql.
    const std::optional<TBaseReponses> base = argc > 1 ? BaseDuMotPdo(argv[1]) : std::nullopt;
    if (!base) {
        fprintf(stderr, "usage: %s sqlite|mysql|pgsql [QtTest options]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    ReponsesPhpTest test(*base);
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "ReponsesPhpTest.moc"
