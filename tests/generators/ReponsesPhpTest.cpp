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
#include "generators/ReglagesReponses.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString Base = "enquete", Utilisateur = "brovanel";
// What the respondent reads of a post that PHP dropped whole, larger than post_max_size.
const QByteArray TropGros = "les réponses sont trop volumineuses pour être reçues et n'ont pas été "
                            "enregistrées: envoyer un fichier plus petit.";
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
    void answersOfAnotherShapeAreRefusedWithoutPhpError_data();
    void answersOfAnotherShapeAreRefusedWithoutPhpError();
    void aPostCutByTheServerIsSaidSoBeforeAnyCheck();
    void choicesNumbersAndLengthsAreCheckedBeforeStoring_data();
    void choicesNumbersAndLengthsAreCheckedBeforeStoring();
    void uploadsAreCheckedAndKeptUnderRandomNames();
    void aFieldAddedLaterAddsItsColumn();
    void aFailureIsShownAndStoresNothing();
    void aDatabaseTheAuthorRemovedIsMadeAgain();
    void oneAddressStoresAtMostSoManyAMinute();
    void aFullDatabaseTakesNoMoreAnswers();
    void aMostAnswersKeepsThatManyRowsUnderSimultaneousPosts();
    void aClosingDateEndsTheCollection();
    void aMoveThatFailsLeavesNoFile();
    void aTouchedSqliteFileLosesNoStoredAnswer_data();
    void aTouchedSqliteFileLosesNoStoredAnswer();
    void theSqliteFileAloneHoldsTheAnswers();
    void aDrawnDataFolderIsNotFoundUnderAGuessedName();
    void aFolderWithItsOwnIndexPageKeepsIt();
    void anUploadOverTheHostsLimitIsToldWithItsFigure();

