// Reading back a line that Remplit filled: the values that a one-line placeholder of a fragment took in
// a line of a document. The readers of the documents find the settings of an item this way, through
// the fragment that wrote them, so that a change of the fragment shows in their tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using TValeursLigne = std::map<std::string, std::string, std::less<>>;

// The line of `fragment` that holds the placeholder {{repere}} read against `ligne`, each without its
// leading tabs (Remplit indents a fragment put into another): each placeholder of that line to the text
// it stands for in `ligne`, as written there (a value escaped for a PHP string is still escaped). A text
// of the fragment that follows a placeholder is looked for after it, where no backslash escapes its
// first character. Nullopt when `ligne` is not that line filled, or when the fragment has no such line.
std::optional<TValeursLigne> LigneRemplie(std::string_view fragment, std::string_view repere,
                                          std::string_view ligne);
