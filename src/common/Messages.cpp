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

std::string debutNom(std::string_view page, std::string_view nom)
{
    std::string s = "Insérer > ";
    s += page;
    s += " > \"name\" « ";
    s += nom;
    s += " »";
    return s;
}

std::string cite(std::string_view v)
{
    std::string s = "« ";
    s += v;
    s += " »";
    return s;
}

}  // namespace

std::string NomPasPhp(std::string_view page, std::string_view nom)
{
    return debutNom(page, nom)
           + " n'est pas un nom de variable PHP. Entrer des lettres, des chiffres et « _ », sans espace, "
             "point ni tiret, et pas de chiffre en premier (par exemple « date_naissance »).";
}

std::string NomDuScript(std::string_view page, std::string_view nom)
{
    return debutNom(page, nom)
           + " est le nom d'une variable du script généré: la réponse la remplacerait. Entrer un autre nom "
             "de variable.";
}

std::string NomReservePhp(std::string_view page, std::string_view nom)
{
    return debutNom(page, nom) + " est une variable réservée de PHP. Entrer un autre nom de variable.";
}

std::string NomEnDouble(std::string_view page, std::string_view nom)
{
    return debutNom(page, nom)
           + " est déjà le nom d'un champ du formulaire: le script ne recevrait que l'une des deux "
             "réponses. Entrer un autre nom de variable.";
}

std::string BornePasNombre(bool inferieure, std::string_view borne, bool reel, std::string_view corrigee)
{
    std::string s =
        inferieure ? "Insérer > 3-text > la borne inférieure " : "Insérer > 3-text > la borne supérieure ";
    s += cite(borne);
    s += reel ? " n'est pas un nombre réel. " : " n'est pas un nombre entier. ";
    if (!corrigee.empty())
        s += "Écrire " + cite(corrigee) + ", avec un point décimal, ou laisser la borne vide.";
    else if (reel)
        s +=
            "Écrire un nombre avec un point décimal (par exemple 0.5, et non 0,5), ou laisser la borne vide.";
    else
        s += "Écrire un nombre entier (par exemple 18), ou laisser la borne vide.";
    return s;
}

std::string BornesInversees(std::string_view gauche, std::string_view droite)
{
    return "Insérer > 3-text > la borne inférieure " + cite(gauche)
           + " est plus grande que la borne supérieure " + cite(droite)
           + ": aucune réponse ne serait acceptée. Échanger les deux bornes.";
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

std::string RaisonEnregistrement(TDocument d, bool sous, TRaison r)
{
    return debutFichier(sous ? EnregistreSousAction : EnregistreAction, d) + "Raison: " + Raison(r, false);
}

std::string CopieEchec(TDocument d, bool sous, std::string_view copie, TRaison r, TAncienneCopie ancienne)
{
    std::string echec = "ECHEC (copie \".copy\" impossible";
    if (ancienne == TAncienneCopie::Supprimee)
        echec += ", l'ancienne est supprimée";
    else if (ancienne == TAncienneCopie::Restee)
        echec += ", l'ancienne n'a pas pu être supprimée";
    echec += "): ";
    return ligneFichier(sous ? EnregistreSousAction : EnregistreAction, d, echec, copie)
           + ", raison: " + Raison(r, false);
}

std::string EnregistreRefuse(TDocument d, std::string_view P)
{
    return ligneFichier(
        EnregistreAction, d,
        "ECHEC (dernière ouverture incomplète, fichier non remplacé; utiliser \"Enregistrer sous\"): ", P);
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

std::string OuvertureCoupee(TDocument d, std::string_view P, int gardes, long total)
{
    std::string echec = "ECHEC (fichier coupé: il compte ";
    echec += std::to_string(total);
    echec += " items, seuls les ";
    echec += std::to_string(gardes);
    echec += " premiers sont gardés): ";
    return ligneFichier(OuvertAction, d, echec, P);
}

std::string Raison(TRaison r, bool lecture)
{
    switch (r.Cause) {
    case TCause::Aucune: return "aucune";
    case TCause::NomVide: return "nom de fichier vide";
    case TCause::PasUnFichier: return "ce n'est pas un fichier ordinaire";
    case TCause::LienPartage: return "lien refusé dans un dossier partagé";
    case TCause::MemoireInsuffisante: return "mémoire insuffisante";
    case TCause::CopiePrevious:
        return "copie \".previous\" impossible (" + Raison({r.Origine, r.Errno}, lecture) + ")";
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