private:
    TSiteSqlite siteSqlite() const;
    QString dsn(const QString &dossier = {}) const;
    // The rows of `table`; for SQLite, in the database of the data folder `dossier` (donnees_ unless told).
    std::optional<QJsonArray> lignes(const QString &table = "reponses", const QString &dossier = {});
    qsizetype nombre();
    QJsonArray derniere();
    QStringList fichiersDonnees() const;
    bool ecritConnexion(const QString &motDePasse, const QString &dossier = {});
    // Writes the clean questionnaire with the storing item of `v` as `script`, its data folder ready
    // (for a server, with the connection file).
    bool questionnaire(const TValeursReponses &v, const QString &script);

    TBaseReponses base_;
    QString php_;
    QStringList extensions_;
    QTemporaryDir dossier_;  // declared before the servers, so removed after they have stopped
    ServeurPostgreSQL postgresql_;
    ServeurMariaDB mariadb_;
    ServeurPhp serveur_;
    // A host that ignores .htaccess and takes small files: upload_max_filesize=1K; its site, its
    // questionnaire's data folder under a drawn name.
    ServeurPhp hote_;
    QString siteHote_, donneesHote_;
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
    // The same with a real field without bounds, and 20000 characters per post, into its own table.
    TDocuments c;
    QuestionnairePropre(c);
    c << GenereText(Nombre("Poids", "poids", TTypeDonnee::Reel, "", "", false), Largeurs);
    TValeursReponses v = ValeursReponses(base_);
    v.Table = "controles";
    v.TailleEnvoi = "20 000";
    c << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(c.ItemHTML(), c.ItemPHP())));
    QVERIFY(EcritQuestionnaire(c, site_, "controles.php"));
    QVERIFY2(serveur_.demarre(php_, dossier_.filePath("php"), raison, {extensions_, 8, compte_}),
             qPrintable(raison));

    // The host's questionnaire, with the name page "4-réponses" draws for a new one, and a thank-you line
    // that HTML and PHP must both take as text.
    siteHote_ = dossier_.filePath("hote/site");
    QVERIFY(QDir().mkpath(siteHote_));
    TDocuments h;
    QuestionnairePropre(h);
    TValeursReponses vh = ValeursReponses(base_);
    vh.Dossier = DossierReponsesAuHasard();
    vh.Table = "hote";
    vh.MessageMerci = "Merci <b>\"$x\"</b> !";
    h << GenereReponses(vh, ChampsNommes(ChampsQuestionnaire(h.ItemHTML(), h.ItemPHP())));
    QVERIFY(EcritQuestionnaire(h, siteHote_));
    donneesHote_ = siteHote_ + "/" + QString::fromStdString(vh.Dossier);
    if (base_ != TBaseReponses::SQLite)
        QVERIFY(ecritConnexion(MotDePasse, donneesHote_));
    QVERIFY2(hote_.demarre(php_, dossier_.filePath("hote"), raison,
                           {extensions_, 2, compte_, {}, {"upload_max_filesize=1K"}}),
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

bool ReponsesPhpTest::ecritConnexion(const QString &motDePasse, const QString &dossier)
{
    const QString d = dossier.isEmpty() ? donnees_ : dossier;
    TConnexion c{
        base_,
        "127.0.0.1",
        QString::number(base_ == TBaseReponses::MariaDB ? mariadb_.port() : postgresql_.port()).toStdString(),
        Base.toStdString(),
        Utilisateur.toStdString(),
        motDePasse.toStdString()};
    const TFichierConnexion f = GenereConnexion(c);
    return f.Refus.empty() && !EcritConnexion(d.toStdString(), f.Contenu).Echec() && DonneA(d, compte_);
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
    QVERIFY(!QFile::exists(site_ + "/index.html"));
    const auto r = Poste(serveur_.port(), "/script.php", envoi);
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    // The optional file left out: an empty row, no error of any kind; then the thank-you line.
    QVERIFY2(!r->corps.contains("ERREUR"), r->corps.constData());
    QVERIFY2(r->corps.contains(">Photo</td><td></td></tr>"), r->corps.right(800).constData());
    QVERIFY2(r->corps.contains("<tr><td colspan=\"2\">Merci ! Vos réponses ont été enregistrées.</td></tr>"),
             r->corps.constData());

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
    // The questionnaire's folder is not listed either.
    QFile indexSite(site_ + "/index.html");
    QVERIFY(indexSite.open(QIODevice::ReadOnly));
    QVERIFY(indexSite.readAll().isEmpty());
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
    QTest::newRow("long") << QByteArray("é").repeated(10000);  // as long as a line may be
}

void ReponsesPhpTest::answersComeBackByteForByte()
{
    QFETCH(QByteArray, texte);
    // The choices are the form's (choicesNumbersAndLengthsAreCheckedBeforeStoring).
    const Envoi envoi = Remplace(ReponsesAcceptees(texte), "rem", {{"rem", texte, {}}});
    const qsizetype avant = nombre();
    const auto r = Poste(serveur_.port(), "/script.php", envoi);
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    QCOMPARE(nombre(), avant + 1);
    const QJsonArray ligne = derniere();
    QCOMPARE(octets(ligne[2]), texte);  // nom
    QCOMPARE(octets(ligne[9]), texte);  // rem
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
    QVERIFY(incomplet->corps.contains(TropGros));
    QVERIFY(!incomplet->corps.contains("Merci !"));
    QCOMPARE(nombre(), avant);
}

// What no form sends: an array where the form sends one value, one value for a check-box group, nested
// arrays, an array of files. The page tells which question, PHP stops on none (cleanup), nothing is
// stored.
void ReponsesPhpTest::answersOfAnotherShapeAreRefusedWithoutPhpError_data()
{
    QTest::addColumn<QByteArray>("partie");  // the part replaced
    QTest::addColumn<QByteArray>("nom");     // by this name
    QTest::addColumn<QByteArray>("question");
    const struct {
        const char *partie, *nom, *question;
    } cas[] = {{"nom", "nom[]", "Nom"},
               {"age", "age[]", "Âge"},
               {"civ", "civ[]", "Civilité"},
               {"rem", "rem[]", "Remarques"},
               {"coul[]", "coul[x][y]", "Couleurs"},
               {"coul[]", "coul", "Couleurs"},
               {"photo", "photo[]", "Photo"}};
    for (const auto &c : cas)
        QTest::newRow(c.nom) << QByteArray(c.partie) << QByteArray(c.nom) << QByteArray(c.question);
}

void ReponsesPhpTest::answersOfAnotherShapeAreRefusedWithoutPhpError()
{
    QFETCH(QByteArray, partie);
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, question);
    const qsizetype avant = nombre();
    const std::optional<QByteArray> fichier =
        partie == "photo" ? std::optional<QByteArray>("photo.txt") : std::nullopt;
    const auto r =
        Poste(serveur_.port(), "/script.php", Remplace(ReponsesAcceptees(), partie, {{nom, "r", fichier}}));
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    QVERIFY2(r->corps.contains("<b>ERREUR:</b> la réponse à la question « " + question
                               + " » n'a pas la forme qu'envoie le formulaire."),
             r->corps.right(600).constData());
    QVERIFY(r->corps.contains("</table></body></html>"));  // the early end of a rejected answer
    QCOMPARE(nombre(), avant);
}

