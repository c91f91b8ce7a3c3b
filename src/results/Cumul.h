// What a scan of the table of answers keeps, column by column, for the summaries: the scan hands each
// row to TCumulReponses::Ajoute and keeps nothing else. Each column keeps only what its question needs
// (counts per value for a choice, the numbers, the texts in the order received); a column that no
// document describes keeps numbers and counts until its values tell what it is (TProfilColonne), its
// first texts, and all its texts from its first value that is neither a number nor an array.
#pragma once

#include "results/Question.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the scan keeps of a column.
enum class TCollecte {
    Rien,      // nothing (the key, the stored name of an uploaded file)
    Recu,      // the time received: the first and the last
    Choix,     // one count per value
    Cases,     // one count per value ticked in the JSON arrays
    Nombre,    // the numbers
    Texte,     // the non-empty texts, in the order received
    Inconnue,  // all the above, until the profile of the column tells its kind
};

// One cell of a row: its UTF-8 bytes, or no bytes at all for NULL.
struct TCellule {
    const char *Octets = nullptr;
    size_t Taille = 0;

    bool Nulle() const { return Octets == nullptr; }
    std::string_view Texte() const { return Octets ? std::string_view(Octets, Taille) : std::string_view(); }
};

// What the summary keeps of a text, a value counted or a time received, in characters: the screen and
// the report show no more, and the exports read the texts whole from the database again. A longer one
// is kept as its start followed by TextesResultats::MarqueCoupe.
inline constexpr size_t LongueurGardee = 1000;

// `t` as the summary keeps it: whole, or cut after LongueurGardee characters (UTF-8) with the mark.
std::string TexteGarde(std::string_view t);

// Texts kept one after the other in blocks of bytes that never move once made: adding a text copies
// its bytes once, and never those of the texts before it. Each text is kept as TexteGarde keeps it.
// The blocks grow from a small one, so that the many columns of a wide table cost little each.
class TTextes {
public:
    void Ajoute(std::string_view t)
    {
        if (t.size() > LongueurGardee)
            return ajouteLong(t);
        if (libre_ < t.size())
            nouveauBloc(t.size());
        char *debut = fin_;
        std::copy(t.begin(), t.end(), debut);
        fin_ += t.size();
        libre_ -= t.size();
        vues_.emplace_back(debut, t.size());
    }
    // The texts of `autres` after these; `autres` is left empty.
    void Ajoute(TTextes &&autres);
    size_t Taille() const { return vues_.size(); }
    std::string_view operator[](size_t i) const { return vues_[i]; }

private:
    void ajouteLong(std::string_view t);
    void nouveauBloc(size_t auMoins);

    std::vector<std::unique_ptr<char[]>> blocs_;
    std::vector<std::string_view> vues_;
    char *fin_ = nullptr;
    size_t libre_ = 0;
    size_t dernierBloc_ = 0;  // the size of the block being filled
};

// Counts per value, in the order the values were first met; a value is counted as TexteGarde keeps it. A few
// values are looked for one by one, which is quicker than a hash for the handful of choices a field has; past
// that, a hash finds them.
class TComptes {
public:
    void Compte(std::string_view valeur, std::uint64_t n = 1);
    struct TCompte {
        std::string Valeur;
        std::uint64_t Nombre = 0;
    };
    const std::vector<TCompte> &Valeurs() const { return valeurs_; }

private:
    void compte(std::string_view valeur, std::uint64_t n);

    struct Hache {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<TCompte> valeurs_;
    std::unordered_map<std::string, size_t, Hache, std::equal_to<>> index_;
};

struct TCumulColonne {
    TCollecte Collecte = TCollecte::Rien;
    std::uint64_t Nulles = 0;  // NULL
    std::uint64_t Vides = 0;   // the empty text
    TProfilColonne Profil;     // kept for every column
    std::vector<double> Nombres;
    std::uint64_t NonNombres = 0;       // non-empty values that do not read as numbers
    TComptes Comptes;                   // values of a choice, ticked values of check boxes
    std::uint64_t NonTableaux = 0;      // non-null values that are no JSON array of strings
    std::uint64_t TableauxVides = 0;    // "[]": no box ticked
    TTextes Textes;                     // the non-empty values, in the order of the rows
    std::uint64_t TextesNonGardes = 0;  // non-empty values of a column of unknown kind not kept in Textes
    std::string Premier, Dernier;       // the least and the greatest value (times received)
};

class TCumulReponses {
public:
    explicit TCumulReponses(std::vector<TCollecte> collectes);

    // One row, its cells in the order of the columns.
    void Ajoute(std::span<const TCellule> ligne);
    // The rows of another scan of the same columns, taken after those of this one.
    void Ajoute(TCumulReponses &&autre);

    std::uint64_t Lignes() const { return lignes_; }
    const std::vector<TCumulColonne> &Colonnes() const { return colonnes_; }
    std::vector<TProfilColonne> Profils() const;
    // The texts of a column, read again whole (a column of unknown kind whose first values looked like
    // numbers or arrays keeps its texts only from its first other value on).
    void RemplaceTextes(size_t colonne, TTextes textes);
    // The columns, for the summary to take what it shows.
    std::vector<TCumulColonne> Rends() &&;

private:
    std::vector<TCumulColonne> colonnes_;
    std::uint64_t lignes_ = 0;
};
