// The tab "Résultats" driven as the author does: a file of answers opened through its button, the
// figures, the table (labels for codes, sorted by the database), the summary per question, the
// exports, the failures as one sentence each, the trial's database followed as rows arrive, and the
// file of answers left exactly as it was.
#include "FenetreDeTest.h"
#include "FichiersDeTest.h"
#include "QuestionnaireReponses.h"
#include "ReponsesDeTest.h"

#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "window/ModeleReponses.h"
#include "window/OngletResultats.h"
#include "window/ServeurEssai.h"
#include "window/TravailResultats.h"
#include "window/Utf8.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTcpServer>

#include <sys/stat.h>

namespace T = TextesResultats;

namespace {

// Writes a table of answers as the script creates it, with the given rows, through a connection of
// its own (closed at the end).
void creeBase(const QString &chemin, const std::vector<std::string> &colonnes,
              const std::vector<TLigneDeTest> &lignes, const QString &table = QStringLiteral("reponses"))
{
    const QString nom = QStringLiteral("ecriture-") + chemin;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(chemin);
        QVERIFY(db.open());
        QStringList definitions;
        for (const std::string &c : colonnes)
            definitions << (c == "id" ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")
                                      : QStringLiteral("\"%1\" TEXT").arg(Q(c)));
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, definitions.join(", "))),
                 qPrintable(q.lastError().text()));
        db.transaction();
        for (const TLigneDeTest &l : lignes) {
            QStringList marques;
            for (size_t i = 0; i < l.size(); ++i)
                marques << QStringLiteral("?");
            q.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marques.join(", ")));
            for (const auto &v : l)
                q.addBindValue(v ? QVariant(Q(*v)) : QVariant(QMetaType(QMetaType::QString)));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

struct Empreinte {
    std::string octets;
    struct timespec modification;
    QStringList voisins;
};

Empreinte empreinte(const QString &chemin)
{
    struct stat s {};
    ::stat(chemin.toLocal8Bit().constData(), &s);
    return {LitFichier(U8(chemin)).value_or(""), s.st_mtim, QFileInfo(chemin).dir().entryList(QDir::Files)};
}

}  // namespace

class ResultatsTest : public QObject {
    Q_OBJECT

    DossierTemporaire *dossier = nullptr;
    TForm1 *f = nullptr;
    TOngletResultats *onglet = nullptr;
    QString base;

    QLabel *source() { return controle<QLabel>(f, "LabelSourceReponses"); }
    QLabel *bilan() { return controle<QLabel>(f, "LabelBilan"); }
    QTableView *table() { return controle<QTableView>(f, "SGReponses"); }

    // Opens `chemin` through the button, as a choice in the file dialog does.
    void ouvre(const QString &chemin)
    {
        onglet->ChoisitFichierAOuvrir = [chemin](const QString &, const QString &) { return chemin; };
        clique(f, "ButtonOuvrirReponses");
    }
    bool ouvreEtAttends(const QString &chemin)
    {
        QSignalSpy montree(onglet, &TOngletResultats::SyntheseMontree);
        ouvre(chemin);
        return montree.wait(10000);
    }
    QString cellule(int ligne, int colonne)
    {
        return table()->model()->index(ligne, colonne).data().toString();
    }
    QString synthese(const char *question, int ligne, int colonne)
    {
        auto *g = f->findChild<QTableWidget *>(QStringLiteral("SGSynthese_") + QLatin1String(question));
        return g && g->item(ligne, colonne) ? g->item(ligne, colonne)->text() : QString();
    }

private slots:
    void init()
    {
        dossier = new DossierTemporaire;
        base = Q(*dossier / "reponses.sqlite");
        creeBase(base, ColonnesDuQuestionnaire(), LignesDuQuestionnaire());
        f = new TForm1;
        f->resize(1249, 874);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        onglet = f->OngletResultats;
        onglet->QuestionsDesDocuments = [] { return QuestionsDuQuestionnaire(); };
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSResultats"));
    }
    void cleanup()
    {
        delete f;
        delete dossier;
    }

