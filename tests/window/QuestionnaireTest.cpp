// The page and the script as one questionnaire, as the author meets them: Ctrl+Shift+S (or Ctrl+S
// while no file is known) saves both through one dialog with the names proposed, Ctrl+O opens the file
// picked with the other file of its pair as one step, and the menu of ButtonQuestionnaire offers the
// pairs last opened or saved. Dialogs are answered through the window's Dialogue hook.
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "files/ContenuDocument.h"
#include "generators/PageForm.h"
#include "window/DialogueQuestionnaire.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>

class QuestionnaireTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;
    QTemporaryDir *dossier = nullptr;
    QTemporaryDir config;
    Repondeur repondeur;
    // The dialogs the window ran, by objectName, and what the test does in place of the author.
    QStringList dialogues;
    std::function<int(QDialog &)> auteur;

    QString chemin(const QString &nom) const { return dossier->filePath(nom); }
    QString titre() const { return f->windowHandle()->title(); }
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
    // A page whose form posts to `action` (no form when empty), as "1-html" and "2-form" write it.
    void ecritPage(const QString &nom, const QString &action)
    {
        QByteArray octets = "<html><head>\n<title>T - Formulaire HTML</title></head>";
        if (!action.isEmpty())
            octets += "\r" + QByteArray(Gabarit::DebutForm.data(), qsizetype(Gabarit::DebutForm.size()))
                      + action.toUtf8()
                      + QByteArray(Gabarit::FinForm.data(), qsizetype(Gabarit::FinForm.size()));
        ecrit(nom, octets + "\r</form>\r</body></html>");
    }
    void ecrit(const QString &nom, const QByteArray &octets)
    {
        QFile fichier(chemin(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    void window()
    {
        f = new TForm1;
        repondeur.installe(f);
        f->Dialogue = [this](QDialog &d) {
            dialogues << d.objectName();
            return auteur ? auteur(d) : int(QDialog::Rejected);
        };
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // The page and the script as the insert pages make them: a title, a form posting to `action`.
    void construit(const QString &titrePage, const QString &action)
    {
        pageInserer(f, "PageHtml");
        tape(f, "EdHtml1", titrePage);
        clique(f, "ButtonInsererHtml");
        pageInserer(f, "PageForm");
        tape(f, "EdForm1", action);
        clique(f, "ButtonInsereForm");
    }
    // The file picked in the dialog of "Ouvrir le questionnaire…".
    void choisit(const QString &fichier)
    {
        auteur = [fichier](QDialog &d) {
            auto *choix = qobject_cast<QFileDialog *>(&d);
            if (!choix)
                return int(QDialog::Rejected);
            choix->selectFile(fichier);
            return int(QDialog::Accepted);
        };
    }
    QAction *recent(int i) const
    {
        return f->findChild<QAction *>(QStringLiteral("ActionQuestionnaireRecent%1").arg(i));
    }
    // Opens the menu of ButtonQuestionnaire as the author does, and closes it.
    void regardeMenu()
    {
        auto *menu = controle<QMenu>(f, "MenuQuestionnaire");
        menu->popup(controle(f, "ButtonQuestionnaire")->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void init()
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brovanel"),
                  QStringLiteral("Brovanel"))
            .clear();
        dossier = new QTemporaryDir;
        QVERIFY(dossier->isValid());
        qputenv("USERPROFILE", dossier->path().toUtf8());
        repondeur = {};
        dialogues.clear();
        auteur = nullptr;
        window();
    }
    void cleanup()
    {
        delete f;
        delete dossier;
    }

    // Both keys open the one dialog while no file is known: the folder and both names proposed, the
    // script's taken from the action. A name other than the action's is said before the save.
    void saveKeysOpenTheDialogWithTheNamesProposed_data()
    {
        QTest::addColumn<QString>("touches");
        QTest::newRow("Ctrl+S") << "Ctrl+S";
        QTest::newRow("Ctrl+Shift+S") << "Ctrl+Shift+S";
    }
    void saveKeysOpenTheDialogWithTheNamesProposed()
    {
        QFETCH(QString, touches);
        construit(QStringLiteral("Enquête d'été"), QStringLiteral("scripts/traitement.php?envoi=1"));
        QStringList vus;
        auteur = [&vus](QDialog &d) {
            d.show();
            auto *label = controle<QLabel>(&d, "LabelActionQuestionnaire");
            auto *enregistrer =
                controle<QDialogButtonBox>(&d, "ButtonBoxQuestionnaire")->button(QDialogButtonBox::Save);
            vus << controle<TDirectoryEdit>(&d, "DirectoryEditQuestionnaire")->text()
                << controle<TLabeledEdit>(&d, "LENomPageQuestionnaire")->text()
                << controle<TLabeledEdit>(&d, "LENomScriptQuestionnaire")->text();
            [&] { QVERIFY(label->isHidden()); }();
            tape(&d, "LENomScriptQuestionnaire", QStringLiteral("traitement-2.php"));
            vus << (label->isHidden() ? QString() : label->text());
            [&] { QVERIFY(enregistrer->isEnabled()); }();
            tape(&d, "LENomPageQuestionnaire", QString());
            [&] { QVERIFY(!enregistrer->isEnabled()); }();
            tape(&d, "LENomPageQuestionnaire", QStringLiteral("enquete.html"));
            tape(&d, "LENomScriptQuestionnaire", QStringLiteral("traitement.php"));
            [&] { QVERIFY(label->isHidden()); }();
            return int(QDialog::Accepted);
        };
        QTest::keySequence(f, QKeySequence(touches, QKeySequence::PortableText));
        QCOMPARE(dialogues, QStringList({"DialogueEnregistrerQuestionnaire"}));
        QCOMPARE(vus.mid(0, 3), QStringList({dossier->path(), "enquete-d-ete.html", "traitement.php"}));
        QCOMPARE(vus.value(3),
                 QStringLiteral("Le formulaire envoie les réponses à « scripts/traitement.php?envoi=1 »: "
                                "un script nommé « traitement-2.php » ne les recevrait pas. Le "
                                "nommer « traitement.php », ou changer l'action du formulaire."));

        // Saved as "Enregistrer sous" saves, with its fields set and its lines.
        QCOMPARE(controle<TLabeledEdit>(f, "EdNomFichierBrovanel")->text(), QStringLiteral("enquete.html"));
        QCOMPARE(controle<TLabeledEdit>(f, "LENomFichierScriptPHP")->text(),
                 QStringLiteral("traitement.php"));
        QCOMPARE(controle<TDirectoryEdit>(f, "DirectoryEdit1")->text(), dossier->path());
        QCOMPARE(contenu(chemin("enquete.html")),
                 QByteArray::fromStdString(ContenuDocument(f->Documents().ItemHTML())));
        QCOMPARE(contenu(chemin("traitement.php")),
                 QByteArray::fromStdString(ContenuDocument(f->Documents().ItemPHP())));
        QVERIFY(QFile::exists(chemin("traitement.php.copy")));
        QCOMPARE(
            journal(),
            QStringList({"Fichier > Enregistré sous > Formulaire HTML > \"" + chemin("enquete.html") + "\"",
                         "Fichier > Enregistré sous > Script PHP > \"" + chemin("traitement.php") + "\""}));
        QCOMPARE(titre(), QStringLiteral("enquete.html, traitement.php — Brovanel"));

        // The pair is now known: Ctrl+S saves it again without a dialog, Ctrl+Shift+S asks again.
        construit(QStringLiteral("Suite"), QStringLiteral("traitement.php"));
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogues.size(), 1);
        QCOMPARE(journal().size(), 4);
        QVERIFY(!f->Modifie());
        auteur = nullptr;
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogues.size(), 2);
        QCOMPARE(journal().size(), 4);
    }

    // A dialog given up saves nothing and writes nothing to the log; the close question's "Enregistrer"
    // goes the same way and the window stays.
    void aDialogGivenUpSavesNothing()
    {
        construit(QStringLiteral("T"), QStringLiteral("t.php"));
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        repondeur.reponse = QMessageBox::Save;
        QVERIFY(!f->close());
        QCOMPARE(dialogues,
                 QStringList({"DialogueEnregistrerQuestionnaire", "DialogueEnregistrerQuestionnaire"}));
        QVERIFY(journal().isEmpty());
        QCOMPARE(QDir(dossier->path()).entryList(QDir::Files), QStringList());
        QVERIFY(f->Modifie());
    }

    // Whichever file the author picks, both open as one step after one question, and one undo takes
    // both back.
    void ctrlOOpensThePairAsOneStep_data()
    {
        QTest::addColumn<QString>("choisi");
        QTest::newRow("the page") << "enquete.html";
        QTest::newRow("the script") << "traitement.php";
    }
    void ctrlOOpensThePairAsOneStep()
    {
        QFETCH(QString, choisi);
        ecritPage(QStringLiteral("enquete.html"), QStringLiteral("traitement.php"));
        ecrit(QStringLiteral("traitement.php"), "<?php\r?>");
        ecritPage(QStringLiteral("autre.html"), QStringLiteral("autre.php"));
        construit(QStringLiteral("Avant"), QStringLiteral("avant.php"));
        const EtatDocuments avant = etatDocuments(f);
        const int pas = f->PileAnnuler->count();
        choisit(chemin(choisi));

        // "Annuler" keeps both documents as they were.
        repondeur.reponse = QMessageBox::Cancel;
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(etatDocuments(f), avant);
        QCOMPARE(f->PileAnnuler->count(), pas);
        QVERIFY(controle<TFileNameEdit>(f, "FichierHTML")->FileName().isEmpty());

        repondeur.reponse = QMessageBox::Discard;
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogues, QStringList({"DialogueOuvrirQuestionnaire", "DialogueOuvrirQuestionnaire"}));
        QCOMPARE(repondeur.questions.size(), 2);
        QCOMPARE(
            repondeur.questions[1].details,
            QStringLiteral("Ouvrir « enquete.html » et « traitement.php » remplace les deux documents, et "
                           "des modifications ne sont pas enregistrées."));
        QCOMPARE(contenu(chemin("enquete.html")),
                 QByteArray::fromStdString(ContenuDocument(f->Documents().ItemHTML())));
        QCOMPARE(Notation(f->Documents().ItemPHP()), std::string("<?php | ?>"));
        QVERIFY(vuesFideles(f));
        QCOMPARE(titre(), QStringLiteral("enquete.html, traitement.php — Brovanel"));
        QCOMPARE(controle<TFileNameEdit>(f, "FichierHTML")->FileName(), chemin("enquete.html"));
        QCOMPARE(controle<TFileNameEdit>(f, "FichierPHP")->FileName(), chemin("traitement.php"));
        QVERIFY(controle(f, "ButtonEnregistrer")->isEnabled());
        QVERIFY(journal().isEmpty());
        QCOMPARE(f->PileAnnuler->count(), pas + 1);
        const EtatDocuments ouvert = etatDocuments(f);

        controle(f, "MemoHTML")->setFocus();
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(etatDocuments(f), avant);
        QCOMPARE(titre(), QStringLiteral("Brovanel*"));
        QVERIFY(controle<TFileNameEdit>(f, "FichierPHP")->FileName().isEmpty());
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(etatDocuments(f), ouvert);
        QCOMPARE(titre(), QStringLiteral("enquete.html, traitement.php — Brovanel"));
        QVERIFY(!f->Modifie());
    }

    // The file picked opens alone, and the log says which file was looked for, or why none was.
    void theFilePickedOpensAloneWhenTheOtherIsNotFound_data()
    {
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QString>("ligne");  // %1: the test's folder
        QTest::newRow("script absent") << "page.html"
                                       << "Fichier > Ouvrir le questionnaire > Script PHP > ECHEC (fichier "
                                          "absent, nommé par l'action \"absent.php?x=1\" du formulaire): "
                                          "\"%1/absent.php\"";
        QTest::newRow("page without form")
            << "sans-form.html"
            << "Fichier > Ouvrir le questionnaire > Script PHP > non cherché: le "
               "formulaire HTML n'a pas d'action qui nomme un fichier";
        QTest::newRow("another site") << "loin.html"
                                      << "Fichier > Ouvrir le questionnaire > Script PHP > non cherché: le "
                                         "formulaire envoie les réponses à une autre adresse: "
                                         "\"https://exemple.org/t.php\"";
        QTest::newRow("no page posts to the script")
            << "orphelin.php"
            << "Fichier > Ouvrir le questionnaire > Formulaire HTML > ECHEC (aucune page du dossier \"%1\" "
               "n'envoie ses réponses à \"orphelin.php\")";
    }
    void theFilePickedOpensAloneWhenTheOtherIsNotFound()
    {
        QFETCH(QString, choisi);
        QFETCH(QString, ligne);
        ecritPage(QStringLiteral("page.html"), QStringLiteral("absent.php?x=1"));
        ecritPage(QStringLiteral("sans-form.html"), QString());
        ecritPage(QStringLiteral("loin.html"), QStringLiteral("https://exemple.org/t.php"));
        ecrit(QStringLiteral("orphelin.php"), "<?php\r?>");
        choisit(chemin(choisi));
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(journal(), QStringList({ligne.replace(QLatin1String("%1"), dossier->path())}));
        QCOMPARE(titre(), choisi + QStringLiteral(" — Brovanel"));
        const bool script = choisi.endsWith(QLatin1String(".php"));
        QCOMPARE(contenu(chemin(choisi)),
                 QByteArray::fromStdString(
                     ContenuDocument(script ? f->Documents().ItemPHP() : f->Documents().ItemHTML())));
        QCOMPARE(Notation(script ? f->Documents().ItemHTML() : f->Documents().ItemPHP()), std::string("|"));
        QCOMPARE(f->PileAnnuler->count(), 1);
    }

    // Two pages post to the script: the first by name opens, and the log names the others.
    void twoPagesOfOneScriptOpenTheFirstByName()
    {
        ecritPage(QStringLiteral("b.html"), QStringLiteral("t.php"));
        ecritPage(QStringLiteral("a.html"), QStringLiteral("t.php"));
        ecrit(QStringLiteral("t.php"), "x");
        choisit(chemin("t.php"));
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(titre(), QStringLiteral("a.html, t.php — Brovanel"));
        QCOMPARE(journal(),
                 QStringList({"Fichier > Ouvrir le questionnaire > Formulaire HTML > plusieurs pages "
                              "envoient leurs réponses à \""
                              + chemin("t.php") + "\": \"" + chemin("a.html")
                              + "\" est ouverte (la première par son nom), les autres sont \""
                              + chemin("b.html") + "\""}));
    }

    // The pairs saved and opened, the last first, kept for the next start; a pair whose file is gone
    // is disabled, one whose files are there opens both.
    void recentPairsFollowSavesAndOpenings()
    {
        QVERIFY(!recent(1)->isVisible());
        construit(QStringLiteral("Un"), QStringLiteral("un.php"));
        auteur = [](QDialog &) { return int(QDialog::Accepted); };
        QTest::keyClick(f, Qt::Key_S, Qt::ControlModifier);
        ecritPage(QStringLiteral("deux.html"), QStringLiteral("deux.php"));
        ecrit(QStringLiteral("deux.php"), "2");
        choisit(chemin("deux.html"));
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);

        delete f;
        window();
        regardeMenu();
        const QString ici = QDir::toNativeSeparators(dossier->path());
        QCOMPARE(recent(1)->text(), "deux.html et deux.php — dossier " + ici);
        QCOMPARE(recent(2)->text(), "un.html et un.php — dossier " + ici);
        QVERIFY(recent(1)->isVisible() && recent(2)->isVisible() && !recent(3)->isVisible());
        QVERIFY(recent(1)->isEnabled() && recent(2)->isEnabled());

        QVERIFY(QFile::remove(chemin("deux.php")));
        regardeMenu();
        QVERIFY(!recent(1)->isEnabled());
        recent(2)->trigger();
        QCOMPARE(titre(), QStringLiteral("un.html, un.php — Brovanel"));
        QCOMPARE(f->PileAnnuler->count(), 1);
        regardeMenu();
        QCOMPARE(recent(1)->text(), "un.html et un.php — dossier " + ici);
        QCOMPARE(recent(2)->text(), "deux.html et deux.php — dossier " + ici);
    }
};

QTEST_MAIN(QuestionnaireTest)
#include "QuestionnaireTest.moc"
