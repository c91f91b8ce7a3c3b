// The names of the fields: each must make a PHP variable of its own, and what the form sends must be
// what the script reads.
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace {

using sv = std::string_view;

// The variables that the generated script keeps its own state in.
constexpr std::array<sv, 2> VariablesDuScript{"formData", "nbErr"};

// Variables that PHP keeps for itself.
constexpr std::array<sv, 10> VariablesPhp{"this",    "GLOBALS",  "_POST", "_GET",    "_FILES",
                                          "_COOKIE", "_REQUEST", "_ENV",  "_SERVER", "_SESSION"};

bool lettre(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'
           || static_cast<unsigned char>(c) >= 0x80;
}

template <size_t N>
bool parmi(const std::array<sv, N> &noms, sv nom)
{
    for (sv n : noms)
        if (n == nom)
            return true;
    return false;
}

// Why `nom` cannot be the name of a field; a file field makes no variable of its name.
std::optional<Textes::TTexte> defautNom(sv nom, bool fichier)
{
    if (!NomVariablePhp(nom))
        return Textes::NomInvalide(nom);
    if (fichier)
        return std::nullopt;
    if (parmi(VariablesDuScript, nom))
        return Textes::NomDuScript(nom);
    if (parmi(VariablesPhp, nom))
        return Textes::NomReservePhp(nom);
    return std::nullopt;
}

TConstat constat(TDocument d, int item, const std::string &ligne, Textes::TTexte t)
{
    return {d, item, ligne, std::move(t.Defaut), std::move(t.Remede)};
}

}  // namespace

bool NomVariablePhp(sv nom)
{
    if (nom.empty() || !lettre(nom[0]))
        return false;
    for (char c : nom)
        if (!lettre(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

TConstats RegleNomsVariables(const TItemList &page, const TItemList &script)
{
    TConstats c;
    std::set<std::string> signales;  // each name once, where it shows first: in the page, else the script
    for (const TChampEnvoye &f : ChampsEnvoyes(page))
        if (auto t = defautNom(f.Nom, f.Fichier); t && signales.insert(f.Nom).second)
            c.push_back(constat(TDocument::PageHTML, f.Item, f.Ligne, std::move(*t)));
    for (const TNomLu &n : NomsLus(script))
        if (n.Variable)
            if (auto t = defautNom(n.Nom, false); t && signales.insert(n.Nom).second)
                c.push_back(constat(TDocument::ScriptPHP, n.Item, n.Ligne, std::move(*t)));
    return c;
}

TConstats RegleNomsEnDouble(const TItemList &page)
{
    TConstats c;
    std::map<std::string, int> premier;  // name -> item of its first field
    for (const TChampEnvoye &f : ChampsEnvoyes(page)) {
        const auto [ou, nouveau] = premier.emplace(f.Nom, f.Item);
        if (!nouveau && ou->second != f.Item)
            c.push_back(
                constat(TDocument::PageHTML, f.Item, f.Ligne, Textes::NomEnDouble(f.Nom, ou->second)));
    }
    return c;
}

TConstats RegleNomsEnvoyesLus(const TItemList &page, const TItemList &script)
{
    const std::vector<TChampEnvoye> champs = ChampsEnvoyes(page);
    const std::vector<TNomLu> lus = NomsLus(script);
    std::set<std::pair<std::string, bool>> envoyes, lusParLeScript;
    for (const TChampEnvoye &f : champs)
        envoyes.emplace(f.Nom, f.Fichier);
    for (const TNomLu &n : lus)
        lusParLeScript.emplace(n.Nom, n.Fichier);

    TConstats c;
    std::set<std::pair<std::string, bool>> signales;
    for (const TChampEnvoye &f : champs)
        if (!lusParLeScript.contains({f.Nom, f.Fichier}) && signales.emplace(f.Nom, f.Fichier).second)
            c.push_back(constat(TDocument::PageHTML, f.Item, f.Ligne, Textes::ChampNonLu(f.Nom, f.Fichier)));
    for (const TNomLu &n : lus)
        if (!envoyes.contains({n.Nom, n.Fichier}) && signales.emplace(n.Nom, n.Fichier).second)
            c.push_back(
                constat(TDocument::ScriptPHP, n.Item, n.Ligne, Textes::NomLuSansChamp(n.Nom, n.Fichier)));
    return c;
}
