// "Se connecter" of the tab "Résultats" against the servers of the storing tests: a MariaDB or a
// PostgreSQL server of the test's own (the first argument of the program chooses), whose table of
// answers the generated script itself fills through php -S, read in the tab built alone and driven as
// the author does. A good connection shows the answers with the labels of the page, and a click on a
// header of numbers sorts them as numbers; a wrong password and an unknown database each give their one
// sentence; the password never shows in the tab, in the messages of the program or in a connection
// kept open.
#include "ControlesDeTest.h"
#include "QuestionnaireReponses.h"
#include "ServeurPhp.h"
#include "ServeursBases.h"

#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/OngletResultats.h"

#include <QApplication>
#include <QHeaderView>
#include <QMutex>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

namespace T = TextesResultats;

namespace {

const QString Base = "enquete", Utilisateur = "brovanel";
// A password of the characters that a connection string or a log line would mangle or betray.
const QString MotDePasse = "m0t « de » passe \" ' ; $x \\";
const QString MauvaisMotDePasse = "Faux-m0t-2-passe";

// Every message of Qt and of the program while the tests run (Qt SQL's warnings among them).
QMutex verrouMessages;
QStringList messages;
QtMessageHandler precedent = nullptr;

void noteMessage(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    {
        const QMutexLocker l(&verrouMessages);
        messages << message;
    }
    precedent(type, contexte, message);
}

}  // namespace

class ResultatsServeurTest : public QObject {
    Q_OBJECT

public:
    explicit ResultatsServeurTest(TBaseReponses base) : base_(base) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void aGoodConnectionShowsTheAnswersWithTheLabelsOfThePage();
    void aClickOnAHeaderOfNumbersSortsThemAsNumbers();
    void aWrongPasswordOrAnUnknownDatabaseIsOneSentence_data();
    void aWrongPasswordOrAnUnknownDatabaseIsOneSentence();

private:
    quint16 portBase() const
    {
        return base_ == TBaseReponses::MariaDB ? mariadb_.port() : postgresql_.port();
    }
    QString nomServeur() const { return base_ == TBaseReponses::MariaDB ? "MariaDB" : "PostgreSQL"; }
    // The fields of the group "Serveur" filled in and "Se connecter" pressed, as the author does it.
    void connecte(const QString &base, const QString &motDePasse);
    // A good connection, until its summary is shown.
    bool connecteEtAttends();
    // No text of the window and no message holds `secret`.
    void nulleTrace(const QString &secret);

    TBaseReponses base_;
    QString pilote_;
    QTemporaryDir dossier_;  // declared before the servers, so removed after they have stopped
    ServeurPostgreSQL postgresql_;
    ServeurMariaDB mariadb_;
    ServeurPhp serveur_;
    TDocuments documents_;
    TOngletResultats *f = nullptr;
};

void ResultatsServeurTest::initTestCase()
{
    precedent = qInstallMessageHandler(noteMessage);
    pilote_ = Q(DialecteDe(base_).PiloteQt);
    if (!QSqlDatabase::isDriverAvailable(pilote_))
        QSKIP(qPrintable(QString("the Qt driver %1 is not installed (Debian package %2)")
                             .arg(pilote_, Q(DialecteDe(base_).PaquetQt))));
    const QString php = QStandardPaths::findExecutable("php");
    if (php.isEmpty())
        QSKIP("php is not installed (Debian package php-cli)");
    const QStringList extensions = PilotePhp(base_).Extensions;
    if (const QString absent = PiloteAbsent(php, PilotePhp(base_)); !absent.isEmpty())
        QSKIP(qPrintable(absent));
    QVERIFY(dossier_.isValid());
    // The servers' accounts go through it to their own folders, and see nothing else in it.
    QVERIFY(QFile::setPermissions(dossier_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ExeGroup | QFile::ExeOther));
    QString raison;
    const bool demarre =
        base_ == TBaseReponses::MariaDB
            ? mariadb_.demarre(dossier_.filePath("base"), Base, Utilisateur, MotDePasse, raison)
            : postgresql_.demarre(dossier_.filePath("base"), Base, Utilisateur, MotDePasse, raison);
    if (!demarre && raison.contains("is not installed"))
        QSKIP(qPrintable(raison));
    QVERIFY2(demarre, qPrintable(raison));

    // The questionnaire with its storing item, served as on a host, and its connection file.
    const std::optional<TCompte> compte = CompteServeur("nobody");
    const QString site = dossier_.filePath("php/site"), donnees = site + "/reponses";
    QVERIFY(QDir().mkpath(site));
    QuestionnaireAvecReponses(documents_, base_);
    QVERIFY(EcritQuestionnaire(documents_, site));
    const TFichierConnexion connexion = GenereConnexion(
        {base_, "127.0.0.1", std::to_string(portBase()), U8(Base), U8(Utilisateur), U8(MotDePasse)});
    QVERIFY(connexion.Refus.empty());
    QVERIFY(!EcritConnexion(U8(donnees), connexion.Contenu).Echec());
    QVERIFY(DonneA(donnees, compte));
    QVERIFY2(serveur_.demarre(php, dossier_.filePath("php"), raison, {extensions, 1, compte}),
             qPrintable(raison));

    // Three respondents, with 3, 12 and 9 children: "12" comes first as a text, last as a number.
    const Envoi envois[] = {
        ReponsesAcceptees("Dupont"),
        Remplace(Remplace(Remplace(ReponsesAcceptees("Zoé"), "coul[]", {{"coul[]", "v", {}}}), "pays",
                          {{"pays", "ch", {}}}),
                 "enfants", {{"enfants", "12", {}}}),
        Remplace(Remplace(Remplace(ReponsesAcceptees("Élodie"), "civ", {{"civ", "M", {}}}), "coul[]", {}),
                 "enfants", {{"enfants", "9", {}}}),
    };
    for (const Envoi &e : envois) {
        const auto r = Poste(serveur_.port(), "/script.php", e);
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("ERREUR:"), qPrintable(serveur_.journal().right(2000)));
    }
}