    void aFileShowsItsFiguresTableAndSummary()
    {
        QVERIFY(ouvreEtAttends(base));
        QCOMPARE(source()->text(), Q(T::SourceFichier(U8(base))));
        QVERIFY2(bilan()->text().startsWith(QStringLiteral("5 réponses, la première reçue le ")),
                 qPrintable(bilan()->text()));
        QVERIFY(!controle<QProgressBar>(f, "ProgressBarResultats")->isVisible());  // too quick to need it

        // The table: designations over the columns, labels for the codes.
        QCOMPARE(table()->model()->rowCount(), 5);
        QCOMPARE(table()->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Lecture préférée"));
        QCOMPARE(cellule(0, 4), QStringLiteral("Bandes dessinées"));
        QCOMPARE(table()->model()->index(0, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("bd"));
        QCOMPARE(cellule(3, 5), QStringLiteral("Vert, Rouge, Bleu"));
        QCOMPARE(cellule(0, 1), QStringLiteral("2026-03-01 08:00:00"));

        // The summary, question by question, in the order of the form.
        const QStringList attendues{"Synthese_nom", "Synthese_age", "Synthese_lecture", "Synthese_couleurs",
                                    "Synthese_photo"};
        QStringList vues;
        for (QGroupBox *g :
             controle<QScrollArea>(f, "ScrollBoxSynthese")->widget()->findChildren<QGroupBox *>())
            vues << g->objectName();
        QCOMPARE(vues, attendues);
        QCOMPARE(synthese("lecture", 0, 0), QStringLiteral("Bandes dessinées"));
        QCOMPARE(synthese("lecture", 0, 1), QStringLiteral("2"));
        QCOMPARE(synthese("lecture", 0, 2), QStringLiteral("40,0\u00a0%"));
        QCOMPARE(synthese("lecture", 4, 0), QStringLiteral("(sans réponse)"));
        QCOMPARE(synthese("couleurs", 0, 1), QStringLiteral("4"));
        QCOMPARE(synthese("age", 3, 1), QStringLiteral("28,75"));
        QCOMPARE(synthese("age", 4, 1), QStringLiteral("27,5"));
        auto *textes = f->findChild<QListView *>(QStringLiteral("ListeTextes_nom"));
        QVERIFY(textes);
        QCOMPARE(textes->model()->rowCount(), 3);
        QCOMPARE(textes->model()->index(2, 0).data().toString(), QStringLiteral("Élodie; \"Lo\""));
    }

    void aClickOnAHeaderSortsByTheDatabase()
    {
        QVERIFY(ouvreEtAttends(base));
        controle<QTabWidget>(f, "NotebookResultats")->setCurrentWidget(controle(f, "PageTableReponses"));
        QHeaderView *entetes = table()->horizontalHeader();
        const int age = 3;
        QTest::mouseClick(entetes->viewport(), Qt::LeftButton, {},
                          QPoint(entetes->sectionViewportPosition(age) + 20, 5));
        QCOMPARE(entetes->sortIndicatorSection(), age);
        // Numbers in their order, not as texts; the answer without an age first.
        QStringList ages;
        for (int r = 0; r < 5; ++r)
            ages << cellule(r, age);
        const QStringList croissant{"", "18", "25", "30", "42"};
        const QStringList decroissant{"42", "30", "25", "18", ""};
        QVERIFY2(ages == croissant || ages == decroissant, qPrintable(ages.join(',')));
        QTest::mouseClick(entetes->viewport(), Qt::LeftButton, {},
                          QPoint(entetes->sectionViewportPosition(age) + 20, 5));
        QStringList inverse;
        for (int r = 0; r < 5; ++r)
            inverse << cellule(r, age);
        QCOMPARE(inverse, ages == croissant ? decroissant : croissant);
    }

    // The file, its modification time and its folder are the same after opening, sorting and exports.
    void theFileOfAnswersIsNeverChanged()
    {
        const Empreinte avant = empreinte(base);
        QTest::qWait(20);  // a change of the file would show in its time
        QVERIFY(ouvreEtAttends(base));
        table()->sortByColumn(2, Qt::DescendingOrder);
        DossierTemporaire sorties;
        onglet->ChoisitFichierAEcrire = [&](const QString &, const QString &, const QString &nom) {
            return Q(sorties / U8(nom));
        };
        clique(f, "ButtonExporterCSV");
        QTRY_VERIFY_WITH_TIMEOUT(controle<QAbstractButton>(f, "ButtonExporterCSV")->isEnabled(), 10000);
        delete f;
        f = nullptr;
        const Empreinte apres = empreinte(base);
        QVERIFY(apres.octets == avant.octets);
        QCOMPARE(apres.modification.tv_sec, avant.modification.tv_sec);
        QCOMPARE(apres.modification.tv_nsec, avant.modification.tv_nsec);
        QCOMPARE(apres.voisins, avant.voisins);  // no journal, no -wal, no -shm beside it
        f = new TForm1;
    }

    void exportsWriteTheirFiles()
    {
        QVERIFY(ouvreEtAttends(base));
        DossierTemporaire sorties;
        onglet->ChoisitFichierAEcrire = [&](const QString &, const QString &, const QString &nom) {
            return Q(sorties / U8(nom));
        };
        onglet->ChoisitDossier = [&](const QString &) { return Q(sorties.Chemin()); };
        for (const char *bouton : {"ButtonExporterCSV", "ButtonExporterXLSX"}) {
            clique(f, bouton);
            QTRY_VERIFY_WITH_TIMEOUT(controle<QAbstractButton>(f, bouton)->isEnabled(), 10000);
        }
        clique(f, "ButtonExporterPNG");
        clique(f, "ButtonExporterPDF");
        QCOMPARE(source()->text(), Q(T::ExportFait(sorties / "resultats.pdf")));

        const std::string csv = LitFichier(sorties / "reponses.csv").value_or("");
        QVERIFY(csv.starts_with("\xEF\xBB\xBF"
                                "N°;Reçue le (UTC);Votre nom;Âge;Lecture préférée"));
        QVERIFY(csv.find("\r\n3;2026-03-02 10:00:00;'=1+1;42;Bandes dessinées;;;;\r\n") != std::string::npos);
        QVERIFY(LitFichier(sorties / "reponses.xlsx").value_or("").starts_with("PK"));
        QVERIFY(LitFichier(sorties / "resultats.pdf").value_or("").starts_with("%PDF"));
        // One picture per chart: the number and the two choice questions.
        const std::set<std::string> attendus{"reponses.csv", "reponses.xlsx",  "resultats.pdf",
                                             "02-age.png",   "03-lecture.png", "04-couleurs.png"};
        QCOMPARE(sorties.Noms(), attendus);
        QImage image(Q(sorties / "03-lecture.png"));
        QCOMPARE(image.size(), QSize(900, 500));
    }

    // Each failure is one sentence on the tab; nothing else shows.
    void failuresSayWhyInOneSentence()
    {
        const QString texte = Q(*dossier / "notes.txt");
        EcritFichier(U8(texte), "Ceci n'est pas une base de données.\n");
        const QString autre = Q(*dossier / "autre.sqlite");
        creeBase(autre, {"id", "nom"}, {{"1", "x"}}, QStringLiteral("clients"));
        const QString absent = Q(*dossier / "absent.sqlite");
        const std::pair<QString, std::string> cas[] = {
            {texte, T::PasUneBaseSqlite(U8(texte))},
            {autre, T::SansTableDeReponses()},
            {absent, T::FichierAbsent(U8(absent))},
        };
        for (const auto &[chemin, phrase] : cas) {
            ouvre(chemin);
            QCOMPARE(source()->text(), Q(phrase));
            QCOMPARE(bilan()->text(), QString());
            QVERIFY(!controle<QAbstractButton>(f, "ButtonExporterCSV")->isEnabled());
        }
        clique(f, "ButtonReponsesEssai");  // no trial runs
        QCOMPARE(source()->text(), Q(T::EssaiSansEssai()));
    }

    // A server that nobody listens to, and fields left empty. The password field is emptied after each
    // attempt and the password never shows on the tab.
    void aServerThatDoesNotAnswer()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
            QSKIP("the Qt driver QMYSQL is not installed");
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost));
        const quint16 port = libre.serverPort();
        libre.close();  // nobody listens there any more
        tape(f, "LEHote", QStringLiteral("127.0.0.1"));
        tape(f, "LEPort", QString::number(port));
        tape(f, "LEBase", QStringLiteral("enquete"));
        tape(f, "LEUtilisateur", QStringLiteral("auteur"));
        tape(f, "LEMotDePasse", QStringLiteral("s3cret-Pa55"));
        QCOMPARE(controle<TLabeledEdit>(f, "LEMotDePasse")->edit()->echoMode(), QLineEdit::Password);
        clique(f, "ButtonSeConnecter");
        QCOMPARE(source()->text(), Q(T::ServeurInjoignable("127.0.0.1", port)));
        QCOMPARE(controle<TLabeledEdit>(f, "LEMotDePasse")->text(), QString());
        QVERIFY(!source()->text().contains(QStringLiteral("s3cret")));
        for (const QString &nom : QSqlDatabase::connectionNames())
            QVERIFY(!nom.contains(QStringLiteral("s3cret")));

