#include "results/Cumul.h"

#include "results/Textes.h"
#include "results/Valeurs.h"

#include <utility>

namespace {

// The texts kept from the start of a column of unknown kind while its values still read as numbers
// or arrays.
constexpr size_t TextesGardesAuDebut = 1000;

// Values looked for one by one before the hash takes over.
constexpr size_t ValeursSansHache = 16;

// The strings of a JSON array in which no string holds an escape, as views into the array: the
// common case, read without copying. False for any other text.
bool tableauSansEchappement(std::string_view t, std::vector<std::string_view> &valeurs)
{
    valeurs.clear();
    if (t.find('\\') != std::string_view::npos)
        return false;
    size_t i = 0;
    auto passeBlancs = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
            ++i;
    };
    passeBlancs();
    if (i >= t.size() || t[i++] != '[')
        return false;
    passeBlancs();
    if (i < t.size() && t[i] == ']') {
        ++i;
    } else {
        for (;;) {
            passeBlancs();
            if (i >= t.size() || t[i] != '"')
                return false;
            const size_t fin = t.find('"', i + 1);
            if (fin == std::string_view::npos)
                return false;
            const std::string_view valeur = t.substr(i + 1, fin - i - 1);
            for (char ch : valeur)
                if (static_cast<unsigned char>(ch) < 0x20)
                    return false;
            valeurs.push_back(valeur);
            i = fin + 1;
            passeBlancs();
            if (i < t.size() && t[i] == ',') {
                ++i;
                continue;
            }
            if (i < t.size() && t[i] == ']') {
                ++i;
                break;
            }
            return false;
        }
    }
    passeBlancs();
    return i == t.size();
}

void compteTableau(TCumulColonne &c, std::string_view v)
{
    thread_local std::vector<std::string_view> vues;
    if (tableauSansEchappement(v, vues)) {
        if (vues.empty())
            ++c.TableauxVides;
        for (std::string_view x : vues)
            c.Comptes.Compte(x);
        return;
    }
    const auto valeurs = LisTableauJson(v);
    if (!valeurs) {
        ++c.NonTableaux;
        c.Profil.ToutTableau = false;
        return;
    }
    if (valeurs->empty())
        ++c.TableauxVides;
    for (const std::string &x : *valeurs)
        c.Comptes.Compte(x);
}

void ajouteNombre(TCumulColonne &c, std::string_view v)
{
    if (const auto x = LisNombre(v)) {
        c.Nombres.push_back(*x);
    } else {
        ++c.NonNombres;
        c.Profil.ToutNombre = false;
    }
}

}  // namespace

std::string TexteGarde(std::string_view t)
{
    if (t.size() <= LongueurGardee)
        return std::string(t);
    size_t caracteres = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && caracteres++ == LongueurGardee)
            return std::string(t.substr(0, i)).append(TextesResultats::MarqueCoupe);
    return std::string(t);
}

void TTextes::ajouteLong(std::string_view t)
{
    const std::string garde = TexteGarde(t);
    if (libre_ < garde.size())
        nouveauBloc(garde.size());
    char *debut = fin_;
    std::copy(garde.begin(), garde.end(), debut);
    fin_ += garde.size();
    libre_ -= garde.size();
    vues_.emplace_back(debut, garde.size());
}

void TTextes::nouveauBloc(size_t auMoins)
{
    // From 1 KiB, each block twice the one before, up to 256 KiB.
    dernierBloc_ = std::clamp<size_t>(2 * dernierBloc_, 1024, size_t{256} * 1024);
    const size_t taille = std::max(auMoins, dernierBloc_);
    blocs_.push_back(std::make_unique<char[]>(taille));
    fin_ = blocs_.back().get();
    libre_ = taille;
}

void TTextes::Ajoute(TTextes &&autres)
{
    vues_.insert(vues_.end(), autres.vues_.begin(), autres.vues_.end());
    for (auto &b : autres.blocs_)
        blocs_.insert(blocs_.end() - (blocs_.empty() ? 0 : 1),
                      std::move(b));  // the block being filled stays last
    autres = TTextes();
}

void TComptes::Compte(std::string_view valeur, std::uint64_t n)
{
    // A value longer than the summary keeps is counted under its start.
    if (valeur.size() > LongueurGardee)
        return compte(TexteGarde(valeur), n);
    compte(valeur, n);
}

void TComptes::compte(std::string_view valeur, std::uint64_t n)
{
    if (index_.empty()) {
        for (TCompte &c : valeurs_)
            if (c.Valeur == valeur) {
                c.Nombre += n;
                return;
            }
        valeurs_.push_back({std::string(valeur), n});
        if (valeurs_.size() > ValeursSansHache)
            for (size_t i = 0; i < valeurs_.size(); ++i)
                index_.emplace(valeurs_[i].Valeur, i);
        return;
    }
    if (auto it = index_.find(valeur); it != index_.end()) {
        valeurs_[it->second].Nombre += n;
        return;
    }
    valeurs_.push_back({std::string(valeur), n});
    index_.emplace(valeurs_.back().Valeur, valeurs_.size() - 1);
}

