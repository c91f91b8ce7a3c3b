// Nothing is lost on a crash: the program, started as main() starts it (BrovanelPilote) with a data
// folder of the test's own, keeps its unsaved documents in a recovery file; killed with SIGKILL, its
// documents are offered at the next start and come back byte for byte. Two instances at once keep
// their files apart, and a clean exit or a save leaves no file behind.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

class RecuperationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> maison;
    std::vector<std::unique_ptr<QProcess>> processus;

    QString dossierRecuperation() const { return maison->filePath("donnees/Brovanel/recuperation"); }

    // The recovery files, locks left aside.
    QStringList fichiers() const
    {
        QStringList f = QDir(dossierRecuperation()).entryList({"recuperation-*"}, QDir::Files, QDir::Name);
        f.removeIf([](const QString &nom) { return nom.endsWith(".lock"); });
        return f;
    }

    QProcess *lance(const QStringList &arguments)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", maison->path());
        env.insert("XDG_DATA_HOME", maison->filePath("donnees"));
        env.insert("XDG_CONFIG_HOME", maison->filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(BROVANEL_PILOTE, arguments);
        processus.push_back(std::move(p));
        return processus.back().get();
    }

    static bool pret(QProcess *p)
    {
        QByteArray lu;
        QDeadlineTimer limite(30000);
        while (!lu.contains("pret") && !limite.hasExpired() && p->state() != QProcess::NotRunning)
            if (p->waitForReadyRead(int(limite.remainingTime())))
                lu += p->readAllStandardOutput();
        return lu.contains("pret");
    }

    static void tue(QProcess *p)
    {
        p->kill();  // SIGKILL: no handler runs, nothing is cleaned up
        p->waitForFinished(10000);
    }

    // What a run wrote: the page, the script, the questions asked.
    struct Sortie {
        QByteArray html, php;
        QStringList questions;
    };
    Sortie sortie(const QString &nom) const
    {
        QFile f(maison->filePath(nom));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> parties = f.readAll().split('\0');
        if (parties.size() != 3)
            return {};
        const QString questions = QString::fromUtf8(parties[2]);
        return {parties[0], parties[1], questions.isEmpty() ? QStringList() : questions.split(QChar(0x1E))};
    }

    // Starts an instance that changes its documents and waits until its recovery file is written.
    QProcess *changeEtAttend(const QString &nomSortie, int fichiersAttendus)
    {
        QProcess *p = lance({"change", maison->filePath(nomSortie)});
        if (!pret(p))
            return nullptr;
        QDeadlineTimer limite(30000);
        while (fichiers().size() < fichiersAttendus && !limite.hasExpired())
            QTest::qWait(20);
        return p;
    }

    // Starts an instance that answers the offer to restore with `bouton`, and waits for its end.
    Sortie restaure(const QString &bouton, const QString &nomSortie)
    {
        QProcess *p = lance({"restaure", bouton, maison->filePath(nomSortie)});
        if (!p->waitForFinished(30000) || p->exitCode() != 0)
            return {};
        return sortie(nomSortie);
    }

