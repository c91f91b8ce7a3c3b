// A failed save loses nothing: after each way a save can fail, the old file and its ".previous" are as
// they were, no ".copy" and no temporary file is left, and the failure line goes to the log.
//
// Permission faults only show for an unprivileged user: when the tests run as root, the save is made
// by a helper run as user 65534 through setpriv (util-linux). A full disk is shown by a file size
// limit, which works for anyone, and by a 1 MiB tmpfs, which needs root.
#include "FichiersDeTest.h"
#include "files/ActionsFichier.h"
#include "files/EcritureSure.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const bool EnRoot = ::geteuid() == 0;
constexpr uid_t Personne = 65534;  // the unprivileged user the helper runs as under root

struct Sortie {
    int code = -1;
    std::string texte;
};

// Runs the program with its output captured, under a file size limit when one is given.
Sortie Lance(const std::vector<std::string> &args, rlim_t limite = RLIM_INFINITY)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0)
        return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tube[1], 1);
        if (limite != RLIM_INFINITY) {
            // Past the limit the system also sends SIGXFSZ, which would end the save abruptly.
            std::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit r = {limite, limite};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(tube[1]);
    Sortie s;
    char tampon[4096];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        s.texte.append(tampon, static_cast<size_t>(n));
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    s.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    return s;
}

// A tmpfs of 1 MiB over a folder, in a mount namespace of this process alone, so that nothing is left
// mounted on the machine whatever becomes of the test.
class PetitDisque {
public:
    explicit PetitDisque(const std::string &dossier) : dossier_(dossier)
    {
        monte_ = ::unshare(CLONE_NEWNS) == 0
                 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                 && ::mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0;
    }
    ~PetitDisque()
    {
        if (monte_)
            ::umount2(dossier_.c_str(), MNT_DETACH);
    }
    bool Monte() const { return monte_; }

private:
    std::string dossier_;
    bool monte_ = false;
};

struct Panne {
    const char *nom;
    std::function<void(const DossierTemporaire &)> prepare = {};  // runs as root when the tests do
    const char *sousDossier = "docs";                             // where the save goes
    size_t taille = 100;                                          // bytes of the new document, about
    rlim_t limite = RLIM_INFINITY;                                // file size limit of the save
    bool petitDisque = false;                                     // "docs" is a tmpfs of 1 MiB
    bool racineSeulement = false;                                 // the set-up needs root
    const char *previous;                                         // what ".previous" holds after
    const char *raison = nullptr;                                 // why the save failed; none: it did not
};

void PrintTo(const Panne &c, std::ostream *os)
{
    *os << c.nom;
}

class SansPerte : public testing::TestWithParam<Panne> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(dossier / "docs");
        if (GetParam().racineSeulement && !EnRoot)
            GTEST_SKIP() << "needs root to set up";
    }

    // The documents as an earlier save left them, the user's own.
    void EcritAnciens()
    {
        EcritFichier(dossier / "docs/page.html", "ancien");
        EcritFichier(dossier / "docs/page.html.previous", "plus ancien");
        DonneDate(dossier / "docs/page.html", {981158400, 42});
        if (!EnRoot)
            return;
        for (auto nom : {"docs", "docs/page.html", "docs/page.html.previous"})
            ASSERT_EQ(::chown((dossier / nom).c_str(), Personne, Personne), 0);
    }

    // The helper runs from a folder of its own that the unprivileged user can reach.
    Sortie Enregistre(const char *sousDossier, size_t taille, rlim_t limite)
    {
        std::string aide = outils / "aide-enregistrement";
        std::filesystem::copy_file(AIDE_ENREGISTREMENT, aide);
        std::vector<std::string> args;
        if (EnRoot)
            args = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        for (auto a : {aide, dossier / sousDossier, std::string("page.html"), std::to_string(taille)})
            args.push_back(a);
        return Lance(args, limite);
    }

    DossierTemporaire dossier;
    DossierTemporaire outils;
};

