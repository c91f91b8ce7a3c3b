// A finding of the "Vérifier" tab: where a document holds something that breaks or changes the
// questionnaire, what is wrong and what to do, in French. Findings are warnings: nothing is refused or
// rewritten because of them.
#pragma once

#include "items/Document.h"

#include <string>

struct TConstat {
    TDocument Document = TDocument::PageHTML;
    int Item = 0;        // position of the item in its list, from 1; 0 for the document as a whole
    std::string Ligne;   // the line of the item concerned, as it stands (empty for the whole document)
    std::string Defaut;  // what is wrong
    std::string Remede;  // what to do
};