private slots:
    void init()
    {
        maison = std::make_unique<QTemporaryDir>();
        QVERIFY(maison->isValid());
    }
    void cleanup()
    {
        for (auto &p : processus)
            if (p->state() != QProcess::NotRunning)
                tue(p.get());
        processus.clear();
        maison.reset();
    }

    void aKilledInstanceIsRestoredAtTheNextStart()
    {
        QProcess *a = changeEtAttend("a", 1);
        QVERIFY(a);
        QCOMPARE(fichiers().size(), 1);
        tue(a);
        const Sortie avant = sortie("a");
        QVERIFY(avant.html.startsWith("<p>page "));

        const Sortie apres = restaure("Restaurer", "b");
        QCOMPARE(apres.html, avant.html);
        QCOMPARE(apres.php, avant.php);
        // The offer, then the question on close: the restored documents are not saved yet.
        QCOMPARE(apres.questions.size(), 2);
        QVERIFY2(apres.questions[0].startsWith("Brovanel s'est arrêté le "), qPrintable(apres.questions[0]));
        QVERIFY(apres.questions[0].contains("Formulaire HTML : 1 item\nScript PHP : 1 item"));
        QVERIFY(apres.questions[1].startsWith("Enregistrer les modifications ?"));
        // The restored file went once the documents were in the new instance's own, which went at its
        // clean exit.
        QCOMPARE(QDir(dossierRecuperation()).entryList(QDir::Files), QStringList());
        QCOMPARE(restaure("Restaurer", "c").questions, QStringList());
    }

    void twoInstancesKeepTheirFilesApart()
    {
        QProcess *a = changeEtAttend("a", 1);
        QVERIFY(a);
        QProcess *c = changeEtAttend("c", 2);
        QVERIFY(c);
        QCOMPARE(fichiers().size(), 2);
        tue(a);

        // The live instance's file is not offered; "Plus tard" keeps the other for the next start.
        QCOMPARE(restaure("Plus tard", "b").questions.size(), 1);
        QCOMPARE(fichiers().size(), 2);
        // "Supprimer" removes it, and the live instance's file stays.
        QCOMPARE(restaure("Supprimer", "d").questions.size(), 1);
        QCOMPARE(fichiers().size(), 1);
        QVERIFY(c->state() == QProcess::Running);

        tue(c);
        const Sortie apres = restaure("Restaurer", "e");
        QCOMPARE(apres.html, sortie("c").html);
        QCOMPARE(apres.php, sortie("c").php);
        QVERIFY(fichiers().isEmpty());
    }

    // The unsaved documents are the user's alone: the folder 0700, its files 0600, also where an older
    // version made them readable by every user.
    void theFolderAndItsFilesAreTheUsersAlone()
    {
        auto mode = [](const QString &chemin) {
            struct stat etat {};
            return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_mode & 07777 : 0xFFFFu;
        };
        QVERIFY(QDir().mkpath(dossierRecuperation()));
        QVERIFY(::chmod(QFile::encodeName(dossierRecuperation()).constData(), 0755) == 0);
        QProcess *a = changeEtAttend("a", 1);
        QVERIFY(a);
        QCOMPARE(mode(dossierRecuperation()), 0700u);
        const QString fichier = QDir(dossierRecuperation()).filePath(fichiers().value(0));
        QCOMPARE(mode(fichier), 0600u);
        tue(a);

        QVERIFY(::chmod(QFile::encodeName(dossierRecuperation()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(fichier).constData(), 0644) == 0);
        QCOMPARE(restaure("Plus tard", "b").questions.size(), 1);
        QCOMPARE(mode(dossierRecuperation()), 0700u);
        QCOMPARE(mode(fichier), 0600u);
    }

    // Documents opened or saved are named with their folder: two questionnaires often share file names.
    void theOfferNamesTheFolderOfEachFile()
    {
        QVERIFY(QDir(maison->path()).mkdir("docs"));
        QProcess *p = lance({"rechange", maison->filePath("a"), maison->filePath("docs")});
        QVERIFY(pret(p));
        tue(p);
        const QStringList questions = restaure("Plus tard", "b").questions;
        QCOMPARE(questions.size(), 1);
        const QString docs = QDir::toNativeSeparators(maison->filePath("docs"));
        QVERIFY2(questions[0].contains("fichier « x.html » du dossier « " + docs + " »"),
                 qPrintable(questions[0]));
        QVERIFY2(questions[0].contains("fichier « y.php » du dossier « " + docs + " »"),
                 qPrintable(questions[0]));
    }

    void aCleanExitOrASaveLeavesNoFile()
    {
        QProcess *ferme = lance({"ferme", maison->filePath("f")});
        QVERIFY(pret(ferme));
        QVERIFY(ferme->waitForFinished(30000));
        QCOMPARE(ferme->exitStatus(), QProcess::NormalExit);
        QVERIFY(fichiers().isEmpty());

        QVERIFY(QDir(maison->path()).mkdir("docs"));
        QProcess *enregistre = lance({"enregistre", maison->filePath("g"), maison->filePath("docs")});
        QVERIFY(pret(enregistre));
        QVERIFY(fichiers().isEmpty());
        tue(enregistre);
        QVERIFY(QFile::exists(maison->filePath("docs/x.html")));
        QVERIFY(fichiers().isEmpty());
        QCOMPARE(restaure("Restaurer", "h").questions, QStringList());
    }
};

QTEST_GUILESS_MAIN(RecuperationTest)
#include "RecuperationTest.moc"
