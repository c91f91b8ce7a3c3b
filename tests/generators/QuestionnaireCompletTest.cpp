// A questionnaire built with clean values gives, byte for byte, the two files stored in donnees/: the
// saved bytes of the page and of the script, as they were before the generators escaped what the author
// types. Whatever changes in the generators, a questionnaire typed without quotes, backslashes or dollar
// signs is saved exactly as before.
#include "CopiesStockees.h"
#include "DocumentsDeTest.h"
#include "files/ContenuDocument.h"

#include <gtest/gtest.h>

namespace {

void Compare(const TDocuments &d, const std::string &nom)
{
    for (auto [document, extension] :
         {std::pair{TDocument::PageHTML, ".html"}, std::pair{TDocument::ScriptPHP, ".php"}}) {
        const std::string fichier = nom + extension;
        const std::string obtenu = ContenuDocument(d.Liste(document));
        GardeCopie(fichier, obtenu);
        const std::string attendu = LisCopie(fichier);
        EXPECT_TRUE(obtenu == attendu) << fichier << ": " << Ecart(attendu, obtenu);
    }
}

TEST(QuestionnaireComplet, SavedBytesAreThoseOfTheStoredCopy)
{
    TDocuments d;
    QuestionnaireComplet(d);
    Compare(d, "questionnaire-propre");
}

// Every template of a modern page, required and optional questions, with the storing item's trap.
TEST(QuestionnaireComplet, ModernPageSavedBytesAreThoseOfTheStoredCopy)
{
    TDocuments d;
    QuestionnaireModerne(d);
    TValeursReponses reponses{TBaseReponses::SQLite, "reponses", "reponses", "txt", "1"};
    reponses.Page = TSortePage::Moderne;
    const TItemsChamp enregistrement = GenereReponses(reponses, {{"nom", TSorteChamp::Texte}});
    d.InsereItemHTML(enregistrement.HTML);
    Compare(d, "questionnaire-moderne");
}

}  // namespace
