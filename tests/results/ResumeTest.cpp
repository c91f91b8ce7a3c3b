// The summary of a small table of answers against counts worked out by hand (ReponsesDeTest.h), kind by
// kind; the questions of a table whose documents are unknown; a scan in two parts.
#include "ReponsesDeTest.h"

#include "results/Valeurs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const TResumeQuestion &question(const TResume &r, std::string_view nom)
{
    for (const TResumeQuestion &q : r.Questions)
        if (q.Question.Nom == nom)
            return q;
    throw std::runtime_error("no question " + std::string(nom));
}

std::vector<std::string> textes(const TTextes &t)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < t.Taille(); ++i)
        v.emplace_back(t[i]);
    return v;
}

TEST(Resume, CountsFirstAndLastAndTheOrderOfTheForm)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    EXPECT_EQ(r.Nombre, 5u);
    EXPECT_EQ(r.Premiere, "2026-03-01T08:00:00Z");
    EXPECT_EQ(r.Derniere, "2026-03-03T12:15:00Z");
    std::vector<std::string> noms;
    for (const TResumeQuestion &q : r.Questions)
        noms.push_back(q.Question.Nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"nom", "age", "lecture", "couleurs", "photo"}));
}

// Per choice, by hand: value, label, count, share of the five answers, and whether the page offers it.
struct CasChoix {
    const char *question;
    std::vector<TLigneChoix> lignes;
    std::uint64_t reponses;
    std::uint64_t sansReponse;
};

TEST(Resume, ChoicesAndCheckBoxesCountEachValueWithItsLabel)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    const CasChoix cas[] = {
        {"lecture",
         {{"bd", "Bandes dessinées", 2, 40, true},
          {"roman", "Romans", 1, 20, true},
          {"essai", "Essais", 0, 0, true},
          {"bof", "bof", 1, 20, false}},
         4,
         1},
        {"couleurs",
         {{"r", "Rouge", 4, 80, true}, {"v", "Vert", 1, 20, true}, {"b", "Bleu", 2, 40, true}},
         4,
         1},
    };
    for (const CasChoix &c : cas) {
        SCOPED_TRACE(c.question);
        const TResumeQuestion &q = question(r, c.question);
        ASSERT_EQ(q.Choix.size(), c.lignes.size());
        for (size_t i = 0; i < c.lignes.size(); ++i) {
            EXPECT_EQ(q.Choix[i].Valeur, c.lignes[i].Valeur);
            EXPECT_EQ(q.Choix[i].Libelle, c.lignes[i].Libelle);
            EXPECT_EQ(q.Choix[i].Nombre, c.lignes[i].Nombre);
            EXPECT_DOUBLE_EQ(q.Choix[i].Pourcentage, c.lignes[i].Pourcentage);
            EXPECT_EQ(q.Choix[i].DuFormulaire, c.lignes[i].DuFormulaire);
        }
        EXPECT_EQ(q.Reponses, c.reponses);
        EXPECT_EQ(q.SansReponse, c.sansReponse);
    }
}

TEST(Resume, NumbersTextsAndFiles)
{
    const TResume r =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    const TResumeQuestion &age = question(r, "age");
    EXPECT_EQ(age.Statistiques.Nombre, 4u);
    EXPECT_EQ(age.Statistiques.Minimum, 18);
    EXPECT_EQ(age.Statistiques.Maximum, 42);
    EXPECT_DOUBLE_EQ(age.Statistiques.Moyenne, 28.75);
    EXPECT_DOUBLE_EQ(age.Statistiques.Mediane, 27.5);
    EXPECT_EQ(age.SansReponse, 1u);
    std::uint64_t dansLesBarres = 0;
    for (const TClasse &c : age.Histogramme)
        dansLesBarres += c.Nombre;
    EXPECT_EQ(dansLesBarres, 4u);

    const TResumeQuestion &nom = question(r, "nom");
    EXPECT_EQ(nom.Reponses, 3u);
    EXPECT_EQ(nom.SansReponse, 2u);
    EXPECT_EQ(textes(nom.Textes), (std::vector<std::string>{"Zoé", "=1+1", "Élodie; \"Lo\""}));

    const TResumeQuestion &photo = question(r, "photo");
    EXPECT_EQ(photo.Reponses, 2u);
    EXPECT_EQ(textes(photo.Textes), (std::vector<std::string>{"moi.jpg", "chat.png"}));
    EXPECT_EQ(photo.Tailles, (std::vector<double>{1000, 3000}));
}