// Larger than post_max_size (8 MiB without php.ini), the post reaches the script without any answer:
// it is said so, and no field is said wrong for it.
void ReponsesPhpTest::aPostCutByTheServerIsSaidSoBeforeAnyCheck()
{
    const qsizetype avant = nombre();
    const auto r = Poste(serveur_.port(), "/script.php",
                         Remplace(ReponsesAcceptees(), "rem", {{"rem", QByteArray(9 << 20, 'a'), {}}}));
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    const QByteArray fin =
        "<tr><td colspan=\"2\"><b>ERREUR:</b> " + TropGros + "</td></tr></table></body></html>";
    QVERIFY2(r->corps.endsWith(fin), r->corps.right(600).constData());
    QCOMPARE(r->corps.count("ERREUR:"), 1);
    QCOMPARE(nombre(), avant);
}

// Into the table "controles": a choice must be one the form offers, a real without bounds lie between
// -1e15 and 1e15, an answer be no longer than its field allows (10000 characters on a line, 100000 in a
// text area, 20000 for the post); a number is stored as the number the range check read.
void ReponsesPhpTest::choicesNumbersAndLengthsAreCheckedBeforeStoring_data()
{
    QTest::addColumn<QByteArray>("partie");
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<QByteArrayList>("refus");  // the ends of the sentences that refuse it; none: stored
    QTest::addColumn<int>("colonne");           // stored: where
    QTest::addColumn<QByteArray>("garde");      // and as what
    const QByteArray choix = "n'est pas un des choix qu'offre le formulaire.",
                     reel = "n'est pas un nombre réel entre -1e15 et 1e15 (exclus), ce qu'accepte un champ "
                            "sans borne.",
                     envoi = "l'envoi dépasse 20000 caractères de réponses en tout: raccourcir les réponses.";
    const struct {
        const char *cas, *partie;
        QByteArray valeur;
        QByteArrayList refus;
        int colonne;
        QByteArray garde;
    } cas[] = {
        {"radio not offered", "civ", "Président", {choix}, 0, {}},
        {"list not offered", "pays", "zz", {choix}, 0, {}},
        {"box not offered", "coul[]", "violet", {"n'est pas faite des choix qu'offre le formulaire."}, 0, {}},
        {"integer among blanks", "age", " 42\n", {}, 3, "42"},
        {"integer with sign and zeros", "age", "+0042", {}, 3, "42"},
        {"real with an exponent", "taille", "1e0", {}, 5, "1"},
        {"real with a trailing zero", "taille", "0.50", {}, 5, "0.5"},
        {"unbounded real far out", "poids", "9e99", {reel}, 0, {}},
        {"unbounded real at -1e15", "poids", "-1e15", {reel}, 0, {}},
        {"unbounded real inside", "poids", "-999999999999999", {}, 13, "-999999999999999"},
        {"text at its length, in characters",
         "nom",
         QByteArray("é").repeated(10000),
         {},
         2,
         QByteArray("é").repeated(10000)},
        {"text too long", "nom", QByteArray(10001, 'a'), {"dépasse 10000 caractères."}, 0, {}},
        {"text area too long, the post too",
         "rem",
         QByteArray(100001, 'a'),
         {"dépasse 100000 caractères.", envoi},
         0,
         {}},
        {"post too long", "rem", QByteArray(19990, 'a'), {envoi}, 0, {}},
    };
    for (const auto &c : cas)
        QTest::newRow(c.cas) << QByteArray(c.partie) << c.valeur << c.refus << c.colonne << c.garde;
}

