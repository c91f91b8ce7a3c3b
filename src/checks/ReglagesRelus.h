// The settings of page "4-réponses" read back from the documents, so that a reopened questionnaire shows
// on that page what its script does, and a new insertion stores with the same settings: the storing
// item and its gate for the database, the data folder, the table, the sizes and the limits, the
// connection file of the data folder for the server. Each value is read through the PHP fragment that
// writes it (LigneRemplie).
#pragma once

#include "generators/FichierConnexion.h"
#include "generators/ReglagesReponses.h"
#include "items/ItemList.h"

#include <optional>
#include <string_view>

// The values of the first storing item of `script` as the page shows them (sizes in Mo, numbers in
// digits, extensions joined by ", "); nullopt when the script has none. A value the script does not hold
// stays empty: the extensions and the size of a file without a file field, the longest answer of a
// one-line field or of a text area without such a field (the fields of `page` tell which is which), a
// setting of an item edited by hand past reading. The kind of page is not among them: it is the page's.
std::optional<TValeursReponses> ReglagesDuScript(const TItemList &page, const TItemList &script);

// The server, database and user of a connection file as GenereConnexion writes it, for the database
// `base`; its password is never read and stays empty. Nullopt for a file of another shape or another
// database.
std::optional<TConnexion> ConnexionDuFichier(std::string_view contenu, TBaseReponses base);

// A size in bytes as a number of Mo that TailleMaxOctets reads back to the same bytes: digits, and a
// decimal comma where needed.
std::string TexteMo(std::int64_t octets);
