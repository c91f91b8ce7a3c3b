#include "results/Resume.h"

#include "results/Valeurs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

double pourcent(std::uint64_t n, std::uint64_t total)
{
    return total == 0 ? 0.0 : 100.0 * static_cast<double>(n) / static_cast<double>(total);
}

// The choices of the form first, in its order, then the other values met, the most frequent first.
std::vector<TLigneChoix> lignesChoix(const TQuestion &q, const TComptes &comptes, std::uint64_t total)
{
    std::vector<TLigneChoix> lignes;
    std::vector<bool> prise(comptes.Valeurs().size(), false);
    for (const TChoixQuestion &c : q.Choix) {
        TLigneChoix l{c.Valeur, std::string(q.Libelle(c.Valeur)), 0, 0, true};
        for (size_t i = 0; i < comptes.Valeurs().size(); ++i)
            if (!prise[i] && comptes.Valeurs()[i].Valeur == c.Valeur) {
                l.Nombre = comptes.Valeurs()[i].Nombre;
                prise[i] = true;
            }
        lignes.push_back(std::move(l));
    }
    std::vector<TLigneChoix> autres;
    for (size_t i = 0; i < comptes.Valeurs().size(); ++i)
        if (!prise[i]) {
            const auto &v = comptes.Valeurs()[i];
            autres.push_back({v.Valeur, v.Valeur, v.Nombre, 0, false});
        }
    std::stable_sort(autres.begin(), autres.end(), [](const TLigneChoix &a, const TLigneChoix &b) {
        return a.Nombre != b.Nombre ? a.Nombre > b.Nombre : a.Valeur < b.Valeur;
    });
    for (TLigneChoix &l : autres)
        lignes.push_back(std::move(l));
    for (TLigneChoix &l : lignes)
        l.Pourcentage = pourcent(l.Nombre, total);
    return lignes;
}

// The mean and the middle of two numbers are reckoned in long double, whose range holds the sum of
// any doubles: the mean of 1e308 and 1e308 is 1e308, not an infinity.
TStatistiques statistiques(std::vector<double> v)
{
    TStatistiques s;
    s.Nombre = v.size();
    if (v.empty())
        return s;
    const auto [mini, maxi] = std::minmax_element(v.begin(), v.end());
    s.Minimum = *mini;
    s.Maximum = *maxi;
    s.Moyenne =
        static_cast<double>(std::accumulate(v.begin(), v.end(), 0.0L) / static_cast<long double>(v.size()));
    const size_t milieu = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(milieu), v.end());
    s.Mediane = v[milieu];
    if (v.size() % 2 == 0) {
        const double avant = *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(milieu));
        s.Mediane = static_cast<double>((static_cast<long double>(s.Mediane) + avant) / 2);
    }
    return s;
}

}  // namespace

