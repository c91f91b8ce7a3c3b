// "Vérifier les documents": every rule over the two documents, the findings in the order of the
// documents (the page first, then the script, item by item).
#pragma once

#include "checks/Regles.h"

#include <optional>
#include <string>
#include <utility>

// lint: what php -l answered for ContenuDocument(script); nullopt when php is not installed. fichiers: the
// files the page and the script are saved in (empty: not saved), whose safety copies are looked for.
TConstats Verifie(const TItemList &page, const TItemList &script, const std::optional<TSortieLint> &lint,
                  const TNomsScript &noms, const std::pair<std::string, std::string> &fichiers = {});
