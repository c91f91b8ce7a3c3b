// The first item of a script that stores its answers: it answers the program's own requests, made with
// the questionnaire's secret key, before the script writes anything, then stops the script. A request
// without the key, or with another, goes on as if nothing had been asked. The key itself never goes
// into a document: the item holds only its SHA-256, which it compares in constant time (hash_equals).
//
// The one request today is the diagnostic of the publication ("Vérifier la publication"): a JSON object
// of plain values, the SHA-256 of the script's own bytes, PHP's version, drivers and limits, the account
// PHP runs as and what it may do with the data folder (checks/Publication.h reads it). A request of
// another kind, named in the header EnteteDemande, is answered {"demande":"inconnue"}: a later request
// (rows by id) goes beside the diagnostic in the same item.
#pragma once

#include "generators/ReglagesReponses.h"

#include <string>
#include <string_view>

namespace Gabarit {

inline constexpr std::string_view TitreDiagnostic = "// ---- Demandes du programme Brovanel ----";
inline constexpr std::string_view DebutEmpreinteCle = R"($brv_empreinte_cle = ")";
// The headers of a request: the key, and the kind of request (the diagnostic when absent).
inline constexpr std::string_view EnteteCle = "X-Brovanel-Cle";
inline constexpr std::string_view EnteteDemande = "X-Brovanel-Demande";
inline constexpr std::string_view DemandeDiagnostic = "diagnostic";

}  // namespace Gabarit

// The item for the data folder and database of v; empreinteCle is the SHA-256 of the key, in lower-case
// hexadecimal (64 digits). Empty when the fingerprint has another shape.
std::string GenereDiagnostic(const TValeursReponses &v, std::string_view empreinteCle);

// The fingerprint of the key in the item `item`; empty when it is no such item.
std::string EmpreinteCleDe(std::string_view item);
