// The modern page of a questionnaire that uses every insert page and the page "4-réponses", built
// through the generators, saved as the program saves it and served by php -S on loopback:
// - through the validators of the test command (installed by `npm ci` in tests/e2e/outils): axe-core
//   finds no violation of the WCAG 2.2 A and AA rules, Lighthouse's accessibility score in its mobile
//   mode is 95 or more, the page does not scroll sideways at 390 x 844; and the Nu HTML checker (a Java
//   runtime) finds no error on the page nor on the answer pages of its script;
// - answered in a headless Chromium at 390 x 844, as a respondent on a phone: a required question left
//   empty keeps the form from being sent, a number left empty when it is optional and a list left on its
//   empty first choice are accepted.
// With BROVANEL_CAPTURES naming a folder, the test also takes the pictures of the README there: the
// page on a phone (formulaire-mobile.png) and on a desktop (formulaire-bureau.png).
#include "ClientHttp.h"
#include "Navigateur.h"
#include "QuestionnaireReponses.h"
#include "ServeurPhp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr std::string_view Marque = "// ---- Traitement des données ----";
const QString Traitement = QStringLiteral("Merci, vos réponses sont bien arrivées.");

// Each row of the answer table as "designation | text of the answer cell".
const QString ScriptTableau = QStringLiteral(
    "return Array.from(document.querySelectorAll('table tr'), r => r.cells[0].textContent + ' | '"
    " + (r.cells.length > 1 ? r.cells[1].textContent : ''));");

// Whether the form is still the page shown, none of its fields sent.
const QString ScriptFormulaire =
    QStringLiteral("return location.pathname.endsWith('/formulaire.html') && document.forms.length == 1;");

bool Ecrit(const QString &fichier, const QByteArray &octets)
{
    QFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Runs a program in a process group of its own and waits at most `ms` for its end; the group is killed
// after that. Its exit code (-1 when it did not end in time), and what it printed in `sortie`.
int Lance(const QString &programme, const QStringList &arguments, const QString &dossier, QString &sortie,
          int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setWorkingDirectory(dossier);
    LanceSous(p, std::nullopt, programme, arguments, true);
    if (!p.waitForStarted(10000))
        return -1;
    const bool fini = p.waitForFinished(ms);
    if (!fini)
        ArreteGroupe(p);
    sortie = QString::fromUtf8(p.readAll());
    return fini && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

#define NAVIGUE(commande) QVERIFY2(commande, qPrintable(navigateur_.erreur()))

class PageModerneTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void validatorsFindNoFault();
    void nuCheckerFindsNoErrorOnThePageNorTheAnswerPages();
    void requiredQuestionLeftEmptyKeepsTheFormFromBeingSent_data();
    void requiredQuestionLeftEmptyKeepsTheFormFromBeingSent();
    void emptyOptionalNumberAndEmptyFirstChoiceAreAccepted();
    void screenshotsForTheReadme();

private:
    QString adresse(const QString &page = QStringLiteral("formulaire.html")) const;
    void ouvreFormulaire();
    bool saisit(const QString &selecteur, const QString &texte);
    bool cliqueSur(const QString &selecteur);
    void photographie(Navigateur &n, const QString &nom);

    QTemporaryDir dossier_;  // declared first, removed last: once the browser and the server have stopped
    ServeurPhp serveur_;
    Navigateur navigateur_;
    QString php_;
    QString chromium_;
    QString chromedriver_;
    QString navigateurAbsent_;  // why the browser tests are skipped, or empty
    qsizetype journalVu_ = 0;
};

QString PageModerneTest::adresse(const QString &page) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(serveur_.port()).arg(page);
}