void ReponsesPhpTest::choicesNumbersAndLengthsAreCheckedBeforeStoring()
{
    QFETCH(QByteArray, partie);
    QFETCH(QByteArray, valeur);
    QFETCH(QByteArrayList, refus);
    QFETCH(int, colonne);
    QFETCH(QByteArray, garde);
    Envoi envoi = ReponsesAcceptees();
    envoi.insert(envoi.size() - 1, {"poids", "70.5", {}});
    envoi = Remplace(envoi, partie, {{partie, valeur, {}}});
    const auto avant = lignes("controles");
    const auto r = Poste(serveur_.port(), "/controles.php", envoi);
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    const auto l = lignes("controles");
    const qsizetype n = avant ? avant->size() : 1;
    if (refus.isEmpty()) {
        QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(600).constData());
        QVERIFY(l);
        QCOMPARE(l->size(), n + 1);
        QCOMPARE(octets(l->last().toArray()[colonne]), garde);
    } else {
        for (const QByteArray &phrase : refus)
            QVERIFY2(r->corps.contains(phrase), r->corps.right(600).constData());
        QCOMPARE(r->corps.count("ERREUR:"), refus.size());
        QCOMPARE(l ? l->size() : 1, n);
    }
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

bool ReponsesPhpTest::questionnaire(const TValeursReponses &v, const QString &script)
{
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    const QString donnees = site_ + "/" + QString::fromStdString(v.Dossier);
    return EcritQuestionnaire(d, site_, script) && QDir().mkpath(donnees)
           && (base_ == TBaseReponses::SQLite || QFile::exists(donnees + "/connexion.php")
               || QFile::copy(donnees_ + "/connexion.php", donnees + "/connexion.php"))
           && DonneA(site_, compte_);
}

