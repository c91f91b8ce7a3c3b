// The questionnaire that stores its answers in SQLite, served as most hosts serve it: Apache with
// mod_php, from a configuration of the test's own that lets .htaccess files refuse requests. The data
// folder that the script makes is closed to the web, whatever is asked of it, and an upload named like
// a script is never run nor kept outside that folder. An author who touches the SQLite file while
// Apache's workers serve posts loses no answer that a page called stored (FichierSqliteTouche.h).
#include "FichierSqliteTouche.h"
#include "QuestionnaireReponses.h"
#include "ServeursBases.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class ReponsesApacheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void answersAreStored();
    void theDataFolderIsRefused_data();
    void theDataFolderIsRefused();
    void anUploadNamedLikeAScriptNeverRuns();
    void aTouchedFileLosesNoStoredAnswer_data();
    void aTouchedFileLosesNoStoredAnswer();
    void theFileAloneHoldsTheAnswers();

private:
    TSiteSqlite site() const;
    QTemporaryDir dossier_;  // declared before the server, so removed after it has stopped
    ServeurApache apache_;
    QString site_, donnees_;
    QString garde_;  // the name an accepted upload is kept under
};

void ReponsesApacheTest::initTestCase()
{
    QVERIFY(dossier_.isValid());
    QVERIFY(QFile::setPermissions(dossier_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ExeGroup | QFile::ExeOther));
    site_ = dossier_.filePath("site");
    donnees_ = site_ + "/reponses";
    QVERIFY(QDir().mkpath(site_));
    TDocuments d;
    QuestionnaireAvecReponses(d, TBaseReponses::SQLite);
    QVERIFY(EcritQuestionnaire(d, site_));
    QString raison;
    if (!apache_.demarre(dossier_.path(), raison)) {
        if (raison.contains("is not installed"))
            QSKIP(qPrintable(raison));
        QFAIL(qPrintable(raison));
    }
    const auto formulaire = Demande(apache_.port(), "/formulaire.html");
    QVERIFY(formulaire);
    QCOMPARE(formulaire->statut, 200);
    const auto essai = Demande(apache_.port(), "/script.php");
    QVERIFY(essai);
    if (essai->corps.startsWith("<!DOCTYPE") && essai->corps.contains("<?php"))
        QFAIL("Apache sends the script as text: mod_php does not run it");
}

void ReponsesApacheTest::answersAreStored()
{
    const auto r = Poste(apache_.port(), "/script.php", ReponsesAcceptees());
    QVERIFY(r);
    QCOMPARE(r->statut, 200);
    QVERIFY2(r->corps.contains("<td>Dupont</td>") && !r->corps.contains("ERREUR:"),
             qPrintable(apache_.journal()));
    QVERIFY(QFile::exists(donnees_ + "/reponses.sqlite"));
    const QStringList fichiers = QDir(donnees_).entryList({"*.txt"}, QDir::Files);
    QCOMPARE(fichiers.size(), 1);
    garde_ = fichiers.front();
    // A connection file, as the page writes it for a database server.
    QVERIFY(!EcritConnexion(donnees_.toStdString(), "<?php\nreturn array();\n").Echec());
    QVERIFY(DonneA(donnees_, apache_.compte()));
}

void ReponsesApacheTest::theDataFolderIsRefused_data()
{
    QTest::addColumn<QByteArray>("chemin");
    for (const char *c : {"/reponses/reponses.sqlite", "/reponses/connexion.php", "/reponses/", "/reponses",
                          "/reponses/.htaccess", "/reponses/index.html", "/reponses/reponses.sqlite-wal",
                          "/reponses/../reponses/reponses.sqlite", "/reponses/%72eponses.sqlite",
                          "/REPONSES/reponses.sqlite"})
        QTest::newRow(c) << QByteArray(c);
    QTest::newRow("the upload") << QByteArray("/reponses/GARDE");
}

void ReponsesApacheTest::theDataFolderIsRefused()
{
    QFETCH(QByteArray, chemin);
    chemin.replace("GARDE", garde_.toUtf8());
    const auto r = Demande(apache_.port(), chemin);
    QVERIFY(r);
    // Forbidden; a name that does not exist (the folder is case sensitive) is simply not found.
    QVERIFY2(r->statut == 403 || (chemin.startsWith("/REPONSES") && r->statut == 404),
             qPrintable(QString::number(r->statut)));
    QVERIFY(!r->corps.contains("SQLite format"));
    QVERIFY(!r->corps.contains("abc"));
}

void ReponsesApacheTest::anUploadNamedLikeAScriptNeverRuns()
{
    const QByteArray script = "<?php file_put_contents('/tmp/brovanel-pirate', 'x'); echo 'EXECUTE'; ?>";
    for (const char *nom : {"x.php", "../../x.php", "x.php.txt", "x.phtml", ".htaccess"}) {
        const auto r = Poste(apache_.port(), "/script.php",
                             Remplace(ReponsesAcceptees(), "photo", {{"photo", script, nom}}));
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("EXECUTE"), nom);
        // x.php.txt is a text file, kept as such under a random name; the others are refused.
        QVERIFY2(QByteArray(nom) == "x.php.txt" || r->corps.contains("n'est pas accepté"), nom);
        QVERIFY(!Demande(apache_.port(), "/x.php")->corps.contains("EXECUTE"));
        QVERIFY(!Demande(apache_.port(), "/reponses/x.php")->corps.contains("EXECUTE"));
    }
    // No file of that name anywhere, and every upload kept stays in the data folder, under a random name.
    QDirIterator it(dossier_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QVERIFY2(!f.contains("x.php") && !f.endsWith(".phtml"), qPrintable(f));
    }
    QVERIFY(!QFile::exists("/tmp/brovanel-pirate"));
    for (const QString &f : QDir(donnees_).entryList({"*.txt"}, QDir::Files)) {
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}\\.txt$").match(f).hasMatch(), qPrintable(f));
        const auto r = Demande(apache_.port(), "/reponses/" + f.toUtf8());
        QVERIFY(r && r->statut == 403 && !r->corps.contains("EXECUTE"));
    }
}

TSiteSqlite ReponsesApacheTest::site() const
{
    const TPilotePhp pilote = PilotePhp(TBaseReponses::SQLite);
    return {apache_.port(),    "/script.php",   donnees_, QStandardPaths::findExecutable("php"),
            pilote.Extensions, apache_.compte()};
}

void ReponsesApacheTest::aTouchedFileLosesNoStoredAnswer_data()
{
    DonneesGestes();
}

// Each worker of Apache has served posts of before, and the answers go on arriving after the gesture.
void ReponsesApacheTest::aTouchedFileLosesNoStoredAnswer()
{
    QFETCH(TGeste, geste);
    QFETCH(bool, tenu);
    QFETCH(bool, stocke);
    QFETCH(int, anciens);
    VerifieGeste(site(), geste, tenu, stocke, anciens);
}

void ReponsesApacheTest::theFileAloneHoldsTheAnswers()
{
    VerifieFichierSeul(site());
}

QTEST_GUILESS_MAIN(ReponsesApacheTest)
#include "ReponsesApacheTest.moc"
