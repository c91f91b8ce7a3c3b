// What the insertion of the storing item finds first: the fields of the form, which go to the item in
// their order, its gate right after the form's opening item, and the items of an earlier insertion,
// which a new one replaces in one step.
#include "DocumentsDeTest.h"
#include "checks/InsertionReponses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const TValeursReponses SQLite{TBaseReponses::SQLite, "reponses", "reponses", "pdf", "1"};

std::vector<std::string> noms(const std::vector<TChampNomme> &champs)
{
    std::vector<std::string> n;
    for (const TChampNomme &c : champs)
        n.push_back(c.Nom);
    return n;
}

// The list without item i (none: the item just above its bar).
TItemList Sans(const TItemList &L, int i = 0)
{
    TItemList copie = L;
    if (i > 0)
        copie.PlaceBarre(i + 1);
    copie.SupprimeDessus();
    return copie;
}

}  // namespace

TEST(InsertionReponses, TakesTheFieldsOfTheFormInTheirOrder)
{
    TDocuments d;
    QuestionnairePropre(d);
    const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
    EXPECT_EQ(i.Refus, "");
    EXPECT_EQ(noms(i.Champs), (std::vector<std::string>{"nom", "age", "enfants", "taille", "coul", "civ",
                                                        "pays", "rem", "photo"}));
    // Empty documents give no refusal here: the generator says that there is nothing to store.
    const TItemList vide;
    EXPECT_EQ(InsertionReponses(vide, vide).Refus, "");
    EXPECT_TRUE(InsertionReponses(vide, vide).Champs.empty());
}

// The gate goes right after the form's opening item, which opens the answer table; a script without it
// has no place for the gate.
TEST(InsertionReponses, PlacesTheGateAfterTheFormsOpeningItem)
{
    TDocuments d;
    QuestionnairePropre(d);
    const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
    ASSERT_EQ(i.Ouverture, 2);  // after the page's head
    EXPECT_NE(d.ItemPHP().Ln(2).find("<table"), std::string::npos);

    d << GenereReponses(SQLite, i.Champs);
    EXPECT_EQ(d.ItemPHP().Ln(3).rfind(Gabarit::TitrePorte, 0), 0u);
    EXPECT_EQ(PortesReponses(d.ItemPHP()), std::vector<int>{3});
    EXPECT_EQ(d.ItemPHP().Ln(4).rfind("$nom= $_POST['nom'];", 0), 0u);  // the first field after it

    const TInsertionReponses sansFormulaire =
        InsertionReponses(Sans(d.ItemHTML()), Sans(Sans(Sans(d.ItemPHP()), 3), 2));
    EXPECT_NE(sansFormulaire.Refus.find("pas de début de formulaire"), std::string::npos)
        << sansFormulaire.Refus;
}

