// The tab "Résultats" built alone and driven as the author drives it: a file of answers opened through
// its button, the figures, the table (labels for codes, sorted by the database), the summary per
// question, the exports, the failures as one sentence each, a server that does not answer while the
// tab keeps running, the trial's database followed as rows arrive, a large file read in two halves,
// and the file of answers left exactly as it was.
#include "BaseDeTest.h"
#include "ControlesDeTest.h"
#include "FichiersDeTest.h"
#include "ReponsesDeTest.h"

#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/ModeleReponses.h"
#include "window/resultats/OngletResultats.h"
#include "window/resultats/TravailResultats.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>

#include <set>

#include <sys/stat.h>

namespace T = TextesResultats;

namespace {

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

class OngletResultatsTest : public QObject {
    Q_OBJECT

    DossierTemporaire *dossier = nullptr;
    TOngletResultats *onglet = nullptr;
    QString base;

    QLabel *source() { return controle<QLabel>(onglet, "LabelSourceReponses"); }
    QLabel *bilan() { return controle<QLabel>(onglet, "LabelBilan"); }
    QTableView *table() { return controle<QTableView>(onglet, "SGReponses"); }

    // Opens `chemin` through the button, as a choice in the file dialog does.
    void ouvre(const QString &chemin)
    {
        onglet->ChoisitFichierAOuvrir = [chemin](const QString &, const QString &, const QString &) {
            return chemin;
        };
        clique(onglet, "ButtonOuvrirReponses");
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
        auto *g = onglet->findChild<QTableWidget *>(QStringLiteral("SGSynthese_") + QLatin1String(question));
        return g && g->item(ligne, colonne) ? g->item(ligne, colonne)->text() : QString();
    }
    // The fields of the group "Serveur" filled in for a MariaDB server at `port`, "Se connecter" pressed.
    void connecte(quint16 port)
    {
        tape(onglet, "LEHote", QStringLiteral("127.0.0.1"));
        tape(onglet, "LEPort", QString::number(port));
        tape(onglet, "LEBase", QStringLiteral("enquete"));
        tape(onglet, "LEUtilisateur", QStringLiteral("auteur"));
        tape(onglet, "LEMotDePasse", QStringLiteral("s3cret-Pa55"));
        clique(onglet, "ButtonSeConnecter");
    }

private slots:
    void init()
    {
        dossier = new DossierTemporaire;
        base = Q(*dossier / "reponses.sqlite");
        CreeBase(base, ColonnesDuQuestionnaire(), LignesDuQuestionnaire());
        onglet = new TOngletResultats;
        onglet->resize(744, 840);
        onglet->show();
        QVERIFY(QTest::qWaitForWindowExposed(onglet));
        onglet->QuestionsDesDocuments = [] { return QuestionsDuQuestionnaire(); };
    }
    void cleanup()
    {
        delete onglet;
        delete dossier;
    }

    void aFileShowsItsFiguresTableAndSummary()
    {
        QVERIFY(ouvreEtAttends(base));
        QVERIFY2(source()->text().contains(base), qPrintable(source()->text()));
        QVERIFY2(bilan()->text().startsWith(Q(T::Reponses(5))), qPrintable(bilan()->text()));
        QVERIFY(
            !controle<QProgressBar>(onglet, "ProgressBarResultats")->isVisible());  // too quick to need it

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
             controle<QScrollArea>(onglet, "ScrollBoxSynthese")->widget()->findChildren<QGroupBox *>())
            vues << g->objectName();
        QCOMPARE(vues, attendues);
        QCOMPARE(synthese("lecture", 0, 0), QStringLiteral("Bandes dessinées"));
        QCOMPARE(synthese("lecture", 0, 1), QStringLiteral("2"));
        QCOMPARE(synthese("lecture", 0, 2), QStringLiteral("40,0\u00a0%"));
        QCOMPARE(synthese("lecture", 4, 0), Q(T::SansReponse));
        QCOMPARE(synthese("couleurs", 0, 1), QStringLiteral("4"));
        QCOMPARE(synthese("age", 3, 1), QStringLiteral("28,75"));
        QCOMPARE(synthese("age", 4, 1), QStringLiteral("27,5"));
        auto *textes = onglet->findChild<QListView *>(QStringLiteral("ListeTextes_nom"));
        QVERIFY(textes);
        QCOMPARE(textes->model()->rowCount(), 3);
        QCOMPARE(textes->model()->index(2, 0).data().toString(), QStringLiteral("Élodie; \"Lo\""));
    }

