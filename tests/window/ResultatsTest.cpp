// The tab "Résultats" in the main window: "Réponses de l'essai" reads the database of the trial that the
// window serves, or says why there is none; and the picture of the README. The tab alone is tested in
// tests/window/resultats.
#include "BaseDeTest.h"
#include "FenetreDeTest.h"
#include "FichiersDeTest.h"
#include "QuestionnaireReponses.h"
#include "ReponsesDeTest.h"

#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "window/ServeurEssai.h"
#include "window/Utf8.h"
#include "window/resultats/OngletResultats.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>

namespace T = TextesResultats;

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
        onglet->ChoisitFichierAOuvrir = [chemin](const QString &, const QString &, const QString &) {
            return chemin;
        };
        clique(f, "ButtonOuvrirReponses");
    }
    bool ouvreEtAttends(const QString &chemin)
    {
        QSignalSpy montree(onglet, &TOngletResultats::SyntheseMontree);
        ouvre(chemin);
        return montree.wait(10000);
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
        CreeBase(base, ColonnesDuQuestionnaire(), LignesDuQuestionnaire());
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
        QUrl ouverte;
        f->OuvreNavigateur = [&ouverte](const QUrl &url) {
            ouverte = url;
            return true;
        };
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
        const auto port = static_cast<quint16>(f->ServeurEssai->Port());
        const auto page = Demande(port, ouverte.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
        QVERIFY(page);
        const auto r = Poste(port, ("/" + f->ServeurEssai->Secret() + "/script.php").toUtf8(),
                             ReponsesAcceptees(), page->Cookie());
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
        CreeBase(enquete, ColonnesDuQuestionnaire(), lignes);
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
