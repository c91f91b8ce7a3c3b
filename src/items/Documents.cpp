#include "items/Documents.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

bool TEtape::Change(TDocument d) const
{
    for (const TModification &m : modifications_)
        if (m.Document == d && (m.Nombre > 0 || !m.Items.empty()))
            return true;
    return false;
}

void TEtape::Ajoute(TEtape suite)
{
    for (TModification &m : suite.modifications_)
        modifications_.push_back(std::move(m));
}

TDocuments::TDocuments() : html_(std::make_unique<TItemList>()), php_(std::make_unique<TItemList>()) {}

TDocuments::~TDocuments() = default;

bool TDocuments::bascule(TModification &m)
{
    TItemList &L = liste(m.Document);
    const int pt = L.Pt();
    const int entrants = static_cast<int>(m.Items.size());
    if (!L.Echange(m.Debut, m.Nombre, m.Items, m.Pt))
        return false;
    m.Nombre = entrants;
    m.Pt = pt;
    return true;
}

void TDocuments::change(TEtape &e, TModification m)
{
    if (bascule(m))
        e.modifications_.push_back(std::move(m));
}

TEtape TDocuments::termine(TEtape e)
{
    if (e.Vide())
        return e;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        bool touchee = false;
        for (const TModification &m : e.modifications_)
            touchee = touchee || m.Document == d;
        if (!touchee)
            change(e, {d, 1, 0, {}, liste(d).Pt()});
    }
    return e;
}

void TDocuments::insere(TEtape &e, TDocument d, std::string S)
{
    const TItemList &L = liste(d);
    if (!L.Pleine())
        change(e, {d, L.Pt(), 0, {SansRetourChariot(std::move(S))}, L.Pt() + 1});
}

TEtape TDocuments::InsereItemHTML(std::string S)
{
    TEtape e;
    insere(e, TDocument::PageHTML, std::move(S));
    return termine(std::move(e));
}

TEtape TDocuments::InsereItemPHP(std::string S)
{
    TEtape e;
    insere(e, TDocument::ScriptPHP, std::move(S));
    return termine(std::move(e));
}

TEtape TDocuments::InsereChamp(std::string html, std::string php)
{
    TEtape e;
    insere(e, TDocument::PageHTML, std::move(html));
    insere(e, TDocument::ScriptPHP, std::move(php));
    return termine(std::move(e));
}

void TDocuments::retire(TEtape &e, TDocument d, std::vector<int> numeros)
{
    std::sort(numeros.begin(), numeros.end(), std::greater<>());
    for (const int n : numeros) {
        const int pt = liste(d).Pt();
        change(e, {d, n, 1, {}, n < pt ? pt - 1 : pt});
    }
}

