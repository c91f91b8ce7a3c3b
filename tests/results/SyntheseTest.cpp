// The rows of figures, the line under the designation and the bars of each question, as the tab, the
// report and the summary sheet all take them, for the fixture's answers (ReponsesDeTest.h) and for
// questions without answers; the file names of the charts.
#include "ReponsesDeTest.h"

#include "results/Synthese.h"
#include "results/Textes.h"

#include <gtest/gtest.h>

namespace {

namespace T = TextesResultats;

TSyntheseQuestion syntheseDe(const TResume &r, std::string_view nom)
{
    for (const TResumeQuestion &q : r.Questions)
        if (q.Question.Nom == nom)
            return Synthese(q, r.Nombre);
    throw std::runtime_error("no question " + std::string(nom));
}

// Each row as the tab writes it: label, value and share, separated by "|".
std::vector<std::string> lignes(const std::vector<TChiffre> &chiffres)
{
    std::vector<std::string> v;
    for (const TChiffre &c : chiffres)
        v.push_back(c.Libelle + "|" + TexteValeur(c) + (c.Part ? "|" + TextePart(c) : ""));
    return v;
}

const std::string Pour = "\u00a0%";

TEST(Synthese, TheRowsOfEachKindOfQuestion)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    const std::string sansReponse(T::SansReponse), aucuneCase(T::AucuneCase);
    const std::pair<const char *, std::vector<std::string>> cas[] = {
        {"lecture",
         {"Bandes dessinées|2|40,0" + Pour, "Romans|1|20,0" + Pour, "Essais|0|0,0" + Pour,
          "bof|1|20,0" + Pour, sansReponse + "|1|20,0" + Pour}},
        {"couleurs",
         {"Rouge|4|80,0" + Pour, "Vert|1|20,0" + Pour, "Bleu|2|40,0" + Pour, aucuneCase + "|1|20,0" + Pour}},
        {"age",
         {std::string(T::Nombre) + "|4", std::string(T::Minimum) + "|18", std::string(T::Maximum) + "|42",
          std::string(T::Moyenne) + "|28,75", std::string(T::Mediane) + "|27,5"}},
        {"nom", {}},
        {"photo", {}},
    };
    for (const auto &[nom, attendues] : cas) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(lignes(syntheseDe(r, nom).Chiffres), attendues);
    }
    EXPECT_EQ(syntheseDe(r, "lecture").EnteteLibelles, T::Choix);
    EXPECT_EQ(syntheseDe(r, "couleurs").EnteteLibelles, T::Case);
    EXPECT_TRUE(syntheseDe(r, "age").EnteteLibelles.empty());
}

// The summary sheet keeps each share as a fraction, the tab writes it in per cent: the same share.
TEST(Synthese, TheSheetsSharesAreTheTabsOverAHundred)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    for (const char *nom : {"lecture", "couleurs"})
        for (const TChiffre &c : syntheseDe(r, nom).Chiffres) {
            SCOPED_TRACE(c.Libelle);
            ASSERT_TRUE(c.Part);
            EXPECT_DOUBLE_EQ(c.Proportion * 100, *c.Part);
            EXPECT_DOUBLE_EQ(c.Proportion, c.Valeur / 5);
        }
}

TEST(Synthese, TheLineUnderTheDesignationSaysTheKindTheCountAndTheUnreadable)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    const std::string p(T::Separateur);
    const std::pair<const char *, std::string> cas[] = {
        {"lecture", T::Genre(2) + p + T::Reponses(4)},
        {"age", T::Genre(1) + p + T::Reponses(4)},
        {"nom", T::Genre(0) + p + T::TextesNonVides(3)},
        {"photo", T::Genre(4) + p + T::FichiersEnvoyes(2, 4000)},
    };
    for (const auto &[nom, entete] : cas)
        EXPECT_EQ(Entete(syntheseDe(r, nom)), entete) << nom;

    const TResume illisibles = ResumeDe({"id", "recu", "n"}, {{"n", "N", TGenreQuestion::Nombre, {}}},
                                        {{"1", "t", "12"}, {"2", "t", "douze"}, {"3", "t", "onze"}});
    EXPECT_EQ(Entete(syntheseDe(illisibles, "n")), T::Genre(1) + p + T::Reponses(1) + p + T::Illisibles(2));
}

TEST(Synthese, TheBarsOfTheChartsAndTheClassesOfANumber)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    const TSyntheseQuestion lecture = syntheseDe(r, "lecture");
    ASSERT_TRUE(lecture.Graphique);
    EXPECT_FALSE(lecture.Graphique->Histogramme);
    EXPECT_EQ(lecture.Graphique->Titre, "Lecture préférée");
    // The bars of the choices alone: the answers without one have none.
    EXPECT_EQ(lecture.Graphique->Libelles,
              (std::vector<std::string>{"Bandes dessinées", "Romans", "Essais", "bof"}));
    EXPECT_EQ(lecture.Graphique->Valeurs, (std::vector<double>{2, 1, 0, 1}));

    const TSyntheseQuestion age = syntheseDe(r, "age");
    ASSERT_TRUE(age.Graphique);
    EXPECT_TRUE(age.Graphique->Histogramme);
    EXPECT_EQ(age.Graphique->Libelles.size(), age.Classes.size());
    double dansLesClasses = 0;
    for (size_t i = 0; i < age.Classes.size(); ++i) {
        EXPECT_EQ(age.Classes[i].Libelle, age.Graphique->Libelles[i]);
        EXPECT_EQ(age.Classes[i].Valeur, age.Graphique->Valeurs[i]);
        dansLesClasses += age.Classes[i].Valeur;
    }
    EXPECT_EQ(dansLesClasses, 4);

    EXPECT_FALSE(syntheseDe(r, "nom").Graphique);
    EXPECT_FALSE(syntheseDe(r, "photo").Graphique);
}

// No answer at all: a number has its count alone and no chart; a choice has its rows, every share 0.
TEST(Synthese, QuestionsWithoutAnswers)
{
    const TResume r = ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), {});
    const TSyntheseQuestion age = syntheseDe(r, "age");
    EXPECT_EQ(lignes(age.Chiffres), std::vector<std::string>{std::string(T::Nombre) + "|0"});
    EXPECT_TRUE(age.Classes.empty());
    EXPECT_FALSE(age.Graphique);
    for (const TChiffre &c : syntheseDe(r, "lecture").Chiffres) {
        EXPECT_EQ(TextePart(c), "0,0" + Pour) << c.Libelle;
        EXPECT_EQ(c.Proportion, 0) << c.Libelle;
    }
}

TEST(NomFichierGraphique, RankOnTwoDigitsAndOnlyPlainCharacters)
{
    const std::tuple<int, const char *, const char *> cas[] = {
        {0, "age", "01-age.png"},
        {11, "lecture", "12-lecture.png"},
        {99, "x", "100-x.png"},
        {2, "a-b_c.d", "03-a-b_c_d.png"},
        {2, "é t", "03-__t.png"},  // one "_" per character, whatever its bytes
        {0,
         "a\xF0\x9F\x98\x80"
         "b",
         "01-a__b.png"},  // beyond U+FFFF: two, as in UTF-16
        {0, "../../x", "01-______x.png"},
    };
    for (const auto &[rang, nom, attendu] : cas)
        EXPECT_EQ(NomFichierGraphique(rang, nom), attendu) << nom;
}

}  // namespace
