// Unsaved changes as the window knows them: its title, the question before closing or opening over
// them and what each answer does, the state after saves that fail in part, and the saves that would
// replace a file of something else or put both documents into one file. The questions are answered by
// the test in place of the author.
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "window/Utf8.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWindow>

class ModificationsTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;
    QTemporaryDir *dossier = nullptr;
    Repondeur repondeur;

    QString titre() const { return f->windowHandle()->title(); }
    QString chemin(const QString &nom) const { return dossier->filePath(nom); }
    // The path of a file of the test folder as the lines of the log quote it.
    QString cite(const QString &nom) const { return QLatin1Char('"') + chemin(nom) + QLatin1Char('"'); }
    QStringList journal() const
    {
        const QString texte = controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText();
        return texte.isEmpty() ? QStringList() : texte.split(QLatin1Char('\n'));
    }
    static QByteArray contenu(const QString &fichier)
    {
        QFile lu(fichier);
        return lu.open(QIODevice::ReadOnly) ? lu.readAll() : QByteArray("<absent>");
    }
    void ecrit(const QString &nom, const QByteArray &octets)
    {
        QFile fichier(chemin(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }

    // "Modifier" in insert mode: an item into each document.
    void change(const QString &html = QStringLiteral("h"), const QString &php = QStringLiteral("p"))
    {
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
        controle<QComboBox>(f, "ComboBoxModifierInserer")->setCurrentIndex(1);
        tape(f, "EditItemHTML", html);
        tape(f, "EditItemPHP", php);
        clique(f, "ButtonEditerModifier");
    }
    void annule()
    {
        controle(f, "MemoHTML")->setFocus();
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
    }
    void enregistreSous(const QString &html, const QString &php)
    {
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSFichier"));
        tape(controle<TDirectoryEdit>(f, "DirectoryEdit1")->edit(), dossier->path());
        tape(f, "EdNomFichierBrovanel", html);
        tape(f, "LENomFichierScriptPHP", php);
        clique(f, "ButtonEnregistrerSous");
    }
    void ouvre(const char *edit, const QString &nom)
    {
        controle<TFileNameEdit>(f, edit)->acceptFileName(chemin(nom));
    }

private slots:
    void init()
    {
        dossier = new QTemporaryDir;
        QVERIFY(dossier->isValid());
        f = new TForm1;
        repondeur = {};
        repondeur.installe(f);
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void cleanup()
    {
        delete f;
        delete dossier;
    }

    void titleNamesTheFilesAndShowsUnsavedChanges()
    {
        QCOMPARE(titre(), QStringLiteral("Brovanel"));
        change();
        QCOMPARE(titre(), QStringLiteral("Brovanel*"));
        QVERIFY(!f->PileAnnuler->isClean());
        annule();
        QCOMPARE(titre(), QStringLiteral("Brovanel"));
        QVERIFY(f->PileAnnuler->isClean());
        change();
        enregistreSous(QStringLiteral("x.html"), QStringLiteral("y.php"));
        QCOMPARE(titre(), QStringLiteral("x.html, y.php — Brovanel"));
        QVERIFY(f->PileAnnuler->isClean());
        change();
        QCOMPARE(titre(), QStringLiteral("x.html, y.php* — Brovanel"));
        annule();
        QCOMPARE(titre(), QStringLiteral("x.html, y.php — Brovanel"));
        ecrit(QStringLiteral("z.html"), "Z");
        ouvre("FichierHTML", QStringLiteral("z.html"));
        QCOMPARE(titre(), QStringLiteral("z.html, y.php — Brovanel"));
        annule();
        QCOMPARE(titre(), QStringLiteral("x.html, y.php — Brovanel"));
        QVERIFY(repondeur.questions.isEmpty());
    }

    void closeAsksOnlyWhenThereAreUnsavedChanges_data()
    {
        QTest::addColumn<QString>("avant");  // what the author did before closing
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("fermee");
        QTest::newRow("nothing done") << "" << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("a change undone") << "change undo" << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("a change saved") << "change names save" << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("Ne pas enregistrer") << "change" << int(QMessageBox::Discard) << true << true;
        QTest::newRow("Annuler") << "change" << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("Enregistrer, the names typed")
            << "change names" << int(QMessageBox::Save) << true << true;
        QTest::newRow("Enregistrer, no names") << "change" << int(QMessageBox::Save) << true << false;
    }
    void closeAsksOnlyWhenThereAreUnsavedChanges()
    {
        QFETCH(QString, avant);
        QFETCH(int, reponse);
        QFETCH(bool, question);
        QFETCH(bool, fermee);
        const QStringList faits = avant.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (faits.contains("change"))
            change();
        if (faits.contains("undo"))
            annule();
        if (faits.contains("names")) {
            tape(controle<TDirectoryEdit>(f, "DirectoryEdit1")->edit(), dossier->path());
            tape(f, "EdNomFichierBrovanel", QStringLiteral("x.html"));
            tape(f, "LENomFichierScriptPHP", QStringLiteral("y.php"));
        }
        if (faits.contains("save"))
            clique(f, "ButtonEnregistrerSous");
        const QStringList journalAvant = journal();
        const EtatDocuments documents = etatDocuments(f);

        repondeur.reponse = QMessageBox::StandardButton(reponse);
        QCOMPARE(f->close(), fermee);
        QCOMPARE(repondeur.questions.size(), question ? 1 : 0);
        if (question) {
            QCOMPARE(repondeur.questions[0].texte, QStringLiteral("Enregistrer les modifications ?"));
            QCOMPARE(
                repondeur.questions[0].details,
                QStringLiteral("Le formulaire HTML et le script PHP ont des modifications qui ne sont pas "
                               "enregistrées."));
            QCOMPARE(repondeur.questions[0].boutons,
                     QStringList({"Annuler", "Enregistrer", "Ne pas enregistrer"}));
        }
        QCOMPARE(etatDocuments(f), documents);
        switch (reponse) {
        case QMessageBox::Save:
            if (fermee) {
                // What "Enregistrer sous" does, "Enregistrer" being disabled: its files and its lines.
                QCOMPARE(contenu(chemin("x.html")), QByteArray("h"));
                QCOMPARE(contenu(chemin("y.php.copy")), QByteArray("p"));
                QCOMPARE(journal().size(), 2);
            } else {
                // No file is known: "Enregistrer" asks for the questionnaire's folder and names. Given
                // up, nothing is saved, and the tab where the names go is in front.
                QCOMPARE(repondeur.dialogues, QStringList({"DialogueEnregistrerQuestionnaire"}));
                QCOMPARE(journal(), journalAvant);
                QCOMPARE(controle<QTabWidget>(f, "PageControl1")->currentWidget(), controle(f, "TSFichier"));
                QVERIFY(f->isVisible());
            }
            break;
        default:
            QCOMPARE(journal(), journalAvant);
            if (!faits.contains("save"))
                QCOMPARE(QDir(dossier->path()).entryList(QDir::Files), QStringList());
        }
    }

    // After an opening, "Enregistrer" is enabled: the answer "Enregistrer" saves in place.
    void closingSavesInPlaceTheFilesOpened()
    {
        ecrit(QStringLiteral("x.html"), "A\rB");
        ecrit(QStringLiteral("y.php"), "a");
        ouvre("FichierHTML", QStringLiteral("x.html"));
        ouvre("FichierPHP", QStringLiteral("y.php"));
        QCOMPARE(titre(), QStringLiteral("x.html, y.php — Brovanel"));
        change();
        repondeur.reponse = QMessageBox::Save;
        QVERIFY(f->close());
        QCOMPARE(contenu(chemin("x.html")), QByteArray("A\rh\rB"));
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("A\rB"));
        // "Enregistrer", both documents into their files.
        const QStringList lignes = journal();
        QCOMPARE(lignes.size(), 2);
        QVERIFY(lignes[0].contains("Enregistré > Formulaire HTML") && lignes[0].endsWith(cite("x.html")));
        QVERIFY(lignes[1].contains("Enregistré > Script PHP") && lignes[1].endsWith(cite("y.php")));
    }

    // Opening asks only when the document it replaces has unsaved changes. "Annuler" keeps the
    // document and the name its edit showed.
    void openingOverUnsavedChangesAsksFirst()
    {
        ecrit(QStringLiteral("x.html"), "X");
        ecrit(QStringLiteral("y.php"), "Y");
        change();
        const EtatDocuments documents = etatDocuments(f);
        auto *edit = controle<TFileNameEdit>(f, "FichierHTML");
        ouvre("FichierHTML", QStringLiteral("x.html"));
        QCOMPARE(repondeur.questions.size(), 1);
        QCOMPARE(
            repondeur.questions[0].details,
            QStringLiteral("Ouvrir « x.html » remplace le formulaire HTML, qui a des modifications qui ne "
                           "sont pas enregistrées."));
        QCOMPARE(etatDocuments(f), documents);
        QVERIFY(edit->FileName().isEmpty());
        QCOMPARE(f->PileAnnuler->count(), 1);

        repondeur.reponse = QMessageBox::Discard;
        ouvre("FichierHTML", QStringLiteral("x.html"));
        QCOMPARE(Q(Notation(f->Documents().ItemHTML())), QStringLiteral("| X"));
        QCOMPARE(edit->FileName(), chemin("x.html"));
        // The script still holds its change: the window still says so, and opening over it asks too.
        QCOMPARE(titre(), QStringLiteral("x.html* — Brovanel"));
        ouvre("FichierPHP", QStringLiteral("y.php"));
        QCOMPARE(repondeur.questions.size(), 3);
        QCOMPARE(titre(), QStringLiteral("x.html, y.php — Brovanel"));
        QVERIFY(f->close());
        QCOMPARE(repondeur.questions.size(), 3);
    }

    // A document that has no unsaved change is replaced without a question, even while the other has.
    void openingAsksNothingForTheOtherDocument()
    {
        metDocument(f, TDocument::PageHTML, Liste("A |"));
        metDocument(f, TDocument::ScriptPHP, Liste("| a"));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
        tape(f, "EditItemHTML", QStringLiteral("B"));
        clique(f, "ButtonEditerModifier");  // modify mode: the page only
        QVERIFY(f->Modifie(TDocument::PageHTML));
        QVERIFY(!f->Modifie(TDocument::ScriptPHP));
        ecrit(QStringLiteral("y.php"), "Y");
        ouvre("FichierPHP", QStringLiteral("y.php"));
        QVERIFY(repondeur.questions.isEmpty());
        QCOMPARE(titre(), QStringLiteral("y.php* — Brovanel"));
    }

    // A save that writes one document only leaves the other unsaved: the window goes on saying so.
    void aSaveThatFailsForOneDocumentLeavesItUnsaved()
    {
        change();
        enregistreSous(QStringLiteral("x.html"), QStringLiteral("absent/y.php"));
        QCOMPARE(contenu(chemin("x.html")), QByteArray("h"));
        QVERIFY(!f->Modifie(TDocument::PageHTML));
        QVERIFY(f->Modifie(TDocument::ScriptPHP));
        QCOMPARE(titre(), QStringLiteral("x.html* — Brovanel"));
        QVERIFY(!f->PileAnnuler->isClean());
        repondeur.reponse = QMessageBox::Cancel;
        QVERIFY(!f->close());
        QCOMPARE(repondeur.questions[0].details,
                 QStringLiteral("Le script PHP a des modifications qui ne sont pas enregistrées."));
    }

    // "Supprimer tous les items" asks nothing; "Annuler" takes it back, and the documents are then as
    // saved again.
    void deletingEverythingIsOneStepBack()
    {
        change();
        enregistreSous(QStringLiteral("x.html"), QStringLiteral("y.php"));
        const EtatDocuments documents = etatDocuments(f);
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
        clique(f, "ButtonSupprimerTout");
        QCOMPARE(Q(Notation(f->Documents().ItemHTML())), QStringLiteral("|"));
        QVERIFY(journal().isEmpty());
        QVERIFY(f->Modifie());
        annule();
        QCOMPARE(etatDocuments(f), documents);
        QVERIFY(!f->Modifie());
        QVERIFY(repondeur.questions.isEmpty());
    }

    void saveAsAsksBeforeReplacingAFileOfSomethingElse()
    {
        ecrit(QStringLiteral("x.html"), "autre");
        change();
        repondeur.reponse = QMessageBox::No;
        enregistreSous(QStringLiteral("x.html"), QStringLiteral("y.php"));
        QCOMPARE(repondeur.questions.size(), 1);
        QCOMPARE(repondeur.questions[0].texte,
                 QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                     .arg(chemin("x.html")));
        QCOMPARE(repondeur.questions[0].boutons, QStringList({"Non", "Oui"}));
        QCOMPARE(contenu(chemin("x.html")), QByteArray("autre"));
        QVERIFY(!QFile::exists(chemin("y.php")));
        QVERIFY(journal().isEmpty());

        repondeur.reponse = QMessageBox::Yes;
        clique(f, "ButtonEnregistrerSous");
        QCOMPARE(contenu(chemin("x.html")), QByteArray("h"));
        QCOMPARE(contenu(chemin("x.html.previous")), QByteArray("autre"));
        QCOMPARE(journal().size(), 2);
        // The files are now the documents' own: saving over them again asks nothing.
        change();
        clique(f, "ButtonEnregistrerSous");
        QCOMPARE(repondeur.questions.size(), 2);
        QCOMPARE(journal().size(), 4);
        // Two files of something else: one question names both.
        ecrit(QStringLiteral("a.html"), "a");
        ecrit(QStringLiteral("b.php"), "b");
        enregistreSous(QStringLiteral("a.html"), QStringLiteral("b.php"));
        QCOMPARE(repondeur.questions.size(), 3);
        QCOMPARE(repondeur.questions[2].texte,
                 QStringLiteral("Les fichiers « %1 » et « %2 » existent déjà. Voulez-vous les remplacer ?")
                     .arg(chemin("a.html"), chemin("b.php")));
    }

    void saveAsRefusesOneFileForBothDocuments()
    {
        change();
        enregistreSous(QStringLiteral("x.html"), QStringLiteral("./x.html"));
        QCOMPARE(journal().size(), 1);
        QVERIFY(journal()[0].contains("même fichier: " + cite("x.html")));
        QVERIFY(!QFile::exists(chemin("x.html")));
        QVERIFY(repondeur.questions.isEmpty());
        QVERIFY(f->Modifie());
    }

    // Ctrl+S is "Enregistrer sous" while "Enregistrer" is disabled and names are typed there,
    // "Enregistrer" once files are open; Ctrl+O asks for a page or a script and opens it with its pair.
    void keysSaveAndOpen()
    {
        change();
        tape(controle<TDirectoryEdit>(f, "DirectoryEdit1")->edit(), dossier->path());
        tape(f, "EdNomFichierBrovanel", QStringLiteral("x.html"));
        tape(f, "LENomFichierScriptPHP", QStringLiteral("y.php"));
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(journal().first().contains("Enregistré sous > Formulaire HTML"));
        QVERIFY(journal().first().endsWith(cite("x.html")));

        f->Dialogue = [this](QDialog &d) {
            auto *choix = qobject_cast<QFileDialog *>(&d);
            if (!choix)
                return int(QDialog::Rejected);
            choix->selectFile(chemin("x.html"));
            return int(QDialog::Accepted);
        };
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(controle<TFileNameEdit>(f, "FichierHTML")->FileName(), chemin("x.html"));
        // The page holds no form: no script is looked for, and the log says so.
        QVERIFY(journal().value(2).contains("Ouvrir le questionnaire > Script PHP > non cherché"));
        QVERIFY(controle(f, "ButtonEnregistrer")->isEnabled());
        change(QStringLiteral("i"), QStringLiteral("j"));
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(journal().value(3).contains("Enregistré > Formulaire HTML"));
        QVERIFY(journal().value(3).endsWith(cite("x.html")));
        QCOMPARE(contenu(chemin("x.html")), QByteArray("i\rh"));  // the bar opens above the last item
    }
};

QTEST_MAIN(ModificationsTest)
#include "ModificationsTest.moc"
