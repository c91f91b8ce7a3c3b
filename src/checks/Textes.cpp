#include "checks/Textes.h"

namespace Textes {

namespace {

using sv = std::string_view;

std::string cite(sv v)
{
    std::string s = "« ";
    s += v;
    s += " »";
    return s;
}

std::string lectureReponse(sv nom, bool fichier)
{
    return std::string(fichier ? "$_FILES['" : "$_POST['") + std::string(nom) + "']";
}

// The same fix for every author-typed text that goes into a PHP string: the escape that PHP shows as
// the character itself, which the insert pages write.
std::string parEchappement(sv caractere, sv sequence)
{
    return "Écrire " + std::string(sequence) + " à la place de " + std::string(caractere)
           + " dans cette ligne du script (PHP affiche alors le texte tapé), ou retirer l'item et l'insérer "
             "à "
             "nouveau: la page d'insertion l'écrit ainsi.";
}

std::string remedeBorne(bool reel, sv corrigee)
{
    if (!corrigee.empty())
        return "Écrire le nombre avec un point décimal: " + cite(corrigee) + ".";
    return reel ? "Écrire un nombre réel avec un point décimal (par exemple 0.5), ou laisser la borne vide."
                : "Écrire un nombre entier (par exemple 18), ou laisser la borne vide.";
}

}  // namespace

TTexte PhpAbsent()
{
    return {"PHP n'est pas installé: le script n'a pas pu être vérifié par « php -l ».",
            "Installer le paquet php-cli (par exemple: sudo apt install php-cli), puis vérifier à nouveau."};
}

TTexte LintSansReponse()
{
    return {"« php -l » n'a pas répondu à temps: le script n'a pas pu être vérifié.",
            "Vérifier à nouveau; si cela se répète, lancer « php -l » sur le script enregistré."};
}

TTexte LintRefus(sv messagePhp)
{
    return {"PHP refuse le script: " + std::string(messagePhp),
            "Corriger cette ligne de l'item. La cause est souvent une valeur tapée (voir les autres constats "
            "de l'item) ou une modification à la main."};
}

TTexte GuillemetChaine(sv quoi, sv valeur, bool estBorne)
{
    return {"Le guillemet \" dans " + std::string(quoi) + " " + cite(valeur)
                + " ferme la chaîne PHP avant sa fin: le script ne fonctionne plus.",
            estBorne ? "Écrire la borne sans guillemet: un nombre, ou rien." : parEchappement("\"", "\\\"")};
}

TTexte BarreFinale(sv quoi, sv valeur, bool estBorne)
{
    return {"La barre oblique inverse \\ à la fin de " + std::string(quoi) + " " + cite(valeur)
                + " annule le guillemet qui ferme la chaîne PHP: le script ne fonctionne plus.",
            estBorne ? "Retirer la barre oblique inverse: une borne est un nombre, ou rien."
                     : parEchappement("\\", "\\\\")};
}

TTexte Echappement(sv quoi, sv sequence)
{
    return {"PHP lit " + cite(sequence) + " dans " + std::string(quoi)
                + " comme un caractère spécial: le tableau des réponses ne montre pas le texte tapé.",
            parEchappement("la barre oblique inverse \\", "\\\\")};
}

TTexte EchappementCasse(sv quoi, sv sequence)
{
    return {cite(sequence) + " dans " + std::string(quoi)
                + " annonce un caractère Unicode que PHP ne sait pas lire: le script ne fonctionne plus.",
            parEchappement("la barre oblique inverse \\", "\\\\")};
}

TTexte Variable(sv quoi, sv sequence)
{
    return {"PHP remplace " + cite(sequence) + " dans " + std::string(quoi)
                + " par la valeur d'une variable (vide, avec un avertissement): le tableau des réponses ne "
                  "montre pas le texte tapé.",
            parEchappement("$", "\\$")};
}

TTexte GuillemetAttribut(sv quoi)
{
    return {"Un guillemet \" dans " + std::string(quoi)
                + " ferme l'attribut HTML avant la fin de la valeur: le navigateur n'en garde que le début.",
            "Écrire &quot; à la place du guillemet dans l'item, ou retirer le champ et l'insérer à nouveau: "
            "la page "
            "d'insertion l'écrit ainsi."};
}

TTexte FinCommentaire(sv liste)
{
    return {
        "Une valeur de choix contient « */ », qui ferme le commentaire PHP " + cite(liste)
            + " avant la fin de la ligne: le script ne fonctionne plus.",
        "Écrire « * / » à la place de « */ » dans cette ligne du script, ou retirer le champ et l'insérer à "
        "nouveau: la page d'insertion l'écrit ainsi."};
}

TTexte NomInvalide(sv nom)
{
    return {cite(nom)
                + " n'est pas un nom de variable PHP: le script généré ne fonctionne pas avec ce nom, "
                  "et PHP change en « _ » les espaces et les points des noms qu'il reçoit.",
            "Renommer le champ dans les deux documents: des lettres, des chiffres et « _ », sans espace ni "
            "tiret, et pas de chiffre en premier (par exemple « date_naissance »)."};
}

TTexte NomDuScript(sv nom)
{
    return {cite(nom)
                + " est le nom d'une variable du script généré: la réponse la remplacerait et "
                  "fausserait le tableau des réponses.",
            "Renommer le champ dans les deux documents."};
}

TTexte NomReservePhp(sv nom)
{
    return {cite(nom) + " est une variable réservée de PHP: le script ne peut pas y mettre une réponse.",
            "Renommer le champ dans les deux documents."};
}

TTexte NomEnregistrement(sv nom)
{
    return {cite(nom)
                + " commence par « brv_ », comme les variables de l'enregistrement des réponses: l'une "
                  "remplacerait l'autre.",
            "Renommer le champ dans les deux documents."};
}

TTexte NomEnDouble(sv nom, int itemPrecedent)
{
    return {"Le nom " + cite(nom) + " est déjà celui du champ de l'item " + std::to_string(itemPrecedent)
                + ": le formulaire envoie deux réponses sous ce nom et le script n'en reçoit qu'une.",
            "Donner à chaque champ un nom qui lui est propre, dans les deux documents."};
}

TTexte ChampNonLu(sv nom, bool fichier)
{
    return {"Le script ne lit jamais " + cite(lectureReponse(nom, fichier))
                + (fichier ? ": le fichier joint par ce champ est perdu."
                           : ": la réponse à ce champ est perdue."),
            "Insérer le champ à nouveau (ses deux items vont ensemble), ou corriger le nom dans l'un des "
            "deux documents, ou retirer le champ."};
}

TTexte NomLuSansChamp(sv nom, bool fichier)
{
    return {"Le script lit " + cite(lectureReponse(nom, fichier))
                + (fichier ? ", mais aucun champ « joindre un fichier » n'envoie ce nom: le fichier manque "
                             "toujours."
                           : ", mais aucun champ du formulaire n'envoie ce nom: la réponse manque toujours "
                             "(avertissement PHP), et un nombre est toujours refusé."),
            "Corriger le nom dans l'un des deux documents, ou retirer ces lignes du script."};
}

TTexte BornePasNombre(sv quoi, sv borne, bool reel, sv corrigee)
{
    const bool inferieure = quoi == BorneInferieure;
    return {std::string(inferieure ? "La borne inférieure " : "La borne supérieure ") + cite(borne)
                + (reel ? " n'est pas un nombre réel" : " n'est pas un nombre entier")
                + ": le contrôle du script l'ignore ("
                + (inferieure ? "pas de minimum)." : "pas de maximum)."),
            remedeBorne(reel, corrigee)};
}

TTexte BorneIgnoreAussiDroite(sv gauche, sv droite, bool reel, sv corrigee)
{
    return {"La borne inférieure " + cite(gauche)
                + (reel ? " n'est pas un nombre réel" : " n'est pas un nombre entier")
                + ": le contrôle du script l'ignore, et ignore aussi la borne supérieure " + cite(droite)
                + " (aucune limite).",
            remedeBorne(reel, corrigee)};
}

TTexte BornesInversees(sv gauche, sv droite)
{
    return {"La borne inférieure " + cite(gauche) + " est plus grande que la borne supérieure " + cite(droite)
                + ": aucune réponse n'est acceptée.",
            "Échanger les deux bornes."};
}

TTexte ActionGuillemet(sv action)
{
    return {"Le guillemet \" dans « action » du formulaire " + cite(action)
                + " ferme l'attribut: le navigateur envoie les réponses à une autre adresse.",
            "Retirer le guillemet de l'URL (ou l'écrire %22), puis insérer « form » à nouveau (ou corriger "
            "l'item)."};
}

TTexte ActionBarreInverse(sv action)
{
    return {"La barre oblique inverse \\ dans « action » du formulaire " + cite(action)
                + " n'a pas sa place dans une URL: les navigateurs la lisent comme « / ».",
            "Écrire « / », ou retirer la barre oblique inverse."};
}

TTexte ActionFinPhp(sv action)
{
    return {"L'URL « action » " + cite(action)
                + ", recopiée dans ce commentaire du script, contient « ?> », qui y termine le code PHP: la "
                  "suite du script sort comme du texte.",
            "Écrire « ? > » à la place de « ?> » dans ce commentaire du script."};
}

TTexte ActionAutreScript(sv action, sv nomScript, bool enregistrerSous)
{
    return {"Le formulaire envoie les réponses à " + cite(action) + " (« action »), mais le script "
                + (enregistrerSous ? "va être enregistré sous le nom " : "est enregistré sous le nom ")
                + cite(nomScript)
                + (enregistrerSous ? " (Fichier > Enregistrer sous)." : " (Fichier > Ouvrir / Enregistrer)."),
            "Donner au script le nom de fichier que désigne « action », ou corriger « action »."};
}

TTexte FonctionNonDeclaree(sv fonction)
{
    return {"Le script appelle " + std::string(fonction)
                + " sans la déclarer: PHP s'arrête sur une erreur dès que le formulaire est envoyé.",
            "Cocher « Insérer aussi la déclaration de la fonction \"" + std::string(fonction)
                + "\" » sur la page 3-text, puis insérer ce champ à nouveau."};
}

TTexte FonctionRedeclaree(sv fonction, int itemPremiere)
{
    return {"La fonction " + std::string(fonction) + " est déclarée une deuxième fois (déjà à l'item "
                + std::to_string(itemPremiere) + "): PHP refuse le script.",
            "Retirer cette déclaration de l'item (les lignes de « function " + std::string(fonction)
                + " » à son « } »)."};
}

namespace {

// The same way to put the storing item right: insert it again after the last field.
constexpr sv InsererAnouveau =
    "Retirer l'item d'enregistrement du script et le champ piège de la page, placer les deux barres "
    "d'insertion après le dernier champ, puis insérer à nouveau l'enregistrement (page « 4-réponses »).";

}  // namespace

TTexte EnregistrementEnDouble(int itemPremier)
{
    return {"Le script enregistre déjà les réponses à l'item " + std::to_string(itemPremier)
                + ": chaque envoi serait enregistré deux fois.",
            "Retirer cet item."};
}

TTexte EnregistrementApresFin(int itemFin)
{
    return {"L'enregistrement des réponses vient après la fin du script (item " + std::to_string(itemFin)
                + "): le script s'arrête ou montre les réponses avant, et ce code serait envoyé tel quel au "
                  "répondant.",
            std::string(InsererAnouveau)};
}

TTexte ChampNonEnregistre(sv nom)
{
    return {
        "Le champ " + cite(nom)
            + " n'est pas enregistré: l'enregistrement des réponses a été inséré avant lui, ou le champ a "
              "été renommé depuis.",
        std::string(InsererAnouveau) + " Les réponses déjà reçues gardent leurs colonnes."};
}

TTexte ChampHorsFormulaire(sv nom, bool apres)
{
    return {"Le champ " + cite(nom)
                + (apres ? " vient après la fin du formulaire (« </form> »)"
                         : " vient avant le formulaire (« <form »)")
                + ": le navigateur n'envoie pas sa réponse au script.",
            "Placer la barre de la page entre « <form » et « </form> », insérer le champ à nouveau depuis sa "
            "page, "
            "puis retirer l'ancien item de la page et celui qui lit le champ dans le script."};
}

TTexte NomEnregistreSansChamp(sv nom)
{
    return {"L'enregistrement garde une colonne " + cite(nom)
                + " qu'aucun champ de la page n'envoie: elle restera vide.",
            "Si le champ a été renommé ou retiré: " + std::string(InsererAnouveau)};
}

TTexte ControleApresEnregistrement(sv nom)
{
    return {"Le nombre du champ " + cite(nom)
                + " est contrôlé après l'enregistrement des réponses: une réponse hors des bornes serait "
                  "enregistrée.",
            std::string(InsererAnouveau)};
}

TTexte PiegeAbsent()
{
    return {"La page n'a plus le champ piège de l'enregistrement: le script n'enregistre plus aucune réponse "
            "(il prend chaque envoi pour un envoi incomplet).",
            std::string(InsererAnouveau)};
}

TTexte DossierDevinable(std::string_view dossier)
{
    return {
        "Le dossier des données « " + std::string(dossier)
            + " » a un nom facile à deviner: sur un hébergement qui ignore le fichier « .htaccess », "
              "chacun pourrait y télécharger les réponses et les fichiers joints.",
        "Dans la page « 4-réponses », choisir un nom tiré au hasard (celui qu'elle propose pour un nouveau "
        "questionnaire) ou un dossier hors du site, comme « ../reponses », puis insérer l'enregistrement à "
        "nouveau."};
}

TTexte CopieSurete(std::string_view copie, bool script)
{
    return {"La copie de sûreté « " + std::string(copie) + " » est dans le dossier des documents"
                + (script ? ": publiée avec eux, elle montrerait à chacun le texte du script."
                          : ": elle serait publiée avec eux."),
            "Ne pas la publier: la déplacer hors de ce dossier avant de le téléverser, ou n'envoyer que la "
            "page et le script."};
}

std::string ResumeConstats(size_t nombre)
{
    if (nombre == 0)
        return "Aucun constat: rien dans les deux documents ne casse ni ne change le questionnaire.";
    return std::to_string(nombre) + (nombre == 1 ? " constat" : " constats")
           + ". Un double clic sur un constat place la barre d'insertion sous son item.";
}

TTexte EssaiSansFormulaire()
{
    return {"La page n'a pas de formulaire: il n'y a rien à essayer.",
            "Insérer « form » (page 2-form) avec, dans « action », le nom du script, par exemple "
            "« script.php »."};
}

TTexte EssaiActionPasSimple(sv action)
{
    return {"« action » du formulaire " + cite(action)
                + " n'est pas un simple nom de fichier de script PHP: l'essai ne peut pas servir le script "
                  "sous ce nom.",
            "Pour l'essai, mettre dans « action » le seul nom du script, terminé par « .php » (par exemple "
            "« script.php »)."};
}

std::string EssaiPhpAbsent()
{
    return "PHP n'est pas installé: pour essayer le questionnaire, installer le paquet php-cli (par exemple: "
           "sudo apt install php-cli).";
}

std::string EssaiAdresse(sv url)
{
    return "Questionnaire servi à l'adresse " + std::string(url);
}

std::string EssaiSansNavigateur(sv url)
{
    return "Questionnaire servi à l'adresse " + std::string(url)
           + " (aucun navigateur ne s'est ouvert: ouvrir cette adresse à la main).";
}

std::string EssaiArrete()
{
    return "Serveur arrêté.";
}

std::string EssaiArreteSeul()
{
    return "Le serveur PHP s'est arrêté.";
}

std::string EssaiEchecServeur(sv raison)
{
    return "Le serveur PHP n'a pas démarré: " + std::string(raison);
}

std::string EssaiEchecEcriture()
{
    return "Les documents n'ont pas pu être écrits dans le dossier de l'essai.";
}

std::string EssaiSansDossier()
{
    return "le dossier temporaire de l'essai n'a pas pu être créé.";
}

std::string EssaiPhpNeDemarrePas(sv detail)
{
    return "php ne s'est pas lancé (" + std::string(detail) + ").";
}

std::string EssaiSansAdresse(sv journal)
{
    std::string s = "php n'a pas annoncé son adresse à temps.";
    if (!journal.empty())
        s += " Sa dernière ligne: " + std::string(journal);
    return s;
}

}  // namespace Textes
