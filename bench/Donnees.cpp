#include "Donnees.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

std::string ItemGenere(int numero, bool php, int variante)
{
    std::string item;
    char ligne[128];
    for (int i = 0; i < LignesParItem; ++i) {
        if (php)
            std::snprintf(ligne, sizeof ligne,
                          "    echo '<tr><td>Q%04d.%02d</td><td>' . htmlspecialchars($_POST['q%04d_%d']) . "
                          "'</td>';",
                          numero, i, numero, variante);
        else
            std::snprintf(
                ligne, sizeof ligne,
                "<tr><td style=\"text-align: right;\">Question %04d.%02d (%d)</td><td>texte</td></tr>",
                numero, i, variante);
        if (i)
            item += '\n';
        item += ligne;
    }
    return item;
}

void RemplitListe(TItemList &L, int items, bool php, int pt)
{
    L.Vide();
    for (int i = 1; i <= items; ++i)
        L.Insere(ItemGenere(i, php));
    L.PlaceBarre(pt);
}

void EcritOctets(const std::string &chemin, const std::string &octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush())
        throw std::runtime_error("cannot write " + chemin);
}

DossierBench::DossierBench()
{
    std::string modele = (std::filesystem::temp_directory_path() / "brovanel-bench-XXXXXX").string();
    if (!::mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp");
    chemin_ = modele;
}

DossierBench::~DossierBench()
{
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
}
