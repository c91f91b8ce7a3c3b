// php -l on the script as it would be saved. The bytes go through php's standard input: no file is
// written and nothing from the documents reaches the command line.
#pragma once

#include "checks/Regles.h"

#include <QString>

#include <optional>
#include <string>

// What php answered; nullopt when php could not be run at all. php gets a few seconds, then is stopped.
std::optional<TSortieLint> LintPhp(const QString &php, const std::string &contenu);