void ResultatsServeurTest::init()
{
    f = new TOngletResultats;
    f->resize(744, 840);
    // The questions of the questionnaire's documents, as the window gives them.
    f->QuestionsDesDocuments = [this] {
        return QuestionsDesDocuments(documents_.ItemHTML(), documents_.ItemPHP());
    };
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
}

void ResultatsServeurTest::cleanup()
{
    delete f;
    f = nullptr;
}

void ResultatsServeurTest::cleanupTestCase()
{
    qInstallMessageHandler(precedent);
    const QMutexLocker l(&verrouMessages);
    for (const QString &m : messages)
        for (const QString &secret : {MotDePasse, MauvaisMotDePasse})
            QVERIFY2(!m.contains(secret), qPrintable(m));
}

void ResultatsServeurTest::connecte(const QString &base, const QString &motDePasse)
{
    const char *bouton = base_ == TBaseReponses::MariaDB ? "RBResultatsMariaDB" : "RBResultatsPostgreSQL";
    QTest::mouseClick(controle<QRadioButton>(f, bouton), Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(controle<QRadioButton>(f, bouton)->isChecked());
    tape(f, "LEHote", "127.0.0.1");
    tape(f, "LEPort", QString::number(portBase()));
    tape(f, "LEBase", base);
    tape(f, "LEUtilisateur", Utilisateur);
    tape(f, "LEMotDePasse", motDePasse);
    QVERIFY(motDePasse.isEmpty()
            || !controle<TLabeledEdit>(f, "LEMotDePasse")->edit()->displayText().contains(motDePasse));
    clique(f, "ButtonSeConnecter");
    // The password field is emptied at once, and its text cannot be brought back.
    QLineEdit *champ = controle<TLabeledEdit>(f, "LEMotDePasse")->edit();
    QCOMPARE(champ->text(), QString());
    QVERIFY(!champ->isUndoAvailable());
}

bool ResultatsServeurTest::connecteEtAttends()
{
    QSignalSpy montree(f, &TOngletResultats::SyntheseMontree);
    connecte(Base, MotDePasse);
    return !QTest::currentTestFailed() && montree.wait(20000);
}

void ResultatsServeurTest::nulleTrace(const QString &secret)
{
    for (QLabel *l : f->findChildren<QLabel *>())
        QVERIFY2(!l->text().contains(secret), qPrintable(l->objectName()));
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        QVERIFY2(!e->text().contains(secret), qPrintable(e->objectName()));
    for (QPlainTextEdit *e : f->findChildren<QPlainTextEdit *>())
        QVERIFY2(!e->toPlainText().contains(secret), qPrintable(e->objectName()));
    // The connections that stay open forget it once open: the view's, of this thread, is asked.
    for (const QString &nom : QSqlDatabase::connectionNames()) {
        QVERIFY(!nom.contains(secret));
        if (nom.startsWith("brovanel-resultats-vue-"))
            QVERIFY(QSqlDatabase::database(nom, false).password().isEmpty());
    }
    const QMutexLocker l(&verrouMessages);
    for (const QString &m : messages)
        QVERIFY2(!m.contains(secret), qPrintable(m));
}

void ResultatsServeurTest::aGoodConnectionShowsTheAnswersWithTheLabelsOfThePage()
{
    QVERIFY2(connecteEtAttends(), qPrintable(controle<QLabel>(f, "LabelSourceReponses")->text()));
    QCOMPARE(controle<QLabel>(f, "LabelSourceReponses")->text(),
             Q(T::SourceServeur(U8(nomServeur()), U8(Utilisateur), "127.0.0.1", portBase(), U8(Base))));
    const QString bilan = controle<QLabel>(f, "LabelBilan")->text();
    QVERIFY2(bilan.startsWith(Q(T::Reponses(3))), qPrintable(bilan));

    // The summary in the order of the form, with the designations and labels of the page.
    QStringList vues;
    for (QGroupBox *g : controle<QWidget>(f, "ScrollBoxSynthese")->findChildren<QGroupBox *>())
        vues << g->objectName() + " " + g->title();
    QCOMPARE(vues, QStringList({"Synthese_nom Nom", "Synthese_age Âge", "Synthese_enfants Enfants",
                                "Synthese_taille Taille", "Synthese_coul Couleurs", "Synthese_civ Civilité",
                                "Synthese_pays Pays", "Synthese_rem Remarques", "Synthese_photo Photo"}));
    auto synthese = [&](const char *question, int ligne, int colonne) {
        auto *g = f->findChild<QTableWidget *>(QStringLiteral("SGSynthese_") + QLatin1String(question));
        return g && g->item(ligne, colonne) ? g->item(ligne, colonne)->text() : QString();
    };
    QCOMPARE(QStringList({synthese("civ", 0, 0), synthese("civ", 0, 1), synthese("civ", 1, 0),
                          synthese("civ", 1, 1)}),
             QStringList({"Madame", "2", "Monsieur", "1"}));
    QCOMPARE(QStringList({synthese("coul", 0, 1), synthese("coul", 1, 1), synthese("coul", 2, 1),
                          synthese("coul", 3, 1)}),
             QStringList({"1", "1", "1", "1"}));  // r, v, b, and one answer without a box
    QCOMPARE(synthese("age", 0, 1), QStringLiteral("3"));

    // The table: labels for the codes, the texts as sent.
    auto *table = controle<QTableView>(f, "SGReponses");
    QCOMPARE(table->model()->rowCount(), 3);
    QStringList noms, civilites;
    for (int r = 0; r < 3; ++r) {
        noms << table->model()->index(r, 2).data().toString();
        civilites << table->model()->index(r, 7).data().toString();
    }
    QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Civilité"));
    QCOMPARE(noms, QStringList({"Dupont", "Zoé", "Élodie"}));
    QCOMPARE(civilites, QStringList({"Madame", "Madame", "Monsieur"}));
    nulleTrace(MotDePasse);
}

void ResultatsServeurTest::aClickOnAHeaderOfNumbersSortsThemAsNumbers()
{
    QVERIFY2(connecteEtAttends(), qPrintable(controle<QLabel>(f, "LabelSourceReponses")->text()));
    controle<QTabWidget>(f, "NotebookResultats")->setCurrentWidget(controle(f, "PageTableReponses"));
    auto *table = controle<QTableView>(f, "SGReponses");
    QHeaderView *entetes = table->horizontalHeader();
    const int enfants = 4;
    QCOMPARE(table->model()->headerData(enfants, Qt::Horizontal).toString(), QStringLiteral("Enfants"));
    auto clic = [&] {
        QTest::mouseClick(entetes->viewport(), Qt::LeftButton, {},
                          QPoint(entetes->sectionViewportPosition(enfants) + 20, 5));
        QStringList v;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            v << table->model()->index(r, enfants).data().toString() + " "
                     + table->model()->index(r, 2).data().toString();
        return v;
    };
    const QStringList croissant{"3 Dupont", "9 Élodie", "12 Zoé"};
    const QStringList decroissant{"12 Zoé", "9 Élodie", "3 Dupont"};
    const QStringList premier = clic();
    QVERIFY2(premier == croissant || premier == decroissant, qPrintable(premier.join(", ")));
    QCOMPARE(clic(), premier == croissant ? decroissant : croissant);
}

void ResultatsServeurTest::aWrongPasswordOrAnUnknownDatabaseIsOneSentence_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("wrong password") << Base << MauvaisMotDePasse << Q(T::MotDePasseRefuse(U8(Utilisateur)));
    QTest::newRow("no password") << Base << QString() << Q(T::MotDePasseRefuse(U8(Utilisateur)));
    QTest::newRow("unknown database")
        << "inconnue" << MotDePasse << Q(T::BaseInconnue("inconnue", U8(Utilisateur)));
}

