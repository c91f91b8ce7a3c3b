// Fuzz target of the document reader. For any bytes:
// - read as a document file, they give items free of bytes 13 and 26, as many as the file holds
//   separators plus one, which joined again by byte 13 give back the file without its bytes 26;
// - taken as a list of items (bytes 13 and 26 left out), written through the write buffer and read
//   back, they give the same list (a list of no items gives one empty item).
// The first two bytes push the data a varying distance into the file, so that short inputs meet the
// block boundaries of the reader.
#include "files/TamponEcriture.h"
#include "files/esd.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Items = std::vector<std::string>;

void Exige(bool condition, const char *quoi)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", quoi);
        std::abort();
    }
}

// Reads the bytes as a file, held in memory by the system.
Items LisCommeFichier(const std::string &octets)
{
    int fd = ::memfd_create("document", MFD_CLOEXEC);
    Exige(fd >= 0, "memfd_create");
    Exige(::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size()), "write");
    Items items;
    Exige(esd::OuvreLect("/proc/self/fd/" + std::to_string(fd)), "OuvreLect");
    std::string S;
    while (esd::LisStr(S))
        items.push_back(S);
    Exige(S.empty() && !esd::LisStr(S), "LisStr stays false");
    Exige(esd::FermeLect(), "FermeLect");
    ::close(fd);
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string entree(reinterpret_cast<const char *>(data), size);
    const size_t decalage = size < 2 ? 0 : (data[0] | data[1] << 8) % (2 * esd::TailleBloc + 1);
    const std::string fichier = std::string(decalage, 'p') + entree;

    const Items items = LisCommeFichier(fichier);
    std::string rejoint;
    for (size_t i = 0; i < items.size(); ++i) {
        Exige(items[i].find_first_of("\r\x1a") == std::string::npos, "item holds byte 13 or 26");
        rejoint += (i ? "\r" : "") + items[i];
    }
    std::string attendu = fichier;
    attendu.erase(std::remove(attendu.begin(), attendu.end(), '\x1a'), attendu.end());
    Exige(items.size() == static_cast<size_t>(std::count(attendu.begin(), attendu.end(), '\r')) + 1,
          "one item more than separators");
    Exige(rejoint == attendu, "items joined give back the file");

    FuzzedDataProvider fournisseur(data, size);
    Items liste;
    while (fournisseur.remaining_bytes() > 0) {
        std::string item = fournisseur.ConsumeRandomLengthString();
        item.erase(std::remove_if(item.begin(), item.end(), [](char c) { return c == '\r' || c == '\x1a'; }),
                   item.end());
        liste.push_back(item);
    }
    esd::TTamponEcriture tampon;
    tampon.Ouvre();
    for (auto &item : liste)
        tampon.Ecris(item);
    Exige(LisCommeFichier(tampon.Contenu()) == (liste.empty() ? Items{""} : liste), "round trip");
    return 0;
}
