// Page "2-form": the form with its layout table in the HTML page, and the answer table that the script
// collects in $formData. Every field inserted afterwards becomes a row of both.
#pragma once

#include "generators/Resultats.h"

#include <string>

struct TValeursForm {
    std::string Action;           // EdForm1: URL of the script
    std::string LargeurTableau;   // EdForm2, as typed
    std::string PremiereColonne;  // EdForm3, as typed
    std::string TexteBouton;      // EdForm4: caption of the submit button
};

// Refuses an empty action URL (a URL of blanks is not empty). The widths are written as typed.
TItemsBloc GenereForm(const TValeursForm &v);
