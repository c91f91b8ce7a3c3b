// Writes what the benchmark of the storing item posts to: the clean questionnaire of one field of each
// kind as a save writes it, its script twice, without the storing item (sans.php, the floor) and with
// it, SQLite in the folder "reponses" beside it (avec.php), and the body of one post of a respondent
// with its content type, as ApacheBench sends them.
//   reponses_questionnaires <folder>
#include "DocumentsDeTest.h"
#include "checks/LectureDocuments.h"
#include "files/ActionsFichier.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string dossier = argv[1];
    TDocuments sans, avec;
    QuestionnairePropre(sans);
    QuestionnairePropre(avec);
    // Every post comes from 127.0.0.1: no limit of answers per address, which would refuse all but 60 a
    // minute.
    TValeursReponses valeurs{TBaseReponses::SQLite, "reponses", "reponses", "txt, pdf, jpg", "10"};
    valeurs.ParMinute = std::string(1, '0');  // assigned whole: GCC 12 warns wrongly on a literal
    avec << GenereReponses(valeurs, ChampsNommes(ChampsQuestionnaire(avec.ItemHTML(), avec.ItemPHP())));
    if (EcritDocument(avec.ItemHTML(), dossier + "/formulaire.html").Echec()
        || EcritDocument(sans.ItemPHP(), dossier + "/sans.php").Echec()
        || EcritDocument(avec.ItemPHP(), dossier + "/avec.php").Echec())
        return 1;

    const std::string limite = "----brovanel-banc-3Zq8Xw";
    const std::pair<std::string, std::string> parties[] = {
        {"nom", "Dupont"},
        {"age", "42"},
        {"enfants", "3"},
        {"taille", "1.75"},
        {"coul[]", "r"},
        {"coul[]", "b"},
        {"civ", "Mme"},
        {"pays", "fr"},
        {"rem", "Une remarque d'une ligne, avec des accents: été, à, ç."},
        {"brv_site", ""}};
    std::string corps;
    for (const auto &[nom, valeur] : parties)
        corps += "--" + limite + "\r\nContent-Disposition: form-data; name=\"" + nom + "\"\r\n\r\n" + valeur
                 + "\r\n";
    corps += "--" + limite
             + "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"\"\r\n"
               "Content-Type: application/octet-stream\r\n\r\n\r\n--"
             + limite + "--\r\n";
    std::ofstream(dossier + "/corps.txt", std::ios::binary) << corps;
    std::ofstream(dossier + "/type.txt") << "multipart/form-data; boundary=" << limite;
    return 0;
}