void PageModerneTest::initTestCase()
{
    php_ = QStandardPaths::findExecutable("php");
    if (php_.isEmpty())
        QSKIP("php is not installed (Debian package php-cli): the modern page is not served");
    const TPilotePhp pilote = PilotePhp(TBaseReponses::SQLite);
    if (const QString absent = PiloteAbsent(php_, pilote); !absent.isEmpty())
        QSKIP(qPrintable(absent + ": the questionnaire cannot store its answers"));
    QVERIFY(dossier_.isValid());

    // Every insert page on a modern page, the storing item last, and the author's processing.
    TDocuments d;
    QuestionnaireModerne(d);
    TValeursReponses reponses = ValeursReponses(TBaseReponses::SQLite);
    reponses.Page = TSortePage::Moderne;
    d << GenereReponses(reponses, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    std::string queue = d.ItemPHP().Ln(d.ItemPHP().Taille());
    const auto ou = queue.find(Marque);
    QVERIFY(ou != std::string::npos);
    queue.insert(ou + Marque.size(), "\necho \"<p>" + Traitement.toStdString() + "</p>\";");
    RemplaceItem(d, TDocument::ScriptPHP, d.ItemPHP().Taille(), queue);
    QVERIFY(QDir().mkpath(dossier_.filePath("site")));
    QVERIFY(EcritQuestionnaire(d, dossier_.filePath("site"), "reponses.php"));
    // The pictures show the questionnaire as an author writes it, without the fields of no choice.
    TDocuments vitrine;
    QuestionnaireModerne(vitrine, false);
    QVERIFY(!EcritDocument(vitrine.ItemHTML(), dossier_.filePath("site/vitrine.html").toStdString()).Echec());

    QString raison;
    QVERIFY2(serveur_.demarre(php_, dossier_.path(), raison, {pilote.Extensions, 2, std::nullopt}),
             qPrintable(raison));

    chromium_ = QStandardPaths::findExecutable("chromium");
    chromedriver_ = QStandardPaths::findExecutable("chromedriver");
    if (chromium_.isEmpty() || chromedriver_.isEmpty())
        navigateurAbsent_ = "chromium or chromedriver is not installed (Debian packages chromium and "
                            "chromium-driver)";
    else if (!navigateur_.demarre(chromedriver_, chromium_, dossier_.filePath("navigateur"), QSize(390, 844),
                                  "fr"))
        QFAIL(qPrintable(navigateur_.erreur()));
}

// Whatever PHP logged during a failed test, shown with it; any warning of PHP fails the test.
void PageModerneTest::cleanup()
{
    const QString journal = serveur_.journal();
    const QString nouveau = journal.mid(journalVu_);
    journalVu_ = journal.size();
    if (QTest::currentTestFailed())
        qInfo("php -S logged:\n%s", qPrintable(nouveau));
    QVERIFY2(!nouveau.contains(QRegularExpression(R"(PHP [A-Za-z ]+:  )")), qPrintable(nouveau));
}

void PageModerneTest::validatorsFindNoFault()
{
    const QString outils = QStringLiteral(DOSSIER_OUTILS);
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty() || chromium_.isEmpty())
        QSKIP("node or chromium is not installed (Debian packages nodejs and chromium)");
    if (!QFile::exists(outils + "/node_modules/lighthouse/package.json"))
        QSKIP("the validators are not installed: run npm ci in tests/e2e/outils (the test command does)");

    QString sortie;
    const int code =
        Lance(node, {outils + "/valide.mjs", adresse(), dossier_.filePath("validateurs"), chromium_}, outils,
              sortie, 240000);
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1:\n%2").arg(code).arg(sortie)));
    const QString derniere = sortie.trimmed().section('\n', -1);
    const QJsonObject r = QJsonDocument::fromJson(derniere.toUtf8()).object();
    QVERIFY2(!r.isEmpty(), qPrintable(sortie));
    qInfo("axe-core %s: %lld violations (WCAG 2.2 A and AA); Lighthouse %s (%s): accessibility %g; "
          "sideways scrolling at 390 x 844: %d px",
          qPrintable(r["versions"]["axe"].toString()), static_cast<long long>(r["axe"].toArray().size()),
          qPrintable(r["versions"]["lighthouse"].toString()), qPrintable(r["formFactor"].toString()),
          r["lighthouse"].toDouble() * 100, r["defilement"].toInt());
    QVERIFY2(r["axe"].toArray().isEmpty(), QJsonDocument(r["axe"].toArray()).toJson().constData());
    QCOMPARE(r["formFactor"].toString(), "mobile");
    QVERIFY2(r["lighthouse"].toDouble() >= 0.95, qPrintable(derniere));
    QVERIFY2(r["defilement"].toInt() <= 0, qPrintable(derniere));
}

