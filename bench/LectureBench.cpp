// The reader of document files on a file of 64 MiB that sits in the page cache, against its floor:
// reading the same file with read() in blocks of the same size and doing nothing with them. Each run of
// the reader is followed by one of the floor, then by one of a bare scan (the blocks read and byte 13
// looked for, nothing copied), shown as a reference: what any reader pays to look at the bytes. The first
// shape is that of the other benchmarks, items of 26 lines of about 80 characters; the others stretch the
// reader with many short items or a few long ones.
#include "Bancs.h"
#include "Donnees.h"
#include "Tableau.h"
#include "files/esd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t Taille = size_t{64} << 20;

using Horloge = std::chrono::steady_clock;

// A document of generated items of about `longueurMoyenne` bytes: short lines of HTML or PHP.
std::string Document(size_t longueurMoyenne)
{
    std::mt19937 alea(7);
    std::uniform_int_distribution<size_t> longueur(0, 2 * longueurMoyenne);
    std::string doc;
    doc.reserve(Taille + 4 * longueurMoyenne);
    const std::string motif =
        "<tr><td style=\"text-align: right; width: 30%;\">Nom</td>\n\t$x = $_POST['x'];\n";
    while (doc.size() < Taille) {
        size_t n = longueur(alea);
        for (size_t i = 0; i < n; i += motif.size())
            doc.append(motif, 0, std::min(motif.size(), n - i));
        doc += '\r';
    }
    doc.pop_back();
    return doc;
}

// A document of the items the other benchmarks use, repeated up to the size.
std::string DocumentDeQuestionnaire()
{
    std::string doc;
    for (int i = 0; doc.size() < Taille; ++i) {
        if (i)
            doc += '\r';
        doc += ItemGenere(i % TailleMax + 1, i % 2 == 1);
    }
    return doc;
}

struct Forme {
    const char *quoi;
    size_t longueurMoyenne;  // 0: the items of the questionnaire
};

const Forme formes[] = {
    {"26-line items (~2 KiB)", 0},
    {"items of ~16 bytes", 16},
    {"items of ~80 bytes", 80},
    {"items of ~100 KB", 100000},
};

void MesureLecture(benchmark::State &etat, const Forme &forme)
{
    DossierBench dossier;
    const std::string chemin = dossier / "document";
    const std::string doc =
        forme.longueurMoyenne ? Document(forme.longueurMoyenne) : DocumentDeQuestionnaire();
    EcritOctets(chemin, doc);
    const size_t attendus = static_cast<size_t>(std::count(doc.begin(), doc.end(), '\r')) + 1;

    const std::string quoi = std::string("reader, 64 MiB of ") + forme.quoi;
    Rangee &rangee = LeTableau().Ligne(quoi, But::DebitAuMoins, 0.7);
    rangee.octets = static_cast<double>(doc.size());
    // What merely looking at every byte costs: the same blocks read, and byte 13 looked for in each,
    // with nothing copied. No reader that delivers the items can be faster.
    Rangee &borne = LeTableau().Ligne(quoi + ": bare scan for byte 13", But::Reference, 0);
    borne.octets = rangee.octets;
    // A buffer that starts on a page, as the reader's: the system copies into it fastest.
    struct alignas(4096) Bloc {
        char octets[esd::TailleBloc];
    };
    const auto bloc = std::make_unique<Bloc>();
    char *const tampon = bloc->octets;
    for (auto _ : etat) {
        auto debut = Horloge::now();
        size_t items = 0;
        std::string S;
        esd::OuvreLect(chemin);
        while (esd::LisStr(S))
            ++items;
        const bool complet = esd::FermeLect();
        const double nous = std::chrono::duration<double>(Horloge::now() - debut).count();
        if (!complet || items != attendus) {
            etat.SkipWithError("the reader did not deliver every item");
            break;
        }

        debut = Horloge::now();
        const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        while (::read(fd, tampon, esd::TailleBloc) > 0) {
        }
        ::close(fd);
        const double base = std::chrono::duration<double>(Horloge::now() - debut).count();

        debut = Horloge::now();
        size_t separateurs = 0;
        const int fd2 = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        for (ssize_t n; (n = ::read(fd2, tampon, esd::TailleBloc)) > 0;) {
            const char *p = tampon, *fin = p + n;
            while (const void *cr = std::memchr(p, '\r', static_cast<size_t>(fin - p))) {
                ++separateurs;
                p = static_cast<const char *>(cr) + 1;
            }
        }
        ::close(fd2);
        const double scan = std::chrono::duration<double>(Horloge::now() - debut).count();
        if (separateurs + 1 != attendus) {
            etat.SkipWithError("the bare scan did not find every separator");
            break;
        }

        etat.SetIterationTime(nous);
        rangee.nous.push_back(nous);
        rangee.plancher.push_back(base);
        borne.nous.push_back(scan);
        borne.plancher.push_back(base);
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * doc.size()));
}

}  // namespace

void EnregistreLecture()
{
    for (const Forme &forme : formes)
        benchmark::RegisterBenchmark((std::string("reader/") + forme.quoi).c_str(), MesureLecture, forme)
            ->UseManualTime()
            ->Iterations(31)
            ->Unit(benchmark::kMillisecond);
}
