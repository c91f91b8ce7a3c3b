// The settings of page "4-réponses" read back from a script: what the generator wrote from the values
// of the page comes back as those values, and the item made again from them is the same, byte for byte;
// the server of the connection file comes back without its password.
#include "DocumentsDeTest.h"
#include "checks/InsertionReponses.h"
#include "checks/ReglagesRelus.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Every value of the page but the kind of page, which the page's own items tell.
auto valeurs(const TValeursReponses &v)
{
    return std::tie(v.Base, v.Dossier, v.Table, v.Extensions, v.TailleMax, v.TailleBase, v.ParMinute,
                    v.TailleTexte, v.TailleZone, v.TailleEnvoi, v.MessageMerci, v.Fermeture, v.NombreMaximum,
                    v.MessageFerme);
}

// A text field and a radio group: no text area, no upload.
void QuestionnaireSansZone(TDocuments &d)
{
    d << GenereHtml({"Enquête", {"Bonjour"}}) << GenereForm({"script.php", "800", "60", "Envoyer"})
      << GenereText(Chaine("Nom", "nom"), Largeurs)
      << GenereRadio({"Civilité", "civ", {{"Madame", "Mme", ""}, {"Monsieur", "M", ""}}}, "60");
}

TValeursReponses Valeurs(TBaseReponses base, std::string dossier, std::string table, std::string extensions,
                         std::string tailleMax)
{
    TValeursReponses v;
    v.Base = base;
    v.Dossier = std::move(dossier);
    v.Table = std::move(table);
    v.Extensions = std::move(extensions);
    v.TailleMax = std::move(tailleMax);
    return v;
}

}  // namespace