// A second insertion replaces what the first left, as far as it is still there: each item of the script
// by its heading line, the trap field of the page by its name. The new storing item and trap row take
// the places of the old ones.
TEST(InsertionReponses, FindsWhatAnEarlierInsertionLeft)
{
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses(SQLite, InsertionReponses(d.ItemHTML(), d.ItemPHP()).Champs);
    const int itemScript = d.ItemPHP().Pt() - 1;
    const int itemPage = d.ItemHTML().Pt() - 1;
    const int itemPorte = 3;
    const TItemList sansPiege = Sans(d.ItemHTML()), sansEnregistrement = Sans(d.ItemPHP()),
                    sansPorte = Sans(d.ItemPHP(), itemPorte),
                    sansLesDeux = Sans(sansEnregistrement, itemPorte);
    const struct {
        const char *cas;
        const TItemList &page, &script;
        std::vector<int> html, php;
        int placeHTML, placePHP;
    } cas[] = {
        {"all three", d.ItemHTML(), d.ItemPHP(), {itemPage}, {itemPorte, itemScript}, itemPage, itemScript},
        {"the storing item alone", sansPiege, sansPorte, {}, {itemScript - 1}, 0, itemScript - 1},
        {"the gate alone", sansPiege, sansEnregistrement, {}, {itemPorte}, 0, 0},
        {"the trap field alone", d.ItemHTML(), sansLesDeux, {itemPage}, {}, itemPage, 0},
        {"nothing", sansPiege, sansLesDeux, {}, {}, 0, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const TInsertionReponses i = InsertionReponses(c.page, c.script);
        EXPECT_EQ(i.Refus, "");
        EXPECT_EQ(i.Anciens.HTML, c.html);
        EXPECT_EQ(i.Anciens.PHP, c.php);
        EXPECT_EQ(i.Anciens.PlaceHTML, c.placeHTML);
        EXPECT_EQ(i.Anciens.PlacePHP, c.placePHP);
        EXPECT_EQ(i.Remplace(), !c.html.empty() || !c.php.empty());
        EXPECT_EQ(noms(i.Champs).front(), "nom");
        // The columns the old storing item stores, which the table has.
        EXPECT_EQ(i.ColonnesAvant.empty(), c.placePHP == 0);
    }
}

// Inserted again after a field was added to the form, the storing item, its gate and the trap row are
// made anew in the places of the old ones, in one step that undoing takes back whole; every other item
// keeps its bytes and its place.
TEST(InsertionReponses, ASecondInsertionReplacesTheFirstInOneStep)
{
    TDocuments d;
    QuestionnairePropre(d);
    TValeursReponses postgres = SQLite;
    postgres.Base = TBaseReponses::PostgreSQL;
    d << GenereReponses(postgres, InsertionReponses(d.ItemHTML(), d.ItemPHP()).Champs);
    const int porte = 3, enregistrement = d.ItemPHP().Pt() - 1, piege = d.ItemHTML().Pt() - 1;
    // The new field goes below the trap row, still inside the form, and its item below the storing item.
    d << GenereText(Chaine("Ville", "ville"), Largeurs);
    const TItemList pageAvant = d.ItemHTML(), scriptAvant = d.ItemPHP();

    const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
    const TItemsChamp r = GenereReponses(SQLite, i.Champs);
    ASSERT_EQ(r.Refus, "");
    TEtape e = d.InsereReponses(r.HTML, r.PHP, r.Porte, i.Ouverture, i.Anciens);
    ASSERT_FALSE(e.Vide());

    auto memes = [](const TItemList &avant, const TItemList &apres, std::map<int, std::string> nouveaux) {
        ASSERT_EQ(apres.Taille(), avant.Taille());
        for (int n = 1; n <= avant.Taille(); ++n)
            EXPECT_EQ(apres.Ln(n), nouveaux.contains(n) ? nouveaux[n] : avant.Ln(n)) << "item " << n;
    };
    memes(pageAvant, d.ItemHTML(), {{piege, r.HTML}});
    memes(scriptAvant, d.ItemPHP(), {{porte, r.Porte}, {enregistrement, r.PHP}});
    EXPECT_NE(d.ItemPHP().Ln(enregistrement).find(R"("ville" => "texte")"), std::string::npos);
    std::vector<std::string> nouvelles;
    for (const std::string &c : ColonnesReponses(i.Champs))
        if (std::find(i.ColonnesAvant.begin(), i.ColonnesAvant.end(), c) == i.ColonnesAvant.end())
            nouvelles.push_back(c);
    EXPECT_EQ(nouvelles, std::vector<std::string>{"ville"});

    d.Annule(e);
    memes(pageAvant, d.ItemHTML(), {});
    memes(scriptAvant, d.ItemPHP(), {});
    EXPECT_EQ(d.ItemHTML().Pt(), pageAvant.Pt());
    EXPECT_EQ(d.ItemPHP().Pt(), scriptAvant.Pt());
    d.Refait(e);
    memes(scriptAvant, d.ItemPHP(), {{porte, r.Porte}, {enregistrement, r.PHP}});
}

// A gate removed by hand comes back right after the form's opening item; a second storing item written
// by hand goes with the first, and the new one takes the first one's place.
TEST(InsertionReponses, ReplacesWhatIsLeftOfTheEarlierItems)
{
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses(SQLite, InsertionReponses(d.ItemHTML(), d.ItemPHP()).Champs);
    const int enregistrement = d.ItemPHP().Pt() - 1;
    const std::string ancien = d.ItemPHP().Ln(enregistrement);
    RemplaceItem(d, TDocument::ScriptPHP, 3, "// la porte, retirée à la main");
    d.PlaceBarre(TDocument::ScriptPHP, enregistrement + 1);
    d.InsereItemPHP(ancien);
    const TItemList scriptAvant = d.ItemPHP();

    const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
    EXPECT_EQ(i.Anciens.PHP, (std::vector<int>{enregistrement, enregistrement + 1}));
    const TItemsChamp r = GenereReponses(SQLite, i.Champs);
    ASSERT_FALSE(d.InsereReponses(r.HTML, r.PHP, r.Porte, i.Ouverture, i.Anciens).Vide());
    ASSERT_EQ(d.ItemPHP().Taille(), scriptAvant.Taille());
    EXPECT_EQ(d.ItemPHP().Ln(i.Ouverture + 1), r.Porte);
    EXPECT_EQ(d.ItemPHP().Ln(enregistrement + 1), r.PHP);
    EXPECT_EQ(EnregistrementsReponses(d.ItemPHP()).size(), 1u);
    for (int n = 1; n <= i.Ouverture; ++n)
        EXPECT_EQ(d.ItemPHP().Ln(n), scriptAvant.Ln(n));
    for (int n = i.Ouverture + 1; n < enregistrement; ++n)
        EXPECT_EQ(d.ItemPHP().Ln(n + 1), scriptAvant.Ln(n));
}
