// The whole road of a questionnaire, as its author and then its respondents walk it: built in the main
// window, saved with "Enregistrer sous", served by php -S on loopback, filled in and sent from a
// headless Chromium, and the answer page of the script read through its DOM.
//
// The questionnaire stores its answers (page "4-réponses", SQLite): the accepted ones are read back from
// its database at the end, and the rejected ones are not there. Tried from the tab "Vérifier", it keeps
// them in the trial's private folder, where the tab "Résultats" follows them as respondents answer.
//
// A second questionnaire, whose every typed text holds what the insert pages escape, shows the
// respondent each text as the author typed it, in the form and in the answer page.
//
// With the environment variable BROVANEL_CAPTURES naming a folder, the test also writes there the
// pictures of the README: the main window after the build (window.png), the filled form
// (formulaire.png) and the answer page (reponses.png).
#include "FenetreDeTest.h"
#include "LectureBase.h"
#include "Navigateur.h"
#include "ServeurPhp.h"
#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/OngletResultats.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the author types into the window.
const QString Titre = QStringLiteral("Enquête de satisfaction");
// The author's own processing, typed at the marked place of the script: it shows on the answer page
// only when the script goes past its early end.
const QString Remerciement = QStringLiteral("Merci, vos réponses sont bien arrivées.");

struct Choix {
    QString designation;
    QString valeur;
    bool preselection;
};

const QList<Choix> Sections{{"Romans", "romans", false},
                            {"Bandes dessinées", "bd", true},
                            {"Documentaires", "docs", false},
                            {"Presse", "presse", false}};
const QList<Choix> Frequences{{"Chaque semaine", "semaine", false},
                              {"Chaque mois", "mois", false},
                              {"Plus rarement", "rarement", false}};
const QList<Choix> Horaires{
    {"Le matin", "matin", false}, {"L'après-midi", "apres-midi", true}, {"Le soir", "soir", false}};

// A text of the author with what ends or changes a PHP string, an attribute or a comment, mark-up and
// accented letters; and the same text as an element shows it, the <br> taken as mark-up.
const QString Piege = QStringLiteral("« \"Oui\" » C:\\temp\\ $nom {$x} */ ?> <br>été\\");
const QString PiegeTexte = QStringLiteral("« \"Oui\" » C:\\temp\\ $nom {$x} */ ?> été\\");
const QString ActionPiege = QStringLiteral("piege.php?v=\"1\"&w=?>");
const QList<Choix> GoutsPiege{{Piege, "a\"b\\c", true}, {Piege, "$d */", false}};
const QList<Choix> CivPiege{{Piege, "M\"me", true}};
const QList<Choix> PaysPiege{{Piege, "é\"1\\", true}};

// The answers of one respondent, field by field.
struct Reponses {
    QString nom;
    QString age;
    QString note;
    QStringList sections;  // the boxes left ticked
    QString frequence;
    QString horaire;
    QString remarques;
    QString fichier;  // the name of the file joined to the answers
};

const Reponses Bonnes{.nom = "Dupont",
                      .age = "42",
                      .note = "7.5",
                      .sections = {"romans", "bd"},
                      .frequence = "mois",
                      .horaire = "soir",
                      .remarques = "Plus de places assises, s'il vous plaît.",
                      .fichier = "carte.txt"};

// The rows of the answer table for the good answers, as "designation | mark-up of the answer cell".
QStringList TableauBon()
{
    return {"Nom | Dupont",
            "Âge | 42",
            "Note de 0 à 10 | 7.5",
            "Sections visitées | romans<br>bd<br>",
            "Fréquence des visites | mois",
            "Horaire préféré | soir",
            "Remarques | Plus de places assises, s'il vous plaît.",
            "Une photo (facultative) | carte.txt"};
}

// The note that follows a rejected number in its answer cell.
QString NoteErreur(const QString &type, const QString &bornes)
{
    return " (n'est pas un nombre " + type + ") ou (est hors des bornes " + bornes + ").";
}

// The children of the page body, as "tag text" for paragraphs and the tag alone for the rest.
const QString ScriptCorps = QStringLiteral(
    "return Array.from(document.body.children, e => e.tagName == 'P' ? 'P ' + e.textContent : e.tagName);");

