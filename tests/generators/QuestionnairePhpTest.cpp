// The generated questionnaire as its respondent meets it: built through the generators as the window
// builds it, saved as a document file holds it, checked by php -l, served by php -S and answered by
// multipart POSTs as a browser sends the form. Once with clean values, and once with texts that hold
// everything the insert pages escape, which the respondent must see as the author typed them.
#include "DocumentsDeTest.h"
#include "ServeurPhp.h"
#include "files/ActionsFichier.h"

#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The author's own processing, written under its mark in the script tail: shows that the script went
// past the early end.
constexpr std::string_view Marque = "// ---- Traitement des données ----";
const QByteArray Traitement = "<p>TRAITEMENT</p>";

bool AjouteTraitement(TDocuments &d)
{
    std::string queue = d.ItemPHP().Ln(d.ItemPHP().Taille());
    const auto ou = queue.find(Marque);
    if (ou == std::string::npos)
        return false;
    queue.insert(ou + Marque.size(), "\necho \"" + Traitement.toStdString() + "\";");
    RemplaceItem(d, TDocument::ScriptPHP, d.ItemPHP().Taille(), queue);
    return true;
}

// One part of the posted form; a file when nomFichier is set.
struct Partie {
    QByteArray nom;
    QByteArray valeur;
    std::optional<QByteArray> nomFichier;
};

using Envoi = QList<Partie>;

Envoi BonnesReponses()
{
    return {{"nom", "Dupont", {}},        {"age", "42", {}},   {"enfants", "3", {}},
            {"taille", "1.75", {}},       {"coul[]", "r", {}}, {"coul[]", "b", {}},
            {"civ", "Mme", {}},           {"pays", "fr", {}},  {"rem", "Bonjour", {}},
            {"photo", "abc", "photo.txt"}};
}

// The good answers with the parts named nom replaced by the one given, or left out.
Envoi Avec(const QByteArray &nom, const std::optional<Partie> &partie)
{
    Envoi e;
    bool remplace = false;
    for (const Partie &p : BonnesReponses()) {
        if (p.nom != nom)
            e.append(p);
        else if (partie && !remplace)
            e.append(*partie);
        remplace = remplace || p.nom == nom;
    }
    return e;
}

// The answer table as the script shows it, from the cells of the good answers with some replaced.
QByteArray Tableau(const QList<QPair<QByteArray, QByteArray>> &remplacees = {})
{
    QList<QPair<QByteArray, QByteArray>> cellules{
        {"Nom", "Dupont"},          {"Âge", "42"},       {"Enfants", "3"}, {"Taille", "1.75"},
        {"Couleurs", "r<br>b<br>"}, {"Civilité", "Mme"}, {"Pays", "fr"},   {"Remarques", "Bonjour"},
        {"Photo", "photo.txt"}};
    QByteArray t = "<p><b>Données</b></p>\n"
                   "<table style =\"width: 800px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";
    for (auto [designation, cellule] : cellules) {
        for (const auto &[d, c] : remplacees)
            if (d == designation)
                cellule = c;
        t += "<tr><td style=\"text-align: right; width: 60%;\">" + designation + "</td><td>" + cellule
             + "</td></tr>";
    }
    return t + "</table>";
}

const QByteArray DebutPage =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
    "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
    "<html lang=\"fr-ch\"><head>\n"
    "<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\n"
    "<title>Enquête - Dépouillement</title><META NAME=\"ROBOTS\" CONTENT=\"NOINDEX, FOLLOW\"></head>\n"
    "<body style=\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;\" "
    "alink=\"#000088\" link=\"#0000ff\" vlink=\"#ff0000\">\n"
    "<p><big><b>Enquête</b></big></p>";

// The page of accepted answers reaches the author's processing; a rejected answer ends it early.
QByteArray PageAcceptee(const QByteArray &tableau)
{
    return DebutPage + Traitement + tableau + "</body></html>";
}

QByteArray PageRejetee(const QByteArray &tableau)
{
    return DebutPage + tableau + "</body></html>";
}

// The cell of a rejected number: the answer in quotes, then the note.
QByteArray ErreurEntier(const QByteArray &reponse, const QByteArray &bornes)
{
    return "\"" + reponse + "\"<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes "
           + bornes + ").";
}

