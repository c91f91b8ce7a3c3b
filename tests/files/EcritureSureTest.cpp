#include "FichiersDeTest.h"
#include "files/EcritureSure.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Umask {
public:
    explicit Umask(mode_t m) : ancien_(::umask(m)) {}
    ~Umask() { ::umask(ancien_); }

private:
    mode_t ancien_;
};

TEST(RemplaceFichier, KeepsTheModeAndLeavesNoTemporaryFile)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", "ancien");
    ::chmod((dossier / "doc").c_str(), 0640);
    ASSERT_FALSE(RemplaceFichier(dossier / "doc", "nouveau").Echec());
    EXPECT_EQ(LitFichier(dossier / "doc"), "nouveau");
    EXPECT_EQ(Etat(dossier / "doc").st_mode & 07777, 0640u);
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{"doc"});
}

TEST(RemplaceFichier, NewFileFollowsTheUmask)
{
    DossierTemporaire dossier;
    Umask masque(027);
    ASSERT_FALSE(RemplaceFichier(dossier / "doc", "").Echec());
    EXPECT_EQ(LitFichier(dossier / "doc"), "");
    EXPECT_EQ(Etat(dossier / "doc").st_mode & 07777, 0640u);
}

TEST(RemplaceFichier, WritesThroughSymbolicLinks)
{
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "vrai");
    EcritFichier(dossier / "vrai/doc", "ancien");
    std::filesystem::create_symlink("vrai/doc", dossier / "lien");
    std::filesystem::create_symlink("lien", dossier / "lien-du-lien");
    std::filesystem::create_symlink("vrai/nouveau", dossier / "pendant");

    ASSERT_FALSE(RemplaceFichier(dossier / "lien-du-lien", "nouveau").Echec());
    EXPECT_TRUE(S_ISLNK(Etat(dossier / "lien").st_mode));
    EXPECT_TRUE(S_ISLNK(Etat(dossier / "lien-du-lien").st_mode));
    EXPECT_EQ(LitFichier(dossier / "vrai/doc"), "nouveau");

    // A link to a file not made yet makes that file.
    ASSERT_FALSE(RemplaceFichier(dossier / "pendant", "x").Echec());
    EXPECT_TRUE(S_ISLNK(Etat(dossier / "pendant").st_mode));
    EXPECT_EQ(LitFichier(dossier / "vrai/nouveau"), "x");
    EXPECT_EQ(dossier.Noms("vrai"), (std::set<std::string>{"doc", "nouveau"}));
}

TEST(RemplaceFichier, NeverReplacesAFolderOrAFifoOrFollowsALoop)
{
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "sous");
    std::filesystem::create_symlink("boucle", dossier / "boucle");
    ASSERT_EQ(::mkfifo((dossier / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(RemplaceFichier(dossier / "sous", "x").Cause, TCause::PasUnFichier);
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "sous"));
    EXPECT_EQ(RemplaceFichier(dossier / "fifo", "x").Cause, TCause::PasUnFichier);
    EXPECT_TRUE(RemplaceFichier(dossier / "boucle", "x").Echec());
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"boucle", "fifo", "sous"}));
}

TEST(RemplaceFichier, KeepsTheOwnerWhereTheProcessMaySetIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another user";
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", "ancien");
    ASSERT_EQ(::chown((dossier / "doc").c_str(), 65534, 65534), 0);
    ::chmod((dossier / "doc").c_str(), 0604);
    ASSERT_FALSE(RemplaceFichier(dossier / "doc", "nouveau").Echec());
    auto st = Etat(dossier / "doc");
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST(CopieFichier, ReplacesTheCopyAndKeepsTheModificationTime)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", "contenu\r" + Repete('x', 200000));
    DonneDate(dossier / "doc", {981158400, 123456789});
    EcritFichier(dossier / "doc.copy", "plus ancien");

    ASSERT_FALSE(CopieFichier(dossier / "doc", dossier / "doc.copy").Echec());
    EXPECT_EQ(LitFichier(dossier / "doc.copy"), LitFichier(dossier / "doc"));
    auto copie = Etat(dossier / "doc.copy");
    EXPECT_EQ(copie.st_mtim.tv_sec, 981158400);
    EXPECT_EQ(copie.st_mtim.tv_nsec, 123456789);
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"doc", "doc.copy"}));
}

TEST(CopieFichier, NewCopyTakesTheSourcePermissionsAndStaysReplaceable)
{
    DossierTemporaire dossier;
    Umask masque(022);
    EcritFichier(dossier / "prive", "p");
    ::chmod((dossier / "prive").c_str(), 0600);
    EcritFichier(dossier / "protege", "p");
    ::chmod((dossier / "protege").c_str(), 0444);
    ASSERT_FALSE(CopieFichier(dossier / "prive", dossier / "prive.copy").Echec());
    ASSERT_FALSE(CopieFichier(dossier / "protege", dossier / "protege.copy").Echec());
    EXPECT_EQ(Etat(dossier / "prive.copy").st_mode & 07777, 0600u);
    EXPECT_EQ(Etat(dossier / "protege.copy").st_mode & 07777, 0644u);
}