// The bounds and widths of the bars are reckoned in long double: the span of numbers from -1e308 to
// 1e308 is no double.
std::vector<TClasse> Histogramme(const std::vector<double> &valeurs)
{
    using ld = long double;
    std::vector<TClasse> classes;
    if (valeurs.empty())
        return classes;
    const auto [mini, maxi] = std::minmax_element(valeurs.begin(), valeurs.end());
    const ld min = *mini;
    const ld max = *maxi;
    const bool entiers =
        std::all_of(valeurs.begin(), valeurs.end(), [](double x) { return x == std::floor(x); });
    const auto sturges = static_cast<size_t>(std::ceil(std::log2(static_cast<double>(valeurs.size())))) + 1;
    const size_t k = std::min<size_t>(20, std::max<size_t>(1, sturges));
    auto libelle = [](ld de, ld a) {
        const auto d = static_cast<double>(de);
        const auto f = static_cast<double>(a);
        return d == f ? EcritNombre(d) : EcritNombre(d) + "–" + EcritNombre(f);
    };
    // The bar of x among n bars of width `largeur` from `min`.
    auto rang = [&](double x, size_t n, ld largeur) {
        const ld q = (static_cast<ld>(x) - min) / largeur;
        return q >= static_cast<ld>(n - 1) ? n - 1 : static_cast<size_t>(q);
    };
    if (entiers && max - min < 1e15L) {
        // Integer bars: one per integer up to 20, else a whole number of integers each.
        const ld etendue = max - min + 1;
        const ld largeur = etendue <= 20 ? 1 : std::ceil(etendue / static_cast<ld>(k));
        const auto n = static_cast<size_t>(std::ceil(etendue / largeur));
        for (size_t i = 0; i < n; ++i) {
            const ld de = min + static_cast<ld>(i) * largeur;
            const ld a = std::min(max, de + largeur - 1);
            classes.push_back({static_cast<double>(de), static_cast<double>(a), 0, libelle(de, a)});
        }
        for (double x : valeurs)
            ++classes[rang(x, n, largeur)].Nombre;
        return classes;
    }
    const size_t n = max > min ? k : 1;
    const ld largeur = max > min ? (max - min) / static_cast<ld>(n) : 1;
    for (size_t i = 0; i < n; ++i) {
        const ld de = min + static_cast<ld>(i) * largeur;
        const ld a = i + 1 == n ? max : min + static_cast<ld>(i + 1) * largeur;
        classes.push_back({static_cast<double>(de), static_cast<double>(a), 0,
                           n == 1 ? EcritNombre(static_cast<double>(de)) : libelle(de, a)});
    }
    for (double x : valeurs)
        ++classes[rang(x, n, largeur)].Nombre;
    return classes;
}

TResume Resume(const TPlanTable &plan, const std::vector<TQuestionTable> &questions, TCumulReponses &&cumul)
{
    TResume r;
    r.Nombre = cumul.Lignes();
    std::vector<TCumulColonne> colonnes = std::move(cumul).Rends();
    if (plan.ColonneRecu >= 0 && static_cast<size_t>(plan.ColonneRecu) < colonnes.size()) {
        r.Premiere = colonnes[static_cast<size_t>(plan.ColonneRecu)].Premier;
        r.Derniere = colonnes[static_cast<size_t>(plan.ColonneRecu)].Dernier;
    }
    const std::uint64_t n = r.Nombre;
    for (const TQuestionTable &qt : questions) {
        TResumeQuestion s;
        s.Question = qt.Question;
        if (qt.Colonne < 0 || static_cast<size_t>(qt.Colonne) >= colonnes.size()) {
            s.SansReponse = n;
            r.Questions.push_back(std::move(s));
            continue;
        }
        TCumulColonne &c = colonnes[static_cast<size_t>(qt.Colonne)];
        switch (qt.Question.Genre) {
        case TGenreQuestion::ChoixUnique: {
            s.Choix = lignesChoix(qt.Question, c.Comptes, n);
            for (const TLigneChoix &l : s.Choix)
                s.Reponses += l.Nombre;
            break;
        }
        case TGenreQuestion::CasesACocher:
            s.Choix = lignesChoix(qt.Question, c.Comptes, n);
            s.Illisibles = c.NonTableaux;
            s.Reponses = n - std::min(n, c.Nulles + c.Vides + c.TableauxVides + c.NonTableaux);
            break;
        case TGenreQuestion::Nombre:
            s.Illisibles = c.NonNombres;
            s.Histogramme = Histogramme(c.Nombres);
            s.Statistiques = statistiques(std::move(c.Nombres));
            s.Reponses = s.Statistiques.Nombre;
            break;
        case TGenreQuestion::Texte:
            s.Reponses = c.Textes.Taille();
            s.Textes = std::move(c.Textes);
            break;
        case TGenreQuestion::Fichier:
            s.Reponses = c.Textes.Taille();
            s.Textes = std::move(c.Textes);
            if (qt.ColonneTaille >= 0 && static_cast<size_t>(qt.ColonneTaille) < colonnes.size())
                s.Tailles = std::move(colonnes[static_cast<size_t>(qt.ColonneTaille)].Nombres);
            break;
        }
        s.SansReponse = n - std::min(n, s.Reponses + s.Illisibles);
        r.Questions.push_back(std::move(s));
    }
    return r;
}