// Each row of the answer table as [designation, text of the answer cell, mark-up of the answer cell].
const QString ScriptTableau = QStringLiteral(
    "return Array.from(document.querySelectorAll('table tr'), r => [r.cells[0].textContent,"
    " r.cells.length > 1 ? r.cells[1].textContent : '', r.cells.length > 1 ? r.cells[1].innerHTML : '']);");

QStringList Textes(const QJsonValue &v)
{
    QStringList l;
    for (const QJsonValue &e : v.toArray())
        l.append(e.toString());
    return l;
}

void choisitType(QWidget *f, const char *bouton)
{
    QTest::mouseClick(controle<QRadioButton>(f, bouton), Qt::LeftButton, {}, QPoint(8, 8));
}

void remplitGrille(QWidget *f, const char *grille, const QList<Choix> &choix)
{
    for (int i = 0; i < choix.size(); ++i) {
        cellule(f, grille, i + 1, 0, choix[i].designation);
        cellule(f, grille, i + 1, 1, choix[i].valeur);
        if (choix[i].preselection)
            cellule(f, grille, i + 1, 2, QStringLiteral("oui"));
    }
}

void ecrit(const QString &fichier, const QByteArray &octets)
{
    QFile f(fichier);
    QVERIFY2(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size(), qPrintable(fichier));
}

}  // namespace

// A command to the browser that must succeed, or the test fails with the reason.
#define NAVIGUE(commande) QVERIFY2(commande, qPrintable(navigateur_.erreur()))

class QuestionnaireNavigateurTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void goodAnswersComeBackInTheirRows();
    void rejectedNumbersEndThePageEarly();
    void markupInAnswersComesBackAsText();
    void typedTextsReachTheRespondentAsTyped();
    void acceptedAnswersAreInTheDatabase();
    void theTrialsAnswersArriveInTheTabResultats();

private:
    void construit(TForm1 *f);
    void construitPiege(TForm1 *f);
    void ajouteTraitement(TForm1 *f);
    void enregistre(TForm1 *f, const QString &dossier,
                    const QString &page = QStringLiteral("questionnaire.html"),
                    const QString &script = QStringLiteral("traitement.php"));
    void photographieFenetre(TForm1 *f);

    // The questionnaire served by php -S, or the one at `adresse`.
    void ouvreFormulaire(const QUrl &adresse = {});
    bool saisit(const QString &selecteur, const QString &texte);
    bool cliqueSur(const QString &selecteur);
    bool coche(const QString &valeur, bool oui);
    void repond(const Reponses &r, const QString &image = {});
    std::optional<QJsonValue> lit(const QString &script);
    QStringList tableau(int colonne);
    void photographie(const QString &nom);

    QTemporaryDir dossier_;  // declared first, removed last: once the browser and the server have stopped
    ServeurPhp serveur_;
    Navigateur navigateur_;
    QString php_;
    QString images_;          // where the pictures go, or empty
    QString dossierDonnees_;  // the data folder as the page proposed it
    qsizetype journalVu_ = 0;
};

void QuestionnaireNavigateurTest::initTestCase()
{
    const QString php = QStandardPaths::findExecutable("php");
    const QString chromium = QStandardPaths::findExecutable("chromium");
    const QString chromedriver = QStandardPaths::findExecutable("chromedriver");
    if (php.isEmpty() || chromium.isEmpty() || chromedriver.isEmpty())
        QSKIP("php, chromium or chromedriver is not installed (Debian packages php-cli, chromium and "
              "chromium-driver): the questionnaire is not tried in a browser");
    php_ = php;
    if (Execute(php, {"-n", "-d", "extension=pdo", "-d", "extension=pdo_sqlite", "-r",
                      "exit(extension_loaded('pdo_sqlite') ? 0 : 1);"})
        != 0)
        QSKIP("PHP has no pdo_sqlite (Debian package php8.2-sqlite3): the questionnaire cannot store its "
              "answers");
    QVERIFY(dossier_.isValid());
    images_ = qEnvironmentVariable("BROVANEL_CAPTURES");
    if (!images_.isEmpty())
        QVERIFY2(QDir().mkpath(images_), qPrintable(images_));

    // The author's work, in the window.
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        construit(&f);
        if (QTest::currentTestFailed())
            return;
        ajouteTraitement(&f);
        if (QTest::currentTestFailed())
            return;
        enregistre(&f, dossier_.filePath("site"));
        if (QTest::currentTestFailed())
            return;
        photographieFenetre(&f);
    }
    {
        TForm1 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        construitPiege(&f);
        if (QTest::currentTestFailed())
            return;
        enregistre(&f, dossier_.filePath("site"), "piege.html", "piege.php");
        if (QTest::currentTestFailed())
            return;
    }

    // The files the respondents join to their answers.
    QVERIFY(QDir(dossier_.path()).mkpath("pieces"));
    ecrit(dossier_.filePath("pieces/carte.txt"), "Plan du quartier\n");
    ecrit(dossier_.filePath("pieces/plan <i>& 'b'.txt"), "Plan\n");
    if (QTest::currentTestFailed())
        return;

    QString raison;
    QVERIFY2(serveur_.demarre(php, dossier_.path(), raison, {{"pdo", "pdo_sqlite"}, 2, std::nullopt}),
             qPrintable(raison));
    NAVIGUE(
        navigateur_.demarre(chromedriver, chromium, dossier_.filePath("navigateur"), QSize(840, 560), "fr"));
}

