#include "items/VueIncrementale.h"

#include <algorithm>

std::string TexteVue(const TItemList &L)
{
    std::string texte;
    auto ajoute = [&texte](std::string_view ligne) {
        texte.append(ligne);
        texte.push_back('\n');
    };
    for (int i = 1; i < L.Pt(); ++i)
        ajoute(L.Ln(i));
    ajoute(BarreDInsertion);
    for (int i = L.Pt(); i <= L.Taille(); ++i)
        ajoute(L.Ln(i));
    texte.pop_back();
    return texte;
}

TVueIncrementale::Entree TVueIncrementale::entreeItem(const std::string &item)
{
    return {false, item, 1 + static_cast<int>(std::count(item.begin(), item.end(), '\n'))};
}

TVueIncrementale::Remplacement TVueIncrementale::MetAJour(const TItemList &L)
{
    // The new entries, compared with the old ones without building them: index k of the new view is
    // item k + 1 above the bar, the bar at Pt - 1, item k below it.
    const int n = L.Taille() + 1;
    auto estBarre = [&L](int k) { return k == L.Pt() - 1; };
    auto item = [&L](int k) -> const std::string & { return L.Ln(k < L.Pt() - 1 ? k + 1 : k); };
    auto pareil = [&](const Entree &e, int k) {
        return estBarre(k) ? e.barre : (!e.barre && e.item == item(k));
    };

    Remplacement r;
    const int ancien = static_cast<int>(entrees_.size());
    int debut = 0;
    if (rempli_) {
        while (debut < ancien && debut < n && pareil(entrees_[debut], debut))
            ++debut;
    }
    int finAncien = ancien, finNouveau = n;  // exclusive ends of the ranges that differ
    if (rempli_) {
        while (finAncien > debut && finNouveau > debut && pareil(entrees_[finAncien - 1], finNouveau - 1)) {
            --finAncien;
            --finNouveau;
        }
    }

    int ligne = 0;
    for (int k = 0; k < debut; ++k)
        ligne += entrees_[k].lignes;
    // A view whose lines all go is set whole, which costs less than replacing all its lines.
    r.complet = !rempli_ || (debut == 0 && finAncien == ancien);
    r.premiereLigne = ligne;
    for (int k = debut; k < finAncien; ++k)
        r.lignesRetirees += entrees_[k].lignes;

    std::vector<Entree> nouvelles;
    nouvelles.reserve(finNouveau - debut);
    size_t taille = 0;
    for (int k = debut; k < finNouveau; ++k)
        taille += (estBarre(k) ? BarreDInsertion.size() : item(k).size()) + 1;
    r.texte.reserve(taille);
    for (int k = debut; k < finNouveau; ++k) {
        if (k > debut)
            r.texte += '\n';
        if (estBarre(k)) {
            nouvelles.push_back({true, {}, 1});
            r.texte += BarreDInsertion;
        } else {
            nouvelles.push_back(entreeItem(item(k)));
            r.texte += item(k);
        }
        r.lignesAjoutees += nouvelles.back().lignes;
    }
    nombreLignes_ += r.lignesAjoutees - r.lignesRetirees;
    entrees_.erase(entrees_.begin() + debut, entrees_.begin() + finAncien);
    entrees_.insert(entrees_.begin() + debut, std::make_move_iterator(nouvelles.begin()),
                    std::make_move_iterator(nouvelles.end()));
    rempli_ = true;

    ligneBarre_ = 0;
    for (int k = 0; k < L.Pt() - 1; ++k)
        ligneBarre_ += entrees_[k].lignes;
    return r;
}