// 61 posts at once from 127.0.0.1: 60 stored, one refused with its row; a post from another address
// of the loopback is stored. The addresses are counted under keyed hashes in a table of their own,
// and nothing of them goes into the answers.
void ReponsesPhpTest::oneAddressStoresAtMostSoManyAMinute()
{
    const QByteArray trop = "<tr><td colspan=\"2\"><b>ERREUR:</b> trop de réponses envoyées depuis cette "
                            "adresse: réessayer dans une minute.</td></tr>";
    TValeursReponses v = ValeursReponses(base_);
    v.Dossier = "debit";
    v.Table = "debit";
    v.ParMinute = "60";
    QVERIFY(questionnaire(v, "debit.php"));
    const QString dossier = site_ + "/debit";
    // The count of each address under its hash; on a server, the other questionnaires of the database
    // count theirs there too.
    auto comptes = [&] {
        QMap<QString, QString> c;
        if (const auto a = lignes(
                QString::fromUtf8(Gabarit::TableAdresses.data(), qsizetype(Gabarit::TableAdresses.size())),
                dossier))
            for (qsizetype i = 1; i < a->size(); ++i)
                c.insert(a->at(i).toArray()[0].toString(), a->at(i).toArray()[2].toString());
        return c;
    };
    const QMap<QString, QString> avant = comptes();
    int refuses = 0;
    for (const auto &r :
         PostesSimultanes(serveur_.port(), "/debit.php", QList<Envoi>(61, ReponsesAcceptees()))) {
        QVERIFY(r);
        if (r->corps.contains(trop))
            ++refuses;
        else
            QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
    }
    QCOMPARE(refuses, 1);
    QCOMPARE(lignes("debit", dossier)->size() - 1, 60);
    QVERIFY(Poste(serveur_.port(), "/debit.php", ReponsesAcceptees())->corps.contains(trop));

    QTcpSocket essai;
    if (!essai.bind(QHostAddress("127.0.0.2")))
        QSKIP("127.0.0.2 cannot be bound here: no second address to post from");
    const auto autre = PostesSimultanes(serveur_.port(), "/debit.php", {ReponsesAcceptees("Autre")}, 20000,
                                        QHostAddress("127.0.0.2"));
    QVERIFY(autre.front());
    QVERIFY2(!autre.front()->corps.contains("ERREUR:"), autre.front()->corps.right(400).constData());
    const auto reponses = lignes("debit", dossier);
    QCOMPARE(reponses->size() - 1, 61);
    QCOMPARE(octets(reponses->last().toArray()[2]), QByteArray("Autre"));

    const QByteArray brut = QJsonDocument(*reponses).toJson();
    QVERIFY(!brut.contains("127.0.0"));
    // One row per address, its count, under a hash that no one without the key of the data folder
    // can make from the address.
    QMap<QString, QString> nouveaux = comptes();
    for (const QString &c : avant.keys())
        nouveaux.remove(c);
    QCOMPARE(nouveaux.size(), 2);
    for (const QString &cle : nouveaux.keys()) {
        QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(cle).hasMatch(), qPrintable(cle));
        for (const QByteArray &clair : {QByteArray("127.0.0.1"), QByteArray("debit\n127.0.0.1")})
            QVERIFY(cle.toLatin1() != QCryptographicHash::hash(clair, QCryptographicHash::Sha256).toHex());
    }
    QStringList nombres = nouveaux.values();
    nombres.sort();
    QCOMPARE(nombres, QStringList({"1", "60"}));
}

// 80 posts at once to a questionnaire that keeps at most 50 answers, into a table not made yet: exactly
// 50 rows, and the 30 others, then a later post, read the closed sentence alone and store nothing.
void ReponsesPhpTest::aMostAnswersKeepsThatManyRowsUnderSimultaneousPosts()
{
    const QByteArray ferme = "<tr><td colspan=\"2\">Ce questionnaire est fermé: il n'accepte plus de "
                             "réponses.</td></tr>";
    TValeursReponses v = ValeursReponses(base_);
    v.Dossier = "limite";
    v.Table = "limite";
    v.ParMinute = "0";
    v.NombreMaximum = "50";
    QVERIFY(questionnaire(v, "limite.php"));
    QList<Envoi> envois;
    for (int i = 0; i < 80; ++i)
        envois.append(ReponsesAcceptees("n° " + QByteArray::number(i)));
    int fermes = 0;
    for (const auto &r : PostesSimultanes(serveur_.port(), "/limite.php", envois)) {
        QVERIFY(r);
        if (r->corps.contains(ferme)) {
            ++fermes;
            QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
        } else
            QVERIFY2(!r->corps.contains("ERREUR:") && !r->corps.contains("fermé"),
                     r->corps.right(400).constData());
    }
    QCOMPARE(fermes, 30);
    QCOMPARE(lignes("limite", site_ + "/limite")->size() - 1, 50);
    QVERIFY(Poste(serveur_.port(), "/limite.php", ReponsesAcceptees())->corps.contains(ferme));
    const auto l = lignes("limite", site_ + "/limite");
    QCOMPARE(l->size() - 1, 50);
    QSet<QByteArray> noms;
    for (qsizetype i = 1; i < l->size(); ++i)
        noms.insert(octets(l->at(i).toArray()[2]));
    QCOMPARE(noms.size(), 50);
    // Refused posts leave no uploaded file behind: the 50 stored ones only.
    QCOMPARE(QDir(site_ + "/limite").entryList({"*.txt"}, QDir::Files).size(), 50);
}

