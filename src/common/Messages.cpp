#include "common/Messages.h"

namespace Messages {

std::string ActionVide()
{
    return "Insérer > 2-form > \"action\" ne peut pas être une chaîne vide. Entrer un URL.";
}

std::string NomVide(std::string_view page)
{
    std::string s = "Insérer > ";
    s += page;
    s += " > \"name\" ne peut pas être une chaîne vide. Entrer un nom de variable.";
    return s;
}

static std::string ligneFichier(std::string_view action, Document d, std::string_view echec,
                                std::string_view P)
{
    std::string s = "Fichier > ";
    s += action;
    s += d == Document::FormulaireHTML ? " > Formulaire HTML > " : " > Script PHP > ";
    s += echec;
    s += '"';
    s += P;
    s += '"';
    return s;
}

std::string EnregistreSous(Document d, std::string_view P)
{
    return ligneFichier("Enregistré sous", d, "", P);
}

std::string EnregistreSousEchec(Document d, std::string_view P)
{
    return ligneFichier("Enregistré sous", d, "ECHEC (chemin incorrect): ", P);
}

std::string Enregistre(Document d, std::string_view P)
{
    return ligneFichier("Enregistré", d, "", P);
}

std::string EnregistreEchec(Document d, std::string_view P)
{
    return ligneFichier("Enregistré", d, "ECHEC (chemin incorrect): ", P);
}

}  // namespace Messages
