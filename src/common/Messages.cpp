#include "common/Messages.h"

#include <cerrno>

namespace Messages {

std::string ChampHorsFormulaire(bool apres)
{
    return std::string("Insérer > le champ est inséré ")
           + (apres ? "après la fin du formulaire (« </form> »)" : "avant le formulaire (« <form »)")
           + ": le navigateur n'enverra pas sa réponse. Placer la barre de la page entre « <form » et "
             "« </form> », insérer le champ à nouveau, puis retirer celui-ci (Annuler).";
}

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

std::string NomEnregistrement(std::string_view page, std::string_view nom)
{
    return debutNom(page, nom)
           + " commence par « brv_ », réservé aux variables de l'enregistrement des réponses. Entrer un "
             "autre "
             "nom de variable.";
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

std::string LangueInvalide(std::string_view langue)
{
    return "Insérer > 1-html > la langue " + cite(langue)
           + " n'est pas un code de langue. Entrer par exemple fr, de, it, en ou fr-CH.";
}

std::string PreselectionPasNombre(std::string_view valeur, bool reel)
{
    return "Insérer > 3-text > la valeur présélectionnée " + cite(valeur) + " n'est pas un nombre "
           + (reel ? "réel" : "entier")
           + ": le navigateur ne la montrerait pas. Entrer un nombre, avec un point décimal, ou laisser le "
             "champ vide.";
}

std::string BornesInversees(std::string_view gauche, std::string_view droite)
{
    return "Insérer > 3-text > la borne inférieure " + cite(gauche)
           + " est plus grande que la borne supérieure " + cite(droite)
           + ": aucune réponse ne serait acceptée. Échanger les deux bornes.";
}

namespace {

constexpr std::string_view PageReponses = "Insérer > 4-réponses > ";

std::string ligneReponses(std::string_view texte)
{
    std::string s(PageReponses);
    s += texte;
    return s;
}

}  // namespace

std::string ReponsesDossier(std::string_view dossier)
{
    return ligneReponses(
        "le dossier des données " + cite(dossier)
        + " ne convient pas. Entrer un chemin relatif au script, fait de noms (lettres sans "
          "accent, chiffres, « _ », « - », « . », pas de « . » en premier) séparés par « / », "
          "par exemple « reponses », ou « ../reponses » hors du dossier du site.");
}

std::string ReponsesTable(std::string_view table)
{
    return ligneReponses("le nom de table " + cite(table)
                         + " ne convient pas. Entrer des lettres sans accent, des chiffres et « _ », pas de "
                           "chiffre en premier, 63 caractères au plus (par exemple « reponses »).");
}

std::string ReponsesExtension(std::string_view extension)
{
    if (extension.empty())
        return ligneReponses("aucune extension de fichier joint n'est permise. Entrer les extensions "
                             "permises, séparées par des virgules (par exemple « pdf, jpg, png »).");
    return ligneReponses(cite(extension)
                         + " ne peut pas être une extension permise: ce n'est pas une extension de fichier "
                           "(lettres et chiffres, 10 au plus), ou le fichier serait exécuté par le serveur "
                           "web, un navigateur ou le système (page web, SVG, script, programme). La retirer "
                           "de la liste: permettre des documents, des images sans SVG, des archives, du son "
                           "ou de la vidéo.");
}

std::string ReponsesTailleMax(std::string_view taille)
{
    return ligneReponses("la taille maximale " + cite(taille)
                         + " ne convient pas. Entrer un nombre de Mo plus grand que 0 et au plus 2048 (par "
                           "exemple 10).");
}

std::string ReponsesLongueur(std::string_view longueur)
{
    return ligneReponses("la longueur " + cite(longueur)
                         + " ne convient pas. Entrer un nombre entier de caractères, de 1 à 100 000 000 "
                           "(par exemple 10000).");
}

std::string ReponsesSansFormulaire()
{
    return ligneReponses("le script n'a pas de début de formulaire, où le contrôle des réponses reçues se "
                         "place. Insérer d'abord le formulaire (« 2-form ») et ses champs.");
}

std::string ReponsesSansChamp()
{
    return ligneReponses(
        "la page n'a aucun champ à enregistrer. Insérer d'abord les champs du questionnaire, "
        "puis placer les barres d'insertion après le dernier.");
}

std::string ReponsesColonneEnDouble(std::string_view champ, std::string_view colonne, std::string_view autre,
                                    std::string_view autreChamp)
{
    std::string s = "le champ " + cite(champ) + " donnerait la colonne " + cite(colonne) + ", qui ";
    if (autreChamp.empty())
        s += "est celle " + std::string(autre == "id" ? "du numéro" : "de la date") + " de chaque réponse";
    else
        s += "se confond avec la colonne " + cite(autre) + " du champ " + cite(autreChamp)
             + " (une base de données ne distingue pas majuscules et minuscules)";
    return ligneReponses(
        s + ". Renommer le champ dans les deux documents, ou le retirer et l'insérer à nouveau.");
}

std::string ReponsesColonneInvalide(std::string_view champ, std::string_view colonne)
{
    return ligneReponses("le champ " + cite(champ) + " ne peut pas donner la colonne " + cite(colonne)
                         + ": un nom de colonne a 63 octets au plus. Raccourcir le nom du champ.");
}

std::string ReponsesTailleBase(std::string_view taille)
{
    return ligneReponses(
        "la taille maximale de la base " + cite(taille)
        + " ne convient pas. Entrer un nombre de Mo plus grand que 0 et au plus 1048576 (par "
          "exemple 1024, un Go).");
}

std::string ReponsesFermeture(std::string_view date)
{
    return ligneReponses("la date de fermeture " + cite(date)
                         + " ne convient pas. Entrer une date et une heure du serveur sous la forme "
                           "AAAA-MM-JJ HH:MM (par exemple 2027-06-30 18:00), ou rien pour ne jamais fermer.");
}

std::string ReponsesNombreMaximum(std::string_view nombre)
{
    return ligneReponses("le nombre maximum de réponses " + cite(nombre)
                         + " ne convient pas. Entrer un nombre entier de 1 à 1 000 000 000 (par exemple "
                           "50), ou rien pour ne pas en limiter le nombre.");
}

std::string ReponsesParMinute(std::string_view nombre)
{
    return ligneReponses("le nombre de réponses par minute " + cite(nombre)
                         + " ne convient pas. Entrer un nombre entier de 0 (sans limite) à 100000 (par "
                           "exemple 60).");
}

std::string ReponsesTableReservee(std::string_view table)
{
    return ligneReponses("le nom de table " + cite(table)
                         + " est celui de la table où le script compte les envois de chaque adresse. "
                           "Entrer un autre nom (par exemple « reponses »).");
}

std::string ConnexionHote(std::string_view hote)
{
    return ligneReponses("l'hôte " + cite(hote)
                         + " ne convient pas. Entrer un nom d'hôte ou une adresse (par exemple « localhost » "
                           "ou « 127.0.0.1 »).");
}

std::string ConnexionPort(std::string_view port)
{
    return ligneReponses("le port " + cite(port)
                         + " ne convient pas. Entrer un nombre de 1 à 65535, ou rien pour le port habituel.");
}

std::string ConnexionBase(std::string_view base)
{
    return ligneReponses("le nom de base " + cite(base)
                         + " ne convient pas. Entrer des lettres sans accent, des chiffres, « _ » et « - ».");
}

std::string ConnexionUtilisateur()
{
    return ligneReponses("l'utilisateur de la base ne peut pas être une chaîne vide.");
}

std::string ConnexionSansDossier()
{
    return ligneReponses("aucun dossier de travail. Choisir d'abord le dossier de travail dans l'onglet "
                         "« Fichier »: le fichier de connexion va dans son dossier des données.");
}

std::string ReponsesRemplacees(const std::vector<std::string> &nouvellesColonnes)
{
    std::string s = "l'enregistrement des réponses, son contrôle et son champ piège sont remplacés, en une "
                    "étape que « Annuler » reprend.";
    if (nouvellesColonnes.empty())
        return ligneReponses(s + " La table existante garde ses colonnes.");
    s += nouvellesColonnes.size() == 1 ? " Le script ajoute à la table existante la colonne "
                                       : " Le script ajoute à la table existante les colonnes ";
    for (size_t i = 0; i < nouvellesColonnes.size(); ++i)
        s += (i ? ", " : "") + cite(nouvellesColonnes[i]);
    return ligneReponses(s + " au premier envoi; ses réponses et ses autres colonnes restent.");
}

std::string ReglagesRelus(std::string_view base, std::string_view dossier, std::string_view table)
{
    return ligneReponses("la page montre les réglages de l'enregistrement du script ouvert: base "
                         + std::string(base) + ", dossier des données " + cite(dossier) + ", table "
                         + cite(table) + ".");
}

std::string ConnexionRelue(std::string_view P)
{
    return ligneReponses("serveur, base et utilisateur lus dans \"" + std::string(P)
                         + "\"; le mot de passe n'y est jamais relu: le taper à nouveau pour réécrire ce "
                           "fichier.");
}

std::string ConnexionNonRelue(std::string_view P)
{
    return ligneReponses("aucun fichier de connexion lisible en \"" + std::string(P)
                         + "\": les champs du serveur restent tels quels.");
}

std::string ConnexionEcrite(std::string_view P)
{
    return ligneReponses("fichier de connexion écrit (lisible par son seul propriétaire): \"" + std::string(P)
                         + "\"");
}

std::string ConnexionEchec(std::string_view P, TRaison r)
{
    return ligneReponses("ECHEC du fichier de connexion \"" + std::string(P)
                         + "\", raison: " + Raison(r, false));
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

namespace {

std::string ligneQuestionnaire(TDocument d, std::string_view texte)
{
    std::string s = "Fichier > Ouvrir le questionnaire > ";
    s += d == TDocument::PageHTML ? "Formulaire HTML > " : "Script PHP > ";
    s += texte;
    return s;
}

std::string entreGuillemets(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}

}  // namespace

std::string AutreAbsent(TDocument cherche, std::string_view P, std::string_view action)
{
    return ligneQuestionnaire(cherche, "ECHEC (fichier absent, nommé par l'action " + entreGuillemets(action)
                                           + " du formulaire): " + entreGuillemets(P));
}

std::string ScriptSansAction()
{
    return ligneQuestionnaire(TDocument::ScriptPHP,
                              "non cherché: le formulaire HTML n'a pas d'action qui nomme un fichier");
}

std::string ScriptAdresse(std::string_view action)
{
    return ligneQuestionnaire(TDocument::ScriptPHP,
                              "non cherché: le formulaire envoie les réponses à une autre adresse: "
                                  + entreGuillemets(action));
}

std::string PageAbsente(std::string_view dossier, std::string_view script)
{
    return ligneQuestionnaire(TDocument::PageHTML, "ECHEC (aucune page du dossier " + entreGuillemets(dossier)
                                                       + " n'envoie ses réponses à " + entreGuillemets(script)
                                                       + ")");
}

std::string PagesMultiples(std::string_view script, std::string_view P,
                           const std::vector<std::string> &autres)
{
    std::string liste;
    for (const std::string &a : autres)
        liste += (liste.empty() ? "" : ", ") + entreGuillemets(a);
    return ligneQuestionnaire(TDocument::PageHTML,
                              "plusieurs pages envoient leurs réponses à " + entreGuillemets(script) + ": "
                                  + entreGuillemets(P)
                                  + " est ouverte (la première par son nom), les autres sont " + liste);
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

std::string ConseilEchec(std::string_view ligne)
{
    if (ligne.find("ECHEC") == std::string_view::npos)
        return {};
    auto dit = [&ligne](std::string_view extrait) { return ligne.find(extrait) != std::string_view::npos; };
    // The reason first, where the line gives one: it says what is in the way.
    if (dit("disque plein") || dit("quota de disque"))
        return "Libérer de la place sur le disque, ou choisir un autre dossier, puis recommencer.";
    if (dit("permission refusée") || dit("disque en lecture seule"))
        return "Choisir un dossier où vous pouvez écrire, ou donner ce droit sur le dossier et le fichier, "
               "puis "
               "recommencer.";
    if (dit("dossier inexistant") || dit("n'est pas un dossier"))
        return "Choisir un dossier qui existe (icône du dossier de travail, onglet « Fichier »), puis "
               "recommencer.";
    if (dit("fichier inexistant"))
        return "Le fichier a été déplacé ou supprimé: le choisir à nouveau là où il est.";
    if (dit(CheminIncorrect))
        return "Choisir le dossier de travail (icône de l'onglet « Fichier ») et entrer les deux noms de "
               "fichier, "
               "puis enregistrer à nouveau.";
    if (dit("copie \".copy\" impossible"))
        return "Le document est enregistré; seule sa copie « .copy » manque. Vérifier la place et les droits "
               "du "
               "dossier, puis enregistrer à nouveau.";
    if (dit("dernière ouverture incomplète") || dit("lecture interrompue") || dit("fichier coupé"))
        return "Le fichier n'a été lu qu'en partie et « Enregistrer » ne l'écrase pas: enregistrer le "
               "document "
               "sous un autre nom avec « Enregistrer sous ».";
    if (dit("fichier illisible"))
        return "Vérifier que le fichier est un document de Brovanel et qu'il peut être lu, puis l'ouvrir à "
               "nouveau.";
    if (dit("fichier de connexion"))
        return "Enregistrer d'abord les documents (onglet « Fichier »), puis vérifier que le dossier des "
               "données "
               "peut être créé et écrit à côté d'eux.";
    return "Lire la raison donnée en fin de ligne, la corriger, puis recommencer; la page « Aide » dit que "
           "faire "
           "pour chaque onglet.";
}

}  // namespace Messages