        tape(f, "LEBase", QString());
        tape(f, "LEMotDePasse", QStringLiteral("s3cret-Pa55"));
        clique(f, "ButtonSeConnecter");
        QCOMPARE(source()->text(), Q(T::ChampsServeurManquants()));
        QCOMPARE(controle<TLabeledEdit>(f, "LEMotDePasse")->text(), QString());
    }

    // The trial's database is still written to while the tab reads it: the writer never waits, and
    // the rows that arrive join the table and the summary.
    void theTrialsNewRowsArrive()
    {
        const QString essai = Q(*dossier / "essai.sqlite");
        const std::vector<TLigneDeTest> lignes = LignesDuQuestionnaire();
        creeBase(essai, ColonnesDuQuestionnaire(), {lignes[0], lignes[1]});
        QSignalSpy montree(onglet, &TOngletResultats::SyntheseMontree);
        onglet->CheminBaseEssai = [essai] { return TBaseEssai{TEtatBaseEssai::Trouvee, U8(essai), {}}; };
        clique(f, "ButtonReponsesEssai");
        QVERIFY(montree.wait(10000));
        QCOMPARE(source()->text(), Q(T::SourceEssai(U8(essai))));
        QCOMPARE(table()->model()->rowCount(), 2);

        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("redacteur"));
            db.setDatabaseName(essai);
            db.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));  // a lock held by the tab fails at once
            QVERIFY(db.open());
            for (size_t i = 2; i < lignes.size(); ++i) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO reponses VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                for (const auto &v : lignes[i])
                    q.addBindValue(v ? QVariant(Q(*v)) : QVariant(QMetaType(QMetaType::QString)));
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
                QTest::qWait(TModeleReponses::PeriodeSuivi / 2);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("redacteur"));
        QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 5, 10000);
        QCOMPARE(cellule(4, 2), QStringLiteral("Élodie; \"Lo\""));
        QTRY_VERIFY_WITH_TIMEOUT(bilan()->text().startsWith(QStringLiteral("5 réponses")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(synthese("lecture", 0, 1), QStringLiteral("2"), 10000);
    }

    // "Réponses de l'essai" reads the database where the script that the trial serves stores its
    // answers, as published by the last press of "Essayer dans le navigateur"; otherwise one sentence
    // says why there is none.
    void theTrialsDatabaseOrWhyThereIsNone()
    {
        const QString php = QStandardPaths::findExecutable("php");
        if (php.isEmpty())
            QSKIP("php is not installed (Debian package php-cli)");
        if (Execute(php, {"-r", "exit(extension_loaded('pdo_sqlite') ? 0 : 1);"}) != 0)
            QSKIP("PHP has no pdo_sqlite (Debian package php8.2-sqlite3)");
        f->OuvreNavigateur = [](const QUrl &) { return true; };
        // The questions from the window's documents, as the program takes them.
        onglet->QuestionsDesDocuments = [this] {
            return QuestionsDesDocuments(f->Documents().ItemHTML(), f->Documents().ItemPHP());
        };
        auto essaie = [&](std::optional<TValeursReponses> reponses) {
            TDocuments d;
            QuestionnairePropre(d);
            if (reponses)
                d << GenereReponses(*reponses, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
            metDocument(f, TDocument::PageHTML, d.ItemHTML());
            metDocument(f, TDocument::ScriptPHP, d.ItemPHP());
            QSignalSpy essai(f, &TForm1::EssaiTermine);
            clique(f, "ButtonEssayer");
            QVERIFY(essai.wait(20000) && f->ServeurEssai->EnMarche());
            clique(f, "ButtonReponsesEssai");
        };
        auto valeurs = [](TBaseReponses base, const char *dossier) {
            TValeursReponses v = ValeursReponses(base);
            v.Dossier = dossier;
            return v;
        };
        const std::pair<std::optional<TValeursReponses>, std::string> refus[] = {
            {std::nullopt, T::EssaiSansEnregistrement()},
            {valeurs(TBaseReponses::MariaDB, "reponses"), T::EssaiAutreBase()},
            {valeurs(TBaseReponses::SQLite, "../../../reponses"), T::EssaiHorsDossier("../../../reponses")},
            {valeurs(TBaseReponses::SQLite, "../reponses"), T::EssaiSansBase()},  // no answer yet
        };
        for (const auto &[reponses, phrase] : refus) {
            essaie(reponses);
            QCOMPARE(source()->text(), Q(phrase));
            QCOMPARE(bilan()->text(), QString());
        }

        // An answer sent to the trial as it runs now; then its database opens, beside the served folder.
        const auto r = Poste(static_cast<quint16>(f->ServeurEssai->Port()),
                             ("/" + f->ServeurEssai->Secret() + "/script.php").toUtf8(), ReponsesAcceptees());
        QVERIFY(r);
        QVERIFY2(!r->corps.contains("ERREUR:"), r->corps.right(400).constData());
        QSignalSpy montree(onglet, &TOngletResultats::SyntheseMontree);
        clique(f, "ButtonReponsesEssai");
        QVERIFY(montree.wait(10000));
        const QString base = f->ServeurEssai->Racine() + "/site/reponses/reponses.sqlite";
        QCOMPARE(source()->text(), Q(T::SourceEssai(U8(base))));
        QCOMPARE(table()->model()->rowCount(), 1);
        QCOMPARE(synthese("civ", 0, 0), QStringLiteral("Madame"));
        QCOMPARE(synthese("civ", 0, 1), QStringLiteral("1"));

        // The documents changed since the press: the trial still serves the script as published.
        metDocument(f, TDocument::ScriptPHP, TItemList());
        clique(f, "ButtonReponsesEssai");
        QVERIFY(montree.wait(10000));
        QCOMPARE(source()->text(), Q(T::SourceEssai(U8(base))));

        // The trial stopped, its answers went with its folder: they are no longer shown.
        clique(f, "ButtonArreterServeur");
        clique(f, "ButtonReponsesEssai");
        QCOMPARE(source()->text(), Q(T::EssaiSansEssai()));
        QCOMPARE(bilan()->text(), QString());
        QCOMPARE(table()->model(), nullptr);
    }

    // Without the documents, a column whose answers look like numbers for long and then like texts is a
    // text, and its list holds every answer, the early ones read again.
    void aColumnThatTurnsOutATextListsAllItsAnswers()
    {
        onglet->QuestionsDesDocuments = nullptr;
        const QString chemin = Q(*dossier / "codes.sqlite");
        std::vector<TLigneDeTest> lignes;
        for (int i = 0; i < 1200; ++i)
            lignes.push_back(
                {std::to_string(i + 1), "2026-03-01T08:00:00Z", std::to_string(75000 + i), "18"});
        lignes.push_back({"1201", "2026-03-01T09:00:00Z", "2A004", "19"});
        creeBase(chemin, {"id", "recu", "code", "age"}, lignes);
        QVERIFY(ouvreEtAttends(chemin));
        auto *codes = f->findChild<QListView *>(QStringLiteral("ListeTextes_code"));
        QVERIFY(codes);
        QCOMPARE(codes->model()->rowCount(), 1201);
        QCOMPARE(codes->model()->index(1100, 0).data().toString(), QStringLiteral("76100"));
        QCOMPARE(codes->model()->index(1200, 0).data().toString(), QStringLiteral("2A004"));
        QCOMPARE(synthese("age", 0, 1), QStringLiteral("1201"));
    }

    // The picture of the README: a questionnaire's answers, with the summary in sight.
    //   BROVANEL_CAPTURES=docs/images QT_QPA_PLATFORM=offscreen
    //       build/check/tests/window/ResultatsTest screenshotForTheReadme
    void screenshotForTheReadme()
    {
        const QString captures = qEnvironmentVariable("BROVANEL_CAPTURES");
        if (captures.isEmpty())
            QSKIP("BROVANEL_CAPTURES names no folder");
        const QString enquete = Q(*dossier / "enquete.sqlite");
        const char *lectures[] = {"bd", "roman", "bd", "essai", "roman", "bd", "poesie", "bd", "roman", "bd"};
        const char *couleurs[] = {R"(["r","b"])", R"(["v"])",     R"(["r"])",
                                  "[]",           R"(["b","v"])", R"(["r","v","b"])"};
        const char *avis[] = {"Très clair, merci !",
                              "",
                              "Un peu long.",
                              "",
                              "Parfait",
                              "",
                              "Ajouter une question sur le prix ?"};
        std::vector<TLigneDeTest> lignes;
        for (int i = 0; i < 42; ++i) {
            char recu[32];
            std::snprintf(recu, sizeof recu, "2026-05-%02dT%02d:%02d:00Z", 4 + i / 8, 8 + i % 10,
                          (i * 7) % 60);
            const int age = 16 + (i * 37) % 55;
            lignes.push_back({std::to_string(i + 1), recu, std::string(avis[i % 7]), std::to_string(age),
                              std::string(lectures[i % 10]), std::string(couleurs[i % 6]), std::nullopt,
                              std::nullopt, std::nullopt});
        }
        creeBase(enquete, ColonnesDuQuestionnaire(), lignes);
        onglet->QuestionsDesDocuments = [] {
            std::vector<TQuestion> q = QuestionsDuQuestionnaire();
            q[0].Designation = "Votre avis";
            return q;
        };
        // Opened by a name relative to the current folder, so that the picture shows no folder of this
        // machine.
        const QString ici = QDir::currentPath();
        QDir::setCurrent(Q(dossier->Chemin()));
        QVERIFY(ouvreEtAttends(QStringLiteral("enquete.sqlite")));
        QDir::setCurrent(ici);
        auto *synthese = controle<QScrollArea>(f, "ScrollBoxSynthese");
        QTest::qWait(50);
        synthese->verticalScrollBar()->setValue(f->findChild<QWidget *>("Synthese_age")->y() - 6);
        QTest::qWait(50);
        QVERIFY(QDir().mkpath(captures));
        QVERIFY(f->grab().save(QDir(captures).filePath("resultats.png")));
    }
};

QTEST_MAIN(ResultatsTest)
#include "ResultatsTest.moc"
