// The window while it waits for php, which it no longer does on its own thread: "Vérifier les
// documents" with a php -l that answers after 2 s, and "Essayer dans le navigateur" with a php that
// never announces its port, whose start is given up after its 10 s and which, ignoring the request to
// end, is killed 3 s later. Both are played by a shell script put first on PATH.
//
// A small window asks to be painted every 16 ms meanwhile, as an animation would; the longest wait
// between two of its paints is the longest the window stood still. The time from the press to its end
// is shown beside it, as a reference: it is php's, not the window's.
#include "Bancs.h"
#include "DocumentsDeTest.h"
#include "Fenetre.h"
#include "Tableau.h"
#include "items/Documents.h"
#include "window/ServeurEssai.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A small window painted every 16 ms: the number of its paints, and the longest wait between two.
class Temoin : public QWidget {
public:
    Temoin()
    {
        resize(40, 40);
        show();
        connect(&anime_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        anime_.start(16);
    }
    void Remet()
    {
        peintures = 0;
        pauseMax = 0;
        horloge_.start();
    }
    int peintures = 0;
    double pauseMax = 0;  // seconds

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++peintures;
            if (horloge_.isValid())
                pauseMax = std::max(pauseMax, horloge_.nsecsElapsed() / 1e9);
            horloge_.start();
        }
        return QWidget::event(e);
    }

private:
    QTimer anime_;
    QElapsedTimer horloge_;
};

// A php of the benchmark's own, first on PATH while it lives: php -l answers that the script parses
// after `attenteLint` seconds; php -S notes its process in the file "pid" and never announces its port,
// ignoring the request to end.
class PhpLent {
public:
    explicit PhpLent(const char *attenteLint) : chemin_(qgetenv("PATH"))
    {
        QFile script(dossier_.filePath("php"));
        pret_ = script.open(QIODevice::WriteOnly)
                && script.write("#!/bin/sh\n"
                                "case \" $* \" in *\" -l \"*)\n"
                                "    cat >/dev/null\n"
                                "    sleep "
                                + QByteArray(attenteLint)
                                + "\n"
                                  "    echo 'No syntax errors detected in Standard input code'\n"
                                  "    exit 0;;\n"
                                  "esac\n"
                                  "echo $$ >'"
                                + QFile::encodeName(Pid())
                                + "'\n"
                                  "trap '' TERM\n"
                                  "exec sleep 600\n")
                       > 0;
        script.close();
        pret_ = pret_ && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dossier_.path()) + ":" + chemin_);
    }
    ~PhpLent() { qputenv("PATH", chemin_); }
    bool Pret() const { return pret_ && dossier_.isValid(); }
    QString Pid() const { return dossier_.filePath("pid"); }
    // The process php -S noted, while it lives.
    bool ServeurVivant() const
    {
        QFile f(Pid());
        if (!f.open(QIODevice::ReadOnly))
            return false;
        return QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(f.readAll().trimmed()));
    }

private:
    QTemporaryDir dossier_;
    QByteArray chemin_;
    bool pret_ = false;
};

// The window holds the questionnaire of one field of each kind, which the trial serves.
void MetQuestionnaire(TForm1 &f)
{
    TDocuments d;
    QuestionnairePropre(d);
    for (TDocument doc : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        TItemList L = d.Liste(doc);
        f.Documents().Remplace(doc, L);
    }
    f.PileAnnuler->clear();
    f.AfficheBrovanel();
    f.AfficheScriptPHP();
}

// Runs the event loop until `fini`, at most `ms`; the witness's timer wakes it every 16 ms.
bool Attend(const std::function<bool()> &fini, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!fini() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return fini();
}

void MesureVerifier(benchmark::State &etat)
{
    TForm1 &f = Fenetre();
    PhpLent php("2");
    if (!php.Pret()) {
        etat.SkipWithError("no php of the benchmark's own");
        return;
    }
    MetQuestionnaire(f);
    Temoin temoin;
    const std::string nom = "Vérifier les documents, php -l answering after 2 s";
    Rangee &duree = LeTableau().Ligne(nom + ": press to the findings shown", But::Reference, 0);
    Rangee &pause =
        LeTableau().Ligne(nom + ": longest wait between two paints of the window", But::MedianeAuPlus, 0.1);
    for (auto _ : etat) {
        int montres = 0;
        const auto c = QObject::connect(&f, &TForm1::ConstatsMontres, &temoin, [&montres] { ++montres; });
        QCoreApplication::processEvents();
        temoin.Remet();
        QElapsedTimer t;
        t.start();
        f.ButtonVerifier->click();
        const bool fini = Attend([&] { return montres > 0; }, 20000);
        const double secondes = t.nsecsElapsed() / 1e9;
        QObject::disconnect(c);
        if (!fini) {
            etat.SkipWithError("the findings never came");
            break;
        }
        etat.SetIterationTime(secondes);
        duree.nous.push_back(secondes);
        pause.nous.push_back(temoin.pauseMax);
        etat.counters["paints"] = temoin.peintures;
    }
}

void MesureEssai(benchmark::State &etat)
{
    TForm1 &f = Fenetre();
    PhpLent php("0");
    if (!php.Pret()) {
        etat.SkipWithError("no php of the benchmark's own");
        return;
    }
    f.OuvreNavigateur = [](const QUrl &) { return true; };
    MetQuestionnaire(f);
    Temoin temoin;
    const std::string nom = "Essayer dans le navigateur, php never announcing its port";
    Rangee &echec =
        LeTableau().Ligne(nom + ": press to the reason shown (the start given up)", But::Reference, 0);
    Rangee &arret = LeTableau().Ligne(nom + ": press to its php killed (it ignores the request to end)",
                                      But::Reference, 0);
    Rangee &pause =
        LeTableau().Ligne(nom + ": longest wait between two paints of the window", But::MedianeAuPlus, 0.1);
    for (auto _ : etat) {
        int termines = 0;
        const auto c = QObject::connect(&f, &TForm1::EssaiTermine, &temoin, [&termines] { ++termines; });
        QFile::remove(php.Pid());
        QCoreApplication::processEvents();
        temoin.Remet();
        QElapsedTimer t;
        t.start();
        f.ButtonEssayer->click();
        const int delai = f.ServeurEssai->DelaiDemarrage + 10000;
        bool fini = Attend([&] { return termines > 0; }, delai);
        const double raison = t.nsecsElapsed() / 1e9;
        fini = fini && f.LabelAdresseServeur->text().contains(QStringLiteral("n'a pas annoncé"))
               && Attend([&] { return !php.ServeurVivant(); }, 4 * TServeurEssai::DelaiArret);
        const double tue = t.nsecsElapsed() / 1e9;
        QObject::disconnect(c);
        if (!fini) {
            etat.SkipWithError("the start was not given up, or its php not killed");
            break;
        }
        etat.SetIterationTime(tue);
        echec.nous.push_back(raison);
        arret.nous.push_back(tue);
        pause.nous.push_back(temoin.pauseMax);
        etat.counters["paints"] = temoin.peintures;
    }
}

}  // namespace

void EnregistreAttentes()
{
    benchmark::RegisterBenchmark("waits/Verifier with a slow php -l", MesureVerifier)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("waits/Essayer with a php that never announces its port", MesureEssai)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}
