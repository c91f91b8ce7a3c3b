// php -l on the script as it would be saved. The bytes go through php's standard input: no file is
// written and nothing from the documents reaches the command line.
#pragma once

#include "checks/Regles.h"

#include <QString>

#include <optional>
#include <string>

// The time php gets to answer before it is stopped.
inline constexpr int DelaiLintPhp = 10000;  // ms

// What php answered; nullopt when php could not be run at all. A php that does not answer within
// `delai` milliseconds is stopped, and the answer says it did not end.
std::optional<TSortieLint> LintPhp(const QString &php, const std::string &contenu, int delai = DelaiLintPhp);
