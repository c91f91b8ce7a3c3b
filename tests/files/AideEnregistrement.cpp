// Saves a small document as "Enregistrer sous" does, for the tests that must act as another user or
// under a file size limit: aide-enregistrement FOLDER NAME SIZE writes the items "nouveau" and SIZE
// bytes 'n' to NAME in FOLDER, prints the message lines and exits with 0 on success, 1 on failure.
#include "files/ActionsFichier.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    TItemList D;
    D.Insere("nouveau");
    D.Insere(std::string(std::strtoul(argv[3], nullptr, 10), 'n'));
    auto journal = [](const std::string &ligne) { std::printf("%s\n", ligne.c_str()); };
    bool reussi = EnregistreDocumentSous(D, TDocument::PageHTML, argv[1], argv[2], journal);
    return reussi ? 0 : 1;
}
