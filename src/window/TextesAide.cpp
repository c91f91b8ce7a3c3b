// The texts of the help pages, one string per line of the page.
#include "window/TextesAide.h"

// How to create a questionnaire. Line 7 and line 24 end with a blank; line 17 is 82 hyphens.
const std::array<const char *, 30> AideCreer = {
    "CREER UN FORMULAIRE",
    "",
    "Etape 1: Onglets Insérer > 1-html",
    "",
    "Etape 2: Onglets Insérer > 2-form",
    "",
    "Etape 3: Onglets Insérer > ",
    "    3-text, 3-checkbox, 3-radio, 3-select, 3-texarea ou 3-upload;",
    "    répéter les insertions, pour chaque composant du questionnaire",
    "",
    "Etape 4:  Onglet Fichier > Enregistrer sous > ...;",
    "    pour expliquer la suite, ces deux fichiers seront applelés \"x.html\" et \"y.php\"",
    "",
    "Etape 5: utiliser les deux fichiers x.html et y.php;",
    "    avec des éditeurs, on peut les modifier.",
    "    Attention: ils sont codés en UTF-8.",
    "----------------------------------------------------------------------------------",
    "Insérer > 3-text > A propos des types entiers et réels",
    "     Si la borne inférieure est omise non valide, une valeur par défaut est utilisée.",
    "     Si la borne supérieure est omise ou non valide, une valeur par défaut est utilisée.",
    "     Les bornes inférieures et supérieures sont donc des données facultatives.",
    "",
    "Fichier > A propos des fichiers enregistrés",
    "     Il est conseillé de ne pas modifier le contenu des fichiers \"x.html.copy\" et \"y.html.copy\". ",
    "     En effet, pour réutiliser l'application \"Brovanel\" dans le but de modifier x.html et y.php,",
    "     il faut repartir de fichiers qui n'ont pas été modifiés par d'autres applications.",
    "     Pour utiliser les copies, il suffit de supprimer l'extension \".copy\".",
    "",
    "",
    "",
};

// How to modify a questionnaire. Line 6 ends with a blank; line 26 is 92 hyphens.
const std::array<const char *, 31> AideModifier = {
    "MODIFIER UN FORMULAIRE",
    "",
    "Remarque préalable",
    "     L'application \"Brovanel\" ne peut modifier que des fichiers dont le contenu a été",
    "     créé par elle, et qui n'ont pas été modifiés par ailleurs.",
    "     Les deux fichiers doivent rester synchronisés pour être modifiés en même temps. ",
    "",
    "Etape 1: Renommer",
    "     \"x.html.copy\" --> \"x.html\"",
    "      \"y.php.copy\" --> \"y.php\"",
    "",
    "Etape 2: Onglet Fichier > Ouvrir",
    "     x.html",
    "     y.php",
    "",
    "Etape 3: Onglet Editer >",
    "    3.1 Choisir l'action dans la liste:",
    "              \"Modifier l'item en édition\" ou",
    "              \"Insérer un nouvel item\"",
    "    3.2 Déplacer la barre d'insertion (qui agit sur HTML et PHP)",
    "    3.3 Editer les deux items qui se correspondent (HTML et PHP)",
    "    3.4 Cliquer sur le bouton \"Modifier\".",
    "    3.5 Le cas échéant, effectuer d'autres modifications",
    "",
    "Etape 4:  Onglet Fichier > \"Enregistrer\"",
    "--------------------------------------------------------------------------------------------",
    "Remarque",
    "     L'ancien état des fichiers est enregistré sous les noms \"x.html.previous\", \"y.php.previous\".",
    "     Pour utiliser les anciens états, il suffit de supprimer l'extension \".previous\".",
    "",
    "",
};
// About Brovanel.
const std::array<const char *, 13> APropos = {
    "A propos de l'application \"Brovanel (Brovanel.exe)\"",
    "",
    "Brovanel construit un questionnaire pour le web sans qu'il faille écrire de balises.",
    "Il produit côte à côte deux documents qui vont ensemble:",
    "    - une page HTML qui contient le formulaire, ses champs rangés dans un tableau;",
    "    - le script PHP qui reçoit les réponses, vérifie les nombres et les affiche.",
    "",
    "Chaque insertion ajoute des items aux deux documents, à leur barre d'insertion.",
    "Les deux fichiers enregistrés peuvent être rouverts et corrigés item par item.",
    "",
    "Tous les textes sont codés en UTF-8.",
    "",
    "Version 2011-04-09-a",
};