// Past its closing date, in the host's time, the questionnaire answers with the author's sentence, shown
// as typed, and makes not even its table; before that date, answers are stored.
void ReponsesPhpTest::aClosingDateEndsTheCollection()
{
    const struct {
        QString table, date;
        bool ferme;
    } cas[] = {{"passee", "2001-02-03 04:05", true}, {"future", "2999-12-31 23:59", false}};
    for (const auto &c : cas) {
        TValeursReponses v = ValeursReponses(base_);
        v.Dossier = c.table.toStdString();
        v.Table = c.table.toStdString();
        v.Fermeture = c.date.toStdString();
        v.MessageFerme = "Fini « depuis » <b>$x</b> \\ \"";
        QVERIFY(questionnaire(v, c.table + ".php"));
        const auto r = Poste(serveur_.port(), ("/" + c.table + ".php").toUtf8(), ReponsesAcceptees());
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
        QCOMPARE(
            r->corps.contains("<tr><td colspan=\"2\">Fini « depuis » &lt;b&gt;$x&lt;/b&gt; \\ \"</td></tr>"),
            c.ferme);
        const auto l = lignes(c.table, site_ + "/" + c.table);
        QCOMPARE(l.has_value(), !c.ferme);
        if (l)
            QCOMPARE(l->size() - 1, 1);
    }
}

// Above the size set on the page (10 Ko here, less than any table once made, SQLite counting its -wal
// too), the questionnaire says it is full and keeps nothing, its uploads neither.
void ReponsesPhpTest::aFullDatabaseTakesNoMoreAnswers()
{
    const QByteArray complet = "<tr><td colspan=\"2\"><b>ERREUR:</b> le questionnaire est complet: il "
                               "n'accepte plus de réponses.</td></tr>";
    TValeursReponses v = ValeursReponses(base_);
    v.Dossier = "pleine";
    v.Table = "pleine";
    v.TailleBase = "0,01";
    QVERIFY(questionnaire(v, "pleine.php"));
    const auto premiere = Poste(serveur_.port(), "/pleine.php", ReponsesAcceptees("Premier"));
    QVERIFY(premiere);
    QVERIFY2(!premiere->corps.contains("ERREUR:"), premiere->corps.right(400).constData());
    for (int i = 0; i < 3; ++i) {
        const auto r = Poste(serveur_.port(), "/pleine.php", ReponsesAcceptees("Refusé"));
        QVERIFY(r);
        QVERIFY2(r->corps.contains(complet), r->corps.right(400).constData());
    }
    const QString dossier = site_ + "/pleine";
    QCOMPARE(lignes("pleine", dossier)->size() - 1, 1);
    QCOMPARE(QDir(dossier).entryList({"*.txt"}, QDir::Files).size(), 1);

    // The same database under the size of the page by default takes it.
    v.TailleBase = TValeursReponses().TailleBase;
    QVERIFY(questionnaire(v, "pleine-defaut.php"));
    const auto r = Poste(serveur_.port(), "/pleine-defaut.php", ReponsesAcceptees("Ensuite"));
    QVERIFY(r && !r->corps.contains("ERREUR:"));
    QCOMPARE(lignes("pleine", dossier)->size() - 1, 2);

    if (base_ != TBaseReponses::SQLite)
        return;
    // SQLite: the last rows still in the -wal, which another connection keeps open (the last one
    // closed writes the -wal back into the file), count with the file. The size set between that of
    // the file alone and that of both: full.
    QProcess tient;
    QString raison;
    QVERIFY2(TientBase(tient, php_, extensions_, "sqlite:" + dossier + "/reponses.sqlite", {}, {},
                       {"SELECT COUNT(*) FROM pleine"}, 60000, raison, compte_),
             qPrintable(raison));
    for (int i = 0; i < 2; ++i)
        QVERIFY(
            !Poste(serveur_.port(), "/pleine-defaut.php", ReponsesAcceptees())->corps.contains("ERREUR:"));
    const qint64 base = QFileInfo(dossier + "/reponses.sqlite").size(),
                 wal = QFileInfo(dossier + "/reponses.sqlite-wal").size();
    QVERIFY2(wal > 0, "the rows went to the file: no -wal to count");
    v.TailleBase =
        QString::number((static_cast<double>(base) + static_cast<double>(wal) / 2) / 1048576, 'f', 9)
            .toStdString();
    QVERIFY(questionnaire(v, "pleine-wal.php"));
    QVERIFY(Poste(serveur_.port(), "/pleine-wal.php", ReponsesAcceptees())->corps.contains(complet));
    tient.kill();
    tient.waitForFinished(10000);
}

