// The trial in the browser without its window: the name the script is served under, the folder the two
// documents go into, and the server's log.
#include "DocumentsDeTest.h"
#include "FichiersDeTest.h"
#include "checks/Essai.h"
#include "files/ContenuDocument.h"

#include <gtest/gtest.h>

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

}  // namespace