// Storing the answers.
const std::array<const char *, 23> AideReponses = {
    "ENREGISTRER LES RÉPONSES (Insérer > 4-réponses)",
    "",
    "Le questionnaire peut garder chaque réponse acceptée dans une base de données: une ligne par envoi, "
    "une colonne par champ.",
    "1. Insérer d'abord tous les champs du questionnaire.",
    "2. Laisser les deux barres d'insertion après le dernier champ, avant la fin du formulaire et du script "
    "(là où l'insertion du dernier champ les laisse).",
    "3. Choisir où vont les réponses. SQLite ne demande rien: la base est le fichier « reponses.sqlite » du "
    "dossier des données, créé au premier envoi. Pour MySQL / MariaDB ou PostgreSQL, remplir les réglages "
    "du serveur, enregistrer les documents, puis appuyer sur « Écrire le fichier de connexion »: le fichier "
    "« connexion.php » est à publier avec le script, dans le dossier des données.",
    "4. Appuyer sur « Insère \"enregistrement des réponses\" ». La page reçoit un champ piège invisible "
    "contre les robots, le script l'enregistrement.",
    "",
    "Le dossier des données est fermé au web par un fichier « .htaccess » (Apache). Sur un hébergement qui "
    "ignore ce fichier (nginx, ou Apache réglé sans « AllowOverride »), son nom proposé, tiré au hasard, ne "
    "peut pas être deviné, et ni lui ni le dossier du questionnaire ne sont listés (un « index.html » vide "
    "y est ajouté); le plus sûr reste un dossier hors du site, par exemple « ../reponses ». Une fois les "
    "réponses enregistrées, le répondant lit la ligne de remerciement de la page.",
    "Les fichiers joints sont gardés dans le dossier des données sous un nom tiré au hasard; seules les "
    "extensions permises sont acceptées, jusqu'à la taille maximale.",
    "Le cadre « Collecte » ferme le questionnaire à une date et une heure du serveur, ou une fois un nombre "
    "de réponses enregistrées (exactement ce nombre, même si beaucoup arrivent en même temps). Le répondant "
    "lit alors la phrase choisie, et rien n'est enregistré. Laissés vides, ces réglages ne changent rien.",
    "Un champ ajouté plus tard n'est pas enregistré tant que l'enregistrement n'est pas inséré à nouveau: "
    "l'onglet « Vérifier » le signale. Insérer à nouveau remplace, après une question, l'enregistrement, son "
    "contrôle et le champ piège, en une étape que « Annuler » reprend. Les réponses déjà reçues gardent "
    "leurs colonnes; aucune colonne n'est jamais retirée. À l'ouverture d'un questionnaire, cette page "
    "montre les réglages de son script, et pour un serveur ceux du fichier de connexion, sans le mot de "
    "passe, à taper de nouveau pour réécrire ce fichier.",
    "",
    "EN CAS DE PROBLÈME",
    "",
    "- L'insertion est refusée: la ligne des messages dit pourquoi (un nom "
    "de champ qui ne peut pas servir de colonne, un dossier ou une extension qui ne conviennent pas).",
    "- Le répondant lit « les réponses n'ont pas pu être enregistrées »: le script n'a pas pu écrire dans le "
    "dossier des données ou joindre la base. La raison est dans le journal d'erreurs de PHP de "
    "l'hébergement. Vérifier que PHP peut écrire dans le dossier et, pour un serveur de base de données, le "
    "fichier « connexion.php ».",
    "- Le répondant lit « les réponses sont trop volumineuses pour être reçues »: les fichiers joints "
    "dépassent ce que l'hébergement accepte pour tout l'envoi (réglage « post_max_size » de PHP).",
    "- Le répondant lit que « le fichier dépasse la taille permise par le serveur »: ce fichier dépasse ce "
    "que l'hébergement accepte pour un fichier (réglage « upload_max_filesize » de PHP, dont la ligne "
    "donne la valeur); choisir une taille maximale qui n'est pas plus grande.",
    "- Le répondant lit qu'un fichier « n'est pas accepté »: son extension n'est pas permise ou il dépasse "
    "la "
    "taille maximale.",
    "- L'essai dans le navigateur refuse d'enregistrer: avec « Essayer dans le navigateur », seules les "
    "réponses SQLite sont gardées, dans un dossier privé de l'essai.",
    "",
    "Voir aussi les pages « Vérifier et publier » et « Résultats ».",
};

