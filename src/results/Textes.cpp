#include "results/Textes.h"

#include "results/Valeurs.h"

namespace TextesResultats {

namespace {

using sv = std::string_view;

std::string cite(sv v)
{
    return "« " + std::string(v) + " »";
}

std::string nombre(std::uint64_t n)
{
    return std::to_string(n);
}

std::string pluriel(std::uint64_t n, sv singulier, sv plurielMot)
{
    return nombre(n) + " " + std::string(n > 1 ? plurielMot : singulier);
}

}  // namespace

std::string EnteteFichierEnregistre(sv designation)
{
    return std::string(designation) + " (fichier enregistré)";
}

std::string EnteteTailleFichier(sv designation)
{
    return std::string(designation) + " (taille en octets)";
}

std::string EnteteCase(sv designation, sv libelle)
{
    return std::string(designation) + " — " + std::string(libelle);
}

std::string Reponses(std::uint64_t n)
{
    return pluriel(n, "réponse", "réponses");
}

std::string Illisibles(std::uint64_t n)
{
    return pluriel(n, "valeur illisible", "valeurs illisibles") + " (ni comptée ni montrée)";
}

std::string TextesNonVides(std::uint64_t n)
{
    return pluriel(n, "réponse non vide", "réponses non vides");
}

std::string FichiersEnvoyes(std::uint64_t n, double octets)
{
    std::string s = pluriel(n, "fichier envoyé", "fichiers envoyés");
    if (n > 0)
        s += ", " + EcritNombre(octets / 1024.0, 1) + " Kio en tout";
    return s;
}

std::string Genre(int genre)
{
    switch (genre) {
    case 0: return "texte";
    case 1: return "nombre";
    case 2: return "choix unique";
    case 3: return "cases à cocher";
    case 4: return "fichier";
    default: return {};
    }
}

std::string AutresTextes(std::uint64_t n)
{
    return "… et " + pluriel(n, "autre réponse", "autres réponses") + " (voir l'export CSV ou XLSX).";
}

std::string Bilan(std::uint64_t n, sv premiere, sv derniere)
{
    if (n == 0)
        return "Aucune réponse pour l'instant.";
    if (n == 1)
        return "1 réponse, reçue le " + std::string(premiere) + ".";
    return Reponses(n) + ", la première reçue le " + std::string(premiere) + ", la dernière le "
           + std::string(derniere) + ".";
}

std::string TitreRapport(sv source)
{
    return "Résultats du questionnaire — " + std::string(source);
}

std::string SourceFichier(sv chemin)
{
    return "Fichier de réponses " + cite(chemin) + ", ouvert en lecture seule.";
}

std::string SourceEssai(sv chemin)
{
    return "Réponses de l'essai " + cite(chemin) + ": les nouvelles réponses s'ajoutent au fil de l'eau.";
}

std::string SourceServeur(sv pilote, sv utilisateur, sv hote, int port, sv base)
{
    return "Base " + cite(base) + " du serveur " + std::string(pilote) + " " + std::string(hote) + ":"
           + std::to_string(port) + ", en tant que " + cite(utilisateur) + " (lecture seule).";
}

std::string Lecture()
{
    return "Lecture et synthèse des réponses…";
}

std::string OuvertureEnCours(sv chemin)
{
    return "Ouverture du fichier " + cite(chemin) + "…";
}

std::string WalRefuse(sv nom)
{
    return "Le fichier " + cite(std::string(nom) + "-wal") + " n'appartient pas à " + cite(nom)
           + ", ou il est endommagé: il est laissé de côté, et les dernières réponses peuvent manquer. "
             "Télécharger à nouveau les deux fichiers ensemble depuis le dossier des données, puis "
             "cliquer sur « Actualiser ».";
}

std::string ConnexionEnCours(sv pilote, sv hote, int port)
{
    return "Connexion au serveur " + std::string(pilote) + " " + std::string(hote) + ":"
           + std::to_string(port) + "…";
}

std::string FichierAbsent(sv chemin)
{
    return "Le fichier " + cite(chemin)
           + " n'existe pas: choisir le fichier de réponses téléchargé depuis "
             "l'hébergement.";
}

std::string FichierIllisible(sv chemin, sv detail)
{
    return "Le fichier " + cite(chemin) + " ne peut pas être lu (" + std::string(detail)
           + "): vérifier ses droits, ou le télécharger à nouveau.";
}

std::string PasUneBaseSqlite(sv chemin)
{
    return "Le fichier " + cite(chemin)
           + " n'est pas une base de données SQLite: choisir le fichier "
             "reponses.sqlite du dossier des données téléchargé depuis l'hébergement.";
}

std::string FichierInstable(sv chemin)
{
    return "Le fichier " + cite(chemin)
           + " a changé sans cesse pendant sa copie: cliquer à nouveau, ou sur « Actualiser », dans un "
             "moment.";
}

std::string SansTableDeReponses()
{
    return "Cette base ne contient aucune table de réponses (une table avec les colonnes « id » et "
           "« recu »): choisir la base où le script enregistre les réponses.";
}

std::string TableChangee(sv detail)
{
    return "La table de réponses n'a pas la forme attendue (" + std::string(detail)
           + "): elle n'a pas été écrite par le script du questionnaire.";
}

std::string PiloteAbsent(sv pilote, sv paquet)
{
    return "Le pilote Qt " + std::string(pilote) + " n'est pas installé: installer le paquet "
           + std::string(paquet) + " (par exemple: sudo apt install " + std::string(paquet)
           + "), puis se connecter à nouveau.";
}

std::string ServeurInjoignable(sv hote, int port)
{
    return "Le serveur " + std::string(hote) + ":" + std::to_string(port)
           + " ne répond pas: vérifier l'hôte, le port et que le serveur accepte les connexions de cet "
             "ordinateur.";
}

std::string MotDePasseRefuse(sv utilisateur)
{
    return "Le serveur refuse l'utilisateur " + cite(utilisateur)
           + " avec ce mot de passe: vérifier l'utilisateur et taper le mot de passe à nouveau.";
}

std::string BaseInconnue(sv base, sv utilisateur)
{
    return "Le serveur ne connaît pas la base " + cite(base) + ", ou ne l'ouvre pas à l'utilisateur "
           + cite(utilisateur) + ": vérifier son nom dans le fichier connexion.php du dossier des données.";
}

std::string ConnexionEchouee(sv detail)
{
    return "La connexion au serveur a échoué (" + std::string(detail) + "): vérifier les paramètres.";
}

std::string ChampsServeurManquants()
{
    return "Indiquer l'hôte, la base et l'utilisateur du serveur avant de se connecter.";
}

std::string EssaiSansEssai()
{
    return "Aucun essai n'est en cours: cliquer sur « Essayer dans le navigateur » (onglet « Vérifier »), "
           "répondre au questionnaire, puis à nouveau sur « Réponses de l'essai ».";
}

std::string EssaiSansEnregistrement()
{
    return "Le questionnaire de l'essai n'enregistre pas ses réponses: insérer « enregistrement des "
           "réponses » (onglet « Insérer », page « 4-réponses »), puis relancer l'essai.";
}

std::string EssaiAutreBase()
{
    return "L'essai ne garde que les réponses enregistrées dans SQLite, et ce questionnaire les envoie à "
           "un serveur MariaDB ou PostgreSQL: les lire sur ce serveur avec « Se connecter ».";
}

std::string EssaiHorsDossier(sv dossier)
{
    return "Le dossier des données " + cite(dossier)
           + " sort du dossier privé de l'essai, où le script ne peut rien écrire: choisir un dossier "
             "comme « reponses » ou « ../reponses », insérer à nouveau l'enregistrement des réponses et "
             "relancer l'essai.";
}

std::string EssaiSansBase()
{
    return "L'essai n'a encore enregistré aucune réponse: répondre au questionnaire dans le navigateur, "
           "puis cliquer à nouveau sur « Réponses de l'essai ».";
}

std::string LectureEchouee(sv detail)
{
    return "La lecture des réponses a échoué (" + std::string(detail) + "): rouvrir la source.";
}

std::string RienAExporter()
{
    return "Aucune réponse à exporter: ouvrir d'abord un fichier de réponses ou se connecter à un serveur.";
}

std::string CellulesCoupees(std::uint64_t n)
{
    return (n > 1 ? std::to_string(n) + " textes dépassaient" : std::string("1 texte dépassait"))
           + " les 32 767 caractères d'une cellule: "
           + (n > 1 ? "ils sont coupés, marqués " : "il est coupé, marqué ") + cite(MarqueCoupe)
           + " à la fin; l'export CSV garde les textes entiers.";
}

std::string ExportFait(sv chemin)
{
    return "Exporté dans " + cite(chemin) + ".";
}

std::string ExportGraphiquesFait(sv dossier, size_t nombre)
{
    return pluriel(nombre, "graphique exporté", "graphiques exportés") + " en PNG dans " + cite(dossier)
           + ".";
}

std::string ExportEchoue(sv chemin, sv raison)
{
    return "L'export dans " + cite(chemin) + " a échoué (" + std::string(raison)
           + "): choisir un autre dossier ou un autre nom.";
}

}  // namespace TextesResultats
