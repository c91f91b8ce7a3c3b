// Every line that Brovanel writes to its message log. Each begins with the path of the action in the
// window, pieces separated by " > ".
#pragma once

#include "common/Raison.h"
#include "items/Document.h"

#include <string>
#include <string_view>

namespace Messages {

// "2-form" refuses an empty action URL.
std::string ActionVide();

// A field page ("3-text", "3-checkbox", ...) refuses an empty variable name.
std::string NomVide(std::string_view page);

// "Enregistrer sous" and "Enregistrer", for the full file name P.
std::string EnregistreSous(TDocument d, std::string_view P);
std::string EnregistreSousEchec(TDocument d, std::string_view P);
std::string Enregistre(TDocument d, std::string_view P);
std::string EnregistreEchec(TDocument d, std::string_view P);

// "Enregistrer sous" refuses to write the page and the script into one file P: the second write would
// replace the first.
std::string MemeFichier(std::string_view P);

// The line that follows a failure line of "Enregistrer sous" (sous = true) or "Enregistrer": why.
std::string RaisonEnregistrement(TDocument d, bool sous, TRaison r);

// Opening the file P failed: it could not be read at all (the document is as it was), or its reading
// stopped after `lus` items (the document holds those).
std::string OuvertureEchec(TDocument d, std::string_view P, TRaison r);
std::string OuvertureInterrompue(TDocument d, std::string_view P, int lus, TRaison r);

// A reason in French, as the lines above give it: "disque plein", "permission refusée", ...
// `lecture`: the file was being read, so a missing name is a missing file rather than a missing folder.
std::string Raison(TRaison r, bool lecture);

}  // namespace Messages
