// A failed save loses nothing: after each way a save can fail, the old file and its ".previous" are as
// they were, no ".copy" and no temporary file is left, and the failure line goes to the log. A save
// never writes through a link that another user planted, and a save killed midway leaves nothing.
//
// Permission faults only show for an unprivileged user: when the tests run as root, the save is made
// by a helper run as user 65534 through setpriv (util-linux), and another user, 65533, plants the
// links. A full disk is shown by a file size limit, which works for anyone, and by a small tmpfs,
// which needs root.
#include "FichiersDeTest.h"
#include "LignesJournal.h"
#include "files/ActionsFichier.h"
#include "files/EcritureSure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const bool EnRoot = ::geteuid() == 0;
constexpr uid_t Personne = 65534;  // the unprivileged user the helper runs as under root
constexpr uid_t Intrus = 65533;    // another local user, who plants links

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

// Runs the program and kills it with SIGKILL after `delai`, or lets it end first.
void LanceEtTue(const std::vector<std::string> &args, std::chrono::microseconds delai)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        const int nul = ::open("/dev/null", O_WRONLY);
        ::dup2(nul, 1);
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    std::this_thread::sleep_for(delai);
    ::kill(pid, SIGKILL);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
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

// The command line of the helper, run from a folder of its own that the unprivileged user can reach;
// as that user when the tests run as root.
std::vector<std::string> CommandeAide(const DossierTemporaire &outils, const std::string &dossier,
                                      const std::string &nom, size_t taille, bool commeAuteur = true)
{
    const std::string aide = outils / "aide-enregistrement";
    if (!std::filesystem::exists(aide))
        std::filesystem::copy_file(AIDE_ENREGISTREMENT, aide);
    std::vector<std::string> args;
    if (EnRoot && commeAuteur)
        args = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    for (auto a : {aide, dossier, nom, std::to_string(taille)})
        args.push_back(a);
    return args;
}

