#include "common/Messages.h"

#include <cerrno>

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

namespace {

std::string debutFichier(std::string_view action, TDocument d)
{
    std::string s = "Fichier > ";
    s += action;
    s += d == TDocument::PageHTML ? " > Formulaire HTML > " : " > Script PHP > ";
    return s;
}

std::string ligneFichier(std::string_view action, TDocument d, std::string_view echec, std::string_view P)
{
    std::string s = debutFichier(action, d);
    s += echec;
    s += '"';
    s += P;
    s += '"';
    return s;
}

constexpr std::string_view EnregistreSousAction = "Enregistré sous";
constexpr std::string_view EnregistreAction = "Enregistré";
constexpr std::string_view OuvertAction = "Ouvert";
constexpr std::string_view CheminIncorrect = "ECHEC (chemin incorrect): ";

}  // namespace

std::string EnregistreSous(TDocument d, std::string_view P)
{
    return ligneFichier(EnregistreSousAction, d, "", P);
}

std::string EnregistreSousEchec(TDocument d, std::string_view P)
{
    return ligneFichier(EnregistreSousAction, d, CheminIncorrect, P);
}

std::string Enregistre(TDocument d, std::string_view P)
{
    return ligneFichier(EnregistreAction, d, "", P);
}

std::string EnregistreEchec(TDocument d, std::string_view P)
{
    return ligneFichier(EnregistreAction, d, CheminIncorrect, P);
}

std::string MemeFichier(std::string_view P)
{
    std::string s = "Fichier > Enregistrer sous > Le formulaire HTML et le script PHP ne peuvent pas être "
                    "enregistrés dans le même fichier: \"";
    s += P;
    s += "\". Entrer deux noms de fichier différents.";
    return s;
}

std::string RaisonEnregistrement(TDocument d, bool sous, TRaison r)
{
    return debutFichier(sous ? EnregistreSousAction : EnregistreAction, d) + "Raison: " + Raison(r, false);
}

std::string OuvertureEchec(TDocument d, std::string_view P, TRaison r)
{
    return ligneFichier(OuvertAction, d, "ECHEC (fichier illisible): ", P) + ", raison: " + Raison(r, true);
}

std::string OuvertureInterrompue(TDocument d, std::string_view P, int lus, TRaison r)
{
    std::string echec = "ECHEC (lecture interrompue après ";
    echec += std::to_string(lus);
    echec += lus == 1 ? " item): " : " items): ";
    return ligneFichier(OuvertAction, d, echec, P) + ", raison: " + Raison(r, true);
}

std::string Raison(TRaison r, bool lecture)
{
    switch (r.Cause) {
    case TCause::Aucune: return "aucune";
    case TCause::NomVide: return "nom de fichier vide";
    case TCause::PasUnFichier: return "ce n'est pas un fichier ordinaire";
    case TCause::Systeme: break;
    }
    switch (r.Errno) {
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota de disque dépassé";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOENT: return lecture ? "fichier inexistant" : "dossier inexistant";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "ce nom est celui d'un dossier";
    case EFBIG: return "taille maximale de fichier atteinte";
    case EROFS: return "disque en lecture seule";
    case ENAMETOOLONG: return "nom de fichier trop long";
    case ELOOP: return "trop de liens symboliques";
    case EIO: return "erreur d'entrée-sortie du disque";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOMEM: return "mémoire insuffisante";
    case EBUSY:
    case ETXTBSY: return "fichier occupé";
    default: return "erreur du système n° " + std::to_string(r.Errno);
    }
}

}  // namespace Messages