// A disk full while an upload is moved into the data folder (a file system of 160 Ko of its own,
// mounted for php alone): the answers are not stored, and nothing of the file stays.
void ReponsesPhpTest::aMoveThatFailsLeavesNoFile()
{
    if (base_ != TBaseReponses::SQLite)
        QSKIP("the move of an upload is the same whatever the database: SQLite shows it");
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty() || Execute(unshare, {"-rm", "true"}) != 0)
        QSKIP("no mount namespace of its own for php here (unshare -rm)");
    const QString racine = dossier_.filePath("disque"), site = racine + "/site";
    QVERIFY(QDir().mkpath(site + "/reponses"));
    TDocuments d;
    QuestionnairePropre(d);
    TValeursReponses v = ValeursReponses(base_);
    v.TailleMax = "1";
    d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    QVERIFY(EcritQuestionnaire(d, site));
    // What the data folder holds, as php sees it.
    QFile liste(site + "/liste.php");
    QVERIFY(
        liste.open(QIODevice::WriteOnly)
        && liste.write("<?php echo implode(\"\\n\", array_diff(scandir(__DIR__.\"/reponses\"), array(\".\", "
                       "\"..\")));\n")
               > 0);
    liste.close();
    ServeurPhp serveur;
    QString raison;
    const QStringList enveloppe{
        unshare,           "-rm", "sh", "-c", R"(mount -t tmpfs -o size=160k tmpfs "$0" && exec "$@")",
        site + "/reponses"};
    QVERIFY2(serveur.demarre(php_, racine, raison, {extensions_, 1, std::nullopt, enveloppe}),
             qPrintable(raison));

    const auto r =
        Poste(serveur.port(), "/script.php",
              Remplace(ReponsesAcceptees(), "photo", {{"photo", QByteArray(400000, 'x'), "gros.txt"}}));
    QVERIFY(r);
    QVERIFY2(r->corps.contains(LigneEchec), r->corps.right(400).constData());
    QTRY_VERIFY_WITH_TIMEOUT(serveur.journal().contains("fichier joint impossible à placer"), 5000);
    const auto contenu = Demande(serveur.port(), "/liste.php");
    QVERIFY(contenu && contenu->statut == 200);
    QVERIFY2(contenu->corps.contains("reponses.sqlite") && !contenu->corps.contains(".txt"),
             contenu->corps.constData());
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

// The data folder under the name page "4-réponses" draws: on a host that serves every file (php -S
// reads no .htaccess), a guessed address finds neither the database, its journal, an uploaded file nor
// a folder to list. The answers stored, the page thanks the respondent in the author's words, as text.
void ReponsesPhpTest::aDrawnDataFolderIsNotFoundUnderAGuessedName()
{
    const QString nom = QFileInfo(donneesHote_).fileName();
    QVERIFY2(QRegularExpression("^reponses-[a-z2-7]{26}$").match(nom).hasMatch(), qPrintable(nom));
    const auto r = Poste(hote_.port(), "/script.php", ReponsesAcceptees());
    QVERIFY(r);
    QVERIFY2(!r->corps.contains("ERREUR"), r->corps.right(600).constData());
    QVERIFY2(r->corps.contains("<tr><td colspan=\"2\">Merci &lt;b&gt;&quot;$x&quot;&lt;/b&gt; !</td></tr>"),
             r->corps.right(600).constData());
    const auto l = lignes("hote", donneesHote_);
    QVERIFY(l);
    QCOMPARE(l->size(), 2);
    const QByteArray garde = octets(l->at(1).toArray()[11]);
    QVERIFY(QFile::exists(donneesHote_ + "/" + garde));
    QVERIFY(QFile::exists(siteHote_ + "/index.html"));
    for (const QByteArray &devine :
         {QByteArray("/reponses/reponses.sqlite"), QByteArray("/reponses/reponses.sqlite-wal"),
          "/reponses/" + garde, QByteArray("/donnees/reponses.sqlite")}) {
        const auto g = Demande(hote_.port(), devine);
        QVERIFY(g);
        QVERIFY2(g->statut == 404, devine.constData());
    }
    // A guessed folder: php -S gives the empty index of the questionnaire's folder, never a list.
    const auto dossier = Demande(hote_.port(), "/reponses/");
    QVERIFY(dossier);
    QVERIFY2(dossier->statut == 404 || dossier->corps.isEmpty(), dossier->corps.constData());
}

