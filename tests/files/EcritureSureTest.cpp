#include "FichiersDeTest.h"
#include "files/EcritureSure.h"

#include <gtest/gtest.h>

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

TEST(RemplaceFichier, NeverReplacesAFolderOrFollowsALoop)
{
    DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "sous");
    std::filesystem::create_symlink("boucle", dossier / "boucle");
    EXPECT_TRUE(RemplaceFichier(dossier / "sous", "x").Echec());
    EXPECT_TRUE(std::filesystem::is_directory(dossier / "sous"));
    EXPECT_TRUE(RemplaceFichier(dossier / "boucle", "x").Echec());
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"boucle", "sous"}));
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

TEST(CopieFichier, MissingSourceOrFolderTouchesNothing)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "doc.copy", "plus ancien");
    EXPECT_TRUE(CopieFichier(dossier / "absent", dossier / "doc.copy").Echec());
    EXPECT_EQ(LitFichier(dossier / "doc.copy"), "plus ancien");
    EXPECT_TRUE(CopieFichier(dossier / "doc.copy", dossier / "absent/doc.copy").Echec());
    EXPECT_EQ(dossier.Noms(), std::set<std::string>{"doc.copy"});
}

}  // namespace
