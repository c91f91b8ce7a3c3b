#include "generators/Diagnostic.h"

#include "common/Dialecte.h"
#include "generators/Echappements.h"
#include "generators/Fragments.h"
#include "generators/Remplit.h"

#include <algorithm>

namespace {

bool empreinteValide(std::string_view e)
{
    return e.size() == 64 && std::all_of(e.begin(), e.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string GenereDiagnostic(const TValeursReponses &v, std::string_view empreinteCle)
{
    if (!empreinteValide(empreinteCle))
        return {};
    return Remplit(Fragments::Diagnostic, {{"empreinte_cle", std::string(empreinteCle)},
                                           {"dossier", EchappeChainePhp(v.Dossier)},
                                           {"base", EchappeChainePhp(DialecteDe(v.Base).MotPdo)}});
}

std::string EmpreinteCleDe(std::string_view item)
{
    if (item.find(Gabarit::TitreDiagnostic) == std::string_view::npos)
        return {};
    const size_t debut = item.find(Gabarit::DebutEmpreinteCle);
    if (debut == std::string_view::npos)
        return {};
    const std::string_view e = item.substr(debut + Gabarit::DebutEmpreinteCle.size()).substr(0, 64);
    return empreinteValide(e) ? std::string(e) : std::string();
}