// Whatever PHP logged during a failed test, shown with it.
void QuestionnaireNavigateurTest::cleanup()
{
    const QString journal = serveur_.journal();
    if (QTest::currentTestFailed())
        qInfo("php -S logged:\n%s", qPrintable(journal.mid(journalVu_)));
    journalVu_ = journal.size();
}

// Every kind of field, each typed into its page and inserted as the author does it.
void QuestionnaireNavigateurTest::construit(TForm1 *f)
{
    pageInserer(f, "PageHtml");
    tape(f, "EdHtml1", Titre);
    auto *intro = controle<QPlainTextEdit>(f, "MemoFormIntro");
    intro->setFocus();
    tapeTouches(intro, QStringLiteral("Merci de prendre <b>cinq minutes</b> pour nous dire "));
    QTest::keyClick(intro, Qt::Key_Return);
    tapeTouches(intro, QStringLiteral("ce que vous pensez de la bibliothèque."));
    clique(f, "ButtonInsererHtml");

    pageInserer(f, "PageForm");
    tape(f, "EdForm1", QStringLiteral("traitement.php"));
    clique(f, "ButtonInsereForm");

    pageInserer(f, "PageText");
    tape(f, "EdText1", QStringLiteral("Nom"));
    tape(f, "EdText2", QStringLiteral("nom"));
    tape(f, "LEValeurPreselectionnee", QStringLiteral("Anonyme"));
    clique(f, "ButtonInsereText");

    choisitType(f, "RBInteger");
    tape(f, "EdText1", QStringLiteral("Âge"));
    tape(f, "EdText2", QStringLiteral("age"));
    tape(f, "LEValeurPreselectionnee", QString());
    tape(f, "EntierBorneGauche", QStringLiteral("18"));
    tape(f, "EntierBorneDroite", QStringLiteral("120"));
    clique(f, "ButtonInsereText");

    choisitType(f, "RBFloat");
    tape(f, "EdText1", QStringLiteral("Note de 0 à 10"));
    tape(f, "EdText2", QStringLiteral("note"));
    tape(f, "ReelBorneGauche", QStringLiteral("0"));
    tape(f, "ReelBorneDroite", QStringLiteral("10"));
    clique(f, "ButtonInsereText");

    pageInserer(f, "PageCheckbox");
    tape(f, "EdCheckbox1", QStringLiteral("Sections visitées"));
    tape(f, "EdCheckbox2", QStringLiteral("sections"));
    remplitGrille(f, "SGCheckbox", Sections);
    clique(f, "ButtonInsereCheckbox");

    pageInserer(f, "PageRadio");
    tape(f, "EdRadio1", QStringLiteral("Fréquence des visites"));
    tape(f, "EdRadio2", QStringLiteral("frequence"));
    remplitGrille(f, "SGRadio", Frequences);
    clique(f, "ButtonInsereRadio");

    pageInserer(f, "PageSelect");
    tape(f, "EdSelect1", QStringLiteral("Horaire préféré"));
    tape(f, "EdSelect2", QStringLiteral("horaire"));
    remplitGrille(f, "SGSelect", Horaires);
    clique(f, "ButtonInsereSelect");

    pageInserer(f, "PageTextarea");
    tape(f, "EdTextarea1", QStringLiteral("Remarques"));
    tape(f, "EdTextarea2", QStringLiteral("4"));
    tape(f, "EdTextarea3", QStringLiteral("remarques"));
    auto *contenu = controle<QPlainTextEdit>(f, "MemoTextarea");
    contenu->setFocus();
    tapeTouches(contenu, QStringLiteral("Aucune remarque."));
    clique(f, "ButtonInsereTextarea");

    pageInserer(f, "PageUpload");
    tape(f, "EdUpload1", QStringLiteral("Une photo (facultative)"));
    tape(f, "EdUpload2", QStringLiteral("photo"));
    clique(f, "ButtonInsereUpload");

    // The answers kept in SQLite, as the page proposes it.
    pageInserer(f, "PageReponses");
    dossierDonnees_ = controle<TLabeledEdit>(f, "EdReponsesDossier")->text();
    clique(f, "ButtonInsereReponses");

    // Not one press was refused.
    QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), QString());
}

