// The questions that the tab "Résultats" takes from the two documents, built through the generators as
// the window builds them: each kind, designation and choice as the respondent read them, and each
// question on the columns the storing item gives its field.
#include "DocumentsDeTest.h"
#include "ReponsesDeTest.h"

#include "checks/LectureDocuments.h"
#include "results/QuestionsDesDocuments.h"

#include <gtest/gtest.h>

namespace {

using G = TGenreQuestion;

std::string choix(const TQuestion &q)
{
    std::string s;
    for (const TChoixQuestion &c : q.Choix)
        s += "[" + c.Valeur + "|" + c.Libelle + "]";
    return s;
}

void ajouteReponses(TDocuments &d)
{
    d << GenereReponses({TBaseReponses::SQLite, "reponses", "reponses", "pdf", "1"},
                        ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
}

}  // namespace

TEST(QuestionsDesDocuments, EachFieldInTheOrderOfTheFormWithItsKindDesignationAndChoices)
{
    TDocuments d;
    QuestionnaireComplet(d);
    d << GenereRadio(
        {"Lecture préférée", "lecture", {{"Bandes dessinées", "bd", ""}, {"Romans", "roman", ""}}}, "60");
    ajouteReponses(d);
    const struct {
        const char *nom;
        G genre;
        const char *designation;
        const char *choix;
    } attendues[] = {
        {"nom", G::Texte, "Nom et prénom", ""},
        {"age", G::Nombre, "Âge", ""},
        {"enfants", G::Nombre, "Enfants", ""},  // its range check declared no function
        {"taille", G::Nombre, "Taille (m)", ""},
        {"poids", G::Nombre, "Poids (kg)", ""},
        {"coul", G::CasesACocher, "Couleurs préférées", "[r|Rouge][v|Vert][b|Bleu]"},
        {"civ", G::ChoixUnique, "Civilité", "[Mme|Madame][M|Monsieur]"},
        {"pays", G::ChoixUnique, "Pays", "[ch|Suisse][fr|France][é l|Élan]"},
        {"vide3", G::ChoixUnique, "Aucune option", ""},
        {"rem", G::Texte, "Remarques", ""},
        {"photo", G::Fichier, "Photo (facultative)", ""},
        {"lecture", G::ChoixUnique, "Lecture préférée", "[bd|Bandes dessinées][roman|Romans]"},
    };  // and no question for the trap field
    const std::vector<TQuestion> questions = QuestionsDesDocuments(d.ItemHTML(), d.ItemPHP());
    ASSERT_EQ(questions.size(), std::size(attendues));
    for (size_t i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(attendues[i].nom);
        EXPECT_EQ(questions[i].Nom, attendues[i].nom);
        EXPECT_EQ(questions[i].Genre, attendues[i].genre);
        EXPECT_EQ(questions[i].Designation, attendues[i].designation);
        EXPECT_EQ(choix(questions[i]), attendues[i].choix);
    }
    EXPECT_EQ(questions.back().Libelle("bd"), "Bandes dessinées");
    EXPECT_EQ(questions.back().Libelle("bof"), "bof");  // not a choice of the page: as stored

    // Every question lands on the columns the storing item made for its field, and no column of a field
    // is left to be guessed from its values.
    const auto enregistrements = EnregistrementsReponses(d.ItemPHP());
    ASSERT_EQ(enregistrements.size(), 1u);
    const TPlanTable plan = PlanTable(ColonnesReponses(enregistrements[0].Champs), questions);
    ASSERT_EQ(plan.Questions.size(), questions.size());
    for (const TQuestionTable &q : plan.Questions) {
        EXPECT_GE(q.Colonne, 0) << q.Question.Nom;
        EXPECT_EQ(q.ColonneFichier >= 0 && q.ColonneTaille >= 0, q.Question.Genre == G::Fichier)
            << q.Question.Nom;
    }
    EXPECT_EQ(QuestionsDeLaTable(plan, {}).size(), questions.size());
}

// What the page writes escaped comes back as the browser sends and shows it; a field the author wrote by
// hand has its name for a designation; two fields of one name are one column, so one question.
TEST(QuestionsDesDocuments, EscapedValuesHandWrittenFieldsAndNamesUsedTwice)
{
    TDocuments d;
    d << GenereHtml({"T", {}}) << GenereForm({"s.php", "800", "60", "OK"})
      << GenereRadio({"A &amp; <b>B</b>", "r", {{"<i>Oui</i> &eacute;", "o\"1", ""}, {"Non", "n", ""}}}, "60")
      << GenereSelect({"L", "l", {{"Deux &gt; un", "", ""}, {"Trois", "3", ""}}}, "60")
      << GenereText(Chaine("Nom", "nom"), Largeurs);
    d.InsereChamp("<p>Courriel: <input type=\"email\" name=\"courriel\"> <select name=\"s\"><option>Premier"
                  "</option><option value=\"2\">Deuxième</option></select></p>",
                  "");
    d << GenereText(Chaine("Nom encore", "nom"), Largeurs);
    const std::vector<TQuestion> q = QuestionsDesDocuments(d.ItemHTML(), d.ItemPHP());
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[0].Designation, "A & B");
    EXPECT_EQ(choix(q[0]), "[o\"1|Oui é][n|Non]");
    EXPECT_EQ(choix(q[1]), "[3|Trois]");
    EXPECT_EQ(q[2].Designation, "Nom");
    EXPECT_EQ(q[3].Nom, "courriel");
    EXPECT_EQ(q[3].Designation, "courriel");
    EXPECT_EQ(q[3].Genre, G::Texte);
    EXPECT_EQ(q[4].Designation, "s");
    EXPECT_EQ(choix(q[4]), "[Premier|Premier][2|Deuxième]");

    TDocuments vides;
    EXPECT_TRUE(QuestionsDesDocuments(vides.ItemHTML(), vides.ItemPHP()).empty());
}
