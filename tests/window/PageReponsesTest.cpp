// The page "4-réponses" driven as an author uses it: its first state, the box of the database server
// that follows the choice of database, the insert that stores the fields of the documents as they
// stand, what it refuses, and the connection file written beside the saved documents, the password
// never in the documents.
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "checks/LectureDocuments.h"
#include "window/Utf8.h"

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

private slots:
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
        clique(f, "ButtonInsereReponses");

        TValeursReponses v{TBaseReponses::PostgreSQL, "../donnees", "enquete_2026", "pdf, png", "2,5"};
        v.TailleBase = "500";
        v.ParMinute = "0";
        v.TailleTexte = "500";
        v.TailleZone = "5 000";
        v.TailleEnvoi = "8000";
        v.MessageMerci = "Merci <b>beaucoup</b> !";
        const TItemsChamp attendu =
            GenereReponses(v, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(attendu.Refus.empty());
        QVERIFY(attendu.Porte.find("\"rem\" => array(\"texte\", 5000, \"Remarques\"),") != std::string::npos);
        const TItemList &page = f->Documents().ItemHTML();
        const TItemList &script = f->Documents().ItemPHP();
        QCOMPARE(page.Ln(page.Pt() - 1), attendu.HTML);
        QCOMPARE(script.Ln(script.Pt() - 1), attendu.PHP);
        QCOMPARE(script.Ln(script.Pt()), std::string(R"($formData=$formData."</table>";)"));
        QCOMPARE(script.Ln(3), attendu.Porte);
        QCOMPARE(script.Ln(2), scriptAvant.Ln(2));  // the form's opening item
        QCOMPARE(script.Ln(4), scriptAvant.Ln(3));  // the first field
        QCOMPARE(script.Taille(), scriptAvant.Taille() + 2);
        QCOMPARE(script.Pt(), scriptAvant.Pt() + 2);
        const QStringList vue = lignes(controle<QPlainTextEdit>(f, "MemoPHP"));
        QVERIFY(vue.contains(Q(Gabarit::TitreEnregistrement)) && vue.contains(Q(Gabarit::TitrePorte)));
        QVERIFY(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText().isEmpty());

        // One step back: both documents as they were, bars included; one step forward: the three items.
        QCOMPARE(f->PileAnnuler->count(), 1);
        QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
        QVERIFY(etatDocuments(f) == avant);
        QTest::mouseClick(controle<QToolButton>(f, "ButtonRetablir"), Qt::LeftButton);
        QCOMPARE(f->Documents().ItemPHP().Ln(3), attendu.Porte);
        QCOMPARE(f->Documents().ItemPHP().Ln(f->Documents().ItemPHP().Pt() - 1), attendu.PHP);

        // A second press: the script stores the answers already.
        clique(f, "ButtonInsereReponses");
        QVERIFY(derniereLigne().contains("enregistre déjà les réponses (item 13)"));
        QCOMPARE(EnregistrementsReponses(f->Documents().ItemPHP()).size(), size_t(1));
        QCOMPARE(PortesReponses(f->Documents().ItemPHP()).size(), size_t(1));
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
