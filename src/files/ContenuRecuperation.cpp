#include "files/ContenuRecuperation.h"

#include <charconv>

namespace {

constexpr std::string_view Entete = "Brovanel recuperation 1\n";
constexpr std::string_view MotTexte = "texte ";
constexpr std::string_view MotDocument = "document ";
constexpr std::string_view Fin = "fin\n";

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

std::string ContenuRecuperation(const TItemList &html, const TItemList &php,
                                const TTextesRecuperation &textes)
{
    size_t taille = Entete.size() + 2 * MotDocument.size() + Fin.size() + 32;
    for (const TItemList *L : {&html, &php})
        for (int i = 1; i <= L->Taille(); ++i)
            taille += L->Ln(i).size() + 12;
    for (const auto &[nom, texte] : textes)
        taille += MotTexte.size() + nom.size() + texte.size() + 16;
    std::string s;
    s.reserve(taille);
    s += Entete;
    for (const auto &[nom, texte] : textes) {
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

bool LisRecuperation(std::string_view contenu, TItemList &html, TItemList &php, TTextesRecuperation &textes)
{
    Lecteur l(contenu);
    textes.clear();
    l.Lit(Entete);
    while (l.Suit(MotTexte)) {
        l.Lit(MotTexte);
        std::string nom(l.Jusqua(' '));
        std::string texte = l.Octets();
        if (l.Bon())
            textes.emplace_back(std::move(nom), std::move(texte));
    }
    l.Document(html);
    l.Document(php);
    l.Lit(Fin);
    return l.Fini();
}