TEST(Resume, ValuesThatDoNotReadAsTheKindSaysAreCountedApart)
{
    const std::vector<TQuestion> q{{"n", "N", TGenreQuestion::Nombre, {}},
                                   {"c", "C", TGenreQuestion::CasesACocher, {}}};
    const TResume r =
        ResumeDe({"id", "recu", "n", "c"}, q,
                 {{"1", "t", "12", "[\"a\"]"}, {"2", "t", "douze", "a,b"}, {"3", "t", "", "[]"}});
    EXPECT_EQ(question(r, "n").Statistiques.Nombre, 1u);
    EXPECT_EQ(question(r, "n").Illisibles, 1u);
    EXPECT_EQ(question(r, "n").SansReponse, 1u);
    EXPECT_EQ(question(r, "c").Reponses, 1u);
    EXPECT_EQ(question(r, "c").Illisibles, 1u);
    EXPECT_EQ(question(r, "c").SansReponse, 1u);
}

// A table alone: each column's kind from its values.
TEST(QuestionsDesColonnes, KindsFromTheValuesOfEachColumn)
{
    const std::vector<std::string> colonnes{"id",   "recu",    "ville", "age",        "taille",   "gouts",
                                            "vide", "melange", "cv",    "cv_fichier", "cv_taille"};
    const std::vector<TLigneDeTest> lignes{
        {"1", "t", "Lyon", "30", "1.75", R"(["a"])", std::nullopt, "12", "cv.pdf", "x.pdf", "10"},
        {"2", "t", "12", " 41", "-2e1", "[]", "", "douze", std::nullopt, std::nullopt, std::nullopt},
        {"3", "t", "Nice", "", "0.5", R"(["b\"c","d"])", std::nullopt, "[]", "b.pdf", "y.pdf", "20"},
    };
    std::vector<TQuestionTable> questions;
    const TResume r = ResumeDe(colonnes, {}, lignes, &questions);
    const std::pair<const char *, TGenreQuestion> attendus[] = {
        {"ville", TGenreQuestion::Texte},   {"age", TGenreQuestion::Nombre},
        {"taille", TGenreQuestion::Nombre}, {"gouts", TGenreQuestion::CasesACocher},
        {"vide", TGenreQuestion::Texte},    {"melange", TGenreQuestion::Texte},
        {"cv", TGenreQuestion::Fichier},
    };
    ASSERT_EQ(questions.size(), std::size(attendus));
    for (size_t i = 0; i < questions.size(); ++i) {
        EXPECT_EQ(questions[i].Question.Nom, attendus[i].first);
        EXPECT_EQ(questions[i].Question.Designation, attendus[i].first);
        EXPECT_EQ(questions[i].Question.Genre, attendus[i].second) << attendus[i].first;
    }
    EXPECT_EQ(question(r, "age").Statistiques.Maximum, 41);
    EXPECT_EQ(question(r, "taille").Statistiques.Minimum, -20);
    ASSERT_EQ(question(r, "gouts").Choix.size(), 3u);
    EXPECT_EQ(question(r, "gouts").Choix[1].Valeur, "b\"c");
    EXPECT_EQ(question(r, "cv").Tailles, (std::vector<double>{10, 20}));
    EXPECT_EQ(textes(question(r, "melange").Textes), (std::vector<std::string>{"12", "douze", "[]"}));

    // A column of unknown kind keeps its first texts while its values read as numbers, then only counts
    // them: one that shows a text late is read again, whole ("ville", a text from its start, is not).
    std::vector<TLigneDeTest> longues;
    for (int i = 0; i < 1500; ++i)
        longues.push_back({std::to_string(i + 1), "t", "Lyon", std::to_string(i)});
    longues.push_back({"1501", "t", "Nice", "douze"});
    const TPlanTable plan = PlanTable({"id", "recu", "ville", "code"}, {});
    TCumulReponses cumul(plan.Collectes);
    for (const TLigneDeTest &l : longues)
        cumul.Ajoute(Cellules(l));
    EXPECT_EQ(ColonnesATextesARelire(QuestionsDeLaTable(plan, cumul.Profils()), cumul), std::vector<int>{3});
    const std::vector<std::string> codes =
        textes(question(ResumeDe({"id", "recu", "ville", "code"}, {}, longues), "code").Textes);
    ASSERT_EQ(codes.size(), 1501u);
    EXPECT_EQ(codes[1200], "1200");
    EXPECT_EQ(codes.back(), "douze");
}