QByteArray ErreurReel(const QByteArray &reponse, const QByteArray &bornes)
{
    return "\"" + reponse + "\"<br><b>ERREUR:</b> (n'est pas un nombre réel) ou (est hors des bornes "
           + bornes + ").";
}

// A row of the numeric tables: the answer posted for one field, and the cell the answer table then shows.
void Cas(const char *nom, const QByteArray &champ, const QByteArray &reponse, const QByteArray &designation,
         const QByteArray &cellule)
{
    QTest::newRow(nom) << champ << reponse << designation << cellule;
}

void Colonnes()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QByteArray>("reponse");
    QTest::addColumn<QByteArray>("designation");
    QTest::addColumn<QByteArray>("cellule");
}

// A text of the author that holds what ends or changes a PHP string (a double quote, a backslash, a
// final backslash, a variable), what ends a comment, mark-up and accented letters.
const QByteArray Piege = "« \"Oui\" » C:\\temp\\ $nom {$x} */ ?> <br>été\\";

QByteArray PiegeN(int n)
{
    return Piege + QByteArray::number(n);
}

// The values of the choices, as typed and as the browser sends them back.
const QByteArray ValeurA = "a\"b\\c", ValeurB = "$d */", ValeurC = "M\"me", ValeurD = "é\"1\\";

// A questionnaire whose every typed text is Piege or holds what the insert pages escape; its fields
// have accented names, which reach PHP as typed. The action holds "?>", which the script repeats in
// a // comment.
void QuestionnairePiege(TDocuments &d)
{
    const std::string t = Piege.toStdString();
    auto n = [](int i) { return PiegeN(i).toStdString(); };
    TValeursText prenom = Chaine(n(1), "prénom");
    prenom.Preselection = t;
    d << GenereHtml({t, {t, t}}) << GenereForm({"piege.php?v=\"1\"&w=?>", "800", "60", t})
      << GenereText(prenom, Largeurs)
      << GenereText(Nombre(n(2), "âge", TTypeDonnee::Entier, " 18 ", "+120", true), Largeurs)
      << GenereText(Nombre(n(3), "taille", TTypeDonnee::Reel, "0.5", "2.5", true), Largeurs)
      << GenereCheckbox({n(4),
                         "goûts",
                         {{t, ValeurA.toStdString(), "x"}, {t, ValeurB.toStdString(), ""}, {t, "*/", ""}}},
                        "60")
      << GenereRadio({n(5), "civ", {{t, ValeurC.toStdString(), "x"}}}, "60")
      << GenereSelect({n(6), "pays", {{t, ValeurD.toStdString(), ""}}}, "60")
      << GenereTextarea({n(7), "10", "rem", {t}}, Largeurs) << GenereUpload({n(8), "pièce"}, Largeurs);
}

Envoi ReponsesPiege()
{
    return {{"prénom", Piege, {}},    {"âge", "42", {}},        {"taille", "1.75", {}},
            {"goûts[]", ValeurA, {}}, {"goûts[]", ValeurB, {}}, {"civ", ValeurC, {}},
            {"pays", ValeurD, {}},    {"rem", Piege, {}},       {"pièce", "abc", "photo.txt"}};
}

}  // namespace

class QuestionnairePhpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void scriptPassesLint();
    void formPostsTheNamesTheScriptReads();
    void goodAnswersFillTheAnswerTable();
    void numbersInRangeAreAccepted_data();
    void numbersInRangeAreAccepted();
    void rejectedNumberEndsThePageEarly_data();
    void rejectedNumberEndsThePageEarly();
    void answersComeBackAsText();
    void missingRadioAndNoTickedBox();
    void failedUploadIsShownButNotRejected_data();
    void failedUploadIsShownButNotRejected();
    void typedTextsPassLint();
    void typedTextsReachTheRespondentAsTyped();

private:
    std::optional<QByteArray> poste(const Envoi &envoi, const QString &script = QStringLiteral("script.php"));
    void lint(const QString &script);

    QString php_;
    QTemporaryDir dossier_;  // declared before the server, so removed after it has stopped
    ServeurPhp serveur_;
    QByteArray pageHtml_;
    QString script_;
    qsizetype journalVu_ = 0;
};

void QuestionnairePhpTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
    if (php_.isEmpty())
        QSKIP("php is not installed: the tests of the generated script against a real PHP are skipped");
    QVERIFY(dossier_.isValid());

    TDocuments d;
    QuestionnairePropre(d);
    QVERIFY(AjouteTraitement(d));

    QString raison;
    // A host that takes files of 1 Ko at most.
    QVERIFY2(serveur_.demarre(php_, dossier_.path(), raison,
                              {{}, 1, std::nullopt, {}, {"upload_max_filesize=1K"}}),
             qPrintable(raison));
    // Both documents saved as the program saves them.
    const QString page = dossier_.filePath("site/formulaire.html");
    script_ = dossier_.filePath("site/script.php");
    QVERIFY(!EcritDocument(d.ItemHTML(), page.toStdString()).Echec());
    QVERIFY(!EcritDocument(d.ItemPHP(), script_.toStdString()).Echec());
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    pageHtml_ = html.readAll();

    TDocuments piege;
    QuestionnairePiege(piege);
    QVERIFY(!EcritDocument(piege.ItemHTML(), dossier_.filePath("site/piege.html").toStdString()).Echec());
    QVERIFY(!EcritDocument(piege.ItemPHP(), dossier_.filePath("site/piege.php").toStdString()).Echec());
}

// Whatever PHP logged for the test, shown with it; a fatal error fails it.
void QuestionnairePhpTest::cleanup()
{
    const QString journal = serveur_.journal();
    const QString nouveau = journal.mid(journalVu_);
    journalVu_ = journal.size();
    static const QRegularExpression message(R"(\] PHP [A-Za-z ]+:  )");
    for (const QString &ligne : nouveau.split('\n', Qt::SkipEmptyParts))
        if (ligne.contains(message))
            qInfo("%s", qPrintable(ligne));
    QVERIFY2(!nouveau.contains("Fatal error") && !nouveau.contains("Parse error"), qPrintable(nouveau));
}

void QuestionnairePhpTest::cleanupTestCase()
{
    serveur_.arrete();
}

std::optional<QByteArray> QuestionnairePhpTest::poste(const Envoi &envoi, const QString &script)
{
    QNetworkAccessManager reseau;
    reseau.setProxy(QNetworkProxy::NoProxy);
    auto *formulaire = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Partie &p : envoi) {
        QHttpPart partie;
        QByteArray disposition = "form-data; name=\"" + p.nom + "\"";
        if (p.nomFichier) {
            disposition += "; filename=\"" + *p.nomFichier + "\"";
            partie.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        }
        partie.setRawHeader("Content-Disposition", disposition);
        partie.setBody(p.valeur);
        formulaire->append(partie);
    }
    QNetworkRequest requete(QUrl(QString("http://127.0.0.1:%1/%2").arg(serveur_.port()).arg(script)));
    std::unique_ptr<QNetworkReply> reponse(reseau.post(requete, formulaire));
    formulaire->setParent(reponse.get());

    QEventLoop boucle;
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    if (!reponse->isFinished())
        boucle.exec();
    if (!reponse->isFinished()) {
        reponse->abort();
        qWarning("no answer from php -S within 10 s");
        return std::nullopt;
    }
    if (reponse->error() != QNetworkReply::NoError) {
        qWarning("%s", qPrintable(reponse->errorString()));
        return std::nullopt;
    }
    return reponse->readAll();
}

void QuestionnairePhpTest::lint(const QString &script)
{
    QProcess lint;
    lint.start(php_, {"-n", "-l", script});
    QVERIFY(lint.waitForFinished(10000));
    const QByteArray sortie = lint.readAllStandardOutput() + lint.readAllStandardError();
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, sortie.constData());
    QVERIFY2(sortie.contains("No syntax errors detected"), sortie.constData());
}

void QuestionnairePhpTest::scriptPassesLint()
{
    lint(script_);
}

void QuestionnairePhpTest::formPostsTheNamesTheScriptReads()
{
    QVERIFY(
        pageHtml_.contains("<form method=\"post\" action=\"script.php\" enctype=\"multipart/form-data\">"));
    for (const Partie &p : BonnesReponses())
        QVERIFY2(pageHtml_.contains("name=\"" + p.nom + "\""), p.nom.constData());
    QVERIFY(pageHtml_.endsWith("</table></form>\r</body></html>"));
}

