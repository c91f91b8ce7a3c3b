// A questionnaire built with clean values gives, byte for byte, the two files stored in donnees/: the
// saved bytes of the page and of the script, as they were before the generators escaped what the author
// types. Whatever changes in the generators, a questionnaire typed without quotes, backslashes or dollar
// signs is saved exactly as before.
#include "CopiesStockees.h"
#include "DocumentsDeTest.h"
#include "files/ContenuDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(QuestionnaireComplet, SavedBytesAreThoseOfTheStoredCopy)
{
    TDocuments d;
    QuestionnaireComplet(d);
    for (auto [document, nom] : {std::pair{TDocument::PageHTML, "questionnaire-propre.html"},
                                 std::pair{TDocument::ScriptPHP, "questionnaire-propre.php"}}) {
        const std::string attendu = LisCopie(nom);
        const std::string obtenu = ContenuDocument(d.Liste(document));
        EXPECT_TRUE(obtenu == attendu) << nom << ": " << Ecart(attendu, obtenu);
    }
}

}  // namespace