// The questions of the documents keep the order of the form, though the table adds the column of a
// field inserted later at its end; a column that the documents do not know (a field added by hand)
// follows the question whose column comes before it.
TEST(QuestionsDeLaTable, TheOrderOfTheFormWithOtherColumnsBesideTheirNeighbours)
{
    const struct {
        std::vector<std::string> colonnes;
        std::vector<std::string> documents;
        std::vector<std::string> attendues;
    } cas[] = {
        {{"id", "recu", "a", "b", "c"}, {"c", "absent"}, {"a", "b", "c"}},
        {{"id", "recu", "a", "c", "b"}, {"a", "b", "c"}, {"a", "b", "c"}},
        {{"id", "recu", "x", "a", "y", "c", "z", "b"}, {"a", "b", "c"}, {"x", "a", "y", "b", "c", "z"}},
    };
    for (const auto &c : cas) {
        std::vector<TQuestion> documents;
        for (const std::string &n : c.documents)
            documents.push_back({n, "« " + n + " »", TGenreQuestion::Texte, {}});
        TLigneDeTest ligne{"1", "t"};
        for (size_t i = 2; i < c.colonnes.size(); ++i)
            ligne.push_back("1");
        std::vector<TQuestionTable> questions;
        ResumeDe(c.colonnes, documents, {ligne}, &questions);
        std::vector<std::string> noms;
        for (const TQuestionTable &q : questions) {
            noms.push_back(q.Question.Nom);
            // Those of the documents with their designation; the others a number, from their values.
            const bool connue =
                std::find(c.documents.begin(), c.documents.end(), q.Question.Nom) != c.documents.end();
            EXPECT_EQ(q.Question.Designation, connue ? "« " + q.Question.Nom + " »" : q.Question.Nom);
            EXPECT_EQ(q.Question.Genre, connue ? TGenreQuestion::Texte : TGenreQuestion::Nombre);
            EXPECT_EQ(c.colonnes[static_cast<size_t>(q.Colonne)], q.Question.Nom);
        }
        EXPECT_EQ(noms, c.attendues);
    }
}

TEST(TCumulReponses, TwoPartsOfAScanSumUpAsOneScan)
{
    const TPlanTable plan = PlanTable(ColonnesDuQuestionnaire(), {});
    const std::vector<TLigneDeTest> lignes = LignesDuQuestionnaire();
    TCumulReponses entier(plan.Collectes), debut(plan.Collectes), fin(plan.Collectes);
    for (size_t i = 0; i < lignes.size(); ++i) {
        entier.Ajoute(Cellules(lignes[i]));
        (i < 2 ? debut : fin).Ajoute(Cellules(lignes[i]));
    }
    debut.Ajoute(std::move(fin));
    const auto q1 = QuestionsDeLaTable(plan, entier.Profils());
    const auto q2 = QuestionsDeLaTable(plan, debut.Profils());
    const TResume a = Resume(plan, q1, std::move(entier));
    const TResume b = Resume(plan, q2, std::move(debut));
    ASSERT_EQ(a.Questions.size(), b.Questions.size());
    EXPECT_EQ(a.Nombre, b.Nombre);
    EXPECT_EQ(a.Premiere, b.Premiere);
    EXPECT_EQ(a.Derniere, b.Derniere);
    for (size_t i = 0; i < a.Questions.size(); ++i) {
        const TResumeQuestion &x = a.Questions[i];
        const TResumeQuestion &y = b.Questions[i];
        SCOPED_TRACE(x.Question.Nom);
        EXPECT_EQ(x.Question.Genre, y.Question.Genre);
        EXPECT_EQ(x.Reponses, y.Reponses);
        EXPECT_EQ(x.SansReponse, y.SansReponse);
        EXPECT_EQ(textes(x.Textes), textes(y.Textes));
        EXPECT_DOUBLE_EQ(x.Statistiques.Mediane, y.Statistiques.Mediane);
        ASSERT_EQ(x.Choix.size(), y.Choix.size());
        for (size_t j = 0; j < x.Choix.size(); ++j)
            EXPECT_EQ(x.Choix[j].Nombre, y.Choix[j].Nombre);
    }
}

// Bars: label, first value, count.
TEST(Histogramme, OneBarPerIntegerOrEqualWidths)
{
    std::vector<TClasse> h = Histogramme({1, 2, 2, 4});
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].Libelle, "1");
    EXPECT_EQ(h[1].Nombre, 2u);
    EXPECT_EQ(h[2].Nombre, 0u);

    std::vector<double> ages;
    for (int a = 0; a < 100; ++a)
        ages.push_back(a);
    h = Histogramme(ages);  // Sturges: 8 bars of 13 integers
    ASSERT_EQ(h.size(), 8u);
    EXPECT_EQ(h[0].Libelle, "0–12");
    EXPECT_EQ(h[0].Nombre, 13u);
    EXPECT_EQ(h[7].Libelle, "91–99");
    EXPECT_EQ(h[7].Nombre, 9u);

    h = Histogramme({0.5, 1.5, 1.0});
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].Libelle, "0,5–0,83");
    EXPECT_EQ(h[2].Nombre, 1u);  // the maximum falls in the last bar

    h = Histogramme({2.5, 2.5});
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Nombre, 2u);
}

}  // namespace
