#include "generators/Remplit.h"

#include <stdexcept>
#include <vector>

namespace {

using sv = std::string_view;

constexpr sv Ouvre = "{{", Ferme = "}}";

bool lettreDeNom(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The name of the placeholder that starts at `debut` of `texte` (at a "{{"), or a logic_error.
sv nomEn(sv texte, size_t debut)
{
    const size_t fin = texte.find(Ferme, debut + Ouvre.size());
    const sv nom = fin == sv::npos ? sv() : texte.substr(debut + Ouvre.size(), fin - debut - Ouvre.size());
    bool valide = !nom.empty();
    for (char c : nom)
        valide = valide && lettreDeNom(c);
    if (!valide)
        throw std::logic_error("fragment: \"{{\" without a placeholder's name and \"}}\": "
                               + std::string(texte.substr(debut, 40)));
    return nom;
}

class Valeurs {
public:
    explicit Valeurs(std::initializer_list<TValeurFragment> valeurs)
        : valeurs_(valeurs), servies_(valeurs.size())
    {
        for (auto a = valeurs.begin(); a != valeurs.end(); ++a)
            for (auto b = a + 1; b != valeurs.end(); ++b)
                if (a->Nom == b->Nom)
                    throw std::logic_error("fragment: the value of {{" + std::string(a->Nom)
                                           + "}} given twice");
    }

    sv de(sv nom)
    {
        size_t i = 0;
        for (const TValeurFragment &v : valeurs_) {
            if (v.Nom == nom) {
                servies_[i] = true;
                return v.Valeur;
            }
            ++i;
        }
        throw std::logic_error("fragment: no value for its placeholder {{" + std::string(nom) + "}}");
    }

    void toutesServies() const
    {
        size_t i = 0;
        for (const TValeurFragment &v : valeurs_)
            if (!servies_[i++])
                throw std::logic_error("fragment: a value for {{" + std::string(v.Nom)
                                       + "}}, which it does not hold");
    }

private:
    std::initializer_list<TValeurFragment> valeurs_;
    std::vector<bool> servies_;
};

// `ligne` with each placeholder replaced by its value, appended to s.
void remplitLigne(std::string &s, sv ligne, Valeurs &valeurs)
{
    size_t i = 0;
    for (size_t p = ligne.find(Ouvre); p != sv::npos; p = ligne.find(Ouvre, i)) {
        const sv nom = nomEn(ligne, p);
        s.append(ligne.substr(i, p - i)).append(valeurs.de(nom));
        i = p + Ouvre.size() + nom.size() + Ferme.size();
    }
    s.append(ligne.substr(i));
}

// The lines of `valeur`, each but the empty ones after `retrait`.
void ajouteBloc(std::string &s, sv retrait, sv valeur)
{
    size_t debut = 0;
    for (;;) {
        const size_t fin = std::min(valeur.find('\n', debut), valeur.size());
        if (fin > debut)
            s.append(retrait).append(valeur.substr(debut, fin - debut));
        if (fin == valeur.size())
            return;
        s += '\n';
        debut = fin + 1;
    }
}

}  // namespace

std::string Remplit(std::string_view fragment, std::initializer_list<TValeurFragment> valeurs)
{
    Valeurs v(valeurs);
    std::string s;
    s.reserve(fragment.size() * 2);
    size_t debut = 0;
    for (;;) {
        const size_t fin = std::min(fragment.find('\n', debut), fragment.size());
        const bool derniere = fin == fragment.size();
        const sv ligne = fragment.substr(debut, fin - debut);
        const size_t retrait = std::min(ligne.find_first_not_of(" \t"), ligne.size());
        const sv reste = ligne.substr(retrait);
        const bool bloc = reste.starts_with(Ouvre) && reste.ends_with(Ferme)
                          && nomEn(reste, 0).size() + Ouvre.size() + Ferme.size() == reste.size();
        if (bloc && v.de(nomEn(reste, 0)).empty()) {
            // The line goes with its line feed; the last line takes the one before it.
            if (derniere && !s.empty())
                s.pop_back();
        } else {
            if (bloc)
                ajouteBloc(s, ligne.substr(0, retrait), v.de(nomEn(reste, 0)));
            else
                remplitLigne(s, ligne, v);
            if (!derniere)
                s += '\n';
        }
        if (derniere)
            break;
        debut = fin + 1;
    }
    v.toutesServies();
    return s;
}
