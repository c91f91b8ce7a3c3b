#include "Tableau.h"

#include <algorithm>

namespace {

bool debit(But but)
{
    return but == But::DebitAuMoins || but == But::Reference;
}

}  // namespace

double Minimum(std::vector<double> v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> Rangee::Rapports() const
{
    std::vector<double> r;
    for (size_t i = 0; i < nous.size() && i < plancher.size(); ++i)
        r.push_back(debit(but) ? plancher[i] / nous[i] : nous[i] / plancher[i]);
    return r;
}

bool Rangee::Tenu() const
{
    switch (but) {
    case But::MedianeAuPlus: return Mediane(nous) <= seuil;
    case But::RapportAuPlus: return Mediane(Rapports()) <= seuil;
    case But::DebitAuMoins: return Mediane(Rapports()) >= seuil;
    case But::Reference: return true;
    }
    return false;
}

Rangee &Tableau::Ligne(const std::string &quoi, But but, double seuil)
{
    for (Rangee &r : rangees_)
        if (r.quoi == quoi)
            return r;
    Rangee &r = rangees_.emplace_back();
    r.quoi = quoi;
    r.but = but;
    r.seuil = seuil;
    return r;
}

void Tableau::EcrisEntete(std::FILE *sortie)
{
    std::fprintf(sortie, "| what | runs | ours min | ours median | floor min | floor median "
                         "| ratio min | ratio median | goal | met |\n");
    std::fprintf(sortie, "|---|---|---|---|---|---|---|---|---|---|\n");
}

void Tableau::EcrisLigne(std::FILE *sortie, const Rangee &r)
{
    auto ms = [&r](double s) {
        char t[64] = "";
        if (r.octets > 0)
            std::snprintf(t, sizeof t, "%.2f ms (%.0f MiB/s)", s * 1000, r.octets / s / (1 << 20));
        else
            std::snprintf(t, sizeof t, "%.2f ms", s * 1000);
        return std::string(t);
    };
    std::string planMin = "—", planMed = "—", rapMin = "—", rapMed = "—", but;
    if (!r.plancher.empty()) {
        planMin = ms(Minimum(r.plancher));
        planMed = ms(Mediane(r.plancher));
        char t[32];
        // Ratio of the best runs of each, and median of the ratios pair by pair.
        const double meilleur =
            debit(r.but) ? Minimum(r.plancher) / Minimum(r.nous) : Minimum(r.nous) / Minimum(r.plancher);
        std::snprintf(t, sizeof t, "%.3f", meilleur);
        rapMin = t;
        std::snprintf(t, sizeof t, "%.3f", Mediane(r.Rapports()));
        rapMed = t;
    }
    char t[64] = "";
    switch (r.but) {
    case But::MedianeAuPlus: std::snprintf(t, sizeof t, "median ≤ %.0f ms", r.seuil * 1000); break;
    case But::RapportAuPlus: std::snprintf(t, sizeof t, "≤ %.2f × floor", r.seuil); break;
    case But::DebitAuMoins: std::snprintf(t, sizeof t, "throughput ≥ %.0f %% of floor", r.seuil * 100); break;
    case But::Reference: std::snprintf(t, sizeof t, "(reference, no goal)"); break;
    }
    but = t;
    std::fprintf(sortie, "| %s | %zu | %s | %s | %s | %s | %s | %s | %s | %s |\n", r.quoi.c_str(),
                 r.nous.size(), ms(Minimum(r.nous)).c_str(), ms(Mediane(r.nous)).c_str(), planMin.c_str(),
                 planMed.c_str(), rapMin.c_str(), rapMed.c_str(), but.c_str(),
                 r.but == But::Reference ? "—"
                 : r.Tenu()              ? "yes"
                                         : "**no**");
}

void Tableau::Ecris(std::FILE *sortie) const
{
    EcrisEntete(sortie);
    for (const Rangee &r : rangees_)
        if (!r.nous.empty())
            EcrisLigne(sortie, r);
}

Tableau &LeTableau()
{
    static Tableau t;
    return t;
}