void QuestionnairePhpTest::goodAnswersFillTheAnswerTable()
{
    const auto page = poste(BonnesReponses());
    QVERIFY(page);
    QCOMPARE(*page, PageAcceptee(Tableau()));
}

void QuestionnairePhpTest::numbersInRangeAreAccepted_data()
{
    Colonnes();
    Cas("lower bound", "age", "18", "Âge", "18");
    Cas("upper bound", "age", "120", "Âge", "120");
    Cas("leading zero", "age", "042", "Âge", "42");
    Cas("open upper bound", "enfants", "999999", "Enfants", "999999");
    Cas("real upper bound", "taille", "2.5", "Taille", "2.5");
    Cas("integer as real", "taille", "1", "Taille", "1");
}

void QuestionnairePhpTest::numbersInRangeAreAccepted()
{
    QFETCH(QByteArray, champ);
    QFETCH(QByteArray, reponse);
    QFETCH(QByteArray, designation);
    QFETCH(QByteArray, cellule);
    const auto page = poste(Avec(champ, Partie{champ, reponse, {}}));
    QVERIFY(page);
    QCOMPARE(*page, PageAcceptee(Tableau({{designation, cellule}})));
}

void QuestionnairePhpTest::rejectedNumberEndsThePageEarly_data()
{
    Colonnes();
    Cas("above", "age", "121", "Âge", ErreurEntier("121", "18..120"));
    Cas("below", "age", "17", "Âge", ErreurEntier("17", "18..120"));
    Cas("word", "age", "abc", "Âge", ErreurEntier("abc", "18..120"));
    Cas("trailing text", "age", "42ans", "Âge", ErreurEntier("42ans", "18..120"));
    Cas("decimals", "age", "42.5", "Âge", ErreurEntier("42.5", "18..120"));
    Cas("empty", "age", "", "Âge", ErreurEntier("", "18..120"));
    Cas("below open range", "enfants", "-1", "Enfants", ErreurEntier("-1", "0.."));
    Cas("real above", "taille", "2.6", "Taille", ErreurReel("2.6", "0.5..2.5"));
    Cas("real word", "taille", "grand", "Taille", ErreurReel("grand", "0.5..2.5"));
}

void QuestionnairePhpTest::rejectedNumberEndsThePageEarly()
{
    QFETCH(QByteArray, champ);
    QFETCH(QByteArray, reponse);
    QFETCH(QByteArray, designation);
    QFETCH(QByteArray, cellule);
    const auto page = poste(Avec(champ, Partie{champ, reponse, {}}));
    QVERIFY(page);
    QCOMPARE(*page, PageRejetee(Tableau({{designation, cellule}})));
}

void QuestionnairePhpTest::answersComeBackAsText()
{
    const QByteArray piege = "<script>alert(\"x\")</script> & 'q'";
    const QByteArray echappe = "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#039;q&#039;";
    Envoi envoi{{"nom", piege, {}},     {"age", "42", {}},     {"enfants", "3", {}},
                {"taille", "1.75", {}}, {"coul[]", piege, {}}, {"civ", piege, {}},
                {"pays", piege, {}},    {"rem", piege, {}},    {"photo", "abc", "a&b<i>.txt"}};
    QList<QPair<QByteArray, QByteArray>> cellules{{"Nom", echappe},       {"Couleurs", echappe + "<br>"},
                                                  {"Civilité", echappe},  {"Pays", echappe},
                                                  {"Remarques", echappe}, {"Photo", "a&amp;b&lt;i&gt;.txt"}};
    auto page = poste(envoi);
    QVERIFY(page);
    QCOMPARE(*page, PageAcceptee(Tableau(cellules)));

    // The error row of a number quotes the answer, escaped as well.
    envoi[1].valeur = piege;
    cellules.append({"Âge", ErreurEntier(echappe, "18..120")});
    page = poste(envoi);
    QVERIFY(page);
    QCOMPARE(*page, PageRejetee(Tableau(cellules)));
}

