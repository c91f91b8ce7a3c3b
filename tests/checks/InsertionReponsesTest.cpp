// What the insertion of the storing item checks first: a script that stores its answers already, or a
// page that still holds the trap field of an earlier one, is refused with the item to remove; otherwise
// the fields of the form go to the item in their order.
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

// The list without the item just above its bar.
TItemList SansDessus(const TItemList &L)
{
    TItemList copie = L;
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

TEST(InsertionReponses, RefusesASecondStoringItemAndALeftoverTrap)
{
    TDocuments d;
    QuestionnairePropre(d);
    d << GenereReponses(SQLite, InsertionReponses(d.ItemHTML(), d.ItemPHP()).Champs);
    const int itemScript = d.ItemPHP().Pt() - 1;
    const int itemPage = d.ItemHTML().Pt() - 1;
    const TItemList sansPiege = SansDessus(d.ItemHTML()), sansEnregistrement = SansDessus(d.ItemPHP());
    const struct {
        const char *cas;
        const TItemList &page, &script;
        const char *refus;  // what the line says must go, and the item it names
        int item;
    } cas[] = {
        {"both items", d.ItemHTML(), d.ItemPHP(), "le script enregistre déjà", itemScript},
        {"the storing item alone", sansPiege, d.ItemPHP(), "le script enregistre déjà", itemScript},
        {"the trap field alone", d.ItemHTML(), sansEnregistrement, "champ piège", itemPage},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const TInsertionReponses i = InsertionReponses(c.page, c.script);
        EXPECT_NE(i.Refus.find(c.refus), std::string::npos) << i.Refus;
        EXPECT_NE(i.Refus.find("(item " + std::to_string(c.item) + ")"), std::string::npos) << i.Refus;
        EXPECT_TRUE(i.Champs.empty());
    }
    EXPECT_EQ(InsertionReponses(sansPiege, sansEnregistrement).Refus, "");
}
