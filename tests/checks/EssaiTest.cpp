// The trial in the browser without its window: the name the script is served under, the folder the two
// documents go into, and the server's log.
#include "DocumentsDeTest.h"
#include "FichiersDeTest.h"
#include "checks/Essai.h"
#include "checks/LectureDocuments.h"
#include "files/ContenuDocument.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(NomScriptSimple, OnlyAPlainFileNameOfAPhpScript)
{
    for (const char *nom : {"script.php", "mon-script_2.php", "v1.2~a+b.php", "\xc3\xa9t\xc3\xa9.php"})
        EXPECT_TRUE(NomScriptSimple(nom)) << nom;
    for (const char *nom : {"", ".php", "script", "script.PHP", "script.php5", "-n.php", ".cache.php",
                            "a/b.php", "../b.php", "a\\b.php", "https://exemple.org/b.php", "b.php?x=1",
                            "b.php#fin", "mon script.php", "mon%20script.php", "a:b.php"})
        EXPECT_FALSE(NomScriptSimple(nom)) << nom;
    EXPECT_FALSE(NomScriptSimple(std::string(252, 'a') + ".php"));
}

TEST(ScriptEssai, TheActionNamesTheScriptOrTheFindingSaysWhyNot)
{
    TDocuments d;
    d << GenereHtml({"Titre", {}}) << GenereForm({"enquete.php", "800", "60", "Envoyer"});
    TScriptEssai s = ScriptEssai(d.ItemHTML());
    EXPECT_EQ(s.Nom, "enquete.php");
    EXPECT_FALSE(s.Refus);

    TDocuments url;
    url << GenereHtml({"Titre", {}})
        << GenereForm({"https://exemple.org/enquete.php", "800", "60", "Envoyer"});
    s = ScriptEssai(url.ItemHTML());
    ASSERT_TRUE(s.Refus);
    EXPECT_EQ(s.Refus->Item, 2);
    EXPECT_EQ(
        s.Refus->Ligne,
        "<form method=\"post\" action=\"https://exemple.org/enquete.php\" enctype=\"multipart/form-data\">");
    EXPECT_NE(s.Refus->Defaut.find("n'est pas un simple nom de fichier"), std::string::npos);

    TDocuments sansFormulaire;
    sansFormulaire << GenereHtml({"Titre", {}});
    s = ScriptEssai(sansFormulaire.ItemHTML());
    ASSERT_TRUE(s.Refus);
    EXPECT_EQ(s.Refus->Item, 0);
    EXPECT_NE(s.Refus->Defaut.find("pas de formulaire"), std::string::npos);
}

TEST(PublieEssai, TheFolderHoldsTheTwoDocumentsAsSavedAndNothingElse)
{
    DossierTemporaire dossier;
    EcritFichier(dossier / "ancien.php", "<?php echo 1;");
    std::filesystem::create_directory(dossier / "envois");
    EcritFichier(dossier / "envois/x", "x");
    TDocuments d;
    QuestionnairePropre(d);
    ASSERT_TRUE(PublieEssai(dossier.Chemin(), d.ItemHTML(), d.ItemPHP(), "script.php"));
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"formulaire.html", "script.php"}));
    EXPECT_EQ(LitFichier(dossier / "formulaire.html"), ContenuDocument(d.ItemHTML()));
    EXPECT_EQ(LitFichier(dossier / "script.php"), ContenuDocument(d.ItemPHP()));

    // A second publication replaces both, under the name the action gives now.
    TDocuments autre;
    autre.InsereItemHTML("<p>autre</p>");
    autre.InsereItemPHP("<?php echo 2;");
    ASSERT_TRUE(PublieEssai(dossier.Chemin(), autre.ItemHTML(), autre.ItemPHP(), "reponses.php"));
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"formulaire.html", "reponses.php"}));
    EXPECT_EQ(LitFichier(dossier / "reponses.php"), "<?php echo 2;");

    EXPECT_FALSE(PublieEssai(dossier / "absent", d.ItemHTML(), d.ItemPHP(), "script.php"));
}