void QuestionnairePhpTest::missingRadioAndNoTickedBox()
{
    Envoi envoi = Avec("civ", std::nullopt);
    envoi.removeIf([](const Partie &p) { return p.nom == "coul[]"; });
    const auto page = poste(envoi);
    QVERIFY(page);
    QCOMPARE(*page, PageAcceptee(Tableau({{"Couleurs", "(aucune case cochée)"}, {"Civilité", ""}})));
}

// What the respondent reads when the file did not arrive: the true reason, with the limit PHP applied;
// the answers are accepted all the same. A file left out of the optional field is an empty answer.
void QuestionnairePhpTest::failedUploadIsShownButNotRejected_data()
{
    QTest::addColumn<Envoi>("envoi");
    QTest::addColumn<QByteArray>("cellule");
    // What a browser sends when no file was chosen: PHP reports UPLOAD_ERR_NO_FILE.
    QTest::newRow("left out") << Avec("photo", Partie{"photo", "", ""}) << QByteArray();
    QTest::newRow("over the host's limit")
        << Avec("photo", Partie{"photo", QByteArray(1100, 'a'), "a.txt"})
        << QByteArray("<b>ERREUR:</b> le fichier dépasse la taille permise par le serveur (1 Ko).");
    // The limit a page declares before its file field, which PHP applies too.
    Envoi formulaire = Avec("photo", Partie{"photo", QByteArray(200, 'a'), "a.txt"});
    formulaire.insert(formulaire.size() - 1, Partie{"MAX_FILE_SIZE", "100", {}});
    QTest::newRow("over the page's limit")
        << formulaire
        << QByteArray("<b>ERREUR:</b> le fichier dépasse la taille permise par le formulaire (100 octets).");
}

void QuestionnairePhpTest::failedUploadIsShownButNotRejected()
{
    QFETCH(Envoi, envoi);
    QFETCH(QByteArray, cellule);
    const auto page = poste(envoi);
    QVERIFY(page);
    QCOMPARE(*page, PageAcceptee(Tableau({{"Photo", cellule}})));
}

void QuestionnairePhpTest::typedTextsPassLint()
{
    lint(dossier_.filePath("site/piege.php"));
}

// The title, the designations and the bounds as the author typed them, mark-up included; the answers,
// chosen values included, through htmlspecialchars; the script went through to its end.
void QuestionnairePhpTest::typedTextsReachTheRespondentAsTyped()
{
    const QByteArray debut =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
        "<html lang=\"fr-ch\"><head>\n"
        "<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">\n"
        "<title>"
        + Piege
        + " - Dépouillement</title><META NAME=\"ROBOTS\" CONTENT=\"NOINDEX, FOLLOW\"></head>\n"
          "<body style=\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;\" "
          "alink=\"#000088\" link=\"#0000ff\" vlink=\"#ff0000\">\n"
          "<p><big><b>"
        + Piege + "</b></big></p>";
    auto tableau = [](const QByteArray &age) {
        const QByteArray echappe = "« &quot;Oui&quot; » C:\\temp\\ $nom {$x} */ ?&gt; &lt;br&gt;été\\";
        const QList<QByteArray> cellules{echappe,     age,          "1.75",  "a&quot;b\\c<br>$d */<br>",
                                         "M&quot;me", "é&quot;1\\", echappe, "photo.txt"};
        QByteArray t = "<p><b>Données</b></p>\n"
                       "<table style =\"width: 800px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";
        for (int i = 0; i < cellules.size(); ++i)
            t += "<tr><td style=\"text-align: right; width: 60%;\">" + PiegeN(i + 1) + "</td><td>"
                 + cellules[i] + "</td></tr>";
        return t + "</table>";
    };
    auto page = poste(ReponsesPiege(), QStringLiteral("piege.php"));
    QVERIFY(page);
    QCOMPARE(*page, debut + tableau("42") + "</body></html>");

    // A rejected number: the note quotes the bounds as typed, blanks and sign included.
    Envoi envoi = ReponsesPiege();
    envoi[1].valeur = "121";
    page = poste(envoi, QStringLiteral("piege.php"));
    QVERIFY(page);
    QCOMPARE(*page,
             debut
                 + tableau("\"121\"<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes "
                           " 18 ..+120).")
                 + "</body></html>");
}

QTEST_GUILESS_MAIN(QuestionnairePhpTest)
#include "QuestionnairePhpTest.moc"