TEST_P(SansPerte, FailedSaveLeavesTheOldFilesAsTheyWere)
{
    const Panne &c = GetParam();
    std::optional<PetitDisque> disque;
    if (c.petitDisque) {
        disque.emplace(dossier / "docs");
        if (!disque->Monte())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    }
    ASSERT_NO_FATAL_FAILURE(EcritAnciens());
    if (c.prepare) {
        ASSERT_NO_FATAL_FAILURE(c.prepare(dossier));
    }
    const struct stat avant = Etat(dossier / "docs/page.html");

    Sortie s = Enregistre(c.sousDossier, c.taille, c.limite);

    ASSERT_NE(s.code, 127) << "cannot run the helper" << (EnRoot ? " through setpriv (util-linux)" : "");
    const std::string P = CheminFichier(dossier / c.sousDossier, "page.html");
    const bool reussi = !c.raison;
    if (reussi)
        EXPECT_EQ(s.texte, Messages::EnregistreSous(TDocument::PageHTML, P) + "\n");
    else
        EXPECT_EQ(s.texte, Messages::EnregistreSousEchec(TDocument::PageHTML, P)
                               + "\nFichier > Enregistré sous > Formulaire HTML > Raison: " + c.raison
                               + "\n");
    EXPECT_EQ(s.code, reussi ? 0 : 1);
    EXPECT_EQ(LitFichier(dossier / "docs/page.html.previous"), c.previous);
    if (reussi) {
        EXPECT_EQ(LitFichier(dossier / "docs/page.html"), "nouveau\r" + Repete('n', c.taille));
        EXPECT_EQ(LitFichier(dossier / "docs/page.html.copy"), LitFichier(dossier / "docs/page.html"));
        return;
    }
    EXPECT_EQ(LitFichier(dossier / "docs/page.html"), "ancien");
    const struct stat apres = Etat(dossier / "docs/page.html");
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_mode, avant.st_mode);
    EXPECT_TRUE(MemeDate(apres.st_mtim, avant.st_mtim));
    EXPECT_EQ(dossier.Noms("docs"), (std::set<std::string>{"page.html", "page.html.previous"}));
}

void Chmod(const DossierTemporaire &d, const char *nom, mode_t mode)
{
    ASSERT_EQ(::chmod((d / nom).c_str(), mode), 0);
}

// The file and its ".previous" belong to root in a folder open to all but sticky: the user may write
// into them but not rename anything over them.
void FichiersDAutrui(const DossierTemporaire &d)
{
    for (auto nom : {"docs", "docs/page.html", "docs/page.html.previous"})
        ASSERT_EQ(::chown((d / nom).c_str(), 0, 0), 0);
    Chmod(d, "docs", 01777);
    Chmod(d, "docs/page.html", 0666);
    Chmod(d, "docs/page.html.previous", 0666);
}

INSTANTIATE_TEST_SUITE_P(
    Enregistrement, SansPerte,
    testing::Values(
        // Without a fault the same save succeeds: the faults below are what make the others fail.
        Panne{.nom = "NoFault", .taille = 100000, .previous = "ancien"},
        Panne{.nom = "MissingFolder",
              .sousDossier = "docs/absent",
              .previous = "plus ancien",
              .raison = "dossier inexistant"},
        Panne{.nom = "ReadOnlyFolder",
              .prepare = [](auto &d) { Chmod(d, "docs", 0555); },
              .previous = "plus ancien",
              .raison = "permission refusée"},
        Panne{.nom = "WriteProtectedFile",
              .prepare = [](auto &d) { Chmod(d, "docs/page.html", 0444); },
              .previous = "ancien",
              .raison = "permission refusée"},
        Panne{.nom = "FileOfAnotherUserInStickyFolder",
              .prepare = FichiersDAutrui,
              .racineSeulement = true,
              .previous = "plus ancien",
              .raison = "permission refusée"},
        Panne{.nom = "FileSizeLimit",
              .taille = 100000,
              .limite = 4096,
              .previous = "ancien",
              .raison = "taille maximale de fichier atteinte"},
        Panne{.nom = "FullDisk",
              .taille = 2 << 20,
              .petitDisque = true,
              .racineSeulement = true,
              .previous = "ancien",
              .raison = "disque plein"}),
    [](const testing::TestParamInfo<Panne> &info) { return std::string(info.param.nom); });

TEST(CopieFichier, CopyCutShortKeepsTheEarlierCopyWhole)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", Repete('x', 100000));
    EcritFichier(dossier / "doc.copy", "plus ancien");

    struct rlimit ancienne;
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limite = {4096, ancienne.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool copie = !CopieFichier(dossier / "doc", dossier / "doc.copy").Echec();
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_FALSE(copie);
    EXPECT_EQ(LitFichier(dossier / "doc.copy"), "plus ancien");
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"doc", "doc.copy"}));
}

}  // namespace