// The trial's database, where the script it serves stores the answers: the data folder of its first
// SQLite storing item, beside the served folder or above it, but never beyond the private folder, which
// is all the script may reach (a file there would be another program's, not the trial's answers).
TEST(BaseEssai, TheDatabaseOfTheFirstSqliteStoringItemInsideThePrivateFolder)
{
    const std::string racine = "/tmp/brovanel-essai-Ab12Cd";
    const std::string servi = racine + "/site/0123456789abcdef0123456789abcdef";
    auto avec = [](std::vector<std::pair<TBaseReponses, std::string>> items) {
        TDocuments d;
        QuestionnairePropre(d);
        // Each item's folder typed as a mark, then written as an author may edit it by hand.
        for (size_t i = 0; i < items.size(); ++i)
            d << GenereReponses({items[i].first, "dossier" + std::to_string(i), "reponses", "pdf", "1"},
                                ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        for (size_t i = 0; i < items.size(); ++i)
            RemplacePartout(d, "dossier" + std::to_string(i), items[i].second);
        return d.ItemPHP();
    };
    using E = TEtatBaseEssai;
    const struct {
        const char *cas;
        std::vector<std::pair<TBaseReponses, std::string>> items;
        E etat;
        std::string chemin;
    } cas[] = {
        {"beside the script",
         {{TBaseReponses::SQLite, "reponses"}},
         E::Trouvee,
         servi + "/reponses/reponses.sqlite"},
        {"in a sub-folder", {{TBaseReponses::SQLite, "a/./b"}}, E::Trouvee, servi + "/a/b/reponses.sqlite"},
        {"beside the site",
         {{TBaseReponses::SQLite, "../reponses"}},
         E::Trouvee,
         racine + "/site/reponses/reponses.sqlite"},
        {"in the private folder",
         {{TBaseReponses::SQLite, "../../reponses"}},
         E::Trouvee,
         racine + "/reponses/reponses.sqlite"},
        {"beyond it", {{TBaseReponses::SQLite, "../../../reponses"}}, E::HorsEssai, ""},
        {"beyond it through a sub-folder", {{TBaseReponses::SQLite, "a/../../../../r"}}, E::HorsEssai, ""},
        {"an absolute path written by hand",
         {{TBaseReponses::SQLite, "/etc"}},
         E::Trouvee,
         servi + "/etc/reponses.sqlite"},
        {"no storing item", {}, E::SansEnregistrement, ""},
        {"a server", {{TBaseReponses::MariaDB, "reponses"}}, E::AutreBase, ""},
        {"a server, then SQLite",
         {{TBaseReponses::PostgreSQL, "r1"}, {TBaseReponses::SQLite, "r2"}},
         E::Trouvee,
         servi + "/r2/reponses.sqlite"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const TItemList script = avec(c.items);
        TBaseEssai b = BaseEssai(racine, servi, script);
        EXPECT_EQ(b.Etat, c.etat);
        EXPECT_EQ(b.Chemin, c.chemin);
        if (!c.items.empty()) {
            EXPECT_EQ(b.Dossier, c.etat == E::Trouvee ? c.items.back().second : c.items.front().second);
        }
        // The same with the private folder written with a last "/".
        b = BaseEssai(racine + "/", servi, script);
        EXPECT_EQ(b.Etat, c.etat);
    }
}

TEST(JournalServeur, PortAnnouncedAndLinesWorthShowing)
{
    EXPECT_EQ(PortAnnonce("[Tue Dec 15 15:28:57 2026] PHP 8.2.36 Development Server (http://127.0.0.1:46027) "
                          "started"),
              46027);
    EXPECT_EQ(PortAnnonce("Listening on http://127.0.0.1:8000"), 8000);
    EXPECT_FALSE(PortAnnonce("[Tue Dec 15 15:28:58 2026] 127.0.0.1:37626 Accepted"));
    EXPECT_FALSE(PortAnnonce("Development Server (http://127.0.0.1:0) started"));
    EXPECT_FALSE(PortAnnonce("Development Server (http://127.0.0.1:99999) started"));

    EXPECT_FALSE(LigneJournalUtile("[Tue Dec 15 15:26:18 2026] 127.0.0.1:37626 Accepted"));
    EXPECT_FALSE(LigneJournalUtile("[Tue Dec 15 15:26:18 2026] 127.0.0.1:37626 Closing"));
    EXPECT_FALSE(
        LigneJournalUtile("[Tue Dec 15 15:52:05 2026] 127.0.0.1:44558 Closed without sending a request"));
    EXPECT_FALSE(LigneJournalUtile(""));
    EXPECT_TRUE(LigneJournalUtile("[Tue Dec 15 15:26:18 2026] 127.0.0.1:37626 [200]: POST /script.php"));
    EXPECT_TRUE(LigneJournalUtile("[Tue Dec 15 15:26:18 2026] PHP Warning:  Undefined array key \"civ\" in "
                                  "/tmp/x/script.php on line 9"));
}

// A program killed during a trial leaves its folder behind. The next trial removes this user's trial
// folders whose lock is free, and only those: not the folder of a trial still running (its lock is
// held), not one being set up, nor a folder of another name, a link, or another user's folder.
TEST(RetireEssaisAbandonnes, RemovesOnlyTheFoldersOfKilledTrials)
{
    DossierTemporaire temp;
    auto essai = [&](const char *nom) {
        const std::string d = temp / nom;
        std::filesystem::create_directories(d + "/0123456789abcdef0123456789abcdef");
        EcritFichier(d + "/0123456789abcdef0123456789abcdef/formulaire.html", "page");
        return d;
    };
    const int tue = VerrouilleEssai(essai("brovanel-essai-Tu3Abc"));
    ASSERT_GE(tue, 0);
    ::close(tue);  // as the end of a killed program does
    const int vivant = VerrouilleEssai(essai("brovanel-essai-Viv4nt"));
    ASSERT_GE(vivant, 0);
    EXPECT_LT(VerrouilleEssai(temp / "brovanel-essai-Viv4nt"), 0) << "a lock taken twice";
    essai("brovanel-essai-Ancien");  // without a lock, from an hour ago
    const struct timespec ilYaUneHeure = {std::time(nullptr) - 3600, 0};
    DonneDate(temp / "brovanel-essai-Ancien", ilYaUneHeure);
    essai("brovanel-essai-Neuf00");  // without a lock yet: a trial starting
    essai("brovanel-essai-trop-long");
    essai("autre-Tu3Abc");
    std::filesystem::create_directory(temp / "cible");
    ::close(VerrouilleEssai(temp / "cible"));
    std::filesystem::create_directory_symlink(temp / "cible", temp / "brovanel-essai-Lien00");
    std::set<std::string> restent = {
        "brovanel-essai-Viv4nt", "brovanel-essai-Neuf00", "brovanel-essai-trop-long", "autre-Tu3Abc", "cible",
        "brovanel-essai-Lien00"};
    if (::geteuid() == 0) {
        const std::string autrui = essai("brovanel-essai-Autrui");
        ::close(VerrouilleEssai(autrui));
        ASSERT_EQ(::chown(autrui.c_str(), 65534, 65534), 0);
        restent.insert("brovanel-essai-Autrui");
    }

    EXPECT_EQ(RetireEssaisAbandonnes(temp.Chemin()), 2);
    EXPECT_EQ(temp.Noms(), restent);
    EXPECT_EQ(LitFichier(temp / "brovanel-essai-Viv4nt/0123456789abcdef0123456789abcdef/formulaire.html"),
              "page");
    EXPECT_EQ(temp.Noms("cible"), std::set<std::string>{".verrou"});

    // Once its program has ended, the running trial's folder goes as well.
    ::close(vivant);
    EXPECT_EQ(RetireEssaisAbandonnes(temp.Chemin()), 1);
    EXPECT_FALSE(std::filesystem::exists(temp / "brovanel-essai-Viv4nt"));
}

}  // namespace