// Checking, trying and publishing.
const std::array<const char *, 30> AideVerifierPublier = {
    "VÉRIFIER LES DOCUMENTS",
    "",
    "« Vérifier les documents » relit la page et le script tels qu'ils sont et dresse la liste des "
    "constats: ce qui ne va pas, et que faire. Rien n'est changé. Un double clic sur un constat montre "
    "l'item concerné. Le script est aussi relu par PHP (« php -l ») quand PHP est installé sur cet "
    "ordinateur.",
    "",
    "ESSAYER DANS LE NAVIGATEUR",
    "",
    "« Essayer dans le navigateur » sert le questionnaire sur cet ordinateur par un serveur PHP local, et "
    "l'ouvre dans le navigateur. L'adresse ne sert qu'une fois: le navigateur qui l'ouvre reçoit le droit "
    "d'entrer, un autre utilisateur de l'ordinateur qui la lirait ne trouve rien.",
    "Si aucun navigateur ne s'ouvre (les navigateurs refusent de s'ouvrir pour l'utilisateur root), ouvrir "
    "l'adresse affichée à la main.",
    "Les réponses de l'essai restent dans un dossier privé, effacé quand le serveur s'arrête; « Résultats > "
    "Réponses de l'essai » les montre. Le journal du serveur montre chaque requête et les avertissements de "
    "PHP. « Arrêter le serveur » l'arrête; fermer Brovanel aussi.",
    "",
    "PUBLIER",
    "",
    "1. Enregistrer les deux documents: le bouton « Questionnaire: page et script ensemble » de l'onglet "
    "« Fichier » offre « Enregistrer le questionnaire… » (Ctrl+Maj+S), qui propose les deux noms, celui du "
    "script tiré de « action », et « Ouvrir le questionnaire… » (Ctrl+O), qui rouvre la page et son script "
    "ensemble.",
    "2. Copier la page et le script sur l'hébergement, dans un même dossier, sous les noms enregistrés: le "
    "nom du script doit être celui que donne « action » au formulaire.",
    "3. Pour MySQL / MariaDB ou PostgreSQL, copier aussi le dossier des données avec son fichier "
    "« connexion.php ».",
    "4. Ne pas publier les copies de sécurité (fichiers « .copy » et « .previous »).",
    "5. Le script crée le dossier des données à la première réponse, sous le compte de PHP. Sur un serveur "
    "Debian (Apache et PHP sous le compte « www-data »), ce compte ne peut pas écrire dans le dossier du "
    "questionnaire: y créer le dossier des données pour lui, « mkdir NOM && chown www-data NOM && chmod "
    "700 NOM », NOM étant le nom que donne la page « 4-réponses ». Chez un hébergeur "
    "mutualisé, PHP s'exécute le plus souvent sous le compte de l'auteur et n'a besoin de rien; sinon, créer "
    "le dossier dans le gestionnaire de fichiers et lui donner le droit d'écriture. « Vérifier la "
    "publication » dit lequel des deux cas se présente.",
    "6. Avec nginx, qui ignore « .htaccess », ajouter au bloc « server », avant le « location » qui confie "
    "les « .php » à PHP: « location ^~ /enquete/NOM/ { deny all; } ». Le nom tiré au hasard du "
    "dossier des données empêche déjà de le deviner.",
    "7. Ouvrir la page publiée, de préférence par une adresse « https:// », envoyer une réponse d'essai et "
    "vérifier qu'elle arrive (onglet « Résultats »).",
    "",
    "VÉRIFIER LA PUBLICATION",
    "",
    "Taper l'adresse de la page publiée, puis « Vérifier la publication »: Brovanel demande au site la page, "
    "le script et ce qui ne doit pas être servi (dossier des données, base, fichiers joints, copies de "
    "sécurité, listes de fichiers), et le script publié dit, à Brovanel seul, s'il est celui de la fenêtre, "
    "ce que permet son PHP et s'il peut écrire le dossier des données. Chaque constat dit que faire. "
    "L'adresse est retenue pour le script. Le script ne répond qu'à la clé que Brovanel a tirée à "
    "l'insertion de l'enregistrement des réponses et garde sur cet ordinateur, jamais dans les documents.",
    "",
    "EN CAS DE PROBLÈME",
    "",
    "- « PHP n'est pas installé »: installer PHP (paquet « php-cli »), puis recommencer.",
    "- Le serveur ne démarre pas: le message en donne la raison, le journal du serveur la détaille.",
    "- La page publiée montre le code PHP au lieu des réponses: l'hébergement n'exécute pas PHP pour ce "
    "fichier; vérifier que le nom du script finit par « .php ».",
    "- La page publiée répond « introuvable » à l'envoi: le script n'a pas le nom que donne « action », ou "
    "n'est pas dans le même dossier.",
};

