// What the undo stack holds at full size. Both documents hold 2048 items of 26 lines; then 100 steps
// are made through the window's buttons. The heap in use (glibc's mallinfo2) is read before the steps,
// after them, and once the stack has been emptied: the last difference is what the steps held, beside
// the growth of the process's resident memory. A step keeps what it took out of the documents and
// never a copy of them: an edit keeps an item or two, an opening the whole document it replaced.
// Prints one "memory:" line per series, which scripts/bench.sh gathers under the table. Beside them, the
// time the window's thread spends on the bytes of the recovery file at full size, a short while after
// a change (the writer thread puts them on the disk).
#include "Bancs.h"
#include "Donnees.h"
#include "Fenetre.h"
#include "Tableau.h"
#include "files/ContenuDocument.h"
#include "files/ContenuRecuperation.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Utf8.h"
#include "window/VueDocument.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include <malloc.h>
#include <unistd.h>

namespace {

double enUsage()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

double resident()
{
    long pages = 0, residentes = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentes;
    return double(residentes) * double(::sysconf(_SC_PAGESIZE));
}

double mio(double octets)
{
    return octets / (1 << 20);
}

struct Serie {
    const char *quoi;
    int etapes;
    std::function<void(TForm1 &, int n)> pas;
};

void MesurePile(benchmark::State &etat, const Serie &s)
{
    TForm1 &f = Fenetre();
    {
        auto L = std::make_unique<TItemList>();
        RemplitListe(*L, TailleMax, false, TailleMax / 2 + 1);
        f.Documents().Remplace(TDocument::PageHTML, *L);
        RemplitListe(*L, TailleMax, true, TailleMax / 2 + 1);
        f.Documents().Remplace(TDocument::ScriptPHP, *L);
    }
    f.PileAnnuler->clear();
    f.AfficheBrovanel();
    f.AfficheScriptPHP();
    Peint(*f.MemoHTML);

    for (auto _ : etat) {
        const double avant = enUsage(), residentAvant = resident();
        for (int n = 0; n < s.etapes; ++n) {
            s.pas(f, n);
            Peint(*f.MemoHTML);
        }
        const double apres = enUsage(), residentApres = resident();
        const int gardees = f.PileAnnuler->count();
        f.PileAnnuler->clear();
        const double vide = enUsage();
        if (gardees != s.etapes) {
            etat.SkipWithError("a step was not kept");
            return;
        }
        std::printf("memory: | %s | %d | %.2f MiB | %.1f KiB | %+.2f MiB | %+.2f MiB |\n", s.quoi, gardees,
                    mio(apres - vide), (apres - vide) / gardees / 1024, mio(apres - avant),
                    mio(residentApres - residentAvant));
        etat.counters["held_MiB"] = mio(apres - vide);
    }
    if (!VuesFideles())
        etat.SkipWithError("a view does not read as its list");
}

void modeEditer(TForm1 &f, int mode)
{
    f.PageControl1->setCurrentWidget(f.TSEditer);
    f.ComboBoxModifierInserer->setCurrentIndex(mode);
}

std::string cheminOuverture;

const Serie series[] = {
    {"100 edits: delete above the bars, insert, modify, in turn", 100,
     [](TForm1 &f, int n) {
         switch (n % 3) {
         case 0:
             modeEditer(f, 0);
             f.ButtonSupprimerItem->click();
             break;
         case 1:
             modeEditer(f, 1);
             f.EditItemHTML->setText(Q(ItemGenere(n, false, 1)));
             f.EditItemPHP->setText(Q(ItemGenere(n, true, 1)));
             f.ButtonEditerModifier->click();
             break;
         default:
             modeEditer(f, 0);
             f.EditItemHTML->setText(Q(ItemGenere(n, false, 2)));
             f.EditItemPHP->setText(Q(ItemGenere(n, true, 2)));
             f.ButtonEditerModifier->click();
         }
     }},
    {"100 openings of a 2048 × 26-line page, each over the former", 100,
     [](TForm1 &f, int) { f.FichierHTML->acceptFileName(QString::fromStdString(cheminOuverture)); }},
    {"Supprimer tous les items, both documents full", 1,
     [](TForm1 &f, int) { f.ButtonSupprimerTout->click(); }},
};

void MesureOctetsRecuperation(benchmark::State &etat)
{
    auto html = std::make_unique<TItemList>(), php = std::make_unique<TItemList>();
    RemplitListe(*html, TailleMax, false, TailleMax / 2 + 1);
    RemplitListe(*php, TailleMax, true, TailleMax / 2 + 1);
    TEtatRecuperation textes;
    textes.Document(TDocument::PageHTML).Fichier = "questionnaire.html";
    textes.Document(TDocument::ScriptPHP).Fichier = "traitement.php";
    Rangee &rangee = LeTableau().Ligne(
        "bytes of the recovery file, both documents at full size (window's thread)", But::Reference, 0);
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        const std::string octets = ContenuRecuperation(*html, *php, textes);
        benchmark::DoNotOptimize(octets.data());
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        etat.SetIterationTime(duree.count());
        rangee.nous.push_back(duree.count());
        rangee.octets = double(octets.size());
    }
}

}  // namespace

void EnregistrePile()
{
    static DossierBench dossier;
    cheminOuverture = dossier / "ouverture.html";
    {
        auto L = std::make_unique<TItemList>();
        RemplitListe(*L, TailleMax, false, 1);
        EcritOctets(cheminOuverture, ContenuDocument(*L));
    }
    for (const Serie &s : series)
        benchmark::RegisterBenchmark((std::string("stack/") + s.quoi).c_str(), MesurePile, s)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("stack/bytes of the recovery file", MesureOctetsRecuperation)
        ->UseManualTime()
        ->Iterations(31)
        ->Unit(benchmark::kMillisecond);
}