TEST(ReglagesRelus, TheScriptGivesBackTheValuesItWasMadeOf)
{
    TValeursReponses serveur =
        Valeurs(TBaseReponses::MariaDB, "../donnees/reponses", "Enquete_2026", "pdf, png", "2,5");
    serveur.TailleBase = "0,3";
    serveur.ParMinute = "0";
    serveur.TailleTexte = "200";
    serveur.TailleZone = "5000";
    serveur.TailleEnvoi = "20000";
    serveur.MessageMerci = R"(Merci, « $nom » ! \ "Bien reçu".)";
    serveur.Fermeture = "2027-06-30 18:00";
    serveur.NombreMaximum = "50";
    serveur.MessageFerme = "Fini: \"merci\" à $tous \\o/ {{x}}";
    TValeursReponses moderne = Valeurs(TBaseReponses::PostgreSQL, "../../hors.du-site/r_1", "t", "jpg", "1");
    moderne.Page = TSortePage::Moderne;
    moderne.TailleBase = "1048576";
    moderne.ParMinute = "100000";
    moderne.NombreMaximum = "1000000000";  // the closing sentence left as it was
    // Without such a field, the script holds neither the size of a file nor the longest text area.
    TValeursReponses sansZone = Valeurs(TBaseReponses::PostgreSQL, "reponses", "reponses", "", "");
    sansZone.TailleZone = "123";
    const struct {
        const char *cas;
        void (*questionnaire)(TDocuments &);
        TValeursReponses valeurs;
        bool zone;  // the page has a text area
    } cas[] = {
        {"SQLite, every kind of field", QuestionnairePropre,
         Valeurs(TBaseReponses::SQLite, "reponses", "reponses", "pdf", "10"), true},
        {"MariaDB, a folder outside the script's, other sizes", QuestionnairePropre, serveur, true},
        {"PostgreSQL, a modern page", [](TDocuments &d) { QuestionnaireModerne(d); }, moderne, true},
        {"PostgreSQL, no upload and no text area", QuestionnaireSansZone, sansZone, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        TDocuments d;
        c.questionnaire(d);
        EXPECT_EQ(ReglagesDuScript(d.ItemHTML(), d.ItemPHP()), std::nullopt);  // no storing item yet
        const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
        const TItemsChamp insere = GenereReponses(c.valeurs, i.Champs);
        d << insere;

        // A second insertion would replace the trap row of either kind of page, the gate and the item.
        const TAnciensReponses anciens = InsertionReponses(d.ItemHTML(), d.ItemPHP()).Anciens;
        EXPECT_EQ(anciens.HTML.size(), 1u);
        EXPECT_EQ(anciens.PHP.size(), 2u);

        std::optional<TValeursReponses> lu = ReglagesDuScript(d.ItemHTML(), d.ItemPHP());
        ASSERT_TRUE(lu.has_value());
        TValeursReponses attendu = c.valeurs;
        if (!c.zone)
            attendu.TailleZone.clear();
        // A script that never closes holds no sentence for it.
        if (attendu.Fermeture.empty() && attendu.NombreMaximum.empty())
            attendu.MessageFerme.clear();
        EXPECT_EQ(valeurs(*lu), valeurs(attendu));

        // Made again from what was read, the items are those of the script.
        lu->Page = c.valeurs.Page;
        if (!c.zone)
            lu->TailleZone = "1";
        const TItemsChamp refait = GenereReponses(*lu, i.Champs);
        EXPECT_EQ(refait.Refus, "");
        EXPECT_EQ(refait.PHP, insere.PHP);
        EXPECT_EQ(refait.Porte, insere.Porte);
        EXPECT_EQ(refait.HTML, insere.HTML);
    }
}

// A size of a file or of the database is shown in Mo as the page reads it back, to the byte.
TEST(ReglagesRelus, SizesInMoReadBackToTheSameBytes)
{
    for (const std::int64_t octets :
         {std::int64_t{1} << 20, std::int64_t{1}, std::int64_t{314573}, std::int64_t{2621440},
          std::int64_t{1099511627776}, std::int64_t{1048577}}) {
        SCOPED_TRACE(octets);
        const std::string mo = TexteMo(octets);
        EXPECT_EQ(mo.find('.'), std::string::npos);
        EXPECT_EQ(TailleBaseOctets(mo), octets);
    }
    EXPECT_EQ(TexteMo(2621440), "2,5");
    EXPECT_EQ(TexteMo(1073741824), "1024");
}

TEST(ReglagesRelus, TheConnectionFileGivesBackItsServerWithoutThePassword)
{
    const TConnexion cas[] = {
        {TBaseReponses::MariaDB, "db.example.org", "3307", "enquete", "ut\"il$a\\teur", "secret"},
        {TBaseReponses::PostgreSQL, "[::1]", "", "reponses_2026", "postgres", "p\"w$"},
        {TBaseReponses::PostgreSQL, "127.0.0.1", "5432", "b-1$", "u", ""},
    };
    for (const TConnexion &c : cas) {
        SCOPED_TRACE(c.Hote);
        const TFichierConnexion f = GenereConnexion(c);
        ASSERT_EQ(f.Refus, "");
        const std::optional<TConnexion> lu = ConnexionDuFichier(f.Contenu, c.Base);
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(std::tie(lu->Hote, lu->Port, lu->Nom, lu->Utilisateur),
                  std::tie(c.Hote, c.Port, c.Nom, c.Utilisateur));
        EXPECT_EQ(lu->MotDePasse, "");
        // The file of the other server is not this one's.
        const TBaseReponses autre =
            c.Base == TBaseReponses::MariaDB ? TBaseReponses::PostgreSQL : TBaseReponses::MariaDB;
        EXPECT_EQ(ConnexionDuFichier(f.Contenu, autre), std::nullopt);
    }
    EXPECT_EQ(ConnexionDuFichier("<?php\nreturn array();\n", TBaseReponses::MariaDB), std::nullopt);
    EXPECT_EQ(ConnexionDuFichier("", TBaseReponses::PostgreSQL), std::nullopt);
}
