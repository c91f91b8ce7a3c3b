// The pair of files of a questionnaire: the names proposed for its save, the other file found from the
// one picked, and the list of the pairs last used.
#include "FichiersDeTest.h"
#include "files/ActionsFichier.h"
#include "files/Paire.h"
#include "generators/PageForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A page as "1-html" and "2-form" write it: its title (none when null) and its form's action (none
// when null), as the attribute holds it.
TItemList Page(const char *titre, const char *action)
{
    TItemList L;
    if (titre)
        L.Insere(std::string("<html><head>\n<title>") + titre + " - Formulaire HTML</title></head>\n<body>");
    if (action)
        L.Insere(std::string(Gabarit::DebutForm) + action + std::string(Gabarit::FinForm));
    return L;
}

void EcritPage(const DossierTemporaire &d, const std::string &nom, const char *action)
{
    const TItemList L = Page("Titre", action);
    ASSERT_FALSE(EcritDocument(L, d / nom).Raison.Echec());
}

}  // namespace

TEST(TPaire, ProposesThePageNameFromTheTitle)
{
    const struct {
        const char *titre;  // null: the page has no title
        const char *nom;
    } cas[] = {
        {"Enquête d'été 2026", "enquete-d-ete-2026.html"},
        {"  Œuvres   À  VOIR  ", "oeuvres-a-voir.html"},
        {"Straße / Ça?", "strasse-ca.html"},
        {"Sondage &amp; avis<br>clients", "sondage-avis-clients.html"},
        {"日本", "questionnaire.html"},
        {"", "questionnaire.html"},
        {nullptr, "questionnaire.html"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomsProposes(Page(c.titre, nullptr)).Page, c.nom) << (c.titre ? c.titre : "(none)");
}

TEST(TPaire, ProposesTheScriptNameFromTheFormsAction)
{
    const struct {
        const char *action;  // null: the page has no form
        const char *nom;     // "": no proposal
    } cas[] = {
        {"traitement.php", "traitement.php"},
        {"scripts/traitement.php", "traitement.php"},
        {"/cgi/traitement.php?source=mail#fin", "traitement.php"},
        {"mon%20script.php", "mon script.php"},
        {"r&eacute;ponse.php", "réponse.php"},
        {"https://exemple.org/traitement.php", ""},
        {"//exemple.org/traitement.php", ""},
        {"mailto:moi@exemple.org", ""},
        {"dossier/", ""},
        {"#", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomsProposes(Page("T", c.action)).Script, c.nom) << (c.action ? c.action : "(no form)");
}

TEST(TPaire, SaysWhetherTheScriptNameAgreesWithTheAction)
{
    EXPECT_EQ(AccordAction(Page("T", "traitement.php"), "traitement.php"), TAccordAction::Accord);
    EXPECT_EQ(AccordAction(Page("T", "a/traitement.php?x=1"), "traitement.php"), TAccordAction::Accord);
    EXPECT_EQ(AccordAction(Page("T", "traitement.php"), "Traitement.php"), TAccordAction::Differe);
    EXPECT_EQ(AccordAction(Page("T", "traitement.php"), "autre.php"), TAccordAction::Differe);
    EXPECT_EQ(AccordAction(Page("T", "http://x.org/t.php"), "t.php"), TAccordAction::Adresse);
    EXPECT_EQ(AccordAction(Page("T", nullptr), "t.php"), TAccordAction::SansAction);
    EXPECT_EQ(AccordAction(Page("T", ""), "t.php"), TAccordAction::SansAction);
}

TEST(TPaire, FindsTheScriptOfAPageWhereItsFormPosts)
{
    DossierTemporaire d;
    std::filesystem::create_directory(d / "sous");
    for (const char *f : {"traitement.php", "sous/t.php"})
        ASSERT_FALSE(EcritDocument(TItemList(), d / f).Raison.Echec());
    const std::string page = d / "page.html";
    const struct {
        const char *action;
        decltype(TAutreFichier::Trouve) etat;
        std::string chemin;
    } cas[] = {
        {"traitement.php", TAutreFichier::Trouve, d / "traitement.php"},
        {"./traitement.php?x=1", TAutreFichier::Trouve, d / "traitement.php"},
        {"sous/t.php", TAutreFichier::Trouve, d / "sous/t.php"},
        {"/site/traitement.php", TAutreFichier::Trouve, d / "traitement.php"},
        {"absent.php", TAutreFichier::Absent, d / "absent.php"},
        {"https://exemple.org/traitement.php", TAutreFichier::Adresse, ""},
        {"", TAutreFichier::SansAction, ""},
        {"./page.html?suite=1", TAutreFichier::SansAction, ""},
    };
    for (const auto &c : cas) {
        const TAutreFichier a = ScriptDeLaPage(page, Page("T", c.action));
        EXPECT_EQ(a.Etat, c.etat) << c.action;
        EXPECT_EQ(a.Chemin, c.chemin) << c.action;
    }
    EXPECT_EQ(ScriptDeLaPage(page, Page("T", nullptr)).Etat, TAutreFichier::SansAction);
}

// Only the pages of the script's folder count, and the first by name when several post to it.
TEST(TPaire, FindsThePageOfAScriptInItsFolder)
{
    DossierTemporaire d;
    std::filesystem::create_directory(d / "sous");
    EcritPage(d, "b.html", "traitement.php");
    EcritPage(d, "a.htm", "./traitement.php?envoi=1");
    EcritPage(d, "c.HTML", "traitement.php");
    EcritPage(d, "autre.html", "autre.php");
    EcritPage(d, "loin.html", "https://exemple.org/traitement.php");
    EcritPage(d, "sous/d.html", "../traitement.php");
    EcritPage(d, "traitement.html.copy", "traitement.php");

    const TAutreFichier a = PageDuScript(d / "traitement.php");
    EXPECT_EQ(a.Etat, TAutreFichier::Trouve);
    EXPECT_EQ(a.Chemin, d / "a.htm");
    EXPECT_EQ(a.Autres, (std::vector<std::string>{d / "b.html", d / "c.HTML"}));

    const TAutreFichier seul = PageDuScript(d / "autre.php");
    EXPECT_EQ(seul.Chemin, d / "autre.html");
    EXPECT_TRUE(seul.Autres.empty());

    EXPECT_EQ(PageDuScript(d / "orphelin.php").Etat, TAutreFichier::AucunePage);
    EXPECT_EQ(PageDuScript(d / "sous/traitement.php").Etat, TAutreFichier::AucunePage);
    EXPECT_EQ(PageDuScript(d / "absent/traitement.php").Etat, TAutreFichier::AucunePage);
}

TEST(TPaire, TellsAScriptFromAPage)
{
    EXPECT_TRUE(EstScript("/a/traitement.php"));
    EXPECT_TRUE(EstScript("T.PHP"));
    EXPECT_FALSE(EstScript("/a.php/page.html"));
    EXPECT_FALSE(EstScript("page.htm"));
    EXPECT_FALSE(EstScript("php"));
}

TEST(TPaire, RecentListPutsTheLastFirstWithoutTwinsAndKeepsEight)
{
    std::vector<TPaireRecente> l;
    for (int i = 1; i <= 10; ++i)
        AjouteRecente(l, {"p" + std::to_string(i), "s" + std::to_string(i)});
    ASSERT_EQ(l.size(), NombreRecentes);
    EXPECT_EQ(l.front(), (TPaireRecente{"p10", "s10"}));
    EXPECT_EQ(l.back(), (TPaireRecente{"p3", "s3"}));

    // The same pair again, or a pair that shares a file with an entry, takes the entry's place at the top.
    AjouteRecente(l, {"p5", "s5"});
    AjouteRecente(l, {"p7", "autre"});
    AjouteRecente(l, {"", "s4"});
    const std::vector<TPaireRecente> attendu{{"", "s4"},   {"p7", "autre"}, {"p5", "s5"}, {"p10", "s10"},
                                             {"p9", "s9"}, {"p8", "s8"},    {"p6", "s6"}, {"p3", "s3"}};
    EXPECT_EQ(l, attendu);
    // An empty side matches nothing.
    AjouteRecente(l, {"p3", ""});
    EXPECT_EQ(l.front(), (TPaireRecente{"p3", ""}));
    EXPECT_EQ(l[1], (TPaireRecente{"", "s4"}));
    EXPECT_EQ(l.size(), NombreRecentes);
}
