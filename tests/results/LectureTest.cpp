// The reading of a table from its columns to its summary, with rows handed in as the tab's connections
// hand them: the same summary as a scan by hand, the texts read again when a column turns out a text,
// and a failure or a stop at each step.
#include "ReponsesDeTest.h"

#include "results/Lecture.h"
#include "results/Textes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace T = TextesResultats;

// A table in memory, read as a connection reads it: the cells of the columns asked, row by row.
struct Table {
    std::vector<std::string> colonnes;
    std::vector<TLigneDeTest> lignes;

    bool Lis(const std::vector<std::string> &noms, const TLigneLue &ligne) const
    {
        for (const TLigneDeTest &l : lignes) {
            TLigneDeTest choisies;
            for (const std::string &n : noms)
                choisies.push_back(l[static_cast<size_t>(std::find(colonnes.begin(), colonnes.end(), n)
                                                         - colonnes.begin())]);
            ligne(Cellules(choisies));
        }
        return true;
    }
    TBalayage Balayage() const
    {
        return [this](const TPlanTable &plan, TCumulReponses &cumul, std::string &) {
            return Lis(plan.Colonnes, [&cumul](std::span<const TCellule> l) { cumul.Ajoute(l); });
        };
    }
    TParcoursLignes Parcours() const
    {
        return [this](const std::vector<std::string> &noms, const TLigneLue &ligne, std::string &) {
            return Lis(noms, ligne);
        };
    }
};

std::vector<std::string> textes(const TTextes &t)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < t.Taille(); ++i)
        v.emplace_back(t[i]);
    return v;
}

TEST(LisReponses, TheSummaryOfEveryRowWithTheColumnsOfTheForm)
{
    const Table t{ColonnesDuQuestionnaire(), LignesDuQuestionnaire()};
    const TIssueLecture issue =
        LisReponses("reponses", t.colonnes, QuestionsDuQuestionnaire(), t.Balayage(), t.Parcours());
    ASSERT_EQ(issue.Etat, TIssueLecture::TEtat::Lue);
    const TLecture &l = *issue.Lecture;
    EXPECT_EQ(l.Table, "reponses");
    const TResume attendu =
        ResumeDe(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    EXPECT_EQ(l.Resume.Nombre, attendu.Nombre);
    ASSERT_EQ(l.Resume.Questions.size(), attendu.Questions.size());
    for (size_t i = 0; i < attendu.Questions.size(); ++i) {
        EXPECT_EQ(l.Resume.Questions[i].Question.Nom, attendu.Questions[i].Question.Nom);
        EXPECT_EQ(l.Resume.Questions[i].Reponses, attendu.Questions[i].Reponses);
    }
    std::vector<std::string> entetes;
    for (const TColonneExport &c : l.Colonnes)
        entetes.push_back(c.Entete);
    EXPECT_EQ(entetes.size(), 9u);
    EXPECT_EQ(entetes[4], "Lecture préférée");

    // Before any row: the same columns, the questions of the documents already under their designations.
    const TLecture avant = LectureSansLignes("reponses", t.colonnes, QuestionsDuQuestionnaire());
    ASSERT_EQ(avant.Colonnes.size(), l.Colonnes.size());
    for (size_t i = 0; i < l.Colonnes.size(); ++i)
        EXPECT_EQ(avant.Colonnes[i].Entete, l.Colonnes[i].Entete);
}

// Without the documents, a column of numbers for 1200 rows and then a code is a text: its texts are
// read again, whole and in order.
TEST(LisReponses, AColumnThatTurnsOutATextIsReadAgainWhole)
{
    Table t{{"id", "recu", "code"}, {}};
    for (int i = 0; i < 1200; ++i)
        t.lignes.push_back({std::to_string(i + 1), "2026-03-01T08:00:00Z", std::to_string(75000 + i)});
    t.lignes.push_back({"1201", "2026-03-01T09:00:00Z", "2A004"});
    int relectures = 0;
    const TIssueLecture issue =
        LisReponses("reponses", t.colonnes, {}, t.Balayage(),
                    [&](const std::vector<std::string> &noms, const TLigneLue &ligne, std::string &) {
                        ++relectures;
                        EXPECT_EQ(noms, std::vector<std::string>{"code"});
                        return t.Lis(noms, ligne);
                    });
    ASSERT_EQ(issue.Etat, TIssueLecture::TEtat::Lue);
    EXPECT_EQ(relectures, 1);
    const std::vector<std::string> codes = textes(issue.Lecture->Resume.Questions.at(0).Textes);
    ASSERT_EQ(codes.size(), 1201u);
    EXPECT_EQ(codes[0], "75000");
    EXPECT_EQ(codes[1200], "2A004");
}

// Each step that fails gives one sentence with its reason; a stop gives nothing to show.
TEST(LisReponses, AFailureOrAStopAtEachStep)
{
    const Table t{ColonnesDuQuestionnaire(), LignesDuQuestionnaire()};
    Table codes{{"id", "recu", "code"}, {{"1", "t", "12"}, {"2", "t", "x1"}}};
    for (int i = 0; i < 1000; ++i)
        codes.lignes.insert(codes.lignes.begin(), {"0", "t", "1"});
    auto balayageEchoue = [](std::string raison) -> TBalayage {
        return [raison](const TPlanTable &, TCumulReponses &, std::string &detail) {
            detail = raison;
            return false;
        };
    };
    auto relectureEchoue = [](std::string raison) -> TParcoursLignes {
        return [raison](const std::vector<std::string> &, const TLigneLue &, std::string &detail) {
            detail = raison;
            return false;
        };
    };
    struct Cas {
        const char *quoi;
        std::vector<std::string> colonnes;
        TBalayage balaye;
        TParcoursLignes relis;
        TIssueLecture::TEtat etat;
        std::string detail;  // found in the sentence
    };
    const Cas cas[] = {
        {"no id", {"recu", "nom"}, t.Balayage(), t.Parcours(), TIssueLecture::TEtat::Echouee, "« id »"},
        {"scan fails", t.colonnes, balayageEchoue("disque plein"), t.Parcours(),
         TIssueLecture::TEtat::Echouee, "(disque plein)"},
        {"scan stopped", t.colonnes, balayageEchoue(""), t.Parcours(), TIssueLecture::TEtat::Arretee, ""},
        {"texts fail", codes.colonnes, codes.Balayage(), relectureEchoue("verrou"),
         TIssueLecture::TEtat::Echouee, "(verrou)"},
        {"texts stopped", codes.colonnes, codes.Balayage(), relectureEchoue(""),
         TIssueLecture::TEtat::Arretee, ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        const TIssueLecture issue = LisReponses("reponses", c.colonnes, {}, c.balaye, c.relis);
        EXPECT_EQ(issue.Etat, c.etat);
        EXPECT_EQ(issue.Lecture, nullptr);
        if (c.etat == TIssueLecture::TEtat::Echouee)
            EXPECT_NE(issue.Phrase.find(c.detail), std::string::npos) << issue.Phrase;
        else
            EXPECT_TRUE(issue.Phrase.empty());
    }
}

}  // namespace