TCumulReponses::TCumulReponses(std::vector<TCollecte> collectes)
{
    colonnes_.resize(collectes.size());
    for (size_t i = 0; i < collectes.size(); ++i)
        colonnes_[i].Collecte = collectes[i];
}

void TCumulReponses::Ajoute(std::span<const TCellule> ligne)
{
    ++lignes_;
    const size_t n = std::min(ligne.size(), colonnes_.size());
    for (size_t i = 0; i < n; ++i) {
        TCumulColonne &c = colonnes_[i];
        const TCellule &cellule = ligne[i];
        if (c.Collecte == TCollecte::Rien)
            continue;
        if (cellule.Nulle()) {
            ++c.Nulles;
            continue;
        }
        const std::string_view v = cellule.Texte();
        if (v.empty()) {
            ++c.Vides;
            c.Profil.ToutTableau = false;
            continue;
        }
        switch (c.Collecte) {
        case TCollecte::Rien: break;
        case TCollecte::Recu:
            if (c.Premier.empty() || v < c.Premier)
                c.Premier = TexteGarde(v);
            if (v > c.Dernier)
                c.Dernier = TexteGarde(v);
            break;
        case TCollecte::Choix: c.Comptes.Compte(v); break;
        case TCollecte::Cases: compteTableau(c, v); break;
        case TCollecte::Nombre: ajouteNombre(c, v); break;
        case TCollecte::Texte: c.Textes.Ajoute(v); break;
        case TCollecte::Inconnue:
            c.Profil.UneValeur = true;
            if (c.Profil.ToutNombre)
                ajouteNombre(c, v);
            if (c.Profil.ToutTableau) {
                if (v.front() == '[')
                    compteTableau(c, v);
                else
                    c.Profil.ToutTableau = false;
            }
            // While the column may still be numbers or arrays, only its first texts are kept: a column
            // that shows a text soon has them all, and copying every text of a column of numbers would
            // cost more than reading it. Those passed over are counted, to be read again if need be.
            if ((c.Profil.ToutNombre || c.Profil.ToutTableau)
                && (c.TextesNonGardes > 0 || c.Textes.Taille() >= TextesGardesAuDebut))
                ++c.TextesNonGardes;
            else
                c.Textes.Ajoute(v);
            break;
        }
    }
}

void TCumulReponses::Ajoute(TCumulReponses &&autre)
{
    lignes_ += autre.lignes_;
    for (size_t i = 0; i < colonnes_.size() && i < autre.colonnes_.size(); ++i) {
        TCumulColonne &c = colonnes_[i];
        TCumulColonne &a = autre.colonnes_[i];
        c.Nulles += a.Nulles;
        c.Vides += a.Vides;
        c.Profil.ToutNombre = c.Profil.ToutNombre && a.Profil.ToutNombre;
        c.Profil.ToutTableau = c.Profil.ToutTableau && a.Profil.ToutTableau;
        c.Profil.UneValeur = c.Profil.UneValeur || a.Profil.UneValeur;
        // Numbers are only kept while every value of the column reads as one, in each part.
        if (c.Collecte == TCollecte::Inconnue && !c.Profil.ToutNombre) {
            c.Nombres.clear();
        } else {
            c.Nombres.insert(c.Nombres.end(), a.Nombres.begin(), a.Nombres.end());
        }
        c.NonNombres += a.NonNombres;
        for (const TComptes::TCompte &v : a.Comptes.Valeurs())
            c.Comptes.Compte(v.Valeur, v.Nombre);
        c.NonTableaux += a.NonTableaux;
        c.TableauxVides += a.TableauxVides;
        c.Textes.Ajoute(std::move(a.Textes));
        c.TextesNonGardes += a.TextesNonGardes;
        if (!a.Premier.empty() && (c.Premier.empty() || a.Premier < c.Premier))
            c.Premier = std::move(a.Premier);
        if (a.Dernier > c.Dernier)
            c.Dernier = std::move(a.Dernier);
    }
}

std::vector<TProfilColonne> TCumulReponses::Profils() const
{
    std::vector<TProfilColonne> p;
    p.reserve(colonnes_.size());
    for (const TCumulColonne &c : colonnes_)
        p.push_back(c.Profil);
    return p;
}

void TCumulReponses::RemplaceTextes(size_t colonne, TTextes textes)
{
    colonnes_[colonne].Textes = std::move(textes);
    colonnes_[colonne].TextesNonGardes = 0;
}

std::vector<TCumulColonne> TCumulReponses::Rends() &&
{
    return std::move(colonnes_);
}