Sortie EnregistreCommeAuteur(const DossierTemporaire &outils, const std::string &dossier,
                             const std::string &nom, size_t taille, rlim_t limite = RLIM_INFINITY)
{
    return Lance(CommandeAide(outils, dossier, nom, taille), limite);
}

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

    Sortie Enregistre(const char *sousDossier, size_t taille, rlim_t limite)
    {
        return EnregistreCommeAuteur(outils, dossier / sousDossier, "page.html", taille, limite);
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
        EXPECT_TRUE(Disent(LignesDe(s.texte), {Reussite({"Enregistré sous > Formulaire HTML", Cite(P)})}));
    else
        EXPECT_TRUE(Disent(LignesDe(s.texte),
                           {Echec({"Enregistré sous > Formulaire HTML", Cite(P)}), Raison(c.raison)}));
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
              .previous = "plus ancien",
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

// Links planted in a shared folder. The author (user 65534) keeps private files in a folder of their
// own and saves q.html into a folder that is sticky and open to all, as /tmp; another user, or the
// author, has put symbolic links there first. The author's files outside the shared folder stay
// byte-identical, whatever the save does.
struct Plante {
    const char *nom;     // in the shared folder
    const char *cible;   // what the link points to
    uid_t proprietaire;  // who planted it
};

struct Attaque {
    const char *nom;
    std::vector<Plante> liens;
    bool ancienQ = false;  // q.html is an earlier save of the author
    std::function<std::vector<LigneAttendue>(const std::string &)>
        lignes;                     // the lines, from the full name of q.html
    std::set<std::string> restent;  // the names in the shared folder after
};

void PrintTo(const Attaque &c, std::ostream *os)
{
    *os << c.nom;
}

class LiensPlantes : public testing::TestWithParam<Attaque> {
protected:
    void SetUp() override
    {
        if (!EnRoot)
            GTEST_SKIP() << "needs root to act as two users";
        std::filesystem::create_directory(dossier / "auteur");
        std::filesystem::create_directory(dossier / "partage");
        ASSERT_EQ(::chmod((dossier / "partage").c_str(), 01777), 0);
        for (auto [nom, octets] : Victimes) {
            EcritFichier(Auteur(nom), octets);
            ASSERT_EQ(::chmod(Auteur(nom).c_str(), 0600), 0);
            ASSERT_EQ(::chown(Auteur(nom).c_str(), Personne, Personne), 0);
        }
        ASSERT_EQ(::chown((dossier / "auteur").c_str(), Personne, Personne), 0);
        ASSERT_EQ(::chmod((dossier / "auteur").c_str(), 0700), 0);
    }

    std::string Auteur(std::string_view nom) const { return dossier / ("auteur/" + std::string(nom)); }

    static constexpr std::pair<const char *, const char *> Victimes[] = {
        {"secret.txt", "secret de l'auteur"}, {"notes.txt", "notes de l'auteur"}, {"doc.html", "document"}};

    DossierTemporaire dossier;
    DossierTemporaire outils;
};

TEST_P(LiensPlantes, SaveNeverWritesThroughALinkOfAnotherUser)
{
    const Attaque &c = GetParam();
    if (c.ancienQ) {
        EcritFichier(dossier / "partage/q.html", "ancien");
        ASSERT_EQ(::chown((dossier / "partage/q.html").c_str(), Personne, Personne), 0);
    }
    for (const Plante &l : c.liens) {
        const std::string lien = dossier / ("partage/" + std::string(l.nom));
        std::filesystem::create_symlink(Auteur(l.cible), lien);
        ASSERT_EQ(::lchown(lien.c_str(), l.proprietaire, l.proprietaire), 0);
    }

    const Sortie s = EnregistreCommeAuteur(outils, dossier / "partage", "q.html", 10);

    ASSERT_NE(s.code, 127) << "cannot run the helper through setpriv (util-linux)";
    EXPECT_TRUE(Disent(LignesDe(s.texte), c.lignes(dossier / "partage/q.html")));
    for (auto [nom, octets] : Victimes) {
        if (std::string_view(nom) != "doc.html") {
            EXPECT_EQ(LitFichier(Auteur(nom)), octets) << nom;
        }
    }
    EXPECT_EQ(dossier.Noms("partage"), c.restent);
}

INSTANTIATE_TEST_SUITE_P(
    Enregistrement, LiensPlantes,
    testing::Values(
        // The safety copies of an earlier save are links to the author's files: the ".previous"
        // cannot be made, so nothing is written.
        Attaque{"LinksAtBothCopies",
                {{"q.html.previous", "notes.txt", Intrus}, {"q.html.copy", "secret.txt", Intrus}},
                true,
                [](const std::string &P) {
                    return std::vector<LigneAttendue>{
                        Echec({Cite(P)}),
                        Raison("copie \".previous\" impossible (lien refusé dans un dossier partagé)")};
                },
                {"q.html", "q.html.copy", "q.html.previous"}},
        // A new questionnaire: it is written, and the line says that its ".copy" could not be made.
        Attaque{"LinkAtTheCopyOfANewFile",
                {{"q.html.copy", "secret.txt", Intrus}},
                false,
                [](const std::string &P) {
                    return std::vector<LigneAttendue>{
                        Reussite({Cite(P)}),
                        Echec({".copy", "l'ancienne n'a pas pu être supprimée", Cite(P + ".copy"),
                               "lien refusé dans un dossier partagé"})};
                },
                {"q.html", "q.html.copy"}},
        // The document's own name is a link to a private file: the save would copy that file into the
        // shared folder as ".previous", readable by all.
        Attaque{"LinkAtTheDocument",
                {{"q.html", "secret.txt", Intrus}},
                false,
                [](const std::string &P) {
                    return std::vector<LigneAttendue>{Echec({Cite(P)}),
                                                      Raison("lien refusé dans un dossier partagé")};
                },
                {"q.html"}}),
    [](const testing::TestParamInfo<Attaque> &info) { return std::string(info.param.nom); });

// The author's own links: the document's is followed, the copy's is replaced by a plain file, and the
// copies of a private document stay private in the shared folder.
TEST_F(LiensPlantes, OwnLinkIsFollowedAndTheCopiesKeepItsPermissions)
{
    const std::string partage = dossier / "partage";
    std::filesystem::create_symlink(dossier / "auteur/doc.html", partage + "/q.html");
    ASSERT_EQ(::lchown((partage + "/q.html").c_str(), Personne, Personne), 0);
    std::filesystem::create_symlink(dossier / "auteur/notes.txt", partage + "/q.html.copy");
    ASSERT_EQ(::lchown((partage + "/q.html.copy").c_str(), Personne, Personne), 0);

    const Sortie s = EnregistreCommeAuteur(outils, partage, "q.html", 3);
    EXPECT_TRUE(Disent(LignesDe(s.texte), {Reussite({Cite(partage + "/q.html")})}));
    ASSERT_EQ(s.code, 0);
    EXPECT_EQ(LitFichier(dossier / "auteur/doc.html"), "nouveau\rnnn");
    EXPECT_TRUE(S_ISLNK(Etat(partage + "/q.html").st_mode));
    EXPECT_EQ(LitFichier(partage + "/q.html.previous"), "document");
    EXPECT_EQ(LitFichier(partage + "/q.html.copy"), "nouveau\rnnn");
    EXPECT_TRUE(S_ISREG(Etat(partage + "/q.html.copy").st_mode));
    EXPECT_EQ(LitFichier(dossier / "auteur/notes.txt"), "notes de l'auteur");
    for (auto nom : {"q.html.previous", "q.html.copy"})
        EXPECT_EQ(Etat(partage + "/" + nom).st_mode & 0777, 0600u) << nom;
}

// A disk that fills at one of the safety copies: a small tmpfs, the documents sized so that only that
// copy does not fit.
class DisquePlein : public testing::Test {
protected:
    void SetUp() override
    {
        if (!EnRoot)
            GTEST_SKIP() << "needs root to mount a tmpfs";
        std::filesystem::create_directory(dossier / "docs");
        disque.emplace(dossier / "docs");
        if (!disque->Monte())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        ASSERT_EQ(::chown((dossier / "docs").c_str(), Personne, Personne), 0);
    }
    void Ecrit(const char *nom, std::string_view octets)
    {
        EcritFichier(dossier / ("docs/" + std::string(nom)), octets);
        ASSERT_EQ(::chown((dossier / ("docs/" + std::string(nom))).c_str(), Personne, Personne), 0);
    }

    DossierTemporaire dossier;
    DossierTemporaire outils;
    std::optional<PetitDisque> disque;
    const std::string P = dossier / "docs/page.html";
};

// The former content does not fit beside itself: without its ".previous" the save would lose it, so
// the file is not written.
TEST_F(DisquePlein, PreviousThatDoesNotFitKeepsTheFileAsItWas)
{
    const std::string ancien = "ancien" + Repete('a', 700000);
    ASSERT_NO_FATAL_FAILURE(Ecrit("page.html", ancien));
    ASSERT_NO_FATAL_FAILURE(Ecrit("page.html.previous", "plus ancien"));

    const Sortie s = EnregistreCommeAuteur(outils, dossier / "docs", "page.html", 100);

    EXPECT_TRUE(Disent(LignesDe(s.texte),
                       {Echec({Cite(P)}), Raison("copie \".previous\" impossible (disque plein)")}));
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(LitFichier(P), ancien);
    EXPECT_EQ(LitFichier(P + ".previous"), "plus ancien");
    EXPECT_EQ(dossier.Noms("docs"), (std::set<std::string>{"page.html", "page.html.previous"}));
}

// The new file fits once, not twice: it is written, and the ".copy" of an earlier save goes rather
// than pass for the new content.
TEST_F(DisquePlein, CopyThatDoesNotFitIsSaidAndTheStaleOneGoes)
{
    ASSERT_NO_FATAL_FAILURE(Ecrit("page.html", "ancien"));
    ASSERT_NO_FATAL_FAILURE(Ecrit("page.html.copy", "ancien"));

    const Sortie s = EnregistreCommeAuteur(outils, dossier / "docs", "page.html", 600000);

    EXPECT_TRUE(Disent(LignesDe(s.texte), {Reussite({Cite(P)}), Echec({".copy", "l'ancienne est supprimée",
                                                                       Cite(P + ".copy"), "disque plein"})}));
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(LitFichier(P), "nouveau\r" + Repete('n', 600000));
    EXPECT_EQ(LitFichier(P + ".previous"), "ancien");
    EXPECT_EQ(dossier.Noms("docs"), (std::set<std::string>{"page.html", "page.html.previous"}));
}

// Saves of 5 MB killed at random moments. The document is always whole, old or new. Through files
// without a name, a kill leaves no temporary file but, at the very last instant before the rename, a
// whole one; with named temporary files a kill leaves cut ones, and the next save removes them.
TEST(Interruption, KilledSavesLeaveNoTemporaryFileBehind)
{
    constexpr size_t Taille = 5 << 20;
    const std::string nouveau = "nouveau\r" + Repete('n', Taille);
    DossierTemporaire outils;
    std::mt19937 hasard(std::random_device{}());
    for (bool nommes : {false, true}) {
        DossierTemporaire dossier;
        EcritFichier(dossier / "page.html", "ancien");
        std::vector<std::string> args = CommandeAide(outils, dossier.Chemin(), "page.html", Taille, false);
        if (nommes)
            args.push_back("nommes");
        // How long an uninterrupted save takes here.
        const auto debut = std::chrono::steady_clock::now();
        ASSERT_EQ(Lance(args).code, 0);
        const auto duree =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
        EcritFichier(dossier / "page.html", "ancien");

        auto temporaires = [&] {
            std::vector<std::string> t;
            for (const std::string &nom : dossier.Noms())
                if (nom.ends_with(".tmp"))
                    t.push_back(nom);
            return t;
        };
        // A loaded machine can make every kill of 20 land before the temporary file is made: the named
        // files then get more kills, until one lands in the middle.
        int laisses = 0;
        for (int coup = 0; coup < 20 || (nommes && laisses == 0 && coup < 200); ++coup) {
            LanceEtTue(args, std::chrono::microseconds(
                                 std::uniform_int_distribution<long>(0, duree.count())(hasard)));
            const auto page = LitFichier(dossier / "page.html");
            ASSERT_TRUE(page == "ancien" || page == nouveau)
                << "cut after a kill: " << (page ? page->size() : 0);
            for (const std::string &t : temporaires()) {
                ++laisses;
                if (!nommes) {
                    const auto octets = LitFichier(dossier / t);
                    EXPECT_TRUE(octets == nouveau)
                        << "a cut temporary file: " << t << ", " << (octets ? octets->size() : 0) << " bytes";
                }
            }
        }
        if (nommes) {
            EXPECT_GT(laisses, 0) << "no kill landed in the middle of a save";
        }
        ASSERT_EQ(Lance(args).code, 0);
        EXPECT_TRUE(temporaires().empty()) << (nommes ? "named temporary files" : "O_TMPFILE");
        EXPECT_EQ(dossier.Noms().size(), 3u);
    }
}

}  // namespace
