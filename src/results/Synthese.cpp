#include "results/Synthese.h"

#include "results/Textes.h"
#include "results/Valeurs.h"

#include <numeric>

namespace T = TextesResultats;

namespace {

double pourcent(std::uint64_t n, std::uint64_t total)
{
    return total ? 100.0 * static_cast<double>(n) / static_cast<double>(total) : 0;
}

}  // namespace

TSyntheseQuestion Synthese(const TResumeQuestion &q, std::uint64_t total)
{
    TSyntheseQuestion s;
    s.Designation = q.Question.Designation;
    s.Genre = T::Genre(static_cast<int>(q.Question.Genre));
    if (q.Illisibles > 0)
        s.Illisibles = T::Illisibles(q.Illisibles);
    switch (q.Question.Genre) {
    case TGenreQuestion::ChoixUnique:
    case TGenreQuestion::CasesACocher: {
        const bool cases = q.Question.Genre == TGenreQuestion::CasesACocher;
        s.Compte = T::Reponses(q.Reponses);
        s.EnteteLibelles = cases ? T::Case : T::Choix;
        TDonneesGraphique g{
            s.Designation, {}, {}, false, std::string(s.EnteteLibelles), std::string(T::NombreDeReponses)};
        for (const TLigneChoix &c : q.Choix) {
            s.Chiffres.push_back(
                {c.Libelle, static_cast<double>(c.Nombre), true, c.Pourcentage, c.Pourcentage / 100});
            g.Libelles.push_back(c.Libelle);
            g.Valeurs.push_back(static_cast<double>(c.Nombre));
        }
        s.Chiffres.push_back({std::string(cases ? T::AucuneCase : T::SansReponse),
                              static_cast<double>(q.SansReponse), true, pourcent(q.SansReponse, total),
                              total ? static_cast<double>(q.SansReponse) / static_cast<double>(total) : 0});
        s.Graphique = std::move(g);
        break;
    }
    case TGenreQuestion::Nombre: {
        const TStatistiques &st = q.Statistiques;
        s.Compte = T::Reponses(q.Reponses);
        s.Chiffres.push_back({std::string(T::Nombre), static_cast<double>(st.Nombre), true, {}, 0});
        if (st.Nombre > 0) {
            for (const auto &[libelle, x] :
                 {std::pair{T::Minimum, st.Minimum}, std::pair{T::Maximum, st.Maximum},
                  std::pair{T::Moyenne, st.Moyenne}, std::pair{T::Mediane, st.Mediane}})
                s.Chiffres.push_back({std::string(libelle), x, false, {}, 0});
            for (const TClasse &c : q.Histogramme)
                s.Classes.push_back({c.Libelle, static_cast<double>(c.Nombre), true, {}, 0});
        }
        if (!q.Histogramme.empty()) {
            TDonneesGraphique g{
                s.Designation, {}, {}, true, std::string(T::Classe), std::string(T::NombreDeReponses)};
            for (const TClasse &c : q.Histogramme) {
                g.Libelles.push_back(c.Libelle);
                g.Valeurs.push_back(static_cast<double>(c.Nombre));
            }
            s.Graphique = std::move(g);
        }
        break;
    }
    case TGenreQuestion::Texte: s.Compte = T::TextesNonVides(q.Reponses); break;
    case TGenreQuestion::Fichier:
        s.Compte = T::FichiersEnvoyes(q.Reponses, std::accumulate(q.Tailles.begin(), q.Tailles.end(), 0.0));
        break;
    }
    return s;
}

std::string Entete(const TSyntheseQuestion &s)
{
    std::string e = s.Genre + std::string(T::Separateur) + s.Compte;
    if (!s.Illisibles.empty())
        e += std::string(T::Separateur) + s.Illisibles;
    return e;
}

std::string TexteValeur(const TChiffre &c)
{
    return c.Compte ? std::to_string(static_cast<std::uint64_t>(c.Valeur)) : EcritNombre(c.Valeur);
}

std::string TextePart(const TChiffre &c)
{
    return c.Part ? EcritPourcentage(*c.Part) : std::string();
}

std::string NomFichierGraphique(int rang, std::string_view nom)
{
    std::string n = std::to_string(rang + 1);
    if (n.size() < 2)
        n.insert(0, 1, '0');
    n += '-';
    for (size_t i = 0; i < nom.size(); ++i) {
        const auto c = static_cast<unsigned char>(nom[i]);
        const bool simple = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                            || c == '-' || c == '_';
        if (simple) {
            n += static_cast<char>(c);
            continue;
        }
        n += '_';
        if (c >= 0xF0)
            n += '_';  // a character beyond the first 65,536 takes two units of UTF-16
        // The continuation bytes of the same character.
        while (i + 1 < nom.size() && (static_cast<unsigned char>(nom[i + 1]) & 0xC0) == 0x80 && c >= 0xC0)
            ++i;
    }
    return n + ".png";
}