TEtape TDocuments::InsereReponses(std::string html, std::string php, std::string porte, int apres,
                                  const TAnciensReponses &anciens, std::string diagnostic)
{
    TEtape e;
    const TItemList &L = liste(TDocument::ScriptPHP);
    const auto dans = [](const std::vector<int> &v, int n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    const auto horsDe = [](const std::vector<int> &v, int taille) {
        return std::any_of(v.begin(), v.end(), [taille](int n) { return n < 1 || n > taille; });
    };
    const int nouveaux = diagnostic.empty() ? 2 : 3;
    if (apres < 1 || apres > L.Taille()
        || L.Taille() - static_cast<int>(anciens.PHP.size()) + nouveaux > TailleMax
        || dans(anciens.PHP, apres) || horsDe(anciens.PHP, L.Taille())
        || horsDe(anciens.HTML, liste(TDocument::PageHTML).Taille()))
        return e;
    // The number an item keeps once the old items have gone; an old item's is where the next one stands.
    const auto reste = [](const std::vector<int> &v, int n) {
        return n - static_cast<int>(std::count_if(v.begin(), v.end(), [n](int x) { return x < n; }));
    };
    retire(e, TDocument::PageHTML, anciens.HTML);
    retire(e, TDocument::ScriptPHP, anciens.PHP);
    if (anciens.PlaceHTML > 0)
        change(e, {TDocument::PageHTML, 1, 0, {}, reste(anciens.HTML, anciens.PlaceHTML)});
    if (anciens.PlacePHP > 0)
        change(e, {TDocument::ScriptPHP, 1, 0, {}, reste(anciens.PHP, anciens.PlacePHP)});
    apres = reste(anciens.PHP, apres);
    // The bar moves down with the items above it.
    const int pt = apres < L.Pt() ? L.Pt() + 1 : L.Pt();
    change(e, {TDocument::ScriptPHP, apres + 1, 0, {SansRetourChariot(std::move(porte))}, pt});
    insere(e, TDocument::PageHTML, std::move(html));
    insere(e, TDocument::ScriptPHP, std::move(php));
    // The script's very first item, before anything it writes.
    if (!diagnostic.empty())
        change(e, {TDocument::ScriptPHP, 1, 0, {SansRetourChariot(std::move(diagnostic))}, L.Pt() + 1});
    return termine(std::move(e));
}

TEtape TDocuments::InsereBloc(std::string teteHTML, std::string queueHTML, std::string tetePHP,
                              std::string queuePHP)
{
    TEtape e;
    auto bloc = [&](TDocument d, std::string tete, std::string queue) {
        const TItemList &L = liste(d);
        if (L.Taille() + 2 <= TailleMax)
            change(e, {d,
                       L.Pt(),
                       0,
                       {SansRetourChariot(std::move(tete)), SansRetourChariot(std::move(queue))},
                       L.Pt() + 1});
    };
    bloc(TDocument::PageHTML, std::move(teteHTML), std::move(queueHTML));
    bloc(TDocument::ScriptPHP, std::move(tetePHP), std::move(queuePHP));
    return termine(std::move(e));
}

TEtape TDocuments::RemplaceDessus(std::string html, std::string php)
{
    TEtape e;
    auto remplace = [&](TDocument d, std::string S) {
        const TItemList &L = liste(d);
        S = SansRetourChariot(std::move(S));
        if (L.Pt() > 1 && L.ItemEnEdition() != S)
            change(e, {d, L.Pt() - 1, 1, {std::move(S)}, L.Pt()});
    };
    remplace(TDocument::PageHTML, std::move(html));
    remplace(TDocument::ScriptPHP, std::move(php));
    return termine(std::move(e));
}

TEtape TDocuments::SupprimeDessus()
{
    TEtape e;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const TItemList &L = liste(d);
        if (L.Pt() > 1)
            change(e, {d, L.Pt() - 1, 1, {}, L.Pt() - 1});
    }
    return termine(std::move(e));
}

TEtape TDocuments::VideTout()
{
    TEtape e;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const TItemList &L = liste(d);
        if (L.Taille() > 0 || L.Pt() != 1)
            change(e, {d, 1, L.Taille(), {}, 1});
    }
    return termine(std::move(e));
}

TEtape TDocuments::Remplace(TDocument d, TItemList &L)
{
    // L gives up its items to the step, and the step trades them with the document's.
    TModification m{d, 1, liste(d).Taille(), {}, L.Pt()};
    L.Echange(1, L.Taille(), m.Items, 1);
    TEtape e;
    change(e, std::move(m));
    return termine(std::move(e));
}

void TDocuments::Annule(TEtape &e)
{
    for (auto m = e.modifications_.rbegin(); m != e.modifications_.rend(); ++m)
        bascule(*m);
}

void TDocuments::Refait(TEtape &e)
{
    for (TModification &m : e.modifications_)
        bascule(m);
}

TBarres TDocuments::MonteLesBarres()
{
    const bool html = html_->Monte();
    const bool php = php_->Monte();
    return {html, php};
}

TBarres TDocuments::DescendLesBarres()
{
    const bool html = html_->Descend();
    const bool php = php_->Descend();
    return {html, php};
}

bool TDocuments::PlaceBarre(TDocument d, int pt)
{
    return liste(d).PlaceBarre(pt);
}