// Each text typed is Piege, or holds what the insert pages escape; the fields have accented names.
void QuestionnaireNavigateurTest::construitPiege(TForm1 *f)
{
    pageInserer(f, "PageHtml");
    tape(f, "EdHtml1", Piege);
    auto *intro = controle<QPlainTextEdit>(f, "MemoFormIntro");
    intro->setFocus();
    tapeTouches(intro, Piege);
    clique(f, "ButtonInsererHtml");

    pageInserer(f, "PageForm");
    tape(f, "EdForm1", ActionPiege);
    tape(f, "EdForm4", Piege);
    clique(f, "ButtonInsereForm");

    pageInserer(f, "PageText");
    tape(f, "EdText1", Piege);
    tape(f, "EdText2", QStringLiteral("prénom"));
    tape(f, "LEValeurPreselectionnee", Piege);
    clique(f, "ButtonInsereText");
    choisitType(f, "RBInteger");
    tape(f, "EdText2", QStringLiteral("âge"));
    tape(f, "LEValeurPreselectionnee", QString());
    tape(f, "EntierBorneGauche", QStringLiteral(" 18 "));
    tape(f, "EntierBorneDroite", QStringLiteral("+120"));
    clique(f, "ButtonInsereText");

    pageInserer(f, "PageCheckbox");
    tape(f, "EdCheckbox1", Piege);
    tape(f, "EdCheckbox2", QStringLiteral("goûts"));
    remplitGrille(f, "SGCheckbox", GoutsPiege);
    clique(f, "ButtonInsereCheckbox");

    pageInserer(f, "PageRadio");
    tape(f, "EdRadio1", Piege);
    tape(f, "EdRadio2", QStringLiteral("civ"));
    remplitGrille(f, "SGRadio", CivPiege);
    clique(f, "ButtonInsereRadio");

    pageInserer(f, "PageSelect");
    tape(f, "EdSelect1", Piege);
    tape(f, "EdSelect2", QStringLiteral("pays"));
    remplitGrille(f, "SGSelect", PaysPiege);
    clique(f, "ButtonInsereSelect");

    QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), QString());
}

// On the tab "Editer", the author brings the bars below the tails and types a line of their own in
// front of the mark of the script's processing.
void QuestionnaireNavigateurTest::ajouteTraitement(TForm1 *f)
{
    controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
    clique(f, "ButtonDescendrePHP");
    clique(f, "ButtonDescendrePHP");
    QLineEdit *item = controle<TLabeledEdit>(f, "EditItemPHP")->edit();
    const qsizetype marque = item->text().indexOf(QStringLiteral("// ---- Traitement des données ----"));
    QVERIFY2(marque >= 0, qPrintable(item->text()));
    item->setFocus();
    item->setCursorPosition(static_cast<int>(marque));
    tapeTouches(item, "echo \"<p>" + Remerciement + "</p>\"; ");
    clique(f, "ButtonEditerModifier");
    QVERIFY(controle<TLabeledEdit>(f, "EditItemPHP")->text().contains("\"; // ---- Traitement"));
}

void QuestionnaireNavigateurTest::enregistre(TForm1 *f, const QString &dossier, const QString &page,
                                             const QString &script)
{
    QVERIFY(QDir().mkpath(dossier));
    controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSFichier"));
    tape(controle<TDirectoryEdit>(f, "DirectoryEdit1")->edit(), dossier);
    tape(f, "EdNomFichierBrovanel", page);
    tape(f, "LENomFichierScriptPHP", script);
    clique(f, "ButtonEnregistrerSous");
    const QDir d(dossier);
    QCOMPARE(lignes(controle<QPlainTextEdit>(f, "MemoMessages")),
             QStringList({"Fichier > Enregistré sous > Formulaire HTML > \"" + d.filePath(page) + "\"",
                          "Fichier > Enregistré sous > Script PHP > \"" + d.filePath(script) + "\""}));
}

