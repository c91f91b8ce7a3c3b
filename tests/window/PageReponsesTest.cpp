// The page "4-réponses" driven as an author uses it: its first state, the box of the database server
// that follows the choice of database, the insert that stores the fields of the documents as they
// stand, what it refuses, and the connection file written beside the saved documents, the password
// never in the documents.
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "checks/LectureDocuments.h"
#include "checks/ReglagesRelus.h"
#include "files/ContenuDocument.h"
#include "generators/Diagnostic.h"
#include "window/ClesQuestionnaires.h"
#include "window/Utf8.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/stat.h>

class PageReponsesTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    void metDocuments(TDocuments &d)
    {
        metDocument(f, TDocument::PageHTML, d.ItemHTML());
        metDocument(f, TDocument::ScriptPHP, d.ItemPHP());
    }
    QString derniereLigne() { return lignes(controle<QPlainTextEdit>(f, "MemoMessages")).last(); }
    static void ecrit(const QString &chemin, const std::string &octets)
    {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets.data(), qint64(octets.size()));
    }
    // The recent pairs of an opening go to the settings of this test, not the user's.
    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void init()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        pageInserer(f, "PageReponses");
    }
    void cleanup() { delete f; }

    void firstStateAndTheServerBox()
    {
        QVERIFY(controle<QRadioButton>(f, "RBSQLite")->isChecked());
        const struct {
            const char *nom, *texte;
        } champs[] = {{"EdMessageMerci", "Merci ! Vos réponses ont été enregistrées."},
                      {"EdReponsesTable", "reponses"},
                      {"EdReponsesTailleMax", "10"},
                      {"EdReponsesTailleTexte", "10000"},
                      {"EdReponsesTailleZone", "100000"},
                      {"EdReponsesTailleEnvoi", "1000000"},
                      {"EdReponsesExtensions", "pdf, odt, ods, odp, doc, docx, xls, xlsx, ppt, pptx, rtf, "
                                               "txt, csv, jpg, jpeg, png, gif, webp, zip, "
                                               "7z, mp3, ogg, wav, mp4, webm"},
                      {"EdReponsesTailleBase", "1024"},
                      {"EdReponsesParMinute", "60"},
                      {"EdDateFermeture", ""},
                      {"EdNombreMaximum", ""},
                      {"EdMessageFerme", "Ce questionnaire est fermé: il n'accepte plus de réponses."},
                      {"EdReponsesHote", "localhost"},
                      {"EdReponsesPort", ""},
                      {"EdReponsesBase", ""},
                      {"EdReponsesUtilisateur", ""},
                      {"EdReponsesMotDePasse", ""}};
        for (const auto &c : champs)
            QCOMPARE(controle<TLabeledEdit>(f, c.nom)->text(), QString::fromUtf8(c.texte));
        QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesMotDePasse")->edit()->echoMode(), QLineEdit::Password);
        const QString dossier = controle<TLabeledEdit>(f, "EdReponsesDossier")->text();
        QVERIFY2(QRegularExpression("^reponses-[a-z2-7]{26}$").match(dossier).hasMatch(),
                 qPrintable(dossier));
        // The server's settings only for a database server.
        auto *serveur = controle(f, "GBConnexion");
        QVERIFY(!serveur->isEnabled());
        QTest::mouseClick(controle<QRadioButton>(f, "RBMariaDB"), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(serveur->isEnabled());
        QTest::mouseClick(controle<QRadioButton>(f, "RBPostgreSQL"), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(serveur->isEnabled() && !controle<QRadioButton>(f, "RBMariaDB")->isChecked());
        QTest::mouseClick(controle<QRadioButton>(f, "RBSQLite"), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(!serveur->isEnabled());
        QVERIFY(controle<QLabel>(f, "LabelReponses")->text().contains("après le dernier champ"));
        QVERIFY(controle<QLabel>(f, "LabelReponsesLimites")->text().contains("entre -1e15 et 1e15 (exclus)"));
    }

    // The items the page inserts are the generator's for the values typed and the fields of the
    // documents: the trap row and the storing item at the bars, the gate right after the form's opening
    // item of the script; one undo step takes all three back, and brings them again.
    void insertStoresTheFieldsOfTheDocuments()
    {
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(d);
        const EtatDocuments avant = etatDocuments(f);
        const TItemList &scriptAvant = d.ItemPHP();
        QTest::mouseClick(controle<QRadioButton>(f, "RBPostgreSQL"), Qt::LeftButton, {}, QPoint(8, 12));
        tape(f, "EdReponsesDossier", "../donnees");
        tape(f, "EdReponsesTable", "enquete_2026");
        tape(f, "EdReponsesExtensions", "pdf, png");
        tape(f, "EdReponsesTailleMax", "2,5");
        tape(f, "EdReponsesTailleBase", "500");
        tape(f, "EdReponsesParMinute", "0");
        tape(f, "EdReponsesTailleTexte", "500");
        tape(f, "EdReponsesTailleZone", "5 000");
        tape(f, "EdReponsesTailleEnvoi", "8000");
        tape(f, "EdMessageMerci", "Merci <b>beaucoup</b> !");
        tape(f, "EdDateFermeture", "2027-06-30 18:00");
        tape(f, "EdNombreMaximum", "50");
        tape(f, "EdMessageFerme", "Fini, merci");
        clique(f, "ButtonInsereReponses");

        TValeursReponses v{TBaseReponses::PostgreSQL, "../donnees", "enquete_2026", "pdf, png", "2,5"};
        v.TailleBase = "500";
        v.ParMinute = "0";
        v.TailleTexte = "500";
        v.TailleZone = "5 000";
        v.TailleEnvoi = "8000";
        v.MessageMerci = "Merci <b>beaucoup</b> !";
        v.Fermeture = "2027-06-30 18:00";
        v.NombreMaximum = "50";
        v.MessageFerme = "Fini, merci";
        const TItemsChamp attendu =
            GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(attendu.Refus.empty());
        QVERIFY(attendu.Porte.find("\"rem\" => array(\"texte\", 5000, \"Remarques\"),") != std::string::npos);
        const TItemList &page = f->Documents().ItemHTML();
        const TItemList &script = f->Documents().ItemPHP();
        QCOMPARE(page.Ln(page.Pt() - 1), attendu.HTML);
        QCOMPARE(script.Ln(script.Pt() - 1), attendu.PHP);
        QCOMPARE(script.Ln(script.Pt()), std::string(R"($formData=$formData."</table>";)"));
        QCOMPARE(script.Ln(4), attendu.Porte);
        QCOMPARE(script.Ln(3), scriptAvant.Ln(2));  // the form's opening item
        QCOMPARE(script.Ln(5), scriptAvant.Ln(3));  // the first field
        QCOMPARE(script.Taille(), scriptAvant.Taille() + 3);
        QCOMPARE(script.Pt(), scriptAvant.Pt() + 3);
        // On top, the program's requests item, for a key kept in the user's folder and in no document.
        const std::string empreinte = EmpreinteCleDe(script.Ln(1));
        QCOMPARE(script.Ln(1), GenereDiagnostic(v, empreinte));
        const std::optional<std::string> cle = CleDeLEmpreinte(empreinte);
        QVERIFY(cle.has_value());
        QVERIFY(ContenuDocument(script).find(*cle) == std::string::npos);
        const QStringList vue = lignes(controle<QPlainTextEdit>(f, "MemoPHP"));
        QVERIFY(vue.contains(Q(Gabarit::TitreEnregistrement)) && vue.contains(Q(Gabarit::TitrePorte)));
        QVERIFY(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText().isEmpty());

        // One step back: both documents as they were, bars included; one step forward: the three items.
        QCOMPARE(f->PileAnnuler->count(), 1);
        QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
        QVERIFY(etatDocuments(f) == avant);
        QTest::mouseClick(controle<QToolButton>(f, "ButtonRetablir"), Qt::LeftButton);
        QCOMPARE(f->Documents().ItemPHP().Ln(4), attendu.Porte);
        QCOMPARE(f->Documents().ItemPHP().Ln(1), GenereDiagnostic(v, empreinte));
        QCOMPARE(f->Documents().ItemPHP().Ln(f->Documents().ItemPHP().Pt() - 1), attendu.PHP);

        // A second press: the script stores the answers already, and the author declines to replace it.
        Repondeur repondeur;
        repondeur.installe(f);
        const EtatDocuments insere = etatDocuments(f);
        clique(f, "ButtonInsereReponses");
        QCOMPARE(repondeur.questions.size(), 1);
        QVERIFY(repondeur.questions[0].texte.contains("enregistre déjà ses réponses"));
        QVERIFY(etatDocuments(f) == insere);
        QCOMPARE(f->PileAnnuler->count(), 1);
        QCOMPARE(EnregistrementsReponses(f->Documents().ItemPHP()).size(), size_t(1));
        QCOMPARE(PortesReponses(f->Documents().ItemPHP()).size(), size_t(1));
    }

    // A script of SQLite has no server to read; a server's connection file may be missing beside the
    // script: the log says so, and the server's fields stay as they were. A script without a storing
    // item leaves the whole page as it was.
    void theServerFieldsFollowOnlyAConnectionFileThatIsThere()
    {
        const struct {
            TBaseReponses base;
            const char *bouton;
            const char *ligne;  // the last line of the log after the opening
        } cas[] = {
            {TBaseReponses::SQLite, "RBSQLite", "base SQLite, dossier des données « donnees »"},
            {TBaseReponses::MariaDB, "RBMariaDB", "aucun fichier de connexion lisible"},
        };
        for (const auto &c : cas) {
            QTemporaryDir dossier;
            QVERIFY(dossier.isValid());
            TDocuments d;
            QuestionnairePropre(d);
            const QString sansEnregistrement = dossier.filePath(QStringLiteral("sans.php"));
            ecrit(sansEnregistrement, ContenuDocument(d.ItemPHP()));
            d << GenereReponses({c.base, "donnees", "t", "pdf", "1"},
                                ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
            const QString script = dossier.filePath(QStringLiteral("script.php"));
            ecrit(script, ContenuDocument(d.ItemPHP()));
            QTest::mouseClick(controle<QRadioButton>(f, "RBPostgreSQL"), Qt::LeftButton, {}, QPoint(8, 12));
            tape(f, "EdReponsesHote", "serveur.local");
            tape(f, "EdReponsesMotDePasse", "tape");

            const QString table = controle<TLabeledEdit>(f, "EdReponsesTable")->text();
            f->OuvreQuestionnaire(sansEnregistrement);
            QVERIFY(controle<QRadioButton>(f, "RBPostgreSQL")->isChecked());
            QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesTable")->text(), table);
            f->OuvreQuestionnaire(script);
            QVERIFY(controle<QRadioButton>(f, c.bouton)->isChecked());
            QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesTable")->text(), QStringLiteral("t"));
            QVERIFY2(derniereLigne().contains(c.ligne), qPrintable(derniereLigne()));
            QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesHote")->text(), QStringLiteral("serveur.local"));
            QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesMotDePasse")->text(), QStringLiteral("tape"));
        }
    }

    // A pair saved with PostgreSQL, opened in a window whose page says otherwise: the page shows the
    // settings of the script and the server of the connection file, never its password. A field added
    // inside the form, a new insertion replaces the old items after one question, as one undo step, and
    // stores the new field with the same settings.
    void aReopenedPairStoresAgainWithItsSettings()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("paire")));
        TDocuments d;
        QuestionnairePropre(d);
        TValeursReponses v{TBaseReponses::PostgreSQL, "../donnees", "enquete_2026", "pdf, png", "2,5"};
        v.TailleZone = "5000";
        v.ParMinute = "0";
        v.NombreMaximum = "50";
        d << GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        const QString page = dossier.filePath(QStringLiteral("paire/enquete.html"));
        ecrit(page, ContenuDocument(d.ItemHTML()));
        ecrit(dossier.filePath(QStringLiteral("paire/script.php")), ContenuDocument(d.ItemPHP()));
        QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("donnees")));
        ecrit(dossier.filePath(QStringLiteral("donnees/connexion.php")),
              GenereConnexion(
                  {TBaseReponses::PostgreSQL, "db.example.org", "5433", "enquete", "auteur", "secret"})
                  .Contenu);
        // What an earlier session left on the page.
        QTest::mouseClick(controle<QRadioButton>(f, "RBMariaDB"), Qt::LeftButton, {}, QPoint(8, 12));
        tape(f, "EdReponsesDossier", "ancien");
        tape(f, "EdReponsesTailleZone", "7");
        tape(f, "EdReponsesMotDePasse", "ancien");
        tape(f, "EdDateFermeture", "2000-01-01 00:00");

        f->OuvreQuestionnaire(page);
        QVERIFY(controle<QRadioButton>(f, "RBPostgreSQL")->isChecked());
        const struct {
            const char *nom, *texte;
        } champs[] = {{"EdReponsesDossier", "../donnees"},
                      {"EdReponsesTable", "enquete_2026"},
                      {"EdReponsesExtensions", "pdf, png"},
                      {"EdReponsesTailleMax", "2,5"},
                      {"EdReponsesParMinute", "0"},
                      {"EdReponsesTailleZone", "5000"},
                      {"EdDateFermeture", ""},
                      {"EdNombreMaximum", "50"},
                      {"EdReponsesHote", "db.example.org"},
                      {"EdReponsesPort", "5433"},
                      {"EdReponsesBase", "enquete"},
                      {"EdReponsesUtilisateur", "auteur"},
                      {"EdReponsesMotDePasse", ""}};
        for (const auto &c : champs)
            QCOMPARE(controle<TLabeledEdit>(f, c.nom)->text(), QString::fromUtf8(c.texte));
        const QString journal = controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText();
        QVERIFY(journal.contains("base PostgreSQL, dossier des données « ../donnees »"));
        QVERIFY(journal.contains("le mot de passe n'y est jamais relu"));

        // A field inside the form: the bars right below the trap row and the storing item.
        TDocuments &ouverts = f->Documents();
        const int piege = ChampsEnvoyes(ouverts.ItemHTML()).back().Item;
        QCOMPARE(ChampsEnvoyes(ouverts.ItemHTML()).back().Sorte, TSorteChamp::Piege);
        QVERIFY(ouverts.PlaceBarre(TDocument::PageHTML, piege + 1));
        QVERIFY(
            ouverts.PlaceBarre(TDocument::ScriptPHP, EnregistrementsReponses(ouverts.ItemPHP())[0].Item + 1));
        pageInserer(f, "PageText");
        tape(f, "EdText1", QStringLiteral("Ville"));
        tape(f, "EdText2", QStringLiteral("ville"));
        clique(f, "ButtonInsereText");
        const EtatDocuments avant = etatDocuments(f);
        const int etapes = f->PileAnnuler->count();
        const int tailleScript = f->Documents().ItemPHP().Taille();

        Repondeur repondeur;
        repondeur.reponse = QMessageBox::Yes;
        repondeur.installe(f);
        pageInserer(f, "PageReponses");
        clique(f, "ButtonInsereReponses");
        QCOMPARE(repondeur.questions.size(), 1);
        QCOMPARE(f->PileAnnuler->count(), etapes + 1);
        const std::vector<TEnregistrementLu> lus = EnregistrementsReponses(f->Documents().ItemPHP());
        QCOMPARE(lus.size(), size_t(1));
        QCOMPARE(lus[0].Base, TBaseReponses::PostgreSQL);
        QCOMPARE(lus[0].Dossier, std::string("../donnees"));
        QCOMPARE(lus[0].Table, std::string("enquete_2026"));
        QCOMPARE(lus[0].Champs.back().Nom, std::string("ville"));
        QCOMPARE(PortesReponses(f->Documents().ItemPHP()).size(), size_t(1));
        // Each old item gave way to its new one, and the program's requests item, which the pair saved
        // without, came on top.
        QCOMPARE(f->Documents().ItemPHP().Taille(), tailleScript + 1);
        QVERIFY(derniereLigne().contains("la colonne « ville »"));
        // The settings went to the new item unchanged.
        const std::optional<TValeursReponses> relu =
            ReglagesDuScript(f->Documents().ItemHTML(), f->Documents().ItemPHP());
        QVERIFY(relu && relu->TailleZone == "5000" && relu->TailleMax == "2,5" && relu->ParMinute == "0");

        // One step back: the old script and page, byte for byte.
        QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
        QVERIFY(etatDocuments(f) == avant);

        // The opening undone leaves documents without a storing item, and the page as it is; made
        // again, it shows the script's settings again.
        QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
        QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
        QCOMPARE(f->Documents().ItemPHP().Taille(), 0);
        QVERIFY(controle<QRadioButton>(f, "RBPostgreSQL")->isChecked());
        QTest::mouseClick(controle<QRadioButton>(f, "RBSQLite"), Qt::LeftButton, {}, QPoint(8, 12));
        tape(f, "EdReponsesTable", "autre");
        QTest::mouseClick(controle<QToolButton>(f, "ButtonRetablir"), Qt::LeftButton);
        QVERIFY(controle<QRadioButton>(f, "RBPostgreSQL")->isChecked());
        QCOMPARE(controle<TLabeledEdit>(f, "EdReponsesTable")->text(), QStringLiteral("enquete_2026"));
    }

    // A name that went into a storing item is another questionnaire's once the script has none: shown
    // again, the page draws a new one. A name the author typed, or the script's own item, keeps it.
    void aNewQuestionnaireGetsADataFolderOfItsOwn()
    {
        auto *dossier = controle<TLabeledEdit>(f, "EdReponsesDossier");
        auto montre = [this] {
            pageInserer(f, "PageHtml");
            pageInserer(f, "PageReponses");
        };
        const QString premier = dossier->text();
        montre();
        QCOMPARE(dossier->text(), premier);  // nothing inserted yet: the same name
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(d);
        clique(f, "ButtonInsereReponses");
        montre();
        QCOMPARE(dossier->text(), premier);  // the script's item holds it
        TDocuments nouveau;
        QuestionnairePropre(nouveau);
        metDocuments(nouveau);
        montre();
        const QString second = dossier->text();
        QVERIFY(second != premier);
        QVERIFY2(QRegularExpression("^reponses-[a-z2-7]{26}$").match(second).hasMatch(), qPrintable(second));
        montre();
        QCOMPARE(dossier->text(), second);
        // Typed by the author after an insertion: it stays.
        metDocuments(d);
        clique(f, "ButtonInsereReponses");
        tape(f, "EdReponsesDossier", "../donnees");
        metDocuments(nouveau);
        montre();
        QCOMPARE(dossier->text(), QStringLiteral("../donnees"));
    }

    void refusalsChangeNothing()
    {
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(d);
        tape(f, "EdReponsesTable", "ma table");
        clique(f, "ButtonInsereReponses");
        QVERIFY(derniereLigne().contains("« ma table » ne convient pas"));
        tape(f, "EdReponsesTable", "reponses");
        tape(f, "EdReponsesTailleZone", "0");
        clique(f, "ButtonInsereReponses");
        QVERIFY(derniereLigne().contains("la longueur « 0 » ne convient pas"));
        tape(f, "EdReponsesTailleZone", "100000");
        QCOMPARE(f->Documents().ItemHTML().Taille(), d.ItemHTML().Taille());
        QCOMPARE(f->Documents().ItemPHP().Taille(), d.ItemPHP().Taille());

        // Documents without a field.
        TDocuments vides;
        metDocuments(vides);
        tape(f, "EdReponsesTable", "reponses");
        clique(f, "ButtonInsereReponses");
        QVERIFY(derniereLigne().contains("la page n'a aucun champ à enregistrer"));

        // Limits the script could not use; an extension a browser would run.
        metDocuments(d);
        const struct {
            const char *nom, *texte, *refus;
        } refus[] = {
            {"EdReponsesTailleBase", "0", "la taille maximale de la base « 0 » ne convient pas"},
            {"EdReponsesParMinute", "une", "le nombre de réponses par minute « une » ne convient pas"},
            {"EdDateFermeture", "30/06/2027", "la date de fermeture « 30/06/2027 » ne convient pas"},
            {"EdNombreMaximum", "0", "le nombre maximum de réponses « 0 » ne convient pas"},
            {"EdReponsesExtensions", "pdf, svg", "« svg » ne peut pas être une extension permise"}};
        for (const auto &r : refus) {
            const QString avant = controle<TLabeledEdit>(f, r.nom)->text();
            tape(f, r.nom, r.texte);
            clique(f, "ButtonInsereReponses");
            QVERIFY2(derniereLigne().contains(QString::fromUtf8(r.refus)), qPrintable(derniereLigne()));
            QCOMPARE(f->Documents().ItemPHP().Taille(), d.ItemPHP().Taille());
            tape(f, r.nom, avant);
        }
    }

    void connectionFileBesideTheSavedDocuments()
    {
        QTemporaryDir travail;
        QVERIFY(travail.isValid());
        TDocuments d;
        QuestionnairePropre(d);
        metDocuments(d);
        QTest::mouseClick(controle<QRadioButton>(f, "RBMariaDB"), Qt::LeftButton, {}, QPoint(8, 12));
        // No working folder yet.
        clique(f, "ButtonEcrireConnexion");
        QVERIFY(derniereLigne().contains("aucun dossier de travail"));

        controle<TDirectoryEdit>(f, "DirectoryEdit1")->setText(travail.path());
        tape(f, "EdReponsesHote", "db.exemple.ch");
        tape(f, "EdReponsesPort", "3307");
        tape(f, "EdReponsesBase", "enquete");
        tape(f, "EdReponsesUtilisateur", "jean");
        const QString motDePasse = "S3cret « été » \"'$";
        tape(f, "EdReponsesMotDePasse", motDePasse);
        clique(f, "ButtonEcrireConnexion");
        const QString donnees = travail.filePath(controle<TLabeledEdit>(f, "EdReponsesDossier")->text());
        const QString chemin = donnees + "/connexion.php";
        QVERIFY(derniereLigne().contains("fichier de connexion écrit"));
        QVERIFY(derniereLigne().endsWith('"' + chemin + '"'));
        QFile connexion(chemin);
        QVERIFY(connexion.open(QIODevice::ReadOnly));
        const QByteArray contenu = connexion.readAll();
        QCOMPARE(contenu,
                 QByteArray::fromStdString(GenereConnexion({TBaseReponses::MariaDB, "db.exemple.ch", "3307",
                                                            "enquete", "jean", U8(motDePasse)})
                                               .Contenu));
        struct stat etat {};
        QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
        QCOMPARE(etat.st_mode & 0777, 0600u);
        QCOMPARE(::stat(QFile::encodeName(donnees).constData(), &etat), 0);
        QCOMPARE(etat.st_mode & 0777, 0700u);
        QVERIFY(QFile::exists(donnees + "/.htaccess"));
        QVERIFY(QFile::exists(donnees + "/index.html"));
        // The password leaves the window, and goes into neither document nor the log.
        QVERIFY(controle<TLabeledEdit>(f, "EdReponsesMotDePasse")->text().isEmpty());
        const QString log = controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText();
        QVERIFY(!log.contains("S3cret"));
        clique(f, "ButtonInsereReponses");
        for (const TItemList *L : {&f->Documents().ItemHTML(), &f->Documents().ItemPHP()})
            for (int i = 1; i <= L->Taille(); ++i)
                QVERIFY(L->Ln(i).find("S3cret") == std::string::npos);

        // A refused host writes nothing.
        tape(f, "EdReponsesHote", "h;x");
        clique(f, "ButtonEcrireConnexion");
        QVERIFY(derniereLigne().contains("l'hôte « h;x » ne convient pas"));
    }
};

QTEST_MAIN(PageReponsesTest)
#include "PageReponsesTest.moc"
