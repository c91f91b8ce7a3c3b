// The names of the fields: each must make a PHP variable of its own, and what the form sends must be
// what the script reads.
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"
#include "generators/DefautNom.h"

#include <map>
#include <optional>
#include <set>

namespace {

using sv = std::string_view;

// Why `nom` cannot be the name of a field, by the rule the field pages refuse names with.
std::optional<Textes::TTexte> defautNom(sv nom, bool fichier)
{
    switch (DefautNom(nom, fichier)) {
    case TDefautNom::PasUnNomPhp: return Textes::NomInvalide(nom);
    case TDefautNom::VariableDuScript: return Textes::NomDuScript(nom);
    case TDefautNom::VariableDePhp: return Textes::NomReservePhp(nom);
    case TDefautNom::Enregistrement: return Textes::NomEnregistrement(nom);
    case TDefautNom::Aucun: break;
    }
    return std::nullopt;
}

TConstat constat(TDocument d, int item, const std::string &ligne, Textes::TTexte t)
{
    return {d, item, ligne, std::move(t.Defaut), std::move(t.Remede)};
}

}  // namespace

TConstats RegleNomsVariables(const TItemList &page, const TItemList &script)
{
    TConstats c;
    std::set<std::string> signales;  // each name once, where it shows first: in the page, else the script
    for (const TChampEnvoye &f : ChampsEnvoyes(page))
        if (auto t =
                f.Sorte == TSorteChamp::Piege ? std::nullopt : defautNom(f.Nom, f.Fichier);  // its own name
            t && signales.insert(f.Nom).second)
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
    // The storing item reads its trap field: RegleEnregistrement tells of a missing one.
    for (const TNomLu &n : lus)
        if (n.Nom != Gabarit::NomPiege && !envoyes.contains({n.Nom, n.Fichier})
            && signales.emplace(n.Nom, n.Fichier).second)
            c.push_back(
                constat(TDocument::ScriptPHP, n.Item, n.Ligne, Textes::NomLuSansChamp(n.Nom, n.Fichier)));
    return c;
}
