// Opening a document of 2048 items of 26 lines through the file-name field of the tab "Fichier", as a
// choice in its dialog does, from a window whose lists are empty; beside it, its floor: reading the
// same file in blocks of the same size, splitting it at its separators and one setPlainText of the
// same text in a bare QPlainTextEdit of the same size and font. Each run of ours is followed by one of
// the floor. The opening is a step of the undo stack, which keeps the document it replaces: one row
// empties the stack before each run (untimed), so that the opening finds the memory of the former
// documents free, as before there was a stack; the other leaves the former documents in the stack.
#include "Bancs.h"
#include "Donnees.h"
#include "Fenetre.h"
#include "Tableau.h"
#include "files/ContenuDocument.h"
#include "files/LecteurDocument.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/VueDocument.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;

double depuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The floor: what Qt and the system take to show the same text, with nothing of ours.
void plancher(QPlainTextEdit &nu, const std::string &chemin)
{
    std::string octets;
    struct alignas(4096) Bloc {  // as the reader's buffer
        char octets[esd::TailleBloc];
    };
    static Bloc bloc;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t n; (n = ::read(fd, bloc.octets, esd::TailleBloc)) > 0;)
        octets.append(bloc.octets, static_cast<size_t>(n));
    ::close(fd);

    std::vector<std::string_view> items;
    for (size_t debut = 0;;) {
        const size_t cr = octets.find('\r', debut);
        items.emplace_back(octets.data() + debut, (cr == std::string::npos ? octets.size() : cr) - debut);
        if (cr == std::string::npos)
            break;
        debut = cr + 1;
    }

    // The text of the view after an opening: the bar stands above the last item.
    std::string texte;
    texte.reserve(octets.size() + BarreDInsertion.size() + 1);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 1 == items.size()) {
            texte += BarreDInsertion;
            texte += '\n';
        }
        texte += items[i];
        if (i + 1 < items.size())
            texte += '\n';
    }
    nu.setPlainText(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
    Peint(nu);
}

void MesureOuverture(benchmark::State &etat, bool garde)
{
    DossierBench dossier;
    const std::string chemin = dossier / "questionnaire.html";
    {
        TItemList L;
        RemplitListe(L, TailleMax, false, 1);
        EcritOctets(chemin, ContenuDocument(L));
    }

    TForm1 &f = Fenetre();
    QPlainTextEdit nu;
    nu.setReadOnly(true);
    nu.setUndoRedoEnabled(false);
    nu.setLineWrapMode(QPlainTextEdit::NoWrap);
    nu.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    nu.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    nu.resize(f.MemoHTML->size());
    nu.show();
    while (!nu.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    f.PileAnnuler->clear();
    Rangee &rangee =
        LeTableau().Ligne(garde ? "open a 2048 × 26-line document, the undo stack keeping the former"
                                : "open a 2048 × 26-line document",
                          But::RapportAuPlus, 1.3);
    for (auto _ : etat) {
        f.ButtonSupprimerTout->click();
        if (!garde)
            f.PileAnnuler->clear();
        Peint(*f.MemoHTML);
        auto debut = Horloge::now();
        f.FichierHTML->acceptFileName(QString::fromStdString(chemin));
        Peint(*f.MemoHTML);
        const double nous = depuis(debut);
        if (f.Documents().ItemHTML().Taille() != TailleMax || !CurseurEnVue(*f.MemoHTML)) {
            etat.SkipWithError("the document did not open whole, or its bar line is out of sight");
            break;
        }

        nu.clear();
        Peint(nu);
        debut = Horloge::now();
        plancher(nu, chemin);
        const double base = depuis(debut);

        etat.SetIterationTime(nous);
        rangee.nous.push_back(nous);
        rangee.plancher.push_back(base);
    }
    if (!VuesFideles() || nu.toPlainText() != f.MemoHTML->toPlainText())
        etat.SkipWithError("the view and its floor do not show the same text");
}

}  // namespace

void EnregistreOuverture()
{
    benchmark::RegisterBenchmark("open/a 2048 x 26-line document", MesureOuverture, false)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("open/a 2048 x 26-line document, the former ones kept", MesureOuverture,
                                 true)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
}
