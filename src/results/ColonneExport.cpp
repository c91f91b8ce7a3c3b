#include "results/ColonneExport.h"

#include "results/Textes.h"
#include "results/Valeurs.h"

std::vector<TColonneExport> ColonnesExport(const TPlanTable &plan,
                                           const std::vector<TQuestionTable> &questions)
{
    std::vector<TColonneExport> colonnes;
    auto ajoute = [&](int colonne, std::string entete, TFormeCellule forme, int question) {
        if (colonne >= 0)
            colonnes.push_back({colonne,
                                plan.Colonnes[static_cast<size_t>(colonne)],
                                std::move(entete),
                                forme,
                                question,
                                {}});
    };
    ajoute(plan.ColonneId, std::string(TextesResultats::EnteteId), TFormeCellule::Nombre, -1);
    ajoute(plan.ColonneRecu, std::string(TextesResultats::EnteteRecu), TFormeCellule::Instant, -1);
    for (size_t i = 0; i < questions.size(); ++i) {
        const TQuestionTable &q = questions[i];
        const int n = static_cast<int>(i);
        const std::string &d = q.Question.Designation;
        switch (q.Question.Genre) {
        case TGenreQuestion::Texte: ajoute(q.Colonne, d, TFormeCellule::Texte, n); break;
        case TGenreQuestion::Nombre: ajoute(q.Colonne, d, TFormeCellule::Nombre, n); break;
        case TGenreQuestion::ChoixUnique: ajoute(q.Colonne, d, TFormeCellule::Choix, n); break;
        case TGenreQuestion::CasesACocher: ajoute(q.Colonne, d, TFormeCellule::Cases, n); break;
        case TGenreQuestion::Fichier:
            ajoute(q.Colonne, d, TFormeCellule::Texte, n);
            ajoute(q.ColonneFichier, TextesResultats::EnteteFichierEnregistre(d), TFormeCellule::Texte, n);
            ajoute(q.ColonneTaille, TextesResultats::EnteteTailleFichier(d), TFormeCellule::Nombre, n);
            break;
        }
    }
    return colonnes;
}

std::vector<TColonneExport> AvecUneColonneParCase(const std::vector<TColonneExport> &colonnes,
                                                  const TResume &resume)
{
    std::vector<TColonneExport> fichier;
    for (const TColonneExport &c : colonnes) {
        fichier.push_back(c);
        if (c.Forme != TFormeCellule::Cases || c.Question < 0
            || static_cast<size_t>(c.Question) >= resume.Questions.size())
            continue;
        for (const TLigneChoix &choix : resume.Questions[static_cast<size_t>(c.Question)].Choix)
            fichier.push_back({c.Colonne, c.Nom, TextesResultats::EnteteCase(c.Entete, choix.Libelle),
                               TFormeCellule::Case, c.Question, choix.Valeur});
    }
    return fichier;
}

std::string TexteCellule(const TColonneExport &c, const std::vector<TQuestionTable> &questions,
                         TCellule cellule)
{
    const std::string_view v = cellule.Texte();
    const TQuestion *q = c.Question >= 0 && static_cast<size_t>(c.Question) < questions.size()
                             ? &questions[static_cast<size_t>(c.Question)].Question
                             : nullptr;
    switch (c.Forme) {
    case TFormeCellule::Texte:
    case TFormeCellule::Nombre: return std::string(v);
    case TFormeCellule::Instant: return EcritInstant(v);
    case TFormeCellule::Choix: return std::string(q ? q->Libelle(v) : v);
    case TFormeCellule::Case: {
        // A box of the group: an answer that is no array tells nothing of it.
        const auto valeurs = LisTableauJson(v);
        if (!valeurs)
            return {};
        // A value longer than the summary keeps is counted, and named, by its start.
        for (const std::string &x : *valeurs)
            if (x == c.Valeur || (x.size() > LongueurGardee && TexteGarde(x) == c.Valeur))
                return "1";
        return "0";
    }
    case TFormeCellule::Cases: {
        const auto valeurs = LisTableauJson(v);
        if (!valeurs)
            return std::string(v);
        std::string s;
        for (const std::string &x : *valeurs) {
            if (!s.empty())
                s += ", ";
            s += q ? q->Libelle(x) : x;
        }
        return s;
    }
    }
    return std::string(v);
}