// The window as the author sees it once the questionnaire is built: the HTML page on the left, a page
// of choices on the right.
void QuestionnaireNavigateurTest::photographieFenetre(TForm1 *f)
{
    if (images_.isEmpty())
        return;
    controle<QTabWidget>(f, "PageControl2")->setCurrentWidget(controle(f, "TSBrovanel"));
    pageInserer(f, "PageCheckbox");
    QVERIFY(f->grab().save(QDir(images_).filePath("window.png")));
}

void QuestionnaireNavigateurTest::photographie(const QString &nom)
{
    if (images_.isEmpty())
        return;
    const QByteArray png = navigateur_.capture();
    QVERIFY2(!png.isEmpty(), qPrintable(navigateur_.erreur()));
    ecrit(QDir(images_).filePath(nom), png);
}

std::optional<QJsonValue> QuestionnaireNavigateurTest::lit(const QString &script)
{
    const auto valeur = navigateur_.script(script);
    if (!valeur)
        qWarning("%s", qPrintable(navigateur_.erreur()));
    return valeur;
}

void QuestionnaireNavigateurTest::ouvreFormulaire(const QUrl &adresse)
{
    NAVIGUE(navigateur_.va(adresse.isEmpty() ? QUrl(
                               QStringLiteral("http://127.0.0.1:%1/questionnaire.html").arg(serveur_.port()))
                                             : adresse));
    NAVIGUE(
        navigateur_.attend("return document.readyState == 'complete' && document.forms.length == 1", 10000));
}

// Types into a field after emptying it, as a respondent does.
bool QuestionnaireNavigateurTest::saisit(const QString &selecteur, const QString &texte)
{
    const QString e = navigateur_.element(selecteur);
    return !e.isEmpty() && navigateur_.efface(e) && navigateur_.tape(e, texte);
}

bool QuestionnaireNavigateurTest::cliqueSur(const QString &selecteur)
{
    const QString e = navigateur_.element(selecteur);
    return !e.isEmpty() && navigateur_.clique(e);
}

// Ticks or unticks the box of a section, with a click when it is not as wanted.
bool QuestionnaireNavigateurTest::coche(const QString &valeur, bool oui)
{
    const QString e = navigateur_.element("input[name='sections[]'][value='" + valeur + "']");
    if (e.isEmpty())
        return false;
    const auto cochee = navigateur_.selectionne(e);
    return cochee && (*cochee == oui || navigateur_.clique(e));
}

// Fills in every field as a respondent does, then sends the form and waits for the answer page. With
// an image name, the filled form is photographed before it is sent.
void QuestionnaireNavigateurTest::repond(const Reponses &r, const QString &image)
{
    NAVIGUE(saisit("input[name='nom']", r.nom));
    NAVIGUE(saisit("input[name='age']", r.age));
    NAVIGUE(saisit("input[name='note']", r.note));
    for (const Choix &c : Sections)
        NAVIGUE(coche(c.valeur, r.sections.contains(c.valeur)));
    NAVIGUE(cliqueSur("input[name='frequence'][value='" + r.frequence + "']"));
    NAVIGUE(cliqueSur("select[name='horaire'] option[value='" + r.horaire + "']"));
    NAVIGUE(saisit("textarea[name='remarques']", r.remarques));
    // A file input takes the path of the file to send.
    const QString piece = navigateur_.element("input[name='photo']");
    NAVIGUE(!piece.isEmpty() && navigateur_.tape(piece, dossier_.filePath("pieces/" + r.fichier)));
    if (!image.isEmpty())
        photographie(image);
    if (QTest::currentTestFailed())
        return;

    NAVIGUE(cliqueSur("input[type='submit']"));
    NAVIGUE(navigateur_.attend(
        "return location.pathname.endsWith('/traitement.php') && document.readyState == 'complete'", 20000));
}

