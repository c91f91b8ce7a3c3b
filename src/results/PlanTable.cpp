#include "results/PlanTable.h"

#include <algorithm>

namespace {

int indexDe(const std::vector<std::string> &colonnes, const std::string &nom)
{
    const auto it = std::find(colonnes.begin(), colonnes.end(), nom);
    return it == colonnes.end() ? -1 : static_cast<int>(it - colonnes.begin());
}

TCollecte collecteDe(TGenreQuestion g)
{
    switch (g) {
    case TGenreQuestion::Texte: return TCollecte::Texte;
    case TGenreQuestion::Nombre: return TCollecte::Nombre;
    case TGenreQuestion::ChoixUnique: return TCollecte::Choix;
    case TGenreQuestion::CasesACocher: return TCollecte::Cases;
    case TGenreQuestion::Fichier: return TCollecte::Texte;  // the name the file was sent under
    }
    return TCollecte::Texte;
}

TQuestionTable placee(const std::vector<std::string> &colonnes, TQuestion q)
{
    TQuestionTable t;
    t.Colonne = indexDe(colonnes, q.Nom);
    if (q.Genre == TGenreQuestion::Fichier) {
        t.ColonneFichier = indexDe(colonnes, q.Nom + std::string(SuffixeFichier));
        t.ColonneTaille = indexDe(colonnes, q.Nom + std::string(SuffixeTaille));
    }
    t.Question = std::move(q);
    return t;
}

}  // namespace

bool EstTableDeReponses(const std::vector<std::string> &colonnes)
{
    return indexDe(colonnes, "id") >= 0 && indexDe(colonnes, "recu") >= 0;
}

TPlanTable PlanTable(std::vector<std::string> colonnes, const std::vector<TQuestion> &questionsDesDocuments)
{
    TPlanTable p;
    p.Colonnes = std::move(colonnes);
    p.ColonneId = indexDe(p.Colonnes, "id");
    p.ColonneRecu = indexDe(p.Colonnes, "recu");
    p.Collectes.assign(p.Colonnes.size(), TCollecte::Inconnue);
    if (p.ColonneId >= 0)
        p.Collectes[static_cast<size_t>(p.ColonneId)] = TCollecte::Rien;
    if (p.ColonneRecu >= 0)
        p.Collectes[static_cast<size_t>(p.ColonneRecu)] = TCollecte::Recu;
    for (const TQuestion &q : questionsDesDocuments) {
        TQuestionTable t = placee(p.Colonnes, q);
        if (t.Colonne < 0 || t.Colonne == p.ColonneId || t.Colonne == p.ColonneRecu)
            continue;
        p.Collectes[static_cast<size_t>(t.Colonne)] = collecteDe(t.Question.Genre);
        if (t.ColonneFichier >= 0)
            p.Collectes[static_cast<size_t>(t.ColonneFichier)] = TCollecte::Rien;
        if (t.ColonneTaille >= 0)
            p.Collectes[static_cast<size_t>(t.ColonneTaille)] = TCollecte::Nombre;
        p.Questions.push_back(std::move(t));
    }
    return p;
}

std::vector<TQuestionTable> QuestionsDeLaTable(const TPlanTable &plan,
                                               const std::vector<TProfilColonne> &profils)
{
    std::vector<bool> couverte(plan.Colonnes.size(), false);
    for (const TQuestionTable &q : plan.Questions)
        for (int c : {q.Colonne, q.ColonneFichier, q.ColonneTaille})
            if (c >= 0)
                couverte[static_cast<size_t>(c)] = true;
    std::vector<std::string> autres;
    std::vector<TProfilColonne> profilsAutres;
    for (size_t i = 0; i < plan.Colonnes.size(); ++i)
        if (!couverte[i]) {
            autres.push_back(plan.Colonnes[i]);
            profilsAutres.push_back(i < profils.size() ? profils[i] : TProfilColonne{});
        }
    // The table adds the column of a field at its end, whatever the field's place in the form: the
    // questions of the documents keep the order of the form. A column they do not describe follows the
    // question of the documents whose column comes last before it, or leads when none does.
    std::vector<std::vector<TQuestionTable>> apres(plan.Questions.size() + 1);
    for (TQuestion &q : QuestionsDesColonnes(autres, profilsAutres)) {
        TQuestionTable t = placee(plan.Colonnes, std::move(q));
        size_t ancre = 0;  // 0: before every question of the documents
        int colonneAncre = -1;
        for (size_t d = 0; d < plan.Questions.size(); ++d)
            if (plan.Questions[d].Colonne < t.Colonne && plan.Questions[d].Colonne > colonneAncre) {
                colonneAncre = plan.Questions[d].Colonne;
                ancre = d + 1;
            }
        apres[ancre].push_back(std::move(t));
    }
    std::vector<TQuestionTable> questions = std::move(apres[0]);
    for (size_t d = 0; d < plan.Questions.size(); ++d) {
        questions.push_back(plan.Questions[d]);
        for (TQuestionTable &t : apres[d + 1])
            questions.push_back(std::move(t));
    }
    return questions;
}

std::vector<int> ColonnesATextesARelire(const std::vector<TQuestionTable> &questions,
                                        const TCumulReponses &cumul)
{
    std::vector<int> colonnes;
    for (const TQuestionTable &q : questions) {
        if (q.Question.Genre != TGenreQuestion::Texte && q.Question.Genre != TGenreQuestion::Fichier)
            continue;
        if (q.Colonne >= 0 && static_cast<size_t>(q.Colonne) < cumul.Colonnes().size()
            && cumul.Colonnes()[static_cast<size_t>(q.Colonne)].TextesNonGardes > 0)
            colonnes.push_back(q.Colonne);
    }
    return colonnes;
}
