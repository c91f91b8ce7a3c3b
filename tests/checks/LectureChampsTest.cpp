// The fields of a questionnaire as the reader of the documents gives them to the storing item and to
// the tab "Résultats": kind, designation, choices as the browser sends and shows them, the bounds of the
// numbers; and the text of the page as a browser reads it.
#include "DocumentsDeTest.h"
#include "checks/LectureDocuments.h"
#include "checks/TexteHtml.h"

#include <gtest/gtest.h>

namespace {

using S = TSorteChamp;

std::string choix(const TChampEnvoye &c)
{
    std::string s;
    for (const TChoixLu &x : c.Choix)
        s += "[" + x.Valeur + "|" + x.Designation + "]";
    return s;
}

}  // namespace

TEST(TexteHtml, ReferencesAndTags)
{
    const struct {
        const char *html, *texte;
    } cas[] = {
        {"Nom<br>complet", "Nom complet"},
        {"<b>Âge</b> (ans)", "Âge (ans)"},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &#039;e&#39; &#xE9;t&eacute; &euro;",
         "a & b <c> \"d\" 'e' été €"},
        {"  deux   blancs\tet\nligne  ", "deux blancs et ligne"},
        {"&inconnu; & &#0; &#x110000; &amp", "&inconnu; & &#0; &#x110000; &amp"},
        {"", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TexteHtml(c.html), c.texte) << c.html;
    EXPECT_EQ(DesechappeHtml("<br>&nbsp;"), "<br>\xc2\xa0");
}

TEST(ChampsQuestionnaire, EveryKindWithItsDesignationAndChoices)
{
    TDocuments d;
    QuestionnaireComplet(d);
    d << GenereReponses({TBaseReponses::SQLite, "reponses", "reponses", "pdf", "1"},
                        ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    // The groups of boxes and buttons without a choice send nothing: no field. A list without options
    // is one.
    const std::vector<TChampEnvoye> champs = ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP());
    const struct {
        const char *nom;
        S sorte;
        const char *designation;
        const char *texte;
        std::string choix;
        const char *gauche, *droite;
    } attendus[] = {
        {"nom", S::Texte, "Nom<br><small>et prénom</small>", "Nom et prénom", "", "", ""},
        {"age", S::Entier, "Âge", "Âge", "", "18", "120"},
        {"enfants", S::Entier, "Enfants", "Enfants", "", "0", ""},
        {"taille", S::Reel, "Taille (m)", "Taille (m)", "", "0.5", "2.5"},
        {"poids", S::Reel, "Poids (kg)", "Poids (kg)", "", "", "300"},
        {"coul", S::Cases, "Couleurs<br>préférées", "Couleurs préférées", "[r|Rouge][v|Vert][b|Bleu]", "",
         ""},
        {"civ", S::Radio, "Civilité", "Civilité", "[Mme|Madame][M|Monsieur]", "", ""},
        {"pays", S::Liste, "Pays", "Pays", "[ch|Suisse][fr|France][é l|Élan]", "", ""},
        {"vide3", S::Liste, "Aucune option", "Aucune option", "", "", ""},
        {"rem", S::Zone, "Remarques", "Remarques", "", "", ""},
        {"photo", S::Fichier, "Photo<br>(facultative)", "Photo (facultative)", "", "", ""},
        {"brv_site", S::Piege, "", "", "", "", ""},
    };
    ASSERT_EQ(champs.size(), std::size(attendus));
    for (size_t i = 0; i < champs.size(); ++i) {
        const auto &a = attendus[i];
        const TChampEnvoye &c = champs[i];
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(c.Nom, a.nom);
        EXPECT_EQ(c.Sorte, a.sorte);
        EXPECT_EQ(c.Designation, a.designation);
        EXPECT_EQ(c.DesignationTexte, a.texte);
        EXPECT_EQ(choix(c), a.choix);
        EXPECT_EQ(c.BorneGauche, a.gauche);
        EXPECT_EQ(c.BorneDroite, a.droite);
        EXPECT_EQ(c.Fichier, a.sorte == S::Fichier);
    }
    // The page alone cannot tell the numbers from the texts.
    EXPECT_EQ(ChampsEnvoyes(d.ItemHTML())[1].Sorte, S::Texte);
}

