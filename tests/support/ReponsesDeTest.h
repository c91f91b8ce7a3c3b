// A small table of answers written out by hand, as the script stores them, for the summaries and the
// exports: each row its cells, std::nullopt for NULL.
#pragma once

#include "results/Cumul.h"
#include "results/PlanTable.h"
#include "results/Resume.h"

#include <optional>
#include <string>
#include <vector>

using TLigneDeTest = std::vector<std::optional<std::string>>;

inline std::vector<TCellule> Cellules(const TLigneDeTest &l)
{
    std::vector<TCellule> c;
    for (const auto &v : l)
        c.push_back(v ? TCellule{v->data(), v->size()} : TCellule{});
    return c;
}

// The summary of `lignes` under the plan of the columns and the questions of the documents.
inline TResume ResumeDe(const std::vector<std::string> &colonnes, const std::vector<TQuestion> &documents,
                        const std::vector<TLigneDeTest> &lignes,
                        std::vector<TQuestionTable> *questions = nullptr)
{
    const TPlanTable plan = PlanTable(colonnes, documents);
    TCumulReponses cumul(plan.Collectes);
    for (const TLigneDeTest &l : lignes)
        cumul.Ajoute(Cellules(l));
    std::vector<TQuestionTable> q = QuestionsDeLaTable(plan, cumul.Profils());
    // As the reading thread does: the texts the scan did not keep, read again.
    for (int c : ColonnesATextesARelire(q, cumul)) {
        TTextes textes;
        for (const TLigneDeTest &l : lignes)
            if (l[static_cast<size_t>(c)] && !l[static_cast<size_t>(c)]->empty())
                textes.Ajoute(*l[static_cast<size_t>(c)]);
        cumul.RemplaceTextes(static_cast<size_t>(c), std::move(textes));
    }
    if (questions)
        *questions = q;
    return Resume(plan, q, std::move(cumul));
}

// The questionnaire of the fixture: what the documents tell of its fields.
inline std::vector<TQuestion> QuestionsDuQuestionnaire()
{
    return {
        {"nom", "Votre nom", TGenreQuestion::Texte, {}},
        {"age", "Âge", TGenreQuestion::Nombre, {}},
        {"lecture",
         "Lecture préférée",
         TGenreQuestion::ChoixUnique,
         {{"bd", "Bandes dessinées"}, {"roman", "Romans"}, {"essai", "Essais"}}},
        {"couleurs",
         "Couleurs",
         TGenreQuestion::CasesACocher,
         {{"r", "Rouge"}, {"v", "Vert"}, {"b", "Bleu"}}},
        {"photo", "Photo", TGenreQuestion::Fichier, {}},
    };
}

inline std::vector<std::string> ColonnesDuQuestionnaire()
{
    return {"id", "recu", "nom", "age", "lecture", "couleurs", "photo", "photo_fichier", "photo_taille"};
}

// Five answers. By hand: nom 3 non-empty (one empty, one NULL); age 18, 30, 42, 25 (and one NULL):
// min 18, max 42, mean 28.75, median 27.5; lecture bd 2, roman 1, essai 0, "bof" 1 (not a choice of the
// page), 1 NULL; couleurs r 4, v 1, b 2, one "[]"; photo 2 files of 1000 and 3000 bytes.
inline std::vector<TLigneDeTest> LignesDuQuestionnaire()
{
    return {
        {"1", "2026-03-01T08:00:00Z", "Zoé", "18", "bd", R"(["r","b"])", "moi.jpg", "a1.jpg", "1000"},
        {"2", "2026-03-01T09:30:00Z", "", "30", "roman", R"(["r"])", std::nullopt, std::nullopt,
         std::nullopt},
        {"3", "2026-03-02T10:00:00Z", "=1+1", "42", "bd", "[]", std::nullopt, std::nullopt, std::nullopt},
        {"4", "2026-03-02T11:00:00Z", std::nullopt, "25", "bof", R"(["v","r","b"])", "chat.png", "b2.png",
         "3000"},
        {"5", "2026-03-03T12:15:00Z", "Élodie; \"Lo\"", std::nullopt, std::nullopt, R"(["r"])", std::nullopt,
         std::nullopt, std::nullopt},
    };
}
