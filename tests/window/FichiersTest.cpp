// Saving and reopening the two documents from the tab "Fichier", as the author does it.
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "common/Messages.h"
#include "files/esd.h"
#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Utf8.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

class FichiersTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;
    QTemporaryDir *dossier = nullptr;

    QString chemin(const QString &nom) const { return dossier->filePath(nom); }
    static QByteArray contenu(const QString &fichier)
    {
        QFile lu(fichier);
        return lu.open(QIODevice::ReadOnly) ? lu.readAll() : QByteArray("<absent>");
    }
    static void ecrit(const QString &fichier, const QByteArray &octets)
    {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    const TItemList &ItemHTML() const { return f->Documents().ItemHTML(); }
    const TItemList &ItemPHP() const { return f->Documents().ItemPHP(); }
    QStringList journal() const { return lignes(controle<QPlainTextEdit>(f, "MemoMessages")); }
    QWidget *ongletGauche() const { return controle<QTabWidget>(f, "PageControl2")->currentWidget(); }
    bool enregistrerActif() const { return controle(f, "ButtonEnregistrer")->isEnabled(); }

    void documents(const char *html, const char *php)
    {
        metDocument(f, TDocument::PageHTML, Liste(html));
        metDocument(f, TDocument::ScriptPHP, Liste(php));
    }

    void enregistreSous(const QString &dossierTexte, const QString &html, const QString &php)
    {
        tape(controle<TDirectoryEdit>(f, "DirectoryEdit1")->edit(), dossierTexte);
        tape(f, "EdNomFichierBrovanel", html);
        tape(f, "LENomFichierScriptPHP", php);
        clique(f, "ButtonEnregistrerSous");
    }

    void ouvre(const char *edit, const QString &fichier)
    {
        controle<TFileNameEdit>(f, edit)->acceptFileName(fichier);
    }

private slots:
    void init()
    {
        dossier = new QTemporaryDir;
        QVERIFY(dossier->isValid());
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSFichier"));
    }
    void cleanup()
    {
        delete f;
        delete dossier;
    }

    void saveAsWritesBothFilesAndTheirCopies()
    {
        documents("<html> | </html>", "<?php\n$x=1; | ?>");
        enregistreSous(dossier->path(), QStringLiteral("x.html"), QStringLiteral("y.php"));
        QCOMPARE(contenu(chemin("x.html")), QByteArray("<html>\r</html>"));
        QCOMPARE(contenu(chemin("y.php")), QByteArray("<?php\n$x=1;\r?>"));
        QCOMPARE(contenu(chemin("x.html.copy")), contenu(chemin("x.html")));
        QCOMPARE(contenu(chemin("y.php.copy")), contenu(chemin("y.php")));
        QVERIFY(!QFile::exists(chemin("x.html.previous")));
        QCOMPARE(QFileInfo(chemin("x.html.copy")).lastModified(), QFileInfo(chemin("x.html")).lastModified());
        QCOMPARE(journal(),
                 QStringList({"Fichier > Enregistré sous > Formulaire HTML > \"" + chemin("x.html") + "\"",
                              "Fichier > Enregistré sous > Script PHP > \"" + chemin("y.php") + "\""}));
        QCOMPARE(ongletGauche(), controle(f, "TSMessages"));
        QVERIFY(!enregistrerActif());
        QVERIFY(controle<TFileNameEdit>(f, "FichierHTML")->FileName().isEmpty());
    }

    void savingTwiceKeepsTheFormerContentAsPrevious()
    {
        documents("premier |", "un |");
        enregistreSous(dossier->path() + "/", QStringLiteral("x.html"), QStringLiteral("y.php"));
        documents("second |", "deux |");
        clique(f, "ButtonEnregistrerSous");
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("premier"));
        QCOMPARE(contenu(chemin("x.html.copy")), QByteArray("second"));
        QCOMPARE(contenu(chemin("y.php.previous")), QByteArray("un"));
        QCOMPARE(contenu(chemin("y.php")), QByteArray("deux"));
        QCOMPARE(journal().size(), 4);
    }

    void anEmptyNameFailsThatDocumentOnly()
    {
        documents("h |", "p |");
        enregistreSous(dossier->path(), QString(), QStringLiteral("y.php"));
        QCOMPARE(journal(),
                 QStringList({"Fichier > Enregistré sous > Formulaire HTML > ECHEC (chemin incorrect): \""
                                  + dossier->path() + "/\"",
                              "Fichier > Enregistré sous > Formulaire HTML > Raison: nom de fichier vide",
                              "Fichier > Enregistré sous > Script PHP > \"" + chemin("y.php") + "\""}));
        QCOMPARE(contenu(chemin("y.php")), QByteArray("p"));
    }

    void saveAsRightAfterStartFailsBoth()
    {
        clique(f, "ButtonEnregistrerSous");
        QCOMPARE(journal(),
                 QStringList({"Fichier > Enregistré sous > Formulaire HTML > ECHEC (chemin incorrect): \"\"",
                              "Fichier > Enregistré sous > Formulaire HTML > Raison: nom de fichier vide",
                              "Fichier > Enregistré sous > Script PHP > ECHEC (chemin incorrect): \"\"",
                              "Fichier > Enregistré sous > Script PHP > Raison: nom de fichier vide"}));
    }

    // Over a failure line, or the line of its reason, the tip says what to do; over a good line, nothing.
    void aFailureLineTellsWhatToDoInItsTip()
    {
        clique(f, "ButtonEnregistrerSous");
        auto *memo = controle<QPlainTextEdit>(f, "MemoMessages");
        QVERIFY(QTest::qWaitForWindowExposed(memo));
        auto bulle = [memo](int ligne) {
            const QTextCursor c(memo->document()->findBlockByNumber(ligne));
            const QPoint p = memo->cursorRect(c).center() + QPoint(4, 0);
            QHelpEvent e(QEvent::ToolTip, p, memo->viewport()->mapToGlobal(p));
            QCoreApplication::sendEvent(memo->viewport(), &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const QString conseil = Q(Messages::ConseilEchec(U8(journal()[0] + " " + journal()[1])));
        QVERIFY(conseil.startsWith("Choisir le dossier de travail"));
        QCOMPARE(bulle(0), conseil);
        QCOMPARE(bulle(1), conseil);
        QCOMPARE(bulle(2), conseil);

        memo->clear();
        enregistreSous(dossier->path(), "x.html", "y.php");
        QCOMPARE(journal().size(), 2);
        bulle(0);
        QTRY_VERIFY(!QToolTip::isVisible());  // Qt hides a tip after a short delay
    }

    void anEmptyFolderMeansTheCurrentFolder()
    {
        const QString avant = QDir::currentPath();
        QDir::setCurrent(dossier->path());
        documents("h |", "p |");
        enregistreSous(QString(), QStringLiteral("x.html"), QStringLiteral("y.php"));
        QDir::setCurrent(avant);
        QCOMPARE(contenu(chemin("x.html")), QByteArray("h"));
        QCOMPARE(journal().first(),
                 QStringLiteral("Fichier > Enregistré sous > Formulaire HTML > \"x.html\""));
    }

    void openingPutsTheBarAboveTheLastItem_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("liste");
        QTest::newRow("three items") << QByteArray("A\rB\rC") << "A B | C";
        QTest::newRow("one item") << QByteArray("A") << "| A";
        QTest::newRow("empty file") << QByteArray() << "| _";
        QTest::newRow("multi-line items") << QByteArray("a\nb\rc") << "a\nb | c";
    }
    void openingPutsTheBarAboveTheLastItem()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, liste);
        documents("ancien |", "php |");
        ecrit(chemin("x.html"), fichier);
        controle<QTabWidget>(f, "PageControl2")->setCurrentWidget(controle(f, "TSMessages"));
        ouvre("FichierHTML", chemin("x.html"));
        QCOMPARE(Q(Notation(ItemHTML())), liste);
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoHTML")->toPlainText(), Q(TexteVue(ItemHTML())));
        QCOMPARE(Notation(ItemPHP()), std::string("php |"));
        QVERIFY(enregistrerActif());
        QCOMPARE(ongletGauche(), controle(f, "TSBrovanel"));
        QCOMPARE(controle<TFileNameEdit>(f, "FichierHTML")->FileName(), chemin("x.html"));
        QVERIFY(journal().join(QString()).isEmpty());
    }

    static QByteArray items(int n)
    {
        QByteArray fichier;
        for (int i = 1; i <= n; ++i)
            fichier += (i > 1 ? "\r" : "") + QByteArray::number(i);
        return fichier;
    }

    // The first items are kept, and the log says that the document is cut: "Enregistrer" is disabled.
    void openingMoreThanTheListHoldsKeepsTheFirstItems()
    {
        ecrit(chemin("y.php"), items(TailleMax + 5));
        ouvre("FichierPHP", chemin("y.php"));
        QCOMPARE(ItemPHP().Taille(), TailleMax);
        QCOMPARE(ItemPHP().Pt(), TailleMax);
        QCOMPARE(ItemPHP().Ln(TailleMax), std::string("2048"));
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoPHP")->toPlainText(), Q(TexteVue(ItemPHP())));
        QVERIFY(!enregistrerActif());
        QCOMPARE(journal(),
                 QStringList({"Fichier > Ouvert > Script PHP > ECHEC (fichier coupé: il compte 2053 "
                              "items, seuls les 2048 premiers sont gardés): \""
                              + chemin("y.php") + "\""}));
    }

    // A cut document is never written over its file by "Enregistrer", even once the opening of the
    // other document has enabled the button: that one is saved, the cut file keeps its 3000 items.
    void aCutDocumentIsNotSavedOverItsFile()
    {
        const QByteArray trois = items(3000);
        ecrit(chemin("x.html"), trois);
        ecrit(chemin("y.php"), "A\rB");
        ouvre("FichierHTML", chemin("x.html"));
        ouvre("FichierPHP", chemin("y.php"));
        QVERIFY(enregistrerActif());
        clique(f, "ButtonEnregistrer");
        clique(f, "ButtonEnregistrer");
        QCOMPARE(contenu(chemin("x.html")), trois);
        QVERIFY(!QFile::exists(chemin("x.html.previous")));
        QVERIFY(!QFile::exists(chemin("x.html.copy")));
        QCOMPARE(contenu(chemin("y.php.copy")), QByteArray("A\rB"));
        const QString refus =
            "Fichier > Enregistré > Formulaire HTML > ECHEC (dernière ouverture incomplète, "
            "fichier non remplacé; utiliser \"Enregistrer sous\"): \""
            + chemin("x.html") + "\"";
        QCOMPARE(journal().mid(1),
                 QStringList({refus, "Fichier > Enregistré > Script PHP > \"" + chemin("y.php") + "\"", refus,
                              "Fichier > Enregistré > Script PHP > \"" + chemin("y.php") + "\""}));

        // "Enregistrer sous" writes the cut document elsewhere; a whole reading lifts the mark.
        enregistreSous(dossier->path(), QStringLiteral("coupe.html"), QStringLiteral("z.php"));
        QCOMPARE(contenu(chemin("coupe.html")), items(TailleMax));
        ecrit(chemin("x.html"), "C\rD");
        ouvre("FichierHTML", chemin("x.html"));
        clique(f, "ButtonEnregistrer");
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("C\rD"));
        QCOMPARE(contenu(chemin("x.html.copy")), QByteArray("C\rD"));
    }

    // The document stays as it was, "Enregistrer" is disabled, and the log says why.
    void openingAMissingFileChangesNothingButTheButton()
    {
        ecrit(chemin("x.html"), "A\rB");
        ouvre("FichierHTML", chemin("x.html"));
        QVERIFY(enregistrerActif());
        documents("A | B", "p |");
        ouvre("FichierPHP", chemin("absent.php"));
        QVERIFY(!enregistrerActif());
        QCOMPARE(Notation(ItemPHP()), std::string("p |"));
        QCOMPARE(controle<TFileNameEdit>(f, "FichierPHP")->FileName(), chemin("absent.php"));
        QCOMPARE(journal(), QStringList({"Fichier > Ouvert > Script PHP > ECHEC (fichier illisible): \""
                                         + chemin("absent.php") + "\", raison: fichier inexistant"}));
        QCOMPARE(ongletGauche(), controle(f, "TSMessages"));
    }

    // A block that cannot be read in the middle of a file: the document holds the items read before
    // it, its view shows them, "Enregistrer" is disabled so that the part is not written over the
    // file, and the log says how far the reading went.
    void aReadErrorShowsThePartReadAndSaysSo()
    {
        QByteArray fichier = "A\rB\r" + QByteArray(int(esd::TailleBloc), 'c') + "\rD";
        ecrit(chemin("x.html"), fichier);
        esd::UtiliseLectureBloc([appel = 0](int fd, char *tampon, long n) mutable {
            if (++appel != 2)
                return esd::LitBloc(fd, tampon, n);
            errno = EIO;
            return -1L;
        });
        documents("ancien |", "php |");
        ouvre("FichierHTML", chemin("x.html"));
        esd::UtiliseLectureBloc(esd::LitBloc);
        QCOMPARE(Notation(ItemHTML()), std::string("A | B"));
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoHTML")->toPlainText(), Q(TexteVue(ItemHTML())));
        QVERIFY(!enregistrerActif());
        QCOMPARE(journal(),
                 QStringList({"Fichier > Ouvert > Formulaire HTML > ECHEC (lecture interrompue après 2 "
                              "items): \""
                              + chemin("x.html") + "\", raison: erreur d'entrée-sortie du disque"}));
    }

    // A read error, then a good opening of the other document: "Enregistrer" saves that one alone.
    void aDocumentReadInPartIsNotSavedOverItsFile()
    {
        const QByteArray fichier = "A\rB\r" + QByteArray(int(esd::TailleBloc), 'c') + "\rD";
        ecrit(chemin("x.html"), fichier);
        ecrit(chemin("y.php"), "P");
        esd::UtiliseLectureBloc([appel = 0](int fd, char *tampon, long n) mutable {
            if (++appel != 2)
                return esd::LitBloc(fd, tampon, n);
            errno = EIO;
            return -1L;
        });
        ouvre("FichierHTML", chemin("x.html"));
        esd::UtiliseLectureBloc(esd::LitBloc);
        ouvre("FichierPHP", chemin("y.php"));
        QVERIFY(enregistrerActif());
        clique(f, "ButtonEnregistrer");
        QCOMPARE(contenu(chemin("x.html")), fichier);
        QVERIFY(!QFile::exists(chemin("x.html.previous")));
        QVERIFY(journal().contains(
            "Fichier > Enregistré > Formulaire HTML > ECHEC (dernière ouverture incomplète, "
            "fichier non remplacé; utiliser \"Enregistrer sous\"): \""
            + chemin("x.html") + "\""));
        QCOMPARE(journal().last(), "Fichier > Enregistré > Script PHP > \"" + chemin("y.php") + "\"");
    }

    void savingInPlaceAfterOpeningOneDocumentOnly()
    {
        ecrit(chemin("x.html"), "A\rB");
        ouvre("FichierHTML", chemin("x.html"));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSFichier"));
        clique(f, "ButtonEnregistrer");
        QCOMPARE(journal(),
                 QStringList({"Fichier > Enregistré > Formulaire HTML > \"" + chemin("x.html") + "\"",
                              "Fichier > Enregistré > Script PHP > ECHEC (chemin incorrect): \"\"",
                              "Fichier > Enregistré > Script PHP > Raison: nom de fichier vide"}));
        QCOMPARE(contenu(chemin("x.html")), QByteArray("A\rB"));
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("A\rB"));
        QVERIFY(QFile::exists(chemin("x.html.copy")));
    }

    // The usual course: build, save as, reopen both files, correct an item, save in place. The emptied
    // documents differ from their files: each opening asks first, and the author gives them up.
    void reopenEditAndSaveInPlace()
    {
        Repondeur repondeur;
        repondeur.reponse = QMessageBox::Discard;
        repondeur.installe(f);
        documents("tête | queue", "début | fin");
        enregistreSous(dossier->path(), QStringLiteral("x.html"), QStringLiteral("y.php"));
        clique(f, "ButtonSupprimerTout");
        ouvre("FichierHTML", chemin("x.html"));
        ouvre("FichierPHP", chemin("y.php"));
        QCOMPARE(repondeur.questions.size(), 2);
        QCOMPARE(Notation(ItemHTML()), std::string("tête | queue"));
        QCOMPARE(Notation(ItemPHP()), std::string("début | fin"));

        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
        tape(f, "EditItemHTML", QStringLiteral("titre"));
        clique(f, "ButtonEditerModifier");
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSFichier"));
        clique(f, "ButtonEnregistrer");
        QCOMPARE(contenu(chemin("x.html")), QByteArray("titre\rqueue"));
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("tête\rqueue"));
        QCOMPARE(contenu(chemin("x.html.copy")), QByteArray("titre\rqueue"));
        QCOMPARE(contenu(chemin("y.php")), QByteArray("début\rfin"));
    }

    // The whole road through the real dialog: the folder button, a file picked, the dialog accepted.
    void aFileChosenInTheDialogIsOpened()
    {
        ecrit(chemin("x.html"), "A\rB\rC");
        QTimer::singleShot(0, this, [this] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->selectFile(chemin("x.html"));
            static_cast<QDialog *>(d)->accept();
        });
        QTest::mouseClick(controle<TFileNameEdit>(f, "FichierHTML")->button(), Qt::LeftButton);
        QCOMPARE(Notation(ItemHTML()), std::string("A B | C"));
        QCOMPARE(controle<TFileNameEdit>(f, "FichierHTML")->FileName(), chemin("x.html"));
    }
};

QTEST_MAIN(FichiersTest)
#include "FichiersTest.moc"