// The page, the answer page of accepted answers and the one of refused answers.
void PageModerneTest::nuCheckerFindsNoErrorOnThePageNorTheAnswerPages()
{
    const QString java = QStandardPaths::findExecutable("java");
    const QString vnu = QStringLiteral(DOSSIER_OUTILS) + "/node_modules/vnu-jar/build/dist/vnu.jar";
    if (java.isEmpty())
        QSKIP("java is not installed (Debian package default-jre-headless)");
    if (!QFile::exists(vnu))
        QSKIP("the Nu HTML checker is not installed: run npm ci in tests/e2e/outils (the test command does)");

    const Envoi completes{{"nom", "Dupont", {}},        {"age", "42", {}},         {"poids", "70", {}},
                          {"sections[]", "romans", {}}, {"frequence", "mois", {}}, {"ages", "petits", {}},
                          {"rem", "Merci", {}},         {"photo", "abc", "a.txt"}, {"brv_site", "", {}}};
    const auto acceptee = Poste(serveur_.port(), "/reponses.php", completes);
    const auto refusee =
        Poste(serveur_.port(), "/reponses.php", Remplace(completes, "age", {{"age", "", {}}}));
    QVERIFY(acceptee && refusee);
    QVERIFY(acceptee->corps.contains(Traitement.toUtf8()));
    QVERIFY(refusee->corps.contains("qui est obligatoire"));
    const QString pages = dossier_.filePath("nu");
    QVERIFY(QDir().mkpath(pages));
    QVERIFY(QFile::copy(dossier_.filePath("site/formulaire.html"), pages + "/formulaire.html"));
    QVERIFY(Ecrit(pages + "/acceptee.html", acceptee->corps));
    QVERIFY(Ecrit(pages + "/refusee.html", refusee->corps));

    QString sortie;
    const int code = Lance(java,
                           {"-jar", vnu, "--format", "gnu", "--also-check-css", pages + "/formulaire.html",
                            pages + "/acceptee.html", pages + "/refusee.html"},
                           pages, sortie, 120000);
    const qsizetype erreurs = sortie.count(QStringLiteral(": error:"));
    qInfo("Nu HTML checker: %lld errors, %lld warnings over the page and two answer pages",
          static_cast<long long>(erreurs), static_cast<long long>(sortie.count(QStringLiteral("warning:"))));
    QVERIFY2(code == 0 && erreurs == 0, qPrintable(sortie));
}

void PageModerneTest::ouvreFormulaire()
{
    NAVIGUE(navigateur_.va(QUrl(adresse())));
    NAVIGUE(
        navigateur_.attend("return document.readyState == 'complete' && document.forms.length == 1", 10000));
}

bool PageModerneTest::saisit(const QString &selecteur, const QString &texte)
{
    const QString e = navigateur_.element(selecteur);
    return !e.isEmpty() && navigateur_.efface(e) && (texte.isEmpty() || navigateur_.tape(e, texte));
}

bool PageModerneTest::cliqueSur(const QString &selecteur)
{
    const QString e = navigateur_.element(selecteur);
    return !e.isEmpty() && navigateur_.clique(e);
}

// On a phone, the respondent answers what the form asks for and leaves one required question as it
// is: the browser keeps the form, and says which question waits for an answer.
void PageModerneTest::requiredQuestionLeftEmptyKeepsTheFormFromBeingSent_data()
{
    QTest::addColumn<QString>("vide");      // the selector of the question left without answer
    QTest::addColumn<QString>("invalide");  // the field the browser marks

    QTest::newRow("text emptied") << "#nom"
                                  << "#nom";
    QTest::newRow("number left empty") << "#poids"
                                       << "#poids";
    QTest::newRow("no button chosen") << ""
                                      << "#frequence-1";
    QTest::newRow("list on its empty first choice") << "#ages option[value='']"
                                                    << "#ages";
}

