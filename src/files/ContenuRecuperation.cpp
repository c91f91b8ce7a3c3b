#include "files/ContenuRecuperation.h"

#include <charconv>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view Entete = "Brovanel recuperation 1\n";
constexpr std::string_view MotTexte = "texte ";
constexpr std::string_view MotDocument = "document ";
constexpr std::string_view Fin = "fin\n";
constexpr std::string_view Oui = "1";

constexpr TDocument LesDeux[] = {TDocument::PageHTML, TDocument::ScriptPHP};

// The name of a text of document d: its word, then "HTML" or "PHP".
std::string nomDe(std::string_view mot, TDocument d)
{
    return std::string(mot) + (d == TDocument::PageHTML ? "HTML" : "PHP");
}

std::string drapeau(bool b)
{
    return b ? std::string(Oui) : std::string();
}

// The texts of the state, under the names the files have always used, in the order they are written.
std::vector<std::pair<std::string, std::string>> textes(const TEtatRecuperation &e)
{
    std::vector<std::pair<std::string, std::string>> t;
    for (TDocument d : LesDeux)
        t.emplace_back(nomDe("fichier", d), e.Document(d).Fichier);
    t.emplace_back("enregistrer", drapeau(e.Enregistrer));
    for (TDocument d : LesDeux)
        t.emplace_back(nomDe("ouvert", d), e.Document(d).Ouvert);
    for (TDocument d : LesDeux)
        t.emplace_back(nomDe("modifie", d), drapeau(e.Document(d).Modifie));
    for (TDocument d : LesDeux)
        t.emplace_back(nomDe("enPartie", d), drapeau(e.Document(d).EnPartie));
    t.emplace_back("dossier", e.Dossier);
    t.emplace_back("nomHTML", e.NomHTML);
    t.emplace_back("nomPHP", e.NomPHP);
    return t;
}

// The place of the text `nom` in the state: a text, or a flag ("1" or empty); none for a name it has no
// place for.
struct Place {
    std::string *Texte = nullptr;
    bool *Drapeau = nullptr;
};

Place placeDe(TEtatRecuperation &e, std::string_view nom)
{
    if (nom == "enregistrer")
        return {nullptr, &e.Enregistrer};
    if (nom == "dossier")
        return {&e.Dossier};
    if (nom == "nomHTML")
        return {&e.NomHTML};
    if (nom == "nomPHP")
        return {&e.NomPHP};
    for (TDocument d : LesDeux) {
        TDocumentRecupere &doc = e.Document(d);
        if (nom == nomDe("fichier", d))
            return {&doc.Fichier};
        if (nom == nomDe("ouvert", d))
            return {&doc.Ouvert};
        if (nom == nomDe("modifie", d))
            return {nullptr, &doc.Modifie};
        if (nom == nomDe("enPartie", d))
            return {nullptr, &doc.EnPartie};
    }
    return {};
}

void ajouteOctets(std::string &s, std::string_view octets)
{
    s += std::to_string(octets.size());
    s += '\n';
    s += octets;
    s += '\n';
}

void ajouteDocument(std::string &s, const TItemList &L)
{
    s += MotDocument;
    s += std::to_string(L.Taille());
    s += ' ';
    s += std::to_string(L.Pt());
    s += '\n';
    for (int i = 1; i <= L.Taille(); ++i)
        ajouteOctets(s, L.Ln(i));
}

// Reads the pieces of a recovery file one after the other; the first fault stops the reading for good.
class Lecteur {
public:
    explicit Lecteur(std::string_view s) : reste_(s) {}

    bool Bon() const { return bon_; }
    bool Fini() const { return bon_ && reste_.empty(); }
    // Whether what is left starts with `debut`; nothing is read.
    bool Suit(std::string_view debut) const { return bon_ && reste_.substr(0, debut.size()) == debut; }

    void Lit(std::string_view attendu)
    {
        bon_ = Suit(attendu);
        if (bon_)
            reste_.remove_prefix(attendu.size());
    }

    // The bytes up to `fin`, which is read as well.
    std::string_view Jusqua(char fin)
    {
        const size_t n = bon_ ? reste_.find(fin) : std::string_view::npos;
        bon_ = n != std::string_view::npos;
        if (!bon_)
            return {};
        const std::string_view mot = reste_.substr(0, n);
        reste_.remove_prefix(n + 1);
        return mot;
    }

    // A number of decimal digits, then `fin`.
    size_t Nombre(char fin)
    {
        const std::string_view chiffres = Jusqua(fin);
        size_t n = 0;
        const auto [bout, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
        bon_ =
            bon_ && !chiffres.empty() && erreur == std::errc() && bout == chiffres.data() + chiffres.size();
        return n;
    }

    // "<length>\n", that many bytes, "\n".
    std::string Octets()
    {
        const size_t n = Nombre('\n');
        bon_ = bon_ && n < reste_.size() && reste_[n] == '\n';
        if (!bon_)
            return {};
        std::string octets(reste_.substr(0, n));
        reste_.remove_prefix(n + 1);
        return octets;
    }

    void Document(TItemList &L)
    {
        Lit(MotDocument);
        const size_t taille = Nombre(' ');
        const size_t pt = Nombre('\n');
        bon_ = bon_ && taille <= static_cast<size_t>(TailleMax) && pt >= 1 && pt <= taille + 1;
        std::vector<std::string> items;
        for (size_t i = 0; bon_ && i < taille; ++i) {
            items.push_back(Octets());
            // An item never holds a carriage return: the document files separate items with it.
            bon_ = bon_ && items.back().find('\r') == std::string::npos;
        }
        if (!bon_)
            return;
        L.Vide();
        bon_ = L.Echange(1, 0, items, static_cast<int>(pt));
    }

private:
    std::string_view reste_;
    bool bon_ = true;
};

}  // namespace

std::string ContenuRecuperation(const TItemList &html, const TItemList &php, const TEtatRecuperation &etat)
{
    const auto noms = textes(etat);
    size_t taille = Entete.size() + 2 * MotDocument.size() + Fin.size() + 32;
    for (const TItemList *L : {&html, &php})
        for (int i = 1; i <= L->Taille(); ++i)
            taille += L->Ln(i).size() + 12;
    for (const auto &[nom, texte] : noms)
        taille += MotTexte.size() + nom.size() + texte.size() + 16;
    std::string s;
    s.reserve(taille);
    s += Entete;
    for (const auto &[nom, texte] : noms) {
        s += MotTexte;
        s += nom;
        s += ' ';
        ajouteOctets(s, texte);
    }
    ajouteDocument(s, html);
    ajouteDocument(s, php);
    s += Fin;
    return s;
}

bool LisRecuperation(std::string_view contenu, TItemList &html, TItemList &php, TEtatRecuperation &etat)
{
    Lecteur l(contenu);
    etat = {};
    l.Lit(Entete);
    while (l.Suit(MotTexte)) {
        l.Lit(MotTexte);
        const Place p = placeDe(etat, l.Jusqua(' '));
        std::string texte = l.Octets();
        if (p.Texte)
            *p.Texte = std::move(texte);
        else if (p.Drapeau)
            *p.Drapeau = texte == Oui;
    }
    l.Document(html);
    l.Document(php);
    l.Lit(Fin);
    return l.Fini();
}