// Reading the answers.
const std::array<const char *, 20> AideResultats = {
    "LIRE LES RÉPONSES (onglet « Résultats »)",
    "",
    "Trois sources:",
    "- « Ouvrir un fichier de réponses »: le fichier « reponses.sqlite » téléchargé depuis l'hébergement. "
    "Télécharger aussi le fichier « reponses.sqlite-wal » s'il existe: il peut garder les dernières "
    "réponses, et Brovanel dit quand il manque.",
    "- « Réponses de l'essai »: les réponses envoyées au questionnaire essayé sur cet ordinateur.",
    "- « Se connecter »: le serveur MariaDB ou PostgreSQL de la base des réponses. Les réglages viennent de "
    "l'enregistrement des réponses des documents ouverts; le mot de passe n'est gardé qu'en mémoire.",
    "Le fichier ouvert n'est jamais modifié: Brovanel en lit une copie privée. « Actualiser » relit la même "
    "source.",
    "",
    "La page « Réponses » montre le tableau des réponses, la page « Synthèse » un résumé par question: le "
    "nombre de réponses, pour un nombre sa moyenne et son étendue, pour des choix le compte de chacun, avec "
    "leurs graphiques.",
    "",
    "EXPORTER",
    "",
    "- « Exporter en CSV » et « Exporter en XLSX »: une ligne par réponse; une question à cases à cocher "
    "donne en plus une colonne par choix (1 ou 0). Une cellule qui commence par « = », « + », « - » ou "
    "« @ » est écrite de sorte qu'un tableur ne la prenne pas pour une formule.",
    "- « Graphiques en PNG »: un graphique par question, dans le dossier choisi.",
    "- « Rapport PDF »: la synthèse et ses graphiques, sous le titre du questionnaire.",
    "",
    "EN CAS DE PROBLÈME",
    "",
    "- « Aucune réponse pour l'instant. »: la table est vide, ou les réponses sont dans le fichier « -wal » "
    "qui n'a pas été téléchargé.",
    "- La connexion est refusée: vérifier l'hôte, le port, la base, l'utilisateur et le mot de passe; le "
    "message dit ce qui est refusé.",
};

// Undoing, saving and recovering.
const std::array<const char *, 16> AideAnnulerRecuperer = {
    "ANNULER ET RÉTABLIR",
    "",
    "Chaque insertion, modification, suppression ou ouverture est une étape: Ctrl+Z l'annule, Ctrl+Maj+Z "
    "ou Ctrl+Y la rétablit. Une étape porte sur les deux documents à la fois; les boutons « Annuler » et "
    "« Rétablir » nomment l'étape dans leur bulle.",
    "",
    "ENREGISTRER SANS RIEN PERDRE",
    "",
    "À chaque enregistrement, l'ancien contenu du fichier est gardé sous le même nom suivi de « .previous », "
    "et une copie du nouveau sous le même nom suivi de « .copy ». Un fichier qui n'a pu être lu qu'en partie "
    "n'est pas écrasé par « Enregistrer ». À la fermeture, Brovanel demande s'il faut enregistrer les "
    "modifications.",
    "",
    "RÉCUPÉRER APRÈS UN ARRÊT",
    "",
    "Tant que les documents ont des modifications non enregistrées, Brovanel en garde une copie dans un "
    "dossier que seul l'utilisateur peut lire. Si le programme s'arrête sans que la fenêtre soit fermée "
    "(panne, arrêt forcé), le démarrage suivant propose de restaurer les documents, en nommant leurs "
    "fichiers et leurs dossiers: « Restaurer » les reprend, « Plus tard » garde la copie pour le démarrage "
    "suivant, « Supprimer » l'efface.",
    "",
    "EN CAS DE PROBLÈME",
    "",
    "- Un enregistrement échoue: la ligne des messages en donne la raison (dossier introuvable, droits, "
    "disque plein); le fichier garde son ancien contenu.",
    "- Un fichier est ouvert en partie seulement: la ligne des messages dit pourquoi; « Enregistrer » ne "
    "l'écrase pas, « Enregistrer sous » demande avant de le faire.",
};
