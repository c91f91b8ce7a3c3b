#include "items/ItemList.h"

#include <algorithm>
#include <utility>

std::string SansRetourChariot(std::string texte)
{
    auto cr = texte.find('\r');
    if (cr == std::string::npos)
        return texte;
    std::string::size_type out = cr;
    for (auto in = cr; in < texte.size(); ++in) {
        if (texte[in] != '\r') {
            texte[out++] = texte[in];
        } else if (in + 1 < texte.size() && texte[in + 1] == '\n') {
            // CR LF: the LF that follows is kept by the next turn.
        } else {
            texte[out++] = '\n';
        }
    }
    texte.resize(out);
    return texte;
}

const std::string &TItemList::ItemEnEdition() const
{
    static const std::string vide;
    return pt_ > 1 ? ln_[static_cast<size_t>(pt_ - 1)] : vide;
}

bool TItemList::Echange(int debut, int nombre, std::vector<std::string> &items, int pt)
{
    const int k = static_cast<int>(items.size());
    const int taille = taille_ - nombre + k;
    if (debut < 1 || nombre < 0 || debut + nombre - 1 > taille_ || k > TailleMax || taille > TailleMax
        || pt < 1 || pt > taille + 1)
        return false;
    const auto a = ln_.begin() + debut;
    std::vector<std::string> sortants(std::make_move_iterator(a), std::make_move_iterator(a + nombre));
    // The items below the exchanged ones move up or down to their new places.
    if (k > nombre)
        std::move_backward(a + nombre, ln_.begin() + taille_ + 1, ln_.begin() + taille + 1);
    else if (k < nombre)
        std::move(a + nombre, ln_.begin() + taille_ + 1, a + k);
    std::move(items.begin(), items.end(), a);
    for (int i = taille + 1; i <= taille_; ++i)
        std::string().swap(ln_[static_cast<size_t>(i)]);  // the places freed give their memory back
    items = std::move(sortants);
    taille_ = taille;
    pt_ = pt;
    return true;
}

void TItemList::Vide()
{
    std::vector<std::string> items;
    Echange(1, taille_, items, 1);
}

bool TItemList::Insere(std::string S)
{
    if (Pleine())
        return false;
    std::vector<std::string> items{SansRetourChariot(std::move(S))};
    return Echange(pt_, 0, items, pt_ + 1);
}

bool TItemList::InsereBloc(std::string tete, std::string queue)
{
    if (taille_ + 2 > TailleMax)
        return false;
    std::vector<std::string> items{SansRetourChariot(std::move(tete)), SansRetourChariot(std::move(queue))};
    return Echange(pt_, 0, items, pt_ + 1);
}

bool TItemList::Monte()
{
    return PlaceBarre(pt_ - 1);
}

bool TItemList::Descend()
{
    return PlaceBarre(pt_ + 1);
}

bool TItemList::PlaceBarre(int pt)
{
    if (pt < 1 || pt > taille_ + 1)
        return false;
    pt_ = pt;
    return true;
}

bool TItemList::SupprimeDessus()
{
    if (pt_ <= 1)
        return false;
    std::vector<std::string> items;
    return Echange(pt_ - 1, 1, items, pt_ - 1);
}

bool TItemList::RemplaceDessus(std::string S)
{
    if (pt_ <= 1)
        return false;
    std::vector<std::string> items{SansRetourChariot(std::move(S))};
    return Echange(pt_ - 1, 1, items, pt_);
}