// The rows of the answer table, as "designation | answer cell", the cell as text (colonne 1) or as
// mark-up (colonne 2).
QStringList QuestionnaireNavigateurTest::tableau(int colonne)
{
    QStringList lignes;
    if (const auto t = lit(ScriptTableau))
        for (const QJsonValue &ligne : t->toArray())
            lignes.append(ligne[0].toString() + " | " + ligne[colonne].toString());
    return lignes;
}

void QuestionnaireNavigateurTest::goodAnswersComeBackInTheirRows()
{
    ouvreFormulaire();
    if (QTest::currentTestFailed())
        return;
    // The form as the respondent meets it: the preset value, the preselected box and option, the
    // content of the text area.
    const auto avant =
        lit("const f = document.forms[0]; return [document.title, f.nom.value,"
            " Array.from(f.querySelectorAll('input[type=checkbox]:checked'), e => e.value).join(),"
            " f.frequence.value, f.horaire.value, f.remarques.value, f.getAttribute('action')];");
    QVERIFY(avant);
    QCOMPARE(Textes(*avant), QStringList({Titre + " - Formulaire HTML", "Anonyme", "bd", "", "apres-midi",
                                          "Aucune remarque.", "traitement.php"}));

    // The trap field for robots: in the form, but off the screen, out of the Tab key's way, never filled
    // in by the browser and hidden from screen readers.
    const auto piege =
        lit("const e = document.forms[0].elements['brv_site']; const r = e.getBoundingClientRect();"
            " return [String(r.right <= 0), String(e.tabIndex), e.autocomplete, e.value,"
            " e.closest('tr').getAttribute('aria-hidden')];");
    QVERIFY(piege);
    QCOMPARE(Textes(*piege), QStringList({"true", "-1", "off", "", "true"}));

    repond(Bonnes, "formulaire.png");
    if (QTest::currentTestFailed())
        return;

    // The answers stored: the page's thank-you line ends the table.
    QCOMPARE(tableau(2), TableauBon() << "Merci ! Vos réponses ont été enregistrées. | ");
    const auto corps = lit(ScriptCorps);
    QVERIFY(corps);
    QCOMPARE(Textes(*corps), QStringList({"P " + Titre, "P " + Remerciement, "P Données", "TABLE"}));
    const auto titre = lit("return document.title;");
    QVERIFY(titre);
    QCOMPARE(titre->toString(), Titre + " - Dépouillement");
    photographie("reponses.png");
}

void QuestionnaireNavigateurTest::rejectedNumbersEndThePageEarly()
{
    ouvreFormulaire();
    if (QTest::currentTestFailed())
        return;
    Reponses r = Bonnes;
    r.age = "150";
    r.note = "beaucoup";
    repond(r);
    if (QTest::currentTestFailed())
        return;

    QStringList attendu = TableauBon();
    attendu[1] = "Âge | \"150\"<br><b>ERREUR:</b>" + NoteErreur("entier", "18..120");
    attendu[2] = "Note de 0 à 10 | \"beaucoup\"<br><b>ERREUR:</b>" + NoteErreur("réel", "0..10");
    QCOMPARE(tableau(2), attendu);
    // The script echoed the answers and stopped before the author's processing.
    const auto corps = lit(ScriptCorps);
    QVERIFY(corps);
    QCOMPARE(Textes(*corps), QStringList({"P " + Titre, "P Données", "TABLE"}));
}

void QuestionnaireNavigateurTest::markupInAnswersComesBackAsText()
{
    ouvreFormulaire();
    if (QTest::currentTestFailed())
        return;
    const QString piege = QStringLiteral("<script>document.title='pris'</script><i>penché</i> & \"cité\"");
    Reponses r = Bonnes;
    r.nom = piege;
    r.age = piege;
    r.remarques = piege;
    r.fichier = "plan <i>& 'b'.txt";
    repond(r);
    if (QTest::currentTestFailed())
        return;

    const QStringList lignes = tableau(1);
    QCOMPARE(lignes.size(), 8);
    QCOMPARE(lignes[0], "Nom | " + piege);
    QCOMPARE(lignes[1], "Âge | \"" + piege + "\"ERREUR:" + NoteErreur("entier", "18..120"));
    QCOMPARE(lignes[6], "Remarques | " + piege);
    QCOMPARE(lignes[7], "Une photo (facultative) | " + r.fichier);
    // Nothing of it became an element of the page, and its script did not run.
    const auto injecte = lit("return [document.querySelectorAll('script, i').length, document.title];");
    QVERIFY(injecte);
    QCOMPARE(injecte->toArray()[0].toInt(), 0);
    QCOMPARE(injecte->toArray()[1].toString(), Titre + " - Dépouillement");
}

