// What the benchmarks work on: documents at full size, of items of 26 lines of about 80 characters,
// each item different from the others, as a long questionnaire holds them; and a scratch folder.
#pragma once

#include "items/ItemList.h"

#include <string>

inline constexpr int LignesParItem = 26;

// Item `numero` of the HTML page or of the PHP script; another `variante` gives other lines.
std::string ItemGenere(int numero, bool php, int variante = 0);

// Fills L with `items` generated items and puts its bar at `pt`.
void RemplitListe(TItemList &L, int items, bool php, int pt);

// Writes the bytes to the file, whole, or throws.
void EcritOctets(const std::string &chemin, const std::string &octets);

// A fresh folder under the system's temporary folder (TMPDIR), removed with what it holds.
class DossierBench {
public:
    DossierBench();
    ~DossierBench();
    DossierBench(const DossierBench &) = delete;
    DossierBench &operator=(const DossierBench &) = delete;
    std::string operator/(const std::string &nom) const { return chemin_ + "/" + nom; }

private:
    std::string chemin_;
};