// The source's bits, whatever the copy it replaces allowed.
TEST(CopieFichier, CopyIsNeverMoreOpenThanItsSource)
{
    DossierTemporaire dossier;
    Umask masque(0);
    EcritFichier(dossier / "prive", "secret");
    ::chmod((dossier / "prive").c_str(), 0600);
    EcritFichier(dossier / "prive.previous", "ancien");
    ::chmod((dossier / "prive.previous").c_str(), 0666);
    ASSERT_FALSE(CopieFichier(dossier / "prive", dossier / "prive.previous").Echec());
    EXPECT_EQ(Etat(dossier / "prive.previous").st_mode & 07777, 0600u);
    EXPECT_EQ(LitFichier(dossier / "prive.previous"), "secret");
}

// The safety copies are the program's own files: a link in their place goes, its target stays.
TEST(CopieFichier, LinkAtTheDestinationIsReplacedNotWrittenThrough)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc", "nouveau");
    EcritFichier(dossier / "victime", "intact");
    std::filesystem::create_symlink("victime", dossier / "doc.copy");
    std::filesystem::create_symlink("absent", dossier / "doc.previous");
    ASSERT_FALSE(CopieFichier(dossier / "doc", dossier / "doc.copy").Echec());
    ASSERT_FALSE(CopieFichier(dossier / "doc", dossier / "doc.previous").Echec());
    for (auto nom : {"doc.copy", "doc.previous"}) {
        EXPECT_TRUE(S_ISREG(Etat(dossier / nom).st_mode)) << nom;
        EXPECT_EQ(LitFichier(dossier / nom), "nouveau") << nom;
    }
    EXPECT_EQ(LitFichier(dossier / "victime"), "intact");
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"doc", "doc.copy", "doc.previous", "victime"}));
}

// A FIFO would block the opening of the copy until a writer comes: it is refused at once.
TEST(CopieFichier, SourceThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    DossierTemporaire dossier;
    ASSERT_EQ(::mkfifo((dossier / "fifo").c_str(), 0644), 0);
    ::alarm(20);  // a copy that blocks ends the test program
    EXPECT_EQ(CopieFichier(dossier / "fifo", dossier / "fifo.previous").Cause, TCause::PasUnFichier);
    EXPECT_EQ(CopieFichier("/dev/zero", dossier / "zero.previous").Cause, TCause::PasUnFichier);
    ::alarm(0);
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{"fifo"});
}

TEST(CopieFichier, MissingSourceOrFolderTouchesNothing)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc.copy", "plus ancien");
    EXPECT_TRUE(CopieFichier(dossier / "absent", dossier / "doc.copy").Echec());
    EXPECT_EQ(LitFichier(dossier / "doc.copy"), "plus ancien");
    EXPECT_TRUE(CopieFichier(dossier / "doc.copy", dossier / "absent/doc.copy").Echec());
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{"doc.copy"});
}

// A save killed midway leaves its temporary file, named after its target, where the file system has no
// files without a name; the next write of that target removes it, and only it: not the temporary file
// of a write still running (it holds its lock), nor another target's, nor a file of another pattern.
TEST(RemplaceFichier, RemovesTheTemporaryFilesThatAKilledSaveLeft)
{
    for (bool anonymes : {false, true}) {
        DossierTemporaire dossier;
        TemporairesAnonymes(anonymes);
        EcritFichier(dossier / ".doc.k3v9x0qa.tmp", "abandonné");
        EcritFichier(dossier / ".doc.b7c2m1zz.tmp", "en cours");
        EcritFichier(dossier / ".autre.k3v9x0qa.tmp", "autre cible");
        EcritFichier(dossier / ".doc.k3v9.tmp", "autre forme");
        EcritFichier(dossier / "doc.k3v9x0qa.tmp", "pas caché");
        const int enCours = ::open((dossier / ".doc.b7c2m1zz.tmp").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(enCours, LOCK_EX), 0);

        ASSERT_FALSE(RemplaceFichier(dossier / "doc", "nouveau").Echec());
        ::close(enCours);
        TemporairesAnonymes(true);
        EXPECT_EQ(LitFichier(dossier / "doc"), "nouveau");
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{".autre.k3v9x0qa.tmp", ".doc.b7c2m1zz.tmp",
                                                         ".doc.k3v9.tmp", "doc", "doc.k3v9x0qa.tmp"}))
            << (anonymes ? "O_TMPFILE" : "named temporary files");
    }
}

}  // namespace
