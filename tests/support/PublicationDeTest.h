// The clean questionnaire with its storing item as the window inserts it, the program's requests item
// on top of the script, for a key whose SHA-256 is `empreinte`.
#pragma once

#include "DocumentsDeTest.h"
#include "checks/InsertionReponses.h"
#include "generators/Diagnostic.h"

#include <stdexcept>
#include <string>

// The key of the tests, and its SHA-256.
inline const std::string CleDeTest = "0123456789abcdef0123456789abcdef";
inline const std::string EmpreinteDeTest = "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9";

inline void QuestionnairePublie(TDocuments &d, const TValeursReponses &v,
                                const std::string &empreinte = EmpreinteDeTest)
{
    QuestionnairePropre(d);
    const TInsertionReponses i = InsertionReponses(d.ItemHTML(), d.ItemPHP());
    const TItemsChamp r = GenereReponses(v, i.Champs);
    if (!i.Refus.empty() || !r.Refus.empty()
        || d.InsereReponses(r.HTML, r.PHP, r.Porte, i.Ouverture, i.Anciens, GenereDiagnostic(v, empreinte))
               .Vide())
        throw std::runtime_error("storing item not inserted: " + i.Refus + r.Refus);
}