void QuestionnaireNavigateurTest::typedTextsReachTheRespondentAsTyped()
{
    NAVIGUE(navigateur_.va(QUrl(QStringLiteral("http://127.0.0.1:%1/piege.html").arg(serveur_.port()))));
    NAVIGUE(
        navigateur_.attend("return document.readyState == 'complete' && document.forms.length == 1", 10000));
    // The form as the browser reads it: the title, the introduction and the designations (their <br> is
    // mark-up), the preset value, the values of the choices and what is preselected, the submit caption
    // and the action, each as typed.
    const auto avant =
        lit("const f = document.forms[0]; return [document.title, document.body.children[1].textContent,"
            " Array.from(f.querySelectorAll('tr'), r => r.cells[0].textContent).join('|'), "
            "f.elements['prénom'].value,"
            " Array.from(f.querySelectorAll('input[type=checkbox]'), e => e.value + (e.checked ? ' *' : "
            "'')).join('|'),"
            " f.civ.value, f.pays.value, f.querySelector('input[type=submit]').value, "
            "f.getAttribute('action')];");
    QVERIFY(avant);
    const QString d = PiegeTexte;
    QCOMPARE(Textes(*avant),
             QStringList({Piege + " - Formulaire HTML", PiegeTexte,
                          d + "|" + d + "|" + d + "|" + d + "|" + d + "|",  // the submit row: <br>
                          Piege, GoutsPiege[0].valeur + " *|" + GoutsPiege[1].valeur, CivPiege[0].valeur,
                          PaysPiege[0].valeur, Piege, ActionPiege}));

    NAVIGUE(saisit("input[name='âge']", "42"));
    const QString b = navigateur_.element("input[type=checkbox]:not(:checked)");
    NAVIGUE(!b.isEmpty() && navigateur_.clique(b));
    NAVIGUE(cliqueSur("input[type='submit']"));
    NAVIGUE(navigateur_.attend(
        "return location.pathname == '/piege.php' && document.readyState == 'complete'", 20000));

    // The answer page: the title and its heading as typed, and each row with its designation and the
    // answer as it was sent.
    const auto titre = lit("return document.title;");
    QVERIFY(titre);
    QCOMPARE(titre->toString(), Piege + " - Dépouillement");
    const auto corps = lit(ScriptCorps);
    QVERIFY(corps);
    QCOMPARE(Textes(*corps), QStringList({"P " + PiegeTexte, "P Données", "TABLE"}));
    QCOMPARE(tableau(1), QStringList({d + " | " + Piege, d + " | 42",
                                      d + " | " + GoutsPiege[0].valeur + GoutsPiege[1].valeur,
                                      d + " | " + CivPiege[0].valeur, d + " | " + PaysPiege[0].valeur}));
}

// The answers the script accepted, and those only, in the database beside it: the good answers; the
// rejected numbers and the answers sent with mark-up in a number were not stored.
void QuestionnaireNavigateurTest::acceptedAnswersAreInTheDatabase()
{
    const QString donnees = dossier_.filePath("site/" + dossierDonnees_);
    QString raison;
    const auto lignes = LitTable(php_, {"pdo", "pdo_sqlite"}, "sqlite:" + donnees + "/reponses.sqlite", "",
                                 "", "reponses", raison);
    QVERIFY2(lignes, qPrintable(raison));
    QCOMPARE(Textes(lignes->at(0)),
             QStringList({"id", "recu", "nom", "age", "note", "sections", "frequence", "horaire", "remarques",
                          "photo", "photo_fichier", "photo_taille"}));
    QCOMPARE(lignes->size(), 2);
    const QStringList ligne = Textes(lignes->at(1));
    QCOMPARE(ligne.mid(2, 8),
             QStringList({Bonnes.nom, Bonnes.age, Bonnes.note, R"(["romans","bd"])", Bonnes.frequence,
                          Bonnes.horaire, Bonnes.remarques, Bonnes.fichier}));
    QCOMPARE(ligne[11], QStringLiteral("17"));
    QFile piece(donnees + "/" + ligne[10]);
    QVERIFY2(piece.open(QIODevice::ReadOnly), qPrintable(ligne[10]));
    QCOMPARE(piece.readAll(), QByteArray("Plan du quartier\n"));
}

