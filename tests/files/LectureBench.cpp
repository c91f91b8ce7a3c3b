// How fast the reader splits a file that sits in the page cache, against reading the same file in
// blocks of the same size and doing nothing with them. Prints figures; asserts nothing.
//   files_bench [MiB]
#include "FichiersDeTest.h"
#include "files/esd.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A document of generated items: mostly short lines of HTML or PHP, some of several lines.
std::string Document(size_t taille, size_t longueurMoyenne)
{
    std::mt19937 alea(7);
    std::uniform_int_distribution<size_t> longueur(0, 2 * longueurMoyenne);
    std::string doc;
    doc.reserve(taille + 4 * longueurMoyenne);
    const std::string motif =
        "<tr><td style=\"text-align: right; width: 30%;\">Nom</td>\n\t$x = $_POST['x'];\n";
    while (doc.size() < taille) {
        size_t n = longueur(alea);
        for (size_t i = 0; i < n; i += motif.size())
            doc.append(motif, 0, std::min(motif.size(), n - i));
        doc += '\r';
    }
    doc.pop_back();
    return doc;
}

double MeilleurTemps(const std::function<void()> &f)
{
    double meilleur = 1e9;
    for (int tour = 0; tour < 5; ++tour) {
        auto debut = std::chrono::steady_clock::now();
        f();
        std::chrono::duration<double> d = std::chrono::steady_clock::now() - debut;
        meilleur = std::min(meilleur, d.count());
    }
    return meilleur;
}

}  // namespace

int main(int argc, char **argv)
{
    const size_t mio = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
    DossierTemporaire dossier;
    const std::string chemin = dossier / "doc";
    std::printf("%-28s %10s %12s %12s %8s\n", "document", "items", "read() MiB/s", "esd MiB/s", "ratio");
    for (size_t longueurMoyenne : {16, 80, 1000, 100000}) {
        const std::string doc = Document(mio << 20, longueurMoyenne);
        EcritFichier(chemin, doc);
        const double taille = static_cast<double>(doc.size()) / (1 << 20);

        double brut = MeilleurTemps([&] {
            std::string tampon(esd::TailleBloc, '\0');
            int fd = ::open(chemin.c_str(), O_RDONLY);
            while (::read(fd, tampon.data(), tampon.size()) > 0) {
            }
            ::close(fd);
        });
        size_t items = 0;
        double lecture = MeilleurTemps([&] {
            items = 0;
            std::string S;
            esd::OuvreLect(chemin);
            while (esd::LisStr(S))
                ++items;
            esd::FermeLect();
        });
        char nom[64];
        std::snprintf(nom, sizeof nom, "%zu MiB, items ~%zu bytes", mio, longueurMoyenne);
        std::printf("%-28s %10zu %12.0f %12.0f %7.0f%%\n", nom, items, taille / brut, taille / lecture,
                    100 * brut / lecture);
    }
}
