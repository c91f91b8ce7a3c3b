#include "checks/Textes.h"

#include <cctype>
#include <iterator>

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

namespace Textes {

namespace {

std::string statutHttp(int statut)
{
    return statut == 0 ? "aucune réponse" : "statut " + std::to_string(statut);
}

// A folder or file name as the author types it in a shell, quoted when it holds anything but plain
// characters.
std::string pourShell(std::string_view nom)
{
    bool simple = !nom.empty();
    for (char c : nom)
        simple = simple
                 && (std::isalnum(static_cast<unsigned char>(c))
                     || std::string_view("._-/").find(c) != std::string_view::npos);
    if (simple)
        return std::string(nom);
    std::string s = "'";
    for (char c : nom)
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

}  // namespace

TTexte PublicationAdresse(std::string_view adresse)
{
    return {"L'adresse " + cite(adresse) + " n'est pas celle d'une page publiée (http:// ou https://).",
            "Taper l'adresse de la page telle que le navigateur l'affiche, par exemple "
            "https://exemple.ch/enquete/formulaire.html."};
}

TTexte PublicationSansFormulaire()
{
    return {
        "La page n'a pas de formulaire: l'adresse du script publié est inconnue.",
        "Insérer le formulaire (page « 2-form ») avec l'adresse du script, puis publier les deux fichiers."};
}

TTexte PublicationNonServie(bool script, std::string_view url, int statut)
{
    return {std::string(script ? "Le script" : "La page") + " publié" + (script ? "" : "e") + " " + cite(url)
                + " ne répond pas (" + statutHttp(statut) + ").",
            script ? "Publier le script sous le nom que donne l'action du formulaire, à côté de la page, et "
                     "vérifier que le serveur exécute PHP."
                   : "Vérifier l'adresse tapée et que la page est publiée sous ce nom."};
}

TTexte PublicationExposee(int sorte, std::string_view url)
{
    static constexpr std::string_view quoi[] = {"la page",
                                                "le script",
                                                "la liste des fichiers du dossier du questionnaire",
                                                "la liste des fichiers du dossier des données",
                                                "la base des réponses",
                                                "le journal de la base des réponses (-wal)",
                                                "le fichier de connexion à la base (mot de passe)",
                                                "un fichier joint par un répondant",
                                                "la copie de sécurité du script (.copy)",
                                                "la version précédente du script (.previous)"};
    const auto i = static_cast<size_t>(sorte);
    const std::string_view q = i < std::size(quoi) ? quoi[i] : quoi[0];
    std::string defaut =
        "Tout visiteur peut télécharger " + std::string(q) + ": " + cite(url) + " est servi.";
    if (sorte == 2)
        return {defaut, "Désactiver la liste des fichiers du dossier (Options -Indexes, ou un fichier "
                        "index.html vide dans le dossier)."};
    if (sorte >= 8)
        return {defaut, "Retirer ce fichier du site: il contient le texte du script."};
    return {defaut, "Le serveur ignore le fichier .htaccess du dossier des données (Apache: AllowOverride "
                    "None). Fermer ce dossier dans la configuration du serveur (<Directory …> Require all "
                    "denied), ou choisir un dossier des données hors du site (par exemple ../donnees)."};
}

TTexte PublicationSansDemandes()
{
    return {"Le script n'a pas l'item des demandes du programme: son enregistrement des réponses ne peut pas "
            "être vérifié (droits du dossier des données, PHP du serveur).",
            "Supprimer l'enregistrement des réponses et son contrôle, les insérer à nouveau (page "
            "« 4-réponses »), puis publier le script."};
}

TTexte PublicationCleAbsente()
{
    return {"La clé de ce questionnaire n'est pas sur cet ordinateur: le script publié ne répond qu'à elle.",
            "Vérifier depuis l'ordinateur où l'enregistrement des réponses a été inséré, ou l'insérer à "
            "nouveau ici, puis publier le script."};
}

TTexte PublicationDiagnosticMuet(int statut)
{
    return {"Le script publié ne répond pas à la demande de diagnostic (" + statutHttp(statut)
                + "): ce n'est pas le script de la fenêtre, ou PHP s'arrête sur une erreur.",
            "Enregistrer le script et le publier à nouveau; sinon, lire le journal d'erreurs du serveur."};
}

TTexte PublicationAutreScript()
{
    return {"Le script publié n'est pas celui de la fenêtre: son contenu diffère.",
            "Enregistrer le script et le publier à nouveau (remplacer le fichier du site)."};
}

TTexte PublicationPilote(std::string_view mot, std::string_view pilotes)
{
    return {"Le PHP du serveur n'a pas le pilote PDO " + cite(mot)
                + " (pilotes présents: " + std::string(pilotes.empty() ? "aucun" : pilotes)
                + "): aucune réponse ne peut être enregistrée.",
            "Installer l'extension (Debian: paquet php-" + std::string(mot == "sqlite" ? "sqlite3" : mot)
                + "), ou demander à l'hébergeur de l'activer."};
}

TTexte PublicationDossier(std::string_view compte, bool compteSur, std::string_view dossier, bool existe,
                          std::string_view proprietaire, std::string_view mode)
{
    const std::string d = pourShell(dossier);
    std::string defaut = "PHP s'exécute sous le compte " + cite(compte) + (compteSur ? "" : " (probablement)")
                         + ", qui ne peut pas " + (existe ? "écrire dans" : "créer")
                         + " le dossier des données " + cite(dossier) + " ("
                         + (existe ? "" : "dossier parent: ") + "propriétaire " + cite(proprietaire)
                         + ", mode " + std::string(mode) + "): la première réponse sera refusée.";
    std::string remede =
        "Sur un serveur Debian, dans le dossier du script: " + (existe ? "" : "mkdir " + d + " && ")
        + "chown " + std::string(compte) + " " + d + " && chmod 700 " + d
        + ". Chez un hébergeur, créer le dossier et lui donner le droit d'écriture pour le "
          "compte de PHP dans le gestionnaire de fichiers (mode 700 s'il appartient à ce "
          "compte, sinon 777).";
    return {defaut, remede};
}

TTexte PublicationEnvoisFermes()
{
    return {"Le PHP du serveur n'accepte aucun fichier joint (file_uploads est désactivé).",
            "Activer file_uploads dans la configuration de PHP, ou demander à l'hébergeur."};
}

TTexte PublicationLimite(std::string_view reglage, std::string_view valeur, long long besoin)
{
    return {"Le réglage " + std::string(reglage) + " du PHP du serveur (" + std::string(valeur)
                + ") est plus petit que ce que la page permet d'envoyer (" + std::to_string(besoin) + ").",
            "Augmenter " + std::string(reglage)
                + " dans la configuration de PHP (php.ini, ou chez "
                  "l'hébergeur), ou abaisser la taille des fichiers joints (page « 4-réponses »)."};
}

TTexte PublicationServeur(std::string_view php, std::string_view pilotes, std::string_view compte,
                          std::string_view fuseau, std::string_view limites, bool mail)
{
    return {"Le serveur: PHP " + std::string(php) + ", pilotes PDO " + cite(pilotes) + ", compte "
                + cite(compte) + ", fuseau horaire " + cite(fuseau) + ", " + std::string(limites)
                + ", fonction mail " + (mail ? "disponible." : "absente."),
            "Rien à faire."};
}

}  // namespace Textes
