// "Enregistrer" of both documents at full size through the button of the tab "Fichier", after they
// were opened from their files: for each document the ".previous" copy of the old file, the file
// written whole and flushed before it takes the old one's place, and the ".copy" of the new file. The
// folder is under TMPDIR: the figures are those of the disk under it. Beside it, as its floor, what the
// disk costs for the same six files with nothing of ours: each written from memory to a new file,
// flushed, renamed over the old one, and the folder flushed.
#include "Bancs.h"
#include "Donnees.h"
#include "Fenetre.h"
#include "Tableau.h"
#include "files/ContenuDocument.h"
#include "items/Documents.h"
#include "window/Composants.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The floor: the six files of a save put in place by bare system calls.
void plancher(const std::vector<std::pair<std::string, const std::string *>> &fichiers,
              const std::string &dossier)
{
    for (const auto &[chemin, contenu] : fichiers) {
        const std::string temporaire = chemin + ".plancher";
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, contenu->data(), contenu->size()) != static_cast<ssize_t>(contenu->size())
            || ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporaire.c_str(), chemin.c_str()) != 0)
            throw std::runtime_error("cannot write " + chemin);
        const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(d);
        ::close(d);
    }
}

std::string lis(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void MesureEnregistrement(benchmark::State &etat)
{
    DossierBench dossier;
    const std::string html = dossier / "questionnaire.html", php = dossier / "questionnaire.php";
    TItemList L;
    RemplitListe(L, TailleMax, false, 1);
    const std::string contenuHTML = ContenuDocument(L);
    EcritOctets(html, contenuHTML);
    RemplitListe(L, TailleMax, true, 1);
    const std::string contenuPHP = ContenuDocument(L);
    EcritOctets(php, contenuPHP);

    TForm1 &f = Fenetre();
    f.FichierHTML->acceptFileName(QString::fromStdString(html));
    f.FichierPHP->acceptFileName(QString::fromStdString(php));
    if (!f.ButtonEnregistrer->isEnabled() || f.Documents().ItemHTML().Taille() != TailleMax
        || f.Documents().ItemPHP().Taille() != TailleMax) {
        etat.SkipWithError("the documents did not open");
        return;
    }

    // The floor writes its own files beside ours, of the same sizes.
    DossierBench dossierPlancher;
    std::vector<std::pair<std::string, const std::string *>> fichiersPlancher;
    for (const auto &[nom, contenu] :
         {std::pair{"questionnaire.html", &contenuHTML}, std::pair{"questionnaire.php", &contenuPHP}})
        for (const char *suffixe : {".previous", "", ".copy"})
            fichiersPlancher.emplace_back(dossierPlancher / (std::string(nom) + suffixe), contenu);
    plancher(fichiersPlancher, dossierPlancher / ".");

    Rangee &rangee = LeTableau().Ligne("\"Enregistrer\" of two 2048 × 26-line documents (6 files flushed)",
                                       But::MedianeAuPlus, 0.100);
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        f.ButtonEnregistrer->click();
        Peint(*f.MemoMessages);
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        etat.SetIterationTime(duree.count());
        rangee.nous.push_back(duree.count());

        const auto debutPlancher = std::chrono::steady_clock::now();
        plancher(fichiersPlancher, dossierPlancher / ".");
        rangee.plancher.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debutPlancher).count());
    }
    for (const auto &[chemin, contenu] : {std::pair{html, contenuHTML}, std::pair{php, contenuPHP}})
        for (const char *suffixe : {"", ".previous", ".copy"})
            if (lis(chemin + suffixe) != contenu)
                etat.SkipWithError("a file does not hold its document");
    f.MemoMessages->clear();
}

}  // namespace

void EnregistreEnregistrement()
{
    benchmark::RegisterBenchmark("save/Enregistrer of two 2048 x 26-line documents", MesureEnregistrement)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
}
