// The tab "Vérifier" driven as an author uses it: the findings listed and a double click that brings
// the author to the item, nothing changed and nothing logged; then the trial in the browser, with the
// browser replaced by the test, which fetches the page and posts answers to the served script. Neither
// button holds the window: each press ends with a signal of the window, which the tests wait for, and
// a php that is slow to answer, or never does, is played by a script that the test holds back.
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "LectureBase.h"
#include "checks/Essai.h"
#include "checks/LectureDocuments.h"
#include "files/ContenuDocument.h"
#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Libelles.h"
#include "window/LintPhp.h"
#include "window/ServeurEssai.h"
#include "window/Utf8.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts the documents into the window's lists and shows them, as after a series of insertions.
void metDocuments(TForm1 *f, TDocuments &d)
{
    TItemList page, script;
    for (int i = 1; i <= d.ItemHTML().Taille(); ++i)
        page.Insere(d.ItemHTML().Ln(i));
    page.PlaceBarre(d.ItemHTML().Pt());
    for (int i = 1; i <= d.ItemPHP().Taille(); ++i)
        script.Insere(d.ItemPHP().Ln(i));
    script.PlaceBarre(d.ItemPHP().Pt());
    metDocument(f, TDocument::PageHTML, page);
    metDocument(f, TDocument::ScriptPHP, script);
}

const TItemList &ItemHTML(TForm1 *f)
{
    return f->Documents().ItemHTML();
}

const TItemList &ItemPHP(TForm1 *f)
{
    return f->Documents().ItemPHP();
}

QByteArray octets(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// One answer of the form; a file when nomFichier is set.
struct Partie {
    QByteArray nom;
    QByteArray valeur;
    QByteArray nomFichier;
};

// The cookies of the author's browser, kept from one request of a test to the next; another local user
// has none.
QNetworkCookieJar *cookiesNavigateur = nullptr;

// A request to the trial's server and its answer, or nullopt after 10 s or on a network error (404
// included). Redirections are followed, as a browser does.
std::optional<QByteArray> demande(const QUrl &url, const QList<Partie> *envoi = nullptr,
                                  QNetworkCookieJar *cookies = cookiesNavigateur)
{
    QNetworkAccessManager reseau;
    reseau.setProxy(QNetworkProxy::NoProxy);
    QNetworkCookieJar autreUtilisateur;
    reseau.setCookieJar(cookies ? cookies : &autreUtilisateur);
    reseau.cookieJar()->setParent(nullptr);  // not the manager's to delete
    std::unique_ptr<QNetworkReply> reponse;
    if (envoi) {
        auto *formulaire = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const Partie &p : *envoi) {
            QHttpPart partie;
            QByteArray disposition = "form-data; name=\"" + p.nom + "\"";
            if (!p.nomFichier.isEmpty())
                disposition += "; filename=\"" + p.nomFichier + "\"";
            partie.setRawHeader("Content-Disposition", disposition);
            partie.setBody(p.valeur);
            formulaire->append(partie);
        }
        reponse.reset(reseau.post(QNetworkRequest(url), formulaire));
        formulaire->setParent(reponse.get());
    } else {
        reponse.reset(reseau.get(QNetworkRequest(url)));
    }
    QEventLoop boucle;
    QObject::connect(reponse.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QTimer::singleShot(10000, &boucle, &QEventLoop::quit);
    if (!reponse->isFinished())
        boucle.exec();
    if (!reponse->isFinished() || reponse->error() != QNetworkReply::NoError) {
        qWarning("%s: %s", qPrintable(url.toString()), qPrintable(reponse->errorString()));
        reponse->abort();
        return std::nullopt;
    }
    return reponse->readAll();
}

const QList<Partie> BonnesReponses{
    {"nom", "Dupont", {}},  {"age", "42", {}},      {"enfants", "3", {}},
    {"taille", "1.75", {}}, {"coul[]", "r", {}},    {"civ", "Mme", {}},
    {"pays", "fr", {}},     {"rem", "Bonjour", {}}, {"photo", "abc", "photo.txt"}};

bool processusExiste(qint64 pid)
{
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A php of the test's own in `dossier`: a shell script whose body is `corps`.
QString scriptFaux(const QTemporaryDir &dossier, const QByteArray &corps)
{
    const QString chemin = dossier.filePath("php");
    QFile script(chemin);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + corps) < 0)
        return {};
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return chemin;
}