// upload_max_filesize=1K on the host, 0.001 Mo (1049 bytes) on page "4-réponses": a file of 1040
// bytes is refused by PHP, and the respondent reads the host's limit as PHP gives it, not the page's;
// nothing is stored, no thank-you.
void ReponsesPhpTest::anUploadOverTheHostsLimitIsToldWithItsFigure()
{
    const auto avant = lignes("hote", donneesHote_);
    const auto r =
        Poste(hote_.port(), "/script.php",
              Remplace(ReponsesAcceptees(), "photo", {{"photo", QByteArray(1040, 'a'), "grande.txt"}}));
    QVERIFY(r);
    QVERIFY2(r->corps.contains(
                 "<b>ERREUR:</b> le fichier dépasse la taille permise par le serveur (1 Ko).</td></tr>"),
             r->corps.right(800).constData());
    QVERIFY2(r->corps.contains(
                 "le fichier « grande.txt » n'est pas arrivé: les réponses n'ont pas été enregistrées."),
             r->corps.right(800).constData());
    QVERIFY(!r->corps.contains("au plus") && !r->corps.contains("Merci"));
    const auto apres = lignes("hote", donneesHote_);
    QCOMPARE(apres ? apres->size() : 1, avant ? avant->size() : 1);
}

// The empty index.html goes only where the folder has no index page: an index.php would be shadowed by
// it on Apache, an index.html of the author's would be lost.
void ReponsesPhpTest::aFolderWithItsOwnIndexPageKeepsIt()
{
    for (const QString &index : {QStringLiteral("index.php"), QStringLiteral("index.html")}) {
        const QString sous = "avec-" + QFileInfo(index).suffix();
        const QString dossier = site_ + "/" + sous;
        TDocuments d;
        QuestionnairePropre(d);
        TValeursReponses v = ValeursReponses(base_);
        v.Table = "index_" + QFileInfo(index).suffix().toStdString();
        d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(QDir().mkpath(dossier) && EcritQuestionnaire(d, dossier));
        QFile page(dossier + "/" + index);
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("accueil") == 7);
        page.close();
        if (base_ != TBaseReponses::SQLite)
            QVERIFY(ecritConnexion(MotDePasse, dossier + "/reponses"));
        QVERIFY(DonneA(site_, compte_));
        const auto r = Poste(serveur_.port(), ("/" + sous + "/script.php").toUtf8(), ReponsesAcceptees());
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("ERREUR"), r->corps.right(600).constData());
        QCOMPARE(QDir(dossier).entryList({"index.*"}, QDir::Files), QStringList{index});
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("accueil"));
    }
}

int main(int argc, char **argv)
{
    // The first argument names the database: sqlite, mysql or pgsql.
    const std::optional<TBaseReponses> base = argc > 1 ? BaseDuMotPdo(argv[1]) : std::nullopt;
    if (!base) {
        (void)fprintf(stderr, "usage: %s sqlite|mysql|pgsql [QtTest options]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    ReponsesPhpTest test(*base);
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "ReponsesPhpTest.moc"