void PageModerneTest::requiredQuestionLeftEmptyKeepsTheFormFromBeingSent()
{
    if (!navigateurAbsent_.isEmpty())
        QSKIP(qPrintable(navigateurAbsent_));
    QFETCH(QString, vide);
    QFETCH(QString, invalide);
    ouvreFormulaire();
    if (QTest::currentTestFailed())
        return;
    // The required questions the form does not answer by itself.
    NAVIGUE(saisit("#poids", "70"));
    NAVIGUE(cliqueSur("#frequence-2"));
    NAVIGUE(cliqueSur("#ages option[value='petits']"));
    if (vide == "#nom" || vide == "#poids")
        NAVIGUE(saisit(vide, QString()));
    else if (!vide.isEmpty())
        NAVIGUE(cliqueSur(vide));
    else
        NAVIGUE(navigateur_.script(
            "document.querySelectorAll('[name=frequence]').forEach(b => b.checked = false);"));
    NAVIGUE(cliqueSur("input[type='submit']"));
    NAVIGUE(navigateur_.attend(ScriptFormulaire, 5000));
    const auto invalides = navigateur_.script(
        "return Array.from(document.querySelectorAll(':invalid:not(form):not(fieldset)'), e => '#' + e.id);");
    QVERIFY(invalides);
    QCOMPARE(invalides->toArray().first().toString(), invalide);
    QCOMPARE(invalides->toArray().size(), invalide == "#frequence-1" ? 3 : 1);
}

void PageModerneTest::emptyOptionalNumberAndEmptyFirstChoiceAreAccepted()
{
    if (!navigateurAbsent_.isEmpty())
        QSKIP(qPrintable(navigateurAbsent_));
    ouvreFormulaire();
    if (QTest::currentTestFailed())
        return;
    // The list without a preselection stands on its empty first choice.
    const auto quartier = navigateur_.script("return document.querySelector('#quartier').value;");
    QVERIFY(quartier);
    QCOMPARE(quartier->toString(), QString());
    NAVIGUE(saisit("#enfants", QString()));
    NAVIGUE(saisit("#poids", "70.5"));
    NAVIGUE(cliqueSur("#frequence-2"));
    NAVIGUE(cliqueSur("#ages option[value='petits']"));
    NAVIGUE(cliqueSur("input[type='submit']"));
    NAVIGUE(navigateur_.attend(
        "return location.pathname.endsWith('/reponses.php') && document.readyState == 'complete'", 20000));
    const auto lignes = navigateur_.script(ScriptTableau);
    QVERIFY(lignes);
    QStringList tableau;
    for (const QJsonValue &l : lignes->toArray())
        tableau << l.toString();
    for (const char *ligne : {"Enfants | ", "Note de 0 à 10 | ", "Quartier | ", "Âge | 30",
                              "Poids (kg) | 70.5", "Sections visitées | Bandes dessinées",
                              "Fréquence des visites | Chaque mois", "Âge des enfants | Moins de 6 ans"})
        QVERIFY2(tableau.contains(QString::fromUtf8(ligne)), qPrintable(tableau.join('\n')));
    const auto texte = navigateur_.script("return document.body.textContent;");
    QVERIFY(texte && texte->toString().contains(Traitement));
}

void PageModerneTest::photographie(Navigateur &n, const QString &nom)
{
    const QByteArray png = n.capture();
    QVERIFY2(!png.isEmpty(), qPrintable(n.erreur()));
    QVERIFY(Ecrit(QDir(qEnvironmentVariable("BROVANEL_CAPTURES")).filePath(nom), png));
}

// The page as a respondent first sees it, on a phone and on a desktop.
void PageModerneTest::screenshotsForTheReadme()
{
    const QString images = qEnvironmentVariable("BROVANEL_CAPTURES");
    if (images.isEmpty()) {
        qInfo("BROVANEL_CAPTURES names no folder: no picture is taken");
        return;
    }
    if (!navigateurAbsent_.isEmpty())
        QSKIP(qPrintable(navigateurAbsent_));
    QVERIFY(QDir().mkpath(images));
    NAVIGUE(navigateur_.va(QUrl(adresse("vitrine.html"))));
    NAVIGUE(navigateur_.attend("return document.readyState == 'complete'", 10000));
    photographie(navigateur_, "formulaire-mobile.png");

    Navigateur bureau;
    QVERIFY2(bureau.demarre(chromedriver_, chromium_, dossier_.filePath("bureau"), QSize(1280, 1260), "fr"),
             qPrintable(bureau.erreur()));
    QVERIFY2(bureau.va(QUrl(adresse("vitrine.html"))), qPrintable(bureau.erreur()));
    QVERIFY2(bureau.attend("return document.readyState == 'complete'", 10000), qPrintable(bureau.erreur()));
    photographie(bureau, "formulaire-bureau.png");
}

QTEST_GUILESS_MAIN(PageModerneTest)
#include "PageModerneTest.moc"