// A php held back by the test: php -l notes its process in the file "lint" of `dossier` and answers that
// the script parses once the file "go" is there; php -S notes its process in "pid" and its folder in
// "cwd", ignores the request to end and never announces its port.
QString phpRetenu(const QTemporaryDir &dossier)
{
    return scriptFaux(dossier, "D='" + QFile::encodeName(dossier.path())
                                   + "'\n"
                                     "case \" $* \" in *\" -l \"*)\n"
                                     "    echo $$ >>\"$D/lint\"\n"
                                     "    cat >/dev/null\n"
                                     "    while [ ! -e \"$D/go\" ]; do sleep 0.02; done\n"
                                     "    echo 'No syntax errors detected in Standard input code'\n"
                                     "    exit 0;;\n"
                                     "esac\n"
                                     "echo $$ >\"$D/pid\"\n"
                                     "pwd >\"$D/cwd\"\n"
                                     "trap '' TERM\n"
                                     "exec sleep 600\n");
}

QStringList lignesDe(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool cree(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly);
}

}  // namespace

class VerifierTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;
    QList<QUrl> ouvertes;                        // the pages the window asked the browser to open
    std::unique_ptr<QNetworkCookieJar> cookies;  // the browser's
    QByteArray path;
    QString php;

    QTableWidget *constats() const { return controle<QTableWidget>(f, "SGConstats"); }
    QString cellule(int ligne, int colonne) const
    {
        const QTableWidgetItem *c = constats()->item(ligne, colonne);
        return c ? c->text() : QString();
    }
    // The row of the first finding whose "what is wrong" holds the text.
    int ligneDe(const QString &extrait) const
    {
        for (int r = 0; r < constats()->rowCount(); ++r)
            if (cellule(r, 3).contains(extrait))
                return r;
        return -1;
    }
    void doubleClic(int ligne)
    {
        const QRect rect = constats()->visualItemRect(constats()->item(ligne, 3));
        // A double click as the system delivers it: a click, then the second press as a double click.
        QTest::mouseClick(constats()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(constats()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QLabel *adresse() const { return controle<QLabel>(f, "LabelAdresseServeur"); }
    QPlainTextEdit *journalServeur() const { return controle<QPlainTextEdit>(f, "MemoServeur"); }
    // Presses "Vérifier les documents" or "Essayer dans le navigateur" and waits for the signal that
    // ends the press.
    bool presse(const char *bouton, void (TForm1::*fin)())
    {
        QSignalSpy finie(f, fin);
        clique(f, bouton);
        return QTest::qWaitFor([&] { return !finie.isEmpty(); }, 20000);
    }
    bool verifie() { return presse("ButtonVerifier", &TForm1::ConstatsMontres); }
    bool essaie() { return presse("ButtonEssayer", &TForm1::EssaiTermine); }
    // The clean questionnaire in the window, tried in the browser.
    bool essaieLeQuestionnairePropre()
    {
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(f, d);
        return essaie();
    }

private slots:
    void initTestCase()
    {
        path = qgetenv("PATH");
        php = QStandardPaths::findExecutable("php");
    }
    void init()
    {
        qputenv("PATH", path);
        cookies = std::make_unique<QNetworkCookieJar>();
        cookiesNavigateur = cookies.get();
        f = new TForm1;
        f->OuvreNavigateur = [this](const QUrl &url) {
            ouvertes << url;
            return true;
        };
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSVerifier"));
        ouvertes.clear();
    }
    // Deleting the window stops its server, also after a failed test.
    void cleanup()
    {
        delete f;
        f = nullptr;
        cookiesNavigateur = nullptr;
        cookies.reset();
        qputenv("PATH", path);
    }

    // Documents as an older Brovanel wrote them, which the insert pages now escape or refuse, and a field
    // added by hand.
    void findingsAreListedAndADoubleClickBringsTheAuthorToTheItem()
    {
        TDocuments d;
        d << GenereHtml({"Enquête", {}}) << GenereForm({"script.php", "800", "60", "Envoyer"})
          << GenereText(Chaine("@prix", "prix"), Largeurs)
          << GenereText(Nombre("Âge", "age", TTypeDonnee::Entier, "-31415", "120", true), Largeurs);
        RemplacePartout(d, "@prix", "Prix en $US");
        RemplacePartout(d, "-31415", "18ans");
        d.InsereItemHTML(R"(<tr><td>Ajouté</td><td><input type="text" name="ajoute"></td></tr>)");
        metDocuments(f, d);
        controle<QTabWidget>(f, "PageControl2")->setCurrentWidget(controle(f, "TSBrovanel"));
        const QString messages = controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText();
        const std::string pageAvant = TexteVue(ItemHTML(f)), scriptAvant = TexteVue(ItemPHP(f));

        QVERIFY(verifie());
        // The page: the field added by hand that the script never reads; the script: the dollar in the
        // designation, the lower bound that makes the check ignore the upper one.
        QCOMPARE(constats()->rowCount(), 3);
        QCOMPARE(cellule(0, 0), Q(Libelle::TSBrovanel));
        QCOMPARE(cellule(0, 1), QStringLiteral("5"));
        QCOMPARE(cellule(0, 2),
                 QStringLiteral(R"(<tr><td>Ajouté</td><td><input type="text" name="ajoute"></td></tr>)"));
        QVERIFY(cellule(0, 3).contains("$_POST['ajoute']"));
        QCOMPARE(cellule(1, 0), Q(Libelle::TSScriptPHP));
        QCOMPARE(cellule(1, 1), QStringLiteral("3"));
        QVERIFY(cellule(1, 3).contains("« $US »"));
        QVERIFY(!cellule(1, 4).isEmpty());
        QCOMPARE(cellule(2, 1), QStringLiteral("4"));
        QVERIFY(cellule(2, 3).contains("ignore aussi la borne supérieure « 120 »"));
        QVERIFY(controle<QLabel>(f, "LabelConstats")->text().startsWith("3 constats."));

        // Warnings only: the documents, their views and the message log are as they were.
        QCOMPARE(TexteVue(ItemHTML(f)), pageAvant);
        QCOMPARE(TexteVue(ItemPHP(f)), scriptAvant);
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), messages);
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSBrovanel"));

        // The bound's finding: the script's bar goes below item 4, the page's stays.
        f->Documents().PlaceBarre(TDocument::PageHTML, 1);
        f->Documents().PlaceBarre(TDocument::ScriptPHP, 1);
        f->AfficheBrovanel();
        f->AfficheScriptPHP();
        doubleClic(2);
        QCOMPARE(ItemPHP(f).Pt(), 5);
        QCOMPARE(ItemHTML(f).Pt(), 1);
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSScriptPHP"));
        QCOMPARE(controle<QTabWidget>(f, "PageControl1")->currentWidget(), controle(f, "TSEditer"));
        QCOMPARE(controle<TLabeledEdit>(f, "EditItemPHP")->text(), Q(ItemPHP(f).Ln(4)));
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoPHP")->toPlainText(), Q(TexteVue(ItemPHP(f))));

        // The page's finding, from the top of the list: item 5 was the last, the bar goes below it.
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSVerifier"));
        doubleClic(0);
        QCOMPARE(ItemHTML(f).Pt(), 6);
        QCOMPARE(ItemPHP(f).Pt(), 5);
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSBrovanel"));
        QCOMPARE(controle<TLabeledEdit>(f, "EditItemHTML")->text(), Q(ItemHTML(f).Ln(5)));
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), messages);

        // An item gone since the check: the double click leaves the document as it is.
        f->Documents().PlaceBarre(TDocument::PageHTML, 1);  // the page's bar at the top keeps its items
        f->Documents().PlaceBarre(TDocument::ScriptPHP, ItemPHP(f).Taille() + 1);
        while (ItemPHP(f).Taille() >= 4)
            f->Documents().SupprimeDessus();
        f->AfficheBrovanel();
        f->AfficheScriptPHP();
        const std::string apres = TexteVue(ItemPHP(f));
        const int pt = ItemPHP(f).Pt();
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSVerifier"));
        doubleClic(2);
        QCOMPARE(TexteVue(ItemPHP(f)), apres);
        QCOMPARE(ItemPHP(f).Pt(), pt);
    }

    // A php that never answers is stopped once its time is up, and the answer says it did not end: the
    // check then reports that php did not answer instead of waiting for good. A php that cannot be run
    // gives no answer at all, and a check under way that is dropped never answers.
    void lintOfAPhpThatNeverAnswersIsStoppedInTime()
    {
        QTemporaryDir dossier;
        const QString faux = scriptFaux(dossier, "echo $$ >\"$0.pid\"\nexec sleep 60\n");
        std::optional<std::optional<TSortieLint>> sortie;
        TLintPhp lint;
        lint.Lance(
            faux, "<?php echo 1;", [&](const std::optional<TSortieLint> &s) { sortie = s; }, 300);
        QTRY_VERIFY_WITH_TIMEOUT(sortie.has_value(), 10000);
        QVERIFY(*sortie);
        QVERIFY(!(*sortie)->Termine);
        const TConstats c = RegleLint(TItemList(), *sortie);
        QCOMPARE(c.size(), size_t(1));
        QVERIFY(Q(c[0].Defaut).contains("n'a pas répondu"));

        sortie.reset();
        lint.Lance(dossier.filePath("absent"), "<?php echo 1;",
                   [&](const std::optional<TSortieLint> &s) { sortie = s; });
        QTRY_VERIFY_WITH_TIMEOUT(sortie.has_value(), 10000);
        QVERIFY(!*sortie);

        sortie.reset();
        QFile::remove(faux + ".pid");
        lint.Lance(faux, "<?php echo 1;", [&](const std::optional<TSortieLint> &s) { sortie = s; });
        QTRY_VERIFY_WITH_TIMEOUT(!lignesDe(faux + ".pid").isEmpty(), 10000);
        const qint64 pid = lignesDe(faux + ".pid").first().toLongLong();
        QVERIFY(lint.EnCours());
        lint.Abandonne();
        QVERIFY(!lint.EnCours());
        // Its php is stopped, and the end of it calls no one.
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(pid), 10000);
        QVERIFY(!sortie.has_value());
    }

    // While php -l thinks, the window goes on and the author may change the documents: the findings
    // shown are those of the documents as they stood at the press, and a second press made before the
    // answer replaces the first, whose php is stopped.
    void theFindingsAreThoseOfTheDocumentsAsTheyWerePressed()
    {
        QTemporaryDir dossier;
        phpRetenu(dossier);
        qputenv("PATH", QFile::encodeName(dossier.path()) + ":" + path);
        TDocuments dollar;
        dollar << GenereHtml({"Enquête", {}}) << GenereForm({"script.php", "800", "60", "Envoyer"})
               << GenereText(Chaine("@prix", "prix"), Largeurs);
        RemplacePartout(dollar, "@prix", "Prix en $US");
        TDocuments propre;
        QuestionnairePropre(propre);
        QSignalSpy montres(f, &TForm1::ConstatsMontres);

        metDocuments(f, dollar);
        clique(f, "ButtonVerifier");
        QTRY_COMPARE_WITH_TIMEOUT(lignesDe(dossier.filePath("lint")).size(), 1, 10000);
        metDocuments(f, propre);
        clique(f, "ButtonVerifier");
        QTRY_COMPARE_WITH_TIMEOUT(lignesDe(dossier.filePath("lint")).size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(lignesDe(dossier.filePath("lint"))[0].toLongLong()), 10000);
        metDocuments(f, dollar);
        QVERIFY(montres.isEmpty());

        QVERIFY(cree(dossier.filePath("go")));
        QTRY_COMPARE_WITH_TIMEOUT(montres.count(), 1, 10000);
        QCOMPARE(constats()->rowCount(), 0);
        QVERIFY(controle<QLabel>(f, "LabelConstats")->text().startsWith("Aucun constat"));
    }

    // Closing the window drops the check under way: its php is stopped and nothing is shown.
    void closingTheWindowDropsTheCheckUnderWay()
    {
        QTemporaryDir dossier;
        phpRetenu(dossier);
        qputenv("PATH", QFile::encodeName(dossier.path()) + ":" + path);
        QSignalSpy montres(f, &TForm1::ConstatsMontres);
        clique(f, "ButtonVerifier");
        QTRY_COMPARE_WITH_TIMEOUT(lignesDe(dossier.filePath("lint")).size(), 1, 10000);
        QVERIFY(f->close());
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(lignesDe(dossier.filePath("lint"))[0].toLongLong()), 10000);
        QVERIFY(montres.isEmpty());
    }

    // A php that never announces its port: the press ends after the time of the start with the reason,
    // and the php, which ignores the request to end, is killed and its folder removed.
    void aServerThatNeverAnnouncesItsPortIsGivenUp()
    {
        QTemporaryDir dossier;
        phpRetenu(dossier);
        QVERIFY(cree(dossier.filePath("go")));
        qputenv("PATH", QFile::encodeName(dossier.path()) + ":" + path);
        f->ServeurEssai->DelaiDemarrage = 300;
        QVERIFY(essaieLeQuestionnairePropre());
        QVERIFY(adresse()->text().contains("n'a pas annoncé son adresse à temps"));
        QVERIFY(ouvertes.isEmpty());
        QVERIFY(!controle(f, "ButtonArreterServeur")->isEnabled());
        QCOMPARE(f->ServeurEssai->Pid(), 0);
        const QStringList pid = lignesDe(dossier.filePath("pid")), cwd = lignesDe(dossier.filePath("cwd"));
        QVERIFY(pid.size() == 1 && cwd.size() == 1);
        QVERIFY(QRegularExpression("/site/[0-9a-f]{32}$").match(cwd[0]).hasMatch());
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(pid[0].toLongLong()), 3 * TServeurEssai::DelaiArret);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(cwd[0]), 10000);
    }

    // "Arrêter le serveur" is there while php starts: it stops a start that hangs, and nothing is served.
    void aStartThatHangsCanBeStopped()
    {
        QTemporaryDir dossier;
        phpRetenu(dossier);
        QVERIFY(cree(dossier.filePath("go")));
        qputenv("PATH", QFile::encodeName(dossier.path()) + ":" + path);
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(f, d);
        QSignalSpy termine(f, &TForm1::EssaiTermine);
        clique(f, "ButtonEssayer");
        QTRY_VERIFY_WITH_TIMEOUT(!lignesDe(dossier.filePath("cwd")).isEmpty(), 10000);
        QVERIFY(f->ServeurEssai->EnDemarrage());
        clique(f, "ButtonArreterServeur");
        QCOMPARE(adresse()->text(), QStringLiteral("Serveur arrêté."));
        QVERIFY(!controle(f, "ButtonArreterServeur")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(lignesDe(dossier.filePath("pid")).value(0).toLongLong()),
                                 3 * TServeurEssai::DelaiArret);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(lignesDe(dossier.filePath("cwd")).value(0)), 10000);
        QVERIFY(termine.isEmpty());
        QVERIFY(ouvertes.isEmpty());
    }

    // php -l on the script as saved: the title's double quote, as an older Brovanel wrote it, breaks the
    // script tail, item 2.
    void phpNamesTheItemThatBreaksTheScript()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        TDocuments d;
        d << GenereHtml({"@titre", {}});
        RemplacePartout(d, "@titre", "Mon \"questionnaire\"");
        metDocuments(f, d);
        QVERIFY(verifie());
        const int r = ligneDe("PHP refuse le script: Parse error: syntax error");
        QVERIFY2(r >= 0, qPrintable(cellule(0, 3)));
        QCOMPARE(cellule(r, 0), Q(Libelle::TSScriptPHP));
        QCOMPARE(cellule(r, 1), QStringLiteral("2"));
        QCOMPARE(cellule(r, 2),
                 QStringLiteral(R"(echo "<title>Mon "questionnaire" - Dépouillement</title>";)"));
        QVERIFY(ligneDe("Le guillemet \" dans le titre de la page") >= 0);
    }

    void withoutPhpTheCheckSaysSoAndTheTrialNamesThePackage()
    {
        QTemporaryDir vide;
        qputenv("PATH", QFile::encodeName(vide.path()));
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(f, d);

        QVERIFY(verifie());
        QCOMPARE(constats()->rowCount(), 1);
        QCOMPARE(cellule(0, 0), Q(Libelle::TSScriptPHP));
        QCOMPARE(cellule(0, 1), QString());
        QVERIFY(cellule(0, 3).startsWith("PHP n'est pas installé"));

        QVERIFY(essaie());
        QVERIFY(adresse()->text().contains("installer le paquet php-cli"));
        QVERIFY(ouvertes.isEmpty());
        QCOMPARE(f->ServeurEssai->Pid(), 0);
        QVERIFY(f->ServeurEssai->Dossier().isEmpty());
        QVERIFY(journalServeur()->toPlainText().isEmpty());
        QVERIFY(!controle(f, "ButtonArreterServeur")->isEnabled());
        QCOMPARE(constats()->rowCount(), 1);
    }

    void theTrialServesTheQuestionnaireUntilTheWindowCloses()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        QVERIFY(essaieLeQuestionnairePropre());
        QCOMPARE(ouvertes.size(), 1);
        const QUrl page = ouvertes[0];
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
        // Under a folder of 128 random bits: the address given to the browser is the only way in.
        const QString secret = f->ServeurEssai->Secret();
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(secret).hasMatch());
        QCOMPARE(page.path(), "/" + secret + "/formulaire.html");
        QVERIFY(adresse()->text().endsWith(page.toString()));
        QVERIFY(controle(f, "ButtonArreterServeur")->isEnabled());
        QCOMPARE(constats()->rowCount(), 0);

        // A private folder that holds the two documents, as a save writes them, and nothing else.
        const QString dossier = f->ServeurEssai->Dossier();
        const qint64 pid = f->ServeurEssai->Pid();
        QVERIFY(processusExiste(pid));
        QCOMPARE(QFileInfo(dossier).fileName(), secret);
        for (const QString &d : {dossier, QFileInfo(dossier).path()}) {
            struct stat etat {};
            QCOMPARE(::stat(QFile::encodeName(d).constData(), &etat), 0);
            QCOMPARE(etat.st_mode & 0777, 0700u);
        }
        QCOMPARE(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"formulaire.html", "script.php"}));
        // Without the folder's name another local user reaches nothing, and php's command line, which
        // every user can read, does not hold it.
        for (const char *sansSecret : {"/formulaire.html", "/script.php", "/"})
            QVERIFY2(!demande(page.resolved(QUrl(sansSecret))), sansSecret);
        QFile ligneDeCommande(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QVERIFY(ligneDeCommande.open(QIODevice::ReadOnly));
        QVERIFY(!ligneDeCommande.readAll().contains(secret.toLatin1()));

        auto html = demande(page);
        QVERIFY(html);
        QCOMPARE(*html, octets(ContenuDocument(ItemHTML(f))));
        // The browser came with the address's one-time token and left with a cookie: another user who
        // read the address on the browser's command line finds nothing there now.
        QCOMPARE(QUrlQuery(page).queryItemValue(TServeurEssai::NomJetonEssai).size(), 32);
        QNetworkCookieJar autreUtilisateur;
        for (const QUrl &u : {page, page.adjusted(QUrl::RemoveQuery), page.resolved(QUrl("script.php"))})
            QVERIFY2(!demande(u, nullptr, &autreUtilisateur), qPrintable(u.toString()));
        QVERIFY(demande(page.adjusted(QUrl::RemoveQuery)));
        const QUrl script = page.resolved(QUrl("script.php"));
        auto reponse = demande(script, &BonnesReponses);
        QVERIFY(reponse);
        QVERIFY(reponse->contains(
            R"(<tr><td style="text-align: right; width: 60%;">Nom</td><td>Dupont</td></tr>)"));
        QVERIFY(reponse->contains(R"(<td>r<br></td>)"));
        QVERIFY(reponse->contains(R"(Photo</td><td>photo.txt</td></tr></table></body>)"));

        // The log shows the requests and PHP's warnings: no answer for the radio group.
        QList<Partie> sansRadio = BonnesReponses;
        sansRadio.removeIf([](const Partie &p) { return p.nom == "civ"; });
        QVERIFY(demande(script, &sansRadio));
        QTRY_VERIFY_WITH_TIMEOUT(journalServeur()->toPlainText().contains("Undefined array key \"civ\""),
                                 10000);
        QVERIFY(journalServeur()->toPlainText().contains("POST /" + secret + "/script.php"));
        QVERIFY(!journalServeur()->toPlainText().contains(" Accepted"));

        // A second press serves the documents as they are now, from the same server.
        std::string tete = ItemHTML(f).Ln(1);
        tete.replace(tete.find("Enquête"), 8, "Sondage");
        RemplaceItem(f->Documents(), TDocument::PageHTML, 1, tete);
        QVERIFY(essaie());
        QCOMPARE(ouvertes.size(), 2);
        // The same address, with a token of its own.
        QCOMPARE(ouvertes[1].adjusted(QUrl::RemoveQuery), page.adjusted(QUrl::RemoveQuery));
        QVERIFY(ouvertes[1] != page);
        QCOMPARE(f->ServeurEssai->Pid(), pid);
        html = demande(ouvertes[1]);
        QVERIFY(html);
        QVERIFY(html->contains("<title>Sondage - Formulaire HTML</title>"));

        f->close();
        delete f;
        f = nullptr;
        QVERIFY(!processusExiste(pid));
        QVERIFY(!QFileInfo::exists(dossier));
    }

    void stopTheServerAndStartAnotherOne()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        QVERIFY(essaieLeQuestionnairePropre());
        const qint64 pid = f->ServeurEssai->Pid();
        const QString dossier = f->ServeurEssai->Dossier();
        QVERIFY(processusExiste(pid));

        clique(f, "ButtonArreterServeur");
        QCOMPARE(adresse()->text(), QStringLiteral("Serveur arrêté."));
        QTRY_VERIFY_WITH_TIMEOUT(!processusExiste(pid), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(dossier), 10000);
        QVERIFY(!controle(f, "ButtonArreterServeur")->isEnabled());
        QVERIFY(!demande(ouvertes[0]));

        QVERIFY(essaie());
        QVERIFY(processusExiste(f->ServeurEssai->Pid()));
        QVERIFY(f->ServeurEssai->Dossier() != dossier);
        QVERIFY(ouvertes[1].path() != ouvertes[0].path());
        QVERIFY(demande(ouvertes[1]));

        // No browser could be opened: the address stays there to be opened by hand,
        f->OuvreNavigateur = [](const QUrl &) { return false; };
        QVERIFY(essaie());
        // with a token of its own, which the author's browser exchanges for its cookie.
        const QRegularExpression adresseALaMain(
            QRegularExpression::escape(ouvertes[1].adjusted(QUrl::RemoveQuery).toString())
            + "\\?brv_jeton=[0-9a-f]{32} \\(aucun navigateur ne s'est ouvert");
        QVERIFY2(adresseALaMain.match(adresse()->text()).hasMatch(), qPrintable(adresse()->text()));
    }

    // A server that ends by itself is reported, and the next press starts a new one.
    void aServerThatEndsByItselfIsReported()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        QVERIFY(essaieLeQuestionnairePropre());
        QCOMPARE(::kill(static_cast<pid_t>(f->ServeurEssai->Pid()), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(adresse()->text(), QStringLiteral("Le serveur PHP s'est arrêté."), 10000);
        QVERIFY(!controle(f, "ButtonArreterServeur")->isEnabled());
        QVERIFY(f->ServeurEssai->Dossier().isEmpty());
        QVERIFY(essaie());
        QVERIFY(demande(ouvertes.last()));
    }

    // Every request writes a line: the pane keeps the last ones only, so that a flood of requests from
    // another user cannot fill the memory.
    void theServerLogKeepsTheLastLines()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        QVERIFY(essaieLeQuestionnairePropre());
        QVERIFY(f->ServeurEssai->EnMarche());
        const int lignes = TServeurEssai::LignesGardees * 3;
        for (int i = 0; i < lignes; ++i)
            emit f->ServeurEssai->Journal(QStringLiteral("[200]: GET /%1").arg(i));
        QVERIFY(journalServeur()->blockCount() <= TServeurEssai::LignesGardees);
        QVERIFY(journalServeur()->blockCount() >= TServeurEssai::LignesGardees - 1);
        QCOMPARE(journalServeur()->document()->lastBlock().text(),
                 QStringLiteral("[200]: GET /%1").arg(lignes - 1));
    }

    // A trial whose program was killed left its folder; the next trial removes it, not the folder of a
    // trial that another running program holds.
    void aTrialRemovesTheFoldersOfKilledTrials()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        QTemporaryDir temp;
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const std::string abandonne = U8(temp.filePath("brovanel-essai-Tu3Abc"));
        const std::string tenu = U8(temp.filePath("brovanel-essai-Viv4nt"));
        QVERIFY(QDir().mkpath(Q(abandonne) + "/0123456789abcdef0123456789abcdef"));
        QVERIFY(QDir().mkpath(Q(tenu)));
        ::close(VerrouilleEssai(abandonne));
        const int verrou = VerrouilleEssai(tenu);

        QVERIFY(essaieLeQuestionnairePropre());
        const QString dossier = f->ServeurEssai->Dossier();
        qputenv("TMPDIR", tmpdir);
        ::close(verrou);
        QVERIFY(!QFileInfo::exists(Q(abandonne)));
        QVERIFY(QFileInfo::exists(Q(tenu)));
        QVERIFY(dossier.startsWith(temp.path()));
        QVERIFY(demande(ouvertes.last()));
    }

    void anActionThatIsNoPlainFileNameIsNotServed()
    {
        if (php.isEmpty())
            QSKIP("php is not installed");
        TDocuments d;
        d << GenereHtml({"Enquête", {}}) << GenereForm({"https://exemple.org/script.php", "800", "60", "OK"});
        metDocuments(f, d);
        QVERIFY(essaie());
        QVERIFY(ouvertes.isEmpty());
        QCOMPARE(f->ServeurEssai->Pid(), 0);
        QVERIFY(cellule(0, 3).contains("n'est pas un simple nom de fichier"));
        QCOMPARE(cellule(0, 1), QStringLiteral("2"));
    }

    // A questionnaire that stores its answers in SQLite keeps them in the trial's private folder (beside
    // the served folder for "../reponses", where the server serves nothing), from one press to the next;
    // nothing of them outlives the server, and a data folder that climbs out of the private folder fails
    // as on a closed host.
    void theTrialKeepsItsAnswersInItsPrivateFolder_data()
    {
        QTest::addColumn<QByteArray>("dossierDonnees");
        for (const char *d : {"reponses", "../reponses", "../../../reponses"})
            QTest::newRow(d) << QByteArray(d);
    }
    void theTrialKeepsItsAnswersInItsPrivateFolder()
    {
        QFETCH(QByteArray, dossierDonnees);
        if (php.isEmpty())
            QSKIP("php is not installed");
        if (Execute(php, {"-r", "exit(extension_loaded('pdo_sqlite') ? 0 : 1);"}) != 0)
            QSKIP("PHP has no pdo_sqlite (Debian package php8.2-sqlite3)");
        {
            TDocuments d;
            QuestionnairePropre(d);
            d << GenereReponses({TBaseReponses::SQLite, dossierDonnees.toStdString(), "reponses", "txt", "1"},
                                ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
            metDocuments(f, d);
            QVERIFY(essaie());
            QVERIFY(demande(ouvertes.last()));  // the browser opens the page
            const QUrl script = ouvertes.last().resolved(QUrl("script.php"));
            QList<Partie> envoi = BonnesReponses;
            envoi.append({"brv_site", "", {}});
            const auto reponse = demande(script, &envoi);
            QVERIFY(reponse);
            const QString racine = QFileInfo(f->ServeurEssai->Dossier() + "/..").canonicalFilePath();
            const QString base =
                QDir::cleanPath(f->ServeurEssai->Dossier() + "/" + dossierDonnees + "/reponses.sqlite");
            if (dossierDonnees.count("..") > 2) {
                QVERIFY(reponse->contains("les réponses n'ont pas pu être enregistrées"));
                QVERIFY(!QFile::exists(base));
                QTRY_VERIFY_WITH_TIMEOUT(journalServeur()->toPlainText().contains("open_basedir"), 10000);
                return;
            }
            QVERIFY2(!reponse->contains("ERREUR"), reponse->right(300).constData());
            QVERIFY(base.startsWith(racine + "/"));
            QString raison;
            auto lignes = LitTable(php, {"pdo", "pdo_sqlite"}, "sqlite:" + base, "", "", "reponses", raison);
            QVERIFY2(lignes, qPrintable(raison));
            QCOMPARE(lignes->size(), 2);
            // The next press serves the documents afresh and keeps the answers.
            QVERIFY(essaie());
            QVERIFY(demande(script, &envoi));
            lignes = LitTable(php, {"pdo", "pdo_sqlite"}, "sqlite:" + base, "", "", "reponses", raison);
            QVERIFY2(lignes, qPrintable(raison));
            QCOMPARE(lignes->size(), 3);
            clique(f, "ButtonArreterServeur");
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(racine), 10000);
        }
    }
};

QTEST_MAIN(VerifierTest)
#include "VerifierTest.moc"
