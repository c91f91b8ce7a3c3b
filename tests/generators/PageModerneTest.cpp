// The kind of page and the options of required questions: the kind read back from a page's first item,
// the language of a modern page, the defaults that keep every classic byte, and what a modern page
// writes of the author's numbers (the stored copies hold the whole of its templates).
#include "Decoupe.h"
#include "DocumentsDeTest.h"

#include <gtest/gtest.h>

namespace {

TEST(SortePage, ReadFromThePagesFirstItem)
{
    TValeursHtml moderne{"T", {}};
    moderne.Page = TSortePage::Moderne;
    moderne.Langue = "de-CH";
    const struct {
        const char *quoi;
        std::string premier;
        TSortePage sorte;
        const char *langue;
    } cas[] = {
        {"modern head", GenereHtml(moderne).TeteHTML, TSortePage::Moderne, "de-CH"},
        {"classic head", GenereHtml({"T", {}}).TeteHTML, TSortePage::Classique, ""},
        {"modern doctype alone", "<!DOCTYPE html>", TSortePage::Moderne, ""},
        {"doctype in capitals, by hand", "<!DOCTYPE HTML>\n<html lang=\"fr\">", TSortePage::Classique, ""},
        {"doctype further down", "<p>x</p>\n<!DOCTYPE html>", TSortePage::Classique, ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        TDocuments d;
        d.InsereItemHTML(c.premier);
        d.InsereItemHTML("<p>second</p>");
        EXPECT_EQ(SorteDuPremierItem(c.premier), c.sorte);
        EXPECT_EQ(SorteDePage(d.ItemHTML()), c.sorte);
        EXPECT_EQ(LangueDePage(d.ItemHTML()), c.langue);
    }
    TDocuments vide;
    EXPECT_EQ(SorteDePage(vide.ItemHTML()), TSortePage::Classique);
}

TEST(SortePage, LanguageTags)
{
    for (const char *bonne : {"fr", "de", "gsw", "fr-CH", "en-GB", "zh-Hant-TW", "sr-Latn", "de-CH-1996"})
        EXPECT_TRUE(LangueValide(bonne)) << bonne;
    for (const char *mauvaise :
         {"", "f", "fran", "fr_CH", "fr-", "-fr", "fr--CH", "fr-abcdefghi", "fr CH", "é", "fr\"", "12"})
        EXPECT_FALSE(LangueValide(mauvaise)) << mauvaise;

    TValeursHtml v{"T", {}};
    v.Page = TSortePage::Moderne;
    v.Langue = "fr_CH";
    EXPECT_EQ(GenereHtml(v).Refus,
              "Insérer > 1-html > la langue « fr_CH » n'est pas un code de langue. Entrer "
              "par exemple fr, de, it, en ou fr-CH.");
    v.Page = TSortePage::Classique;  // a classic page has its language of always
    EXPECT_EQ(GenereHtml(v).Refus, "");
}

// The default of every option gives the bytes of a generator without the option: a number is required, a
// text or a choice is not, a list has no empty first choice.
TEST(Obligatoire, DefaultsKeepTheClassicBytes)
{
    auto memes = [](const TItemsChamp &a, const TItemsChamp &b) {
        return a.HTML == b.HTML && a.PHP == b.PHP;
    };
    for (TTypeDonnee type : {TTypeDonnee::Chaine, TTypeDonnee::Entier, TTypeDonnee::Reel}) {
        TValeursText v = Nombre("Âge", "age", type, "1", "9", true);
        if (type == TTypeDonnee::Chaine)
            v = Chaine("Nom", "nom");
        TValeursText explicite = v;
        explicite.Obligatoire = type != TTypeDonnee::Chaine;
        TValeursText autre = v;
        autre.Obligatoire = type == TTypeDonnee::Chaine;
        EXPECT_TRUE(memes(GenereText(v, Largeurs), GenereText(explicite, Largeurs)));
        EXPECT_FALSE(memes(GenereText(v, Largeurs), GenereText(autre, Largeurs)));
    }
    const TValeursChoix choix{"C", "c", {{"Un", "1", ""}}};
    TValeursChoix requis = choix;
    requis.Obligatoire = true;
    TValeursChoix vide = choix;
    vide.ChoixVide = true;
    for (auto genere : {GenereCheckbox, GenereRadio, GenereSelect}) {
        EXPECT_FALSE(memes(genere(choix, "60", {}), genere(requis, "60", {})));
        EXPECT_EQ(genere(choix, "60", {}).HTML == genere(vide, "60", {}).HTML, genere != GenereSelect);
    }
    EXPECT_FALSE(memes(GenereTextarea({"R", "5", "r", {}}, Largeurs),
                       GenereTextarea({"R", "5", "r", {}, true}, Largeurs)));
    EXPECT_FALSE(memes(GenereUpload({"P", "p"}, Largeurs), GenereUpload({"P", "p", true}, Largeurs)));
}

// A required list starts with its empty choice on either page: without it, the browser sends the first.
TEST(Obligatoire, RequiredListStartsWithItsEmptyChoice)
{
    for (TSortePage page : {TSortePage::Classique, TSortePage::Moderne}) {
        TValeursChoix v{"Pays", "pays", {{"Suisse", "ch", ""}}};
        v.Page = page;
        v.Obligatoire = true;
        const auto lignes = Lignes(GenereSelect(v, "60").HTML);
        ASSERT_GE(lignes.size(), 3u);
        EXPECT_EQ(lignes[2], "  <option value=\"\">— choisir —</option>");
    }
}

// The numbers of a modern page as HTML takes them: bounds and preset values written plain, widths within
// their range, counts of zero or less left out; a preset value that is no number refused.
TEST(PageModerne, NumbersAsTheAttributesTakeThem)
{
    TValeursText age = Moderne(Nombre("Âge", "age", TTypeDonnee::Entier, " +18 ", "", true));
    age.Preselection = "+030";
    EXPECT_EQ(Lignes(GenereText(age, Largeurs).HTML)[1],
              "<div class=\"brv-valeur\"><input type=\"number\" id=\"age\" name=\"age\" min=\"18\" step=\"1\""
              " required aria-required=\"true\" value=\"30\"></div></div>");
    TValeursText taille = Moderne(Nombre("Taille", "taille", TTypeDonnee::Reel, "-0.5", "2.50", true), false);
    EXPECT_EQ(Lignes(GenereText(taille, Largeurs).HTML)[1],
              "<div class=\"brv-valeur\"><input type=\"number\" id=\"taille\" name=\"taille\" min=\"-0.5\""
              " max=\"2.5\" step=\"any\" value=\"\"></div></div>");
    for (const char *mauvaise : {"abc", "1,5", "12 ans"}) {
        age.Preselection = mauvaise;
        EXPECT_NE(GenereText(age, Largeurs).Refus.find("n'est pas un nombre entier"), std::string::npos)
            << mauvaise;
    }

    // Widths: the number of the text, a first column within 0 to 100 %; sizes and counts of 0 or less left
    // out.
    const struct {
        TLargeurs largeurs;
        const char *lignes;
        const char *libelle, *zone;
    } cas[] = {
        {{"60", 800, 60}, "5", R"(style="width: 60%;")", R"(<textarea rows="5" cols="36" id)"},
        {{"$3C", 800, 60}, "0010", R"(style="width: 60%;")", R"(<textarea rows="10" cols="36" id)"},
        {{"150", 800, 150}, "-3", R"(style="width: 100%;")", "<textarea id"},
        {{"-5", 10, -5}, "0", R"(style="width: 0%;")", "<textarea id"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.largeurs.PremiereColonne);
        const TItemsChamp r = GenereTextarea(Moderne(TValeursTextarea{"R", c.lignes, "r", {}}), c.largeurs);
        EXPECT_NE(r.HTML.find(c.libelle), std::string::npos) << r.HTML;
        EXPECT_NE(r.HTML.find(c.zone), std::string::npos) << r.HTML;
    }
    TValeursForm form{"s.php", "-20", "60", "OK"};
    form.Page = TSortePage::Moderne;
    EXPECT_NE(GenereForm(form).TeteHTML.find(R"(<div class="brv-tableau" style="width: 0px;">)"),
              std::string::npos);
}

}  // namespace
