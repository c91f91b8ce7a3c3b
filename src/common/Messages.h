// Every line that Brovanel writes to its message log. Each begins with the path of the action in the
// window, pieces separated by " > ".
#pragma once

#include <string>
#include <string_view>

namespace Messages {

// "2-form" refuses an empty action URL.
std::string ActionVide();

// A field page ("3-text", "3-checkbox", ...) refuses an empty variable name.
std::string NomVide(std::string_view page);

// The two documents, as the file actions name them.
enum class Document { FormulaireHTML, ScriptPHP };

// "Enregistrer sous" and "Enregistrer", for the full file name P.
std::string EnregistreSous(Document d, std::string_view P);
std::string EnregistreSousEchec(Document d, std::string_view P);
std::string Enregistre(Document d, std::string_view P);
std::string EnregistreEchec(Document d, std::string_view P);

}  // namespace Messages