void ResultatsServeurTest::aWrongPasswordOrAnUnknownDatabaseIsOneSentence()
{
    QFETCH(QString, base);
    QFETCH(QString, motDePasse);
    QFETCH(QString, phrase);
    connecte(base, motDePasse);
    if (QTest::currentTestFailed())
        return;
    // Connected to off the window's thread: the sentence comes once the server has answered.
    QTRY_COMPARE_WITH_TIMEOUT(controle<QLabel>(f, "LabelSourceReponses")->text(), phrase, 20000);
    QCOMPARE(controle<QLabel>(f, "LabelBilan")->text(), QString());
    const QAbstractItemModel *modele = controle<QTableView>(f, "SGReponses")->model();
    QVERIFY(!modele || modele->rowCount() == 0);
    QVERIFY(!controle<QAbstractButton>(f, "ButtonExporterCSV")->isEnabled());
    if (!motDePasse.isEmpty())
        nulleTrace(motDePasse);
}

int main(int argc, char **argv)
{
    // The first argument names the database: mysql or pgsql.
    const std::optional<TBaseReponses> base = argc > 1 ? BaseDuMotPdo(argv[1]) : std::nullopt;
    if (!base || *base == TBaseReponses::SQLite) {
        fprintf(stderr, "usage: %s mysql|pgsql [QtTest options]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    ResultatsServeurTest test(*base);
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "ResultatsServeurTest.moc"