// A modern page gives the same fields: the designation from the label or the legend, without the mark
// of a required question; the choices from their labels, a list's empty first choice not among them;
// the numbers from the script; the trap field.
TEST(ChampsQuestionnaire, ModernPageGivesTheSameFields)
{
    TDocuments d;
    QuestionnaireModerne(d);
    TValeursReponses reponses{TBaseReponses::SQLite, "reponses", "reponses", "pdf", "1"};
    reponses.Page = TSortePage::Moderne;
    d << GenereReponses(reponses, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    const std::vector<TChampEnvoye> champs = ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP());
    const struct {
        const char *nom;
        S sorte;
        const char *designation;
        std::string choix;
        const char *gauche, *droite;
    } attendus[] = {
        {"nom", S::Texte, "Nom<br><small>et prénom</small>", "", "", ""},
        {"courriel", S::Texte, "Courriel", "", "", ""},
        {"age", S::Entier, "Âge", "", "18", "120"},
        {"enfants", S::Entier, "Enfants", "", "0", ""},
        {"note", S::Reel, "Note de 0 à 10", "", "0", "10"},
        {"poids", S::Reel, "Poids (kg)", "", "", "300.5"},
        {"sections", S::Cases, "Sections visitées", "[romans|Romans][bd|Bandes dessinées][presse|Presse]", "",
         ""},
        {"frequence", S::Radio, "Fréquence des visites",
         "[semaine|Chaque semaine][mois|Chaque mois][rarement|Plus rarement]", "", ""},
        {"horaire", S::Radio, "Horaire préféré", "[matin|Le matin][soir|Le soir]", "", ""},
        {"quartier", S::Liste, "Quartier", "[centre|Centre][gare|Gare]", "", ""},
        {"ages", S::Liste, "Âge des enfants", "[petits|Moins de 6 ans][grands|6 ans et plus]", "", ""},
        {"vide3", S::Liste, "Aucune option", "", "", ""},
        {"rem", S::Zone, "Remarques", "", "", ""},
        {"photo", S::Fichier, "Une photo<br>(facultative)", "", "", ""},
        {"brv_site", S::Piege, "", "", "", ""},
    };
    ASSERT_EQ(champs.size(), std::size(attendus));
    for (size_t i = 0; i < champs.size(); ++i) {
        const auto &a = attendus[i];
        const TChampEnvoye &c = champs[i];
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(c.Nom, a.nom);
        EXPECT_EQ(c.Sorte, a.sorte);
        EXPECT_EQ(c.Designation, a.designation);
        EXPECT_EQ(choix(c), a.choix);
        EXPECT_EQ(c.BorneGauche, a.gauche);
        EXPECT_EQ(c.BorneDroite, a.droite);
    }
}

// What the page writes escaped comes back as the browser sends it and shows it; fields written by hand,
// with other types and another layout, are still found.
TEST(ChampsQuestionnaire, ValuesComeBackAsSentAndHandWrittenFieldsAreRead)
{
    TDocuments d;
    d << GenereHtml({"T", {}}) << GenereForm({"s.php", "800", "60", "OK"})
      << GenereRadio({"A &amp; B", "r", {{"<b>Oui</b> &eacute;", "o\"1", ""}, {"Non", "&amp;", "x"}}}, "60")
      << GenereCheckbox({"C", "c", {{"Un", "1\"", ""}}}, "60")
      << GenereSelect({"L", "l", {{"Deux &gt; un", "", ""}, {"Trois", "3", ""}}}, "60");
    d.InsereChamp(
        "<p>Courriel: <input type=\"email\" name=\"courriel\"> <INPUT TYPE=HIDDEN name=\"cache\" "
        "value=\"1\"><select name=\"s\"><option>Premier</option><option value=\"2\">Deuxième</option>"
        "</select> <input type=\"submit\" name=\"go\"></p>",
        "");
    d.InsereChamp("<p>Ville\n<TEXTAREA NAME=\"ville\"></TEXTAREA></p>", "");  // capitals only
    const auto champs = ChampsEnvoyes(d.ItemHTML());
    ASSERT_EQ(champs.size(), 7u);
    EXPECT_EQ(champs[0].DesignationTexte, "A & B");
    EXPECT_EQ(choix(champs[0]), "[o\"1|Oui é][&|Non]");
    EXPECT_EQ(choix(champs[1]), "[1\"|Un]");
    EXPECT_EQ(choix(champs[2]), "[3|Trois]");  // a row without a value makes no option
    EXPECT_EQ(champs[3].Nom, "courriel");
    EXPECT_EQ(champs[3].Sorte, S::Texte);
    EXPECT_EQ(champs[3].Designation, "");
    EXPECT_EQ(champs[4].Nom, "cache");
    EXPECT_EQ(champs[5].Nom, "s");
    EXPECT_EQ(champs[5].Sorte, S::Liste);
    EXPECT_EQ(choix(champs[5]), "[Premier|Premier][2|Deuxième]");
    EXPECT_EQ(champs[6].Nom, "ville");
    EXPECT_EQ(champs[6].Sorte, S::Zone);
}

TEST(EnregistrementsReponses, NoneOneOrTwoAndTheEndOfTheScript)
{
    TDocuments d;
    QuestionnairePropre(d);
    EXPECT_TRUE(EnregistrementsReponses(d.ItemPHP()).empty());
    const int fin = ItemFinScript(d.ItemPHP());
    EXPECT_EQ(fin, d.ItemPHP().Taille());
    const TItemsChamp r = GenereReponses({TBaseReponses::PostgreSQL, "r", "t", "pdf", "1"},
                                         ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    d << r;
    d.InsereChamp("", r.PHP);
    const auto lus = EnregistrementsReponses(d.ItemPHP());
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[1].Item, lus[0].Item + 1);
    EXPECT_TRUE(lus[0].Complet && lus[1].Complet);
    EXPECT_EQ(lus[1].Base, TBaseReponses::PostgreSQL);
    TDocuments vide;
    EXPECT_EQ(ItemFinScript(vide.ItemPHP()), 0);
}
