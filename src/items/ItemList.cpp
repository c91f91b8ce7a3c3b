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
    return Pt > 1 ? Ln[Pt - 1] : vide;
}

void TItemList::Vide()
{
    for (int i = 1; i <= Taille; ++i)
        std::string().swap(Ln[i]);
    Taille = 0;
    Pt = 1;
}

bool TItemList::Insere(std::string S)
{
    if (Pleine())
        return false;
    std::move_backward(Ln.begin() + Pt, Ln.begin() + Taille + 1, Ln.begin() + Taille + 2);
    Ln[Pt] = SansRetourChariot(std::move(S));
    ++Taille;
    ++Pt;
    return true;
}

bool TItemList::InsereBloc(std::string tete, std::string queue)
{
    if (Taille + 2 > TailleMax)
        return false;
    Insere(std::move(tete));
    Insere(std::move(queue));
    --Pt;
    return true;
}

bool TItemList::Monte()
{
    if (Pt <= 1)
        return false;
    --Pt;
    return true;
}

bool TItemList::Descend()
{
    if (Pt > Taille)
        return false;
    ++Pt;
    return true;
}

bool TItemList::SupprimeDessus()
{
    if (Pt <= 1)
        return false;
    std::move(Ln.begin() + Pt, Ln.begin() + Taille + 1, Ln.begin() + Pt - 1);
    std::string().swap(Ln[Taille]);
    --Taille;
    --Pt;
    return true;
}

bool TItemList::RemplaceDessus(std::string S)
{
    if (Pt <= 1)
        return false;
    Ln[Pt - 1] = SansRetourChariot(std::move(S));
    return true;
}
