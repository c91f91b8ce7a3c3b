// A questionnaire built with clean values gives, byte for byte, the two files stored in donnees/: the
// saved bytes of the page and of the script, as they were before the generators escaped what the author
// types. Whatever changes in the generators, a questionnaire typed without quotes, backslashes or dollar
// signs is saved exactly as before.
#include "DocumentsDeTest.h"
#include "files/ContenuDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string Lis(const std::string &nom)
{
    std::ifstream f(std::string(DOSSIER_DONNEES) + "/" + nom, std::ios::binary);
    if (!f)
        throw std::runtime_error("stored copy missing: " + nom);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Where two contents part, with the text of both from the start of that line.
std::string Ecart(const std::string &attendu, const std::string &obtenu)
{
    size_t i = 0;
    while (i < attendu.size() && i < obtenu.size() && attendu[i] == obtenu[i])
        ++i;
    const size_t debut = attendu.find_last_of("\r\n", i == 0 ? 0 : i - 1) + 1;
    std::ostringstream s;
    s << "first difference at byte " << i << "\n  stored:    " << attendu.substr(debut, i - debut + 60)
      << "\n  generated: " << obtenu.substr(debut, i - debut + 60);
    return s.str();
}

void Compare(const TDocuments &d, const std::string &nom)
{
    for (auto [document, extension] :
         {std::pair{TDocument::PageHTML, ".html"}, std::pair{TDocument::ScriptPHP, ".php"}}) {
        const std::string fichier = nom + extension;
        const std::string obtenu = ContenuDocument(d.Liste(document));
        // BROVANEL_COPIES names a folder to write the bytes into, to store them once they are checked.
        if (const char *copies = std::getenv("BROVANEL_COPIES"))
            std::ofstream(std::string(copies) + "/" + fichier, std::ios::binary) << obtenu;
        const std::string attendu = Lis(fichier);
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
