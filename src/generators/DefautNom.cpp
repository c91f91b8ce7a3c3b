#include "generators/DefautNom.h"

#include "common/Messages.h"
#include "generators/PageReponses.h"

#include <algorithm>
#include <array>

namespace {

using sv = std::string_view;

constexpr std::array<sv, 2> VariablesDuScript{"formData", "nbErr"};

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
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

}  // namespace

bool NomVariablePhp(sv nom)
{
    if (nom.empty() || !lettre(nom[0]))
        return false;
    return std::all_of(nom.begin(), nom.end(), [](char c) { return lettre(c) || (c >= '0' && c <= '9'); });
}

TDefautNom DefautNom(sv nom, bool fichier)
{
    if (!NomVariablePhp(nom))
        return TDefautNom::PasUnNomPhp;
    if (nom.starts_with(Gabarit::PrefixeEnregistrement))
        return TDefautNom::Enregistrement;
    if (fichier)
        return TDefautNom::Aucun;
    if (parmi(VariablesDuScript, nom))
        return TDefautNom::VariableDuScript;
    if (parmi(VariablesPhp, nom))
        return TDefautNom::VariableDePhp;
    return TDefautNom::Aucun;
}

std::string RefusNom(sv page, sv nom, bool fichier, const std::vector<std::string> &nomsPris)
{
    if (nom.empty())
        return Messages::NomVide(page);
    switch (DefautNom(nom, fichier)) {
    case TDefautNom::PasUnNomPhp: return Messages::NomPasPhp(page, nom);
    case TDefautNom::VariableDuScript: return Messages::NomDuScript(page, nom);
    case TDefautNom::VariableDePhp: return Messages::NomReservePhp(page, nom);
    case TDefautNom::Enregistrement: return Messages::NomEnregistrement(page, nom);
    case TDefautNom::Aucun: break;
    }
    if (std::find(nomsPris.begin(), nomsPris.end(), nom) != nomsPris.end())
        return Messages::NomEnDouble(page, nom);
    return {};
}