    void aClickOnAHeaderSortsByTheDatabase()
    {
        QVERIFY(ouvreEtAttends(base));
        controle<QTabWidget>(onglet, "NotebookResultats")
            ->setCurrentWidget(controle(onglet, "PageTableReponses"));
        QHeaderView *entetes = table()->horizontalHeader();
        const int age = 3;
        auto clic = [&] {
            QTest::mouseClick(entetes->viewport(), Qt::LeftButton, {},
                              QPoint(entetes->sectionViewportPosition(age) + 20, 5));
            QStringList ages;
            for (int r = 0; r < 5; ++r)
                ages << cellule(r, age);
            return ages;
        };
        const QStringList ages = clic();
        QCOMPARE(entetes->sortIndicatorSection(), age);
        // Numbers in their order, not as texts; the answer without an age first.
        const QStringList croissant{"", "18", "25", "30", "42"};
        const QStringList decroissant{"42", "30", "25", "18", ""};
        QVERIFY2(ages == croissant || ages == decroissant, qPrintable(ages.join(',')));
        QCOMPARE(clic(), ages == croissant ? decroissant : croissant);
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
            return Q(sorties / U8(QFileInfo(nom).fileName()));
        };
        clique(onglet, "ButtonExporterCSV");
        QTRY_VERIFY_WITH_TIMEOUT(controle<QAbstractButton>(onglet, "ButtonExporterCSV")->isEnabled(), 10000);
        delete onglet;
        onglet = nullptr;
        const Empreinte apres = empreinte(base);
        QVERIFY(apres.octets == avant.octets);
        QCOMPARE(apres.modification.tv_sec, avant.modification.tv_sec);
        QCOMPARE(apres.modification.tv_nsec, avant.modification.tv_nsec);
        QCOMPARE(apres.voisins, avant.voisins);  // no journal, no -wal, no -shm beside it
    }

    void exportsWriteTheirFiles()
    {
        QVERIFY(ouvreEtAttends(base));
        DossierTemporaire sorties;
        onglet->ChoisitFichierAEcrire = [&](const QString &, const QString &, const QString &nom) {
            return Q(sorties / U8(QFileInfo(nom).fileName()));
        };
        onglet->ChoisitDossier = [&](const QString &, const QString &) { return Q(sorties.Chemin()); };
        for (const char *bouton : {"ButtonExporterCSV", "ButtonExporterXLSX"}) {
            clique(onglet, bouton);
            QTRY_VERIFY_WITH_TIMEOUT(controle<QAbstractButton>(onglet, bouton)->isEnabled(), 10000);
        }
        clique(onglet, "ButtonExporterPNG");
        QVERIFY2(source()->text().contains(Q(sorties.Chemin())), qPrintable(source()->text()));
        clique(onglet, "ButtonExporterPDF");
        QCOMPARE(source()->text(), Q(T::ExportFait(sorties / "resultats.pdf")));

        const std::string csv = LitFichier(sorties / "reponses.csv").value_or("");
        // After the column of the boxes ticked, one column per box, 1 or 0.
        QVERIFY2(csv.starts_with("\xEF\xBB\xBF"
                                 "N°;Reçue le (UTC);Votre nom;Âge;Lecture préférée;Couleurs;Couleurs — Rouge;"
                                 "Couleurs — Vert;Couleurs — Bleu;Photo;"),
                 csv.c_str());
        QVERIFY2(csv.find("\r\n3;2026-03-02 10:00:00;\xE2\x80\x8B=1+1;42;Bandes dessinées;;0;0;0;;;\r\n"
                          "4;2026-03-02 11:00:00;;25;bof;Vert, Rouge, Bleu;1;1;1;chat.png;")
                     != std::string::npos,
                 csv.c_str());
        QVERIFY(LitFichier(sorties / "reponses.xlsx").value_or("").starts_with("PK"));
        QVERIFY(LitFichier(sorties / "resultats.pdf").value_or("").starts_with("%PDF"));
        // One picture per chart: the number and the two choice questions.
        const std::set<std::string> attendus{"reponses.csv", "reponses.xlsx",  "resultats.pdf",
                                             "02-age.png",   "03-lecture.png", "04-couleurs.png"};
        QCOMPARE(sorties.Noms(), attendus);
        QImage image(Q(sorties / "03-lecture.png"));
        QCOMPARE(image.size(), QSize(900, 500));
    }

    // An export into a folder that is not there is one sentence that names the file; the tab goes on.
    void anExportThatCannotBeWrittenSaysWhere()
    {
        QVERIFY(ouvreEtAttends(base));
        const std::string absent = *dossier / "absent";
        onglet->ChoisitFichierAEcrire = [&](const QString &, const QString &, const QString &nom) {
            return Q(absent + "/" + U8(QFileInfo(nom).fileName()));
        };
        onglet->ChoisitDossier = [&](const QString &, const QString &) { return Q(absent); };
        for (const char *bouton :
             {"ButtonExporterCSV", "ButtonExporterXLSX", "ButtonExporterPDF", "ButtonExporterPNG"}) {
            source()->clear();
            clique(onglet, bouton);
            QTRY_VERIFY_WITH_TIMEOUT(controle<QAbstractButton>(onglet, bouton)->isEnabled(), 10000);
            QVERIFY2(source()->text().contains(Q(absent)), bouton);
            QVERIFY2(source()->text() != Q(T::ExportFait(absent)), bouton);
        }
        QVERIFY(!QFileInfo::exists(Q(absent)));
    }

    // Each failure is one sentence on the tab; nothing else shows.
    void failuresSayWhyInOneSentence()
    {
        const QString texte = Q(*dossier / "notes.txt");
        EcritFichier(U8(texte), "Ceci n'est pas une base de données.\n");
        const QString autre = Q(*dossier / "autre.sqlite");
        CreeBase(autre, {"id", "nom"}, {{"1", "x"}}, QStringLiteral("clients"));
        const QString absent = Q(*dossier / "absent.sqlite");
        const std::pair<QString, std::string> cas[] = {
            {texte, T::PasUneBaseSqlite(U8(texte))},
            {autre, T::SansTableDeReponses()},
            {absent, T::FichierAbsent(U8(absent))},
            {Q(dossier->Chemin()), T::FichierIllisible(dossier->Chemin(), T::PasUnFichier)},
        };
        for (const auto &[chemin, phrase] : cas) {
            QVERIFY(ouvreEtAttends(base));  // the answers of another source go with the failure
            ouvre(chemin);                  // read off the window's thread
            QTRY_COMPARE_WITH_TIMEOUT(source()->text(), Q(phrase), 10000);
            QCOMPARE(bilan()->text(), QString());
            QCOMPARE(table()->model(), nullptr);
            QVERIFY(!controle<QAbstractButton>(onglet, "ButtonExporterCSV")->isEnabled());
        }
        clique(onglet, "ButtonReponsesEssai");  // no trial runs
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
        QCOMPARE(controle<TLabeledEdit>(onglet, "LEMotDePasse")->edit()->echoMode(), QLineEdit::Password);
        connecte(port);
        QCOMPARE(controle<TLabeledEdit>(onglet, "LEMotDePasse")->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(source()->text(), Q(T::ServeurInjoignable("127.0.0.1", port)), 20000);
        QVERIFY(!source()->text().contains(QStringLiteral("s3cret")));
        for (const QString &nom : QSqlDatabase::connectionNames())
            QVERIFY(!nom.contains(QStringLiteral("s3cret")));

        tape(onglet, "LEBase", QString());
        tape(onglet, "LEMotDePasse", QStringLiteral("s3cret-Pa55"));
        clique(onglet, "ButtonSeConnecter");
        QCOMPARE(source()->text(), Q(T::ChampsServeurManquants()));
        QCOMPARE(controle<TLabeledEdit>(onglet, "LEMotDePasse")->text(), QString());
    }

    // A server that takes the connection and never says a word: the click returns at once, the tab
    // says it is connecting and keeps running its events, and the sentence of a server that does not
    // answer comes when the time allowed is over. A file opened meanwhile is not replaced by it.
    void aServerThatNeverRepliesLeavesTheTabRunning()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
            QSKIP("the Qt driver QMYSQL is not installed");
        QTcpServer muet;
        QVERIFY(muet.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> clients;
        connect(&muet, &QTcpServer::newConnection, this, [&] { clients << muet.nextPendingConnection(); });
        connecte(muet.serverPort());
        QCOMPARE(source()->text(), Q(T::ConnexionEnCours("MariaDB", "127.0.0.1", muet.serverPort())));
        bool tic = false;
        QTimer::singleShot(50, onglet, [&] { tic = true; });
        QTRY_VERIFY_WITH_TIMEOUT(tic, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!clients.isEmpty(), 5000);  // the server has the connection, and is silent
        QTRY_COMPARE_WITH_TIMEOUT(source()->text(), Q(T::ServeurInjoignable("127.0.0.1", muet.serverPort())),
                                  20000);

        // Another attempt, then a file opened before it fails: the file stays.
        connecte(muet.serverPort());
        QVERIFY(ouvreEtAttends(base));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::processEvents();  // what the attempt gives back, dropped
        QVERIFY2(source()->text().contains(base), qPrintable(source()->text()));
        QCOMPARE(table()->model()->rowCount(), 5);
    }

    // The trial's database is still written to while the tab reads it: the writer never waits, and
    // the rows that arrive join the table and the summary.
    void theTrialsNewRowsArrive()
    {
        const QString essai = Q(*dossier / "essai.sqlite");
        const std::vector<TLigneDeTest> lignes = LignesDuQuestionnaire();
        CreeBase(essai, ColonnesDuQuestionnaire(), {lignes[0], lignes[1]});
        QSignalSpy montree(onglet, &TOngletResultats::SyntheseMontree);
        onglet->CheminBaseEssai = [essai] { return TBaseEssai{TEtatBaseEssai::Trouvee, U8(essai), {}}; };
        clique(onglet, "ButtonReponsesEssai");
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
                QTest::qWait(TTravailResultats::PeriodeSuivi / 2);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("redacteur"));
        QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 5, 10000);
        QCOMPARE(cellule(4, 2), QStringLiteral("Élodie; \"Lo\""));
        QTRY_VERIFY_WITH_TIMEOUT(bilan()->text().startsWith(Q(T::Reponses(5))), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(synthese("lecture", 0, 1), QStringLiteral("2"), 10000);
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
        CreeBase(chemin, {"id", "recu", "code", "age"}, lignes);
        QVERIFY(ouvreEtAttends(chemin));
        auto *codes = onglet->findChild<QListView *>(QStringLiteral("ListeTextes_code"));
        QVERIFY(codes);
        QCOMPARE(codes->model()->rowCount(), 1201);
        QCOMPARE(codes->model()->index(1100, 0).data().toString(), QStringLiteral("76100"));
        QCOMPARE(codes->model()->index(1200, 0).data().toString(), QStringLiteral("2A004"));
        QCOMPARE(synthese("age", 0, 1), QStringLiteral("1201"));
    }

    // A file of 12,000 answers is read in two halves at once: every row is counted once, the rows on
    // either side of the cut included, and the texts keep the order of the rows.
    void aLargeFileReadInTwoHalvesCountsEveryRowOnce()
    {
        const QString chemin = Q(*dossier / "grande.sqlite");
        const char *lectures[] = {"bd", "roman", "essai"};
        std::vector<TLigneDeTest> lignes;
        for (int i = 1; i <= 12000; ++i)
            lignes.push_back({std::to_string(i), "2026-03-01T08:00:00Z", "t" + std::to_string(i),
                              std::to_string(i % 100), std::string(lectures[i % 3]), R"(["r"])", std::nullopt,
                              std::nullopt, std::nullopt});
        CreeBase(chemin, ColonnesDuQuestionnaire(), lignes);
        QVERIFY(ouvreEtAttends(chemin));
        const TResume attendu = ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), lignes);
        const TResume &lu = onglet->Lecture()->Resume;
        QCOMPARE(lu.Nombre, attendu.Nombre);
        QCOMPARE(lu.Questions.size(), attendu.Questions.size());
        for (size_t q = 0; q < lu.Questions.size(); ++q) {
            const TResumeQuestion &a = attendu.Questions[q], &l = lu.Questions[q];
            QCOMPARE(l.Reponses, a.Reponses);
            QCOMPARE(l.Choix.size(), a.Choix.size());
            for (size_t c = 0; c < a.Choix.size(); ++c)
                QCOMPARE(l.Choix[c].Nombre, a.Choix[c].Nombre);
            QCOMPARE(l.Statistiques.Moyenne, a.Statistiques.Moyenne);
        }
        const TTextes &noms = lu.Questions[0].Textes;
        QCOMPARE(noms.Taille(), size_t(12000));
        for (size_t i : {size_t(0), size_t(5999), size_t(6000), size_t(11999)})
            QCOMPARE(std::string(noms[i]), "t" + std::to_string(i + 1));
    }
};

QTEST_MAIN(OngletResultatsTest)
#include "OngletResultatsTest.moc"
