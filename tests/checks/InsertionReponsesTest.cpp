// What the insertion of the storing item checks first: a script that stores its answers already or
// still holds the gate of an earlier one, or a page that still holds its trap field, is refused with
// the item to remove; otherwise the fields of the form go to the item in their order, and its gate
// right after the form's opening item.
#include "DocumentsDeTest.h"
#include "checks/InsertionReponses.h"

#include <gtest/gtest.h>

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

TEST(InsertionReponses, RefusesASecondStoringItemAndALeftoverTrap)
{
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses(SQLite, InsertionReponses(d.ItemHTML(), d.ItemPHP()).Champs);
    const int itemScript = d.ItemPHP().Pt() - 1;
    const int itemPage = d.ItemHTML().Pt() - 1;
    const int itemPorte = 3;
    const TItemList sansPiege = Sans(d.ItemHTML()), sansEnregistrement = Sans(d.ItemPHP()),
                    sansLesDeux = Sans(sansEnregistrement, itemPorte);
    const struct {
        const char *cas;
        const TItemList &page, &script;
        const char *refus;  // what the line says must go, and the item it names
        int item;
    } cas[] = {
        {"both items", d.ItemHTML(), d.ItemPHP(), "le script enregistre déjà", itemScript},
        {"the storing item alone", sansPiege, d.ItemPHP(), "le script enregistre déjà", itemScript},
        {"the gate alone", sansPiege, sansEnregistrement, "contrôle des réponses reçues", itemPorte},
        {"the trap field alone", d.ItemHTML(), sansLesDeux, "champ piège", itemPage},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const TInsertionReponses i = InsertionReponses(c.page, c.script);
        EXPECT_NE(i.Refus.find(c.refus), std::string::npos) << i.Refus;
        EXPECT_NE(i.Refus.find("(item " + std::to_string(c.item) + ")"), std::string::npos) << i.Refus;
        EXPECT_TRUE(i.Champs.empty());
    }
    EXPECT_EQ(InsertionReponses(sansPiege, sansLesDeux).Refus, "");
}
