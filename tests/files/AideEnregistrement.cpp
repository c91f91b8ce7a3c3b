// Saves a small document as "Enregistrer sous" does, for the tests that must act as another user, under
// a file size limit or be killed midway: aide-enregistrement FOLDER NAME SIZE [nommes] writes the items
// "nouveau" and SIZE bytes 'n' to NAME in FOLDER, prints the message lines and exits with 0 on success,
// 1 on failure. With "nommes" the temporary files have names, as on a file system without O_TMPFILE.
#include "files/ActionsFichier.h"
#include "files/EcritureSure.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char **argv)
{
    if (argc != 4 && !(argc == 5 && std::string_view(argv[4]) == "nommes"))
        return 2;
    TemporairesAnonymes(argc == 4);
    TItemList D;
    D.Insere("nouveau");
    D.Insere(std::string(std::strtoul(argv[3], nullptr, 10), 'n'));
    auto journal = [](const std::string &ligne) { std::printf("%s\n", ligne.c_str()); };
    bool reussi = EnregistreDocumentSous(D, TDocument::PageHTML, argv[1], argv[2], journal);
    return reussi ? 0 : 1;
}