// The author tries the questionnaire from the tab "Vérifier" and follows its answers in the tab
// "Résultats" while respondents answer in the browser: the trial keeps them in SQLite, in its private
// folder, and "Réponses de l'essai" shows them with the labels of the page, the next answer joining as
// it arrives.
void QuestionnaireNavigateurTest::theTrialsAnswersArriveInTheTabResultats()
{
    TForm1 f;
    f.resize(1249, 874);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    construit(&f);
    if (QTest::currentTestFailed())
        return;
    QUrl adresse;
    f.OuvreNavigateur = [&adresse](const QUrl &url) {
        adresse = url;
        return true;
    };
    controle<QTabWidget>(&f, "PageControl1")->setCurrentWidget(controle(&f, "TSVerifier"));
    clique(&f, "ButtonEssayer");
    QTRY_VERIFY2_WITH_TIMEOUT(adresse.isValid(),
                              qPrintable(controle<QLabel>(&f, "LabelAdresseServeur")->text()), 20000);

    Reponses martin = Bonnes;
    martin.nom = "Martin";
    martin.sections = {"docs"};
    martin.frequence = "semaine";
    martin.horaire = "matin";
    Reponses zoe = Bonnes;
    zoe.nom = "Zoé";
    zoe.age = "19";
    zoe.sections = {"bd", "presse"};
    auto repondant = [&](const Reponses &r) {
        ouvreFormulaire(adresse);
        if (QTest::currentTestFailed())
            return;
        repond(r);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tableau(1).filter("ERREUR"), QStringList());
    };
    repondant(Bonnes);
    repondant(martin);
    if (QTest::currentTestFailed())
        return;

    controle<QTabWidget>(&f, "PageControl1")->setCurrentWidget(controle(&f, "TSResultats"));
    QSignalSpy montree(f.OngletResultats, &TOngletResultats::SyntheseMontree);
    clique(&f, "ButtonReponsesEssai");
    QVERIFY2(montree.wait(20000), qPrintable(controle<QLabel>(&f, "LabelSourceReponses")->text()));
    auto *bilan = controle<QLabel>(&f, "LabelBilan");
    QVERIFY2(bilan->text().startsWith("2 réponses"), qPrintable(bilan->text()));

    repondant(zoe);
    if (QTest::currentTestFailed())
        return;
    auto *table = controle<QTableView>(&f, "SGReponses");
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(bilan->text().startsWith("3 réponses, la première reçue le "), 20000);
    // Per choice of the page, by its label: the radio buttons, then the boxes.
    auto chiffres = [&](const char *question) {
        QStringList l;
        if (auto *g = f.findChild<QTableWidget *>(QStringLiteral("SGSynthese_") + QLatin1String(question)))
            for (int r = 0; r < g->rowCount(); ++r)
                l << g->item(r, 0)->text() + " " + g->item(r, 1)->text();
        return l;
    };
    QTRY_COMPARE_WITH_TIMEOUT(
        chiffres("frequence"),
        QStringList({"Chaque semaine 1", "Chaque mois 2", "Plus rarement 0", "(sans réponse) 0"}), 20000);
    QCOMPARE(chiffres("sections"), QStringList({"Romans 1", "Bandes dessinées 2", "Documentaires 1",
                                                "Presse 1", "(aucune case cochée) 0"}));
    QStringList noms;
    for (int r = 0; r < 3; ++r)
        noms << table->model()->index(r, 2).data().toString();
    QCOMPARE(noms, QStringList({Bonnes.nom, martin.nom, zoe.nom}));
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(),
             QStringLiteral("Fréquence des visites"));
    QCOMPARE(table->model()->index(1, 6).data().toString(), QStringLiteral("Chaque semaine"));

    // Once the trial is stopped, its answers are gone with its folder, and the tab says so.
    clique(&f, "ButtonArreterServeur");
    clique(&f, "ButtonReponsesEssai");
    QCOMPARE(controle<QLabel>(&f, "LabelSourceReponses")->text(), Q(TextesResultats::EssaiSansEssai()));
    QCOMPARE(bilan->text(), QString());
}

QTEST_MAIN(QuestionnaireNavigateurTest)
#include "QuestionnaireNavigateurTest.moc"
