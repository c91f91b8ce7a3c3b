#include "results/Question.h"

#include <set>

std::string_view TQuestion::Libelle(std::string_view valeur) const
{
    for (const TChoixQuestion &c : Choix)
        if (c.Valeur == valeur)
            return c.Libelle.empty() ? std::string_view(c.Valeur) : std::string_view(c.Libelle);
    return valeur;
}

std::vector<TQuestion> QuestionsDesColonnes(const std::vector<std::string> &colonnes,
                                            const std::vector<TProfilColonne> &profils)
{
    const std::set<std::string_view> noms(colonnes.begin(), colonnes.end());
    auto existe = [&](const std::string &nom, std::string_view suffixe) {
        return noms.count(nom + std::string(suffixe)) > 0;
    };
    // The two companion columns of each upload, which its question covers.
    std::set<std::string> compagnes;
    for (const std::string &c : colonnes)
        if (existe(c, SuffixeFichier) && existe(c, SuffixeTaille)) {
            compagnes.insert(c + std::string(SuffixeFichier));
            compagnes.insert(c + std::string(SuffixeTaille));
        }

    std::vector<TQuestion> questions;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const std::string &c = colonnes[i];
        if (c == "id" || c == "recu" || compagnes.count(c))
            continue;
        TQuestion q{c, c, TGenreQuestion::Texte, {}};
        const TProfilColonne p = i < profils.size() ? profils[i] : TProfilColonne{};
        if (existe(c, SuffixeFichier) && existe(c, SuffixeTaille))
            q.Genre = TGenreQuestion::Fichier;
        else if (p.UneValeur && p.ToutTableau)
            q.Genre = TGenreQuestion::CasesACocher;
        else if (p.UneValeur && p.ToutNombre)
            q.Genre = TGenreQuestion::Nombre;
        questions.push_back(std::move(q));
    }
    return questions;
}
