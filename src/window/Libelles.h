// Every text the window shows, in one place: captions, labels, tab texts, combo entries and grid
// headers, each under the name of its control, in the order the window lists them.
#pragma once

namespace Libelle {

inline constexpr const char *Form1 = "Brovanel";
// The title: the names of the files of the documents when there are any; [*] is where Qt shows "*"
// while a document differs from its file.
inline constexpr const char *TitreSansFichier = "Brovanel[*]";
inline constexpr const char *TitreAvecFichiers = "%1[*] — Brovanel";
inline constexpr const char *SeparateurFichiers = ", ";

// Undo and redo, beside the tabs of the left pane. The tips name the step, as the stack calls it.
inline constexpr const char *ActionAnnuler = "Annuler";
inline constexpr const char *ActionRetablir = "Rétablir";
inline constexpr const char *BulleAnnuler = "Annuler : %1 (%2)";
inline constexpr const char *BulleRetablir = "Rétablir : %1 (%2)";
inline constexpr const char *BulleRienAAnnuler = "Rien à annuler";
inline constexpr const char *BulleRienARetablir = "Rien à rétablir";
inline constexpr const char *ActionEnregistrer = "Enregistrer";
inline constexpr const char *ActionOuvrir = "Ouvrir un formulaire HTML";
// The page and the script as one questionnaire (Ctrl+O, Ctrl+Shift+S), and the pairs last used.
inline constexpr const char *ActionOuvrirQuestionnaire = "Ouvrir le questionnaire…";
inline constexpr const char *ActionEnregistrerQuestionnaire = "Enregistrer le questionnaire…";
inline constexpr const char *QuestionnaireRecent = "%1 et %2 — dossier %3";
inline constexpr const char *QuestionnaireRecentSeul = "%1 — dossier %2";

// The steps of the undo stack. The insert pages name theirs by the caption of their button.
inline constexpr const char *EtapeModifier = "Modifier l'item en édition";
inline constexpr const char *EtapeInserer = "Insérer un nouvel item";
inline constexpr const char *EtapeSupprimerItem = "Supprimer l'item dessus la barre d'insertion";
inline constexpr const char *EtapeSupprimerTout = "Supprimer tous les items";
inline constexpr const char *EtapeOuvrir = "Ouvrir « %1 »";
inline constexpr const char *EtapeOuvrirQuestionnaire = "Ouvrir « %1 » et « %2 »";
inline constexpr const char *EtapeRestaurer = "Restaurer les documents récupérés";
inline constexpr const char *EtapeInsere = "Insérer";

// The questions. Their buttons are named here rather than by the platform's theme, which may call
// them otherwise ("Fermer sans enregistrer").
inline constexpr const char *QuestionEnregistrer = "Enregistrer les modifications ?";
inline constexpr const char *ModifiesLesDeux =
    "Le formulaire HTML et le script PHP ont des modifications qui ne sont pas enregistrées.";
inline constexpr const char *ModifieHTML =
    "Le formulaire HTML a des modifications qui ne sont pas enregistrées.";
inline constexpr const char *ModifiePHP = "Le script PHP a des modifications qui ne sont pas enregistrées.";
inline constexpr const char *OuvrirRemplaceHTML =
    "Ouvrir « %1 » remplace le formulaire HTML, qui a des modifications qui ne sont pas enregistrées.";
inline constexpr const char *OuvrirRemplacePHP =
    "Ouvrir « %1 » remplace le script PHP, qui a des modifications qui ne sont pas enregistrées.";
inline constexpr const char *OuvrirRemplaceLesDeux =
    "Ouvrir « %1 » et « %2 » remplace les deux documents, et des modifications ne sont pas enregistrées.";
inline constexpr const char *QuestionRemplacerUn =
    "Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?";
inline constexpr const char *QuestionRemplacerDeux =
    "Les fichiers « %1 » et « %2 » existent déjà. Voulez-vous les remplacer ?";
inline constexpr const char *QuestionRemplacerDetails =
    "Aucun des deux documents ouverts n'a été lu dans ce fichier ni enregistré dans celui-ci.";
inline constexpr const char *QuestionRestaurer =
    "Brovanel s'est arrêté le %1 à %2 sans avoir enregistré ses documents. Les restaurer ?";
inline constexpr const char *RestaurerDetails = "Formulaire HTML : %1\nScript PHP : %2\n\n"
                                                "« Plus tard » les garde pour le prochain démarrage; "
                                                "« Supprimer » les perd.";
inline constexpr const char *RestaurerUnItem = "1 item";
inline constexpr const char *RestaurerItems = "%1 items";
inline constexpr const char *RestaurerFichier = "%1, fichier « %2 » du dossier « %3 »";
inline constexpr const char *BoutonEnregistrer = "Enregistrer";
inline constexpr const char *BoutonNePasEnregistrer = "Ne pas enregistrer";
inline constexpr const char *BoutonAnnuler = "Annuler";
inline constexpr const char *BoutonOui = "Oui";
inline constexpr const char *BoutonNon = "Non";
inline constexpr const char *BoutonRestaurer = "Restaurer";
inline constexpr const char *BoutonPlusTard = "Plus tard";
inline constexpr const char *BoutonSupprimer = "Supprimer";
inline constexpr const char *QuestionRemplacerReponses =
    "Le questionnaire enregistre déjà ses réponses. Remplacer cet enregistrement par un nouveau, fait des "
    "réglages de la page et des champs du formulaire tels qu'ils sont ?";
inline constexpr const char *RemplacerReponsesDetails =
    "L'enregistrement du script, son contrôle des réponses reçues et le champ piège de la page sont "
    "remplacés en une seule étape, que « Annuler » reprend. La table garde les réponses déjà reçues; un "
    "champ ajouté au formulaire y ajoute sa colonne.";
inline constexpr const char *BoutonRemplacer = "Remplacer";

// Left pane.
inline constexpr const char *TSBrovanel = "Formulaire HTML";
inline constexpr const char *TSScriptPHP = "Script PHP";
inline constexpr const char *TSMessages = "Messages";
inline constexpr const char *ButtonMonterHTML = "Monter la barre d'insertion";
inline constexpr const char *ButtonDescendreHTML = "Descendre la barre d'insertion";
inline constexpr const char *ButtonMonterPHP = "Monter la barre d'insertion";
inline constexpr const char *ButtonDescendrePHP = "Descendre la barre d'insertion";

// Right pane.
inline constexpr const char *TSFichier = "Fichier";
inline constexpr const char *TSEditer = "Editer";
inline constexpr const char *TSInserer = "Insérer";
inline constexpr const char *TSAide = "Aide";
inline constexpr const char *TSVerifier = "Vérifier";

// "Fichier".
inline constexpr const char *GroupBoxEnregistrerSous = "Enregistrer sous";
inline constexpr const char *Label1 = "Dossier de travail (à sélectionner via l'icône)";
inline constexpr const char *EdNomFichierBrovanel = "Nom de fichier du formulaire HTML";
inline constexpr const char *LENomFichierScriptPHP =
    "Nom de fichier du script PHP (en relation avec \"action\" de \"form\")";
inline constexpr const char *ButtonEnregistrerSous = "Enregistrer sous";
inline constexpr const char *GroupBox1 = "Ouvrir / Enregistrer";
inline constexpr const char *Label4 = "Sélectionner un formulaire HTML via l'icône";
inline constexpr const char *Label5 = "Sélectionner un script PHP via l'icône";
inline constexpr const char *ButtonEnregistrer = "Enregistrer";
inline constexpr const char *ButtonQuestionnaire = "Questionnaire: page et script ensemble";

// The dialog of "Enregistrer le questionnaire…": one folder, both names. LabelActionQuestionnaire says
// when the script's name is not the one the form's action names.
inline constexpr const char *DialogueEnregistrerQuestionnaire = "Enregistrer le questionnaire";
inline constexpr const char *LabelDossierQuestionnaire = "Dossier du questionnaire";
inline constexpr const char *LENomPageQuestionnaire = "Nom de fichier du formulaire HTML";
inline constexpr const char *LENomScriptQuestionnaire =
    "Nom de fichier du script PHP (celui que nomme l'action du formulaire)";
inline constexpr const char *ActionDiffere =
    "Le formulaire envoie les réponses à « %1 »: un script nommé « %2 » ne les recevrait pas. Le nommer "
    "« %3 », ou changer l'action du formulaire.";
inline constexpr const char *ActionAdresse =
    "Le formulaire envoie les réponses à une autre adresse, « %1 »: le script doit y être publié.";
// The file dialog of "Ouvrir le questionnaire…".
inline constexpr const char *ChoisirQuestionnaire = "Ouvrir le questionnaire: choisir la page ou le script";
inline constexpr const char *FiltreQuestionnaire =
    "Pages et scripts (*.html *.htm *.php);;Tous les fichiers (*)";

// "Editer".
inline constexpr const char *ComboBoxModifierInserer[] = {
    "Modifier l'item en édition (au-dessus de la barre d'insertion)",
    "Insérer un nouvel item au-dessus de la barre d'insertion",
};
inline constexpr const char *EditItemHTML = "Item en édition dans le formulaire HTML";
inline constexpr const char *EditItemPHP = "Item en édition dans le script PHP";
inline constexpr const char *ButtonEditerModifier = "Modifier";
inline constexpr const char *ButtonSupprimerItem = "Supprimer l'item dessus la barre d'insertion";
inline constexpr const char *ButtonSupprimerTout = "Supprimer tous les items";

// "Insérer": the pages of Notebook1.
inline constexpr const char *PageHtml = "1-html";
inline constexpr const char *PageForm = "2-form";
inline constexpr const char *PageText = "3-text";
inline constexpr const char *PageCheckbox = "3-checkbox";
inline constexpr const char *PageRadio = "3-radio";
inline constexpr const char *PageSelect = "3-select";
inline constexpr const char *PageTextarea = "3-textarea";
inline constexpr const char *PageUpload = "3-upload";
inline constexpr const char *PageReponses = "4-réponses";

// "1-html".
inline constexpr const char *EdHtml1 = "\"title\" = titre de la page html";
inline constexpr const char *EdHtml1Texte = "Titre";
inline constexpr const char *Label3 =
    "Texte d'introduction au formulaire (pour formater le texte, utiliser les "
    "balises <b>, <big> et <small>)";
inline constexpr const char *ButtonInsererHtml = "Insère \"html\"";
// The kind of page that "Insère "html"" frames, and the language of a modern page.
inline constexpr const char *RGSortePage = "Type de page";
inline constexpr const char *RBPageClassique = "Page classique (HTML 4.01, en tableau)";
inline constexpr const char *RBPageModerne = "Page moderne (téléphones, lecteurs d'écran)";
inline constexpr const char *EdLangue = "Langue de la page moderne (par défaut: fr)";
inline constexpr const char *EdLangueTexte = "fr";
// LabelSortePage: the kind of the document as it stands, which every insert page follows.
inline constexpr const char *SortePageVide = "Document vide: « Insère \"html\" » lui donne le type choisi.";
inline constexpr const char *SortePageClassique = "Le document est une page classique.";
inline constexpr const char *SortePageModerne = "Le document est une page moderne, en langue « %1 ».";
inline constexpr const char *SortePageModerneSansLangue = "Le document est une page moderne.";

// Every field page: ticked, the script refuses an empty answer.
inline constexpr const char *ReponseObligatoire = "Réponse obligatoire";

// "2-form".
inline constexpr const char *EdForm1 = "URL \"action\" de \"form\" (en relation avec le nom du script PHP)";
inline constexpr const char *EdForm2 = "Largeur du tableau en pixels (par défaut: 800)";
inline constexpr const char *EdForm3 =
    "Largeur de la première colonne du tableau en pourcents (par défaut: 60)";
inline constexpr const char *EdForm4 = "Texte du bouton \"submit\" (par défaut: Envoyer)";
inline constexpr const char *EdForm2Texte = "800";
inline constexpr const char *EdForm3Texte = "60";
inline constexpr const char *EdForm4Texte = "Envoyer";
inline constexpr const char *ButtonInsereForm = "Insère \"form\"";

// "3-text".
inline constexpr const char *EdText1 = "Désignation du champ \"text\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdText2 = "\"name\" = nom de la variable du champ \"text\"";
inline constexpr const char *LEValeurPreselectionnee = "Valeur présélectionnée (facultative)";
inline constexpr const char *RGTypeDonnee = "Type de données";
inline constexpr const char *RBString = "Chaîne de caractères";
inline constexpr const char *RBInteger = "Entier de l'intervalle suivant:";
inline constexpr const char *RBFloat = "Réel de l'intervalle suivant:";
inline constexpr const char *EntierBorneGauche = "entier inférieur";
inline constexpr const char *EntierBorneDroite = "entier supérieur";
inline constexpr const char *CBDeclarerEntierEntre =
    "Insérer aussi la déclaration de la fonction \"entier_entre\" (la première fois seulement).";
inline constexpr const char *ReelBorneGauche = "réel minimal";
inline constexpr const char *ReelBorneDroite = "réel maximal";
inline constexpr const char *CBDeclarerReelEntre =
    "Insérer aussi la déclaration de la fonction \"reel_entre\" (la première fois seulement).";
inline constexpr const char *CBObligatoireText = ReponseObligatoire;
inline constexpr const char *ButtonInsereText = "Insère \"text\"";

// "3-checkbox".
inline constexpr const char *EdCheckbox1 =
    "Désignation du champ de cases à cocher \"checkbox\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdCheckbox2 = "\"name\" = nom du tableau qui représente le champ \"checkbox\"";
inline constexpr const char *CBObligatoireCheckbox = ReponseObligatoire;
inline constexpr const char *Label6 = "Plusieurs présélections possibles";
inline constexpr const char *ButtonInsereCheckbox = "Insère \"checkbox\"";

// "3-radio".
inline constexpr const char *EdRadio1 =
    "Désignation du champ de boutons \"radio\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdRadio2 = "\"name\" = nom de la variable du champ \"radio\"";
inline constexpr const char *CBObligatoireRadio = ReponseObligatoire;
inline constexpr const char *Label7 = "Au maximum une présélection";
inline constexpr const char *ButtonInsereRadio = "Insère \"radio\"";

// "3-select".
inline constexpr const char *EdSelect1 = "Désignation du champ \"select\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdSelect2 = "\"name\" = nom de la variable du champ \"select\"";
inline constexpr const char *CBObligatoireSelect = ReponseObligatoire;
inline constexpr const char *CBChoixVide = "Premier choix vide « — choisir — »";
inline constexpr const char *Label8 = "Au maximum une présélection";
inline constexpr const char *ButtonInsereSelect = "Insère \"select\"";

// "3-textarea". Two blanks stand before the parenthesis of EdTextarea2.
inline constexpr const char *EdTextarea1 = "Désignation du champ \"textarea\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdTextarea2 = "\"rows\" = nombre maximal de lignes  (par défaut: 10)";
inline constexpr const char *EdTextarea2Texte = "10";
inline constexpr const char *CBObligatoireTextarea = ReponseObligatoire;
inline constexpr const char *EdTextarea3 = "\"name\" = nom de la variable du champ \"textarea\"";
inline constexpr const char *Label2 = "Contenu du champ \"textarea\"";
inline constexpr const char *ButtonInsereTextarea = "Insère \"textarea\"";

// "3-upload".
inline constexpr const char *EdUpload1 =
    "Désignation du champ \"joindre un fichier\", c'est-à-dire \"upload a "
    "file\" (<br> pour un saut à la ligne)";
inline constexpr const char *EdUpload2 = "\"name\" = nom de la variable \"nom de fichier\"";
inline constexpr const char *CBObligatoireUpload = ReponseObligatoire;
inline constexpr const char *ButtonInsereUpload = "Insère \"joindre un fichier\"";

// "4-réponses".
inline constexpr const char *LabelReponses =
    "Enregistre les réponses acceptées dans une base de données, une ligne par envoi et une colonne par "
    "champ. À insérer après tous les champs: les deux barres d'insertion après le dernier champ (là où "
    "l'insertion du dernier champ les laisse). La page reçoit un champ piège invisible contre les robots; "
    "le script, l'enregistrement et, après le début du formulaire, le contrôle des réponses reçues. SQLite "
    "ne demande rien: la base est un fichier du dossier des données, créé au premier envoi. Un champ ajouté "
    "plus tard demande d'insérer l'enregistrement à nouveau (l'onglet « Vérifier » le signale).";
inline constexpr const char *RGBaseReponses = "Où vont les réponses";
inline constexpr const char *RBSQLite = "SQLite (un fichier sur le serveur)";
inline constexpr const char *RBMariaDB = "MySQL / MariaDB";
inline constexpr const char *RBPostgreSQL = "PostgreSQL";
inline constexpr const char *EdReponsesDossier = "Dossier des données (« ../reponses »: hors du site)";
inline constexpr const char *EdMessageMerci = "Remerciement, une fois les réponses enregistrées";
inline constexpr const char *EdMessageMerciTexte = "Merci ! Vos réponses ont été enregistrées.";
inline constexpr const char *EdReponsesTable = "Nom de la table";
inline constexpr const char *EdReponsesTableTexte = "reponses";
inline constexpr const char *EdReponsesExtensions = "Extensions permises des fichiers joints";
inline constexpr const char *EdReponsesExtensionsTexte =
    "pdf, odt, ods, odp, doc, docx, xls, xlsx, ppt, pptx, rtf, txt, csv, jpg, jpeg, png, gif, webp, zip, "
    "7z, mp3, ogg, wav, mp4, webm";
inline constexpr const char *EdReponsesTailleMax = "Taille maximale d'un fichier joint, en Mo";
inline constexpr const char *EdReponsesTailleMaxTexte = "10";
inline constexpr const char *EdReponsesTailleBase = "Taille de la base, en Mo";
inline constexpr const char *EdReponsesTailleBaseTexte = "1024";
inline constexpr const char *EdReponsesParMinute = "Réponses par minute";
inline constexpr const char *EdReponsesParMinuteTexte = "60";
inline constexpr const char *LabelLimitesReponses =
    "Par minute: depuis une même adresse (0: sans limite); une classe derrière l'adresse d'une école compte "
    "pour une adresse. Au-delà, le répondant lit que le questionnaire est complet, ou de réessayer.";
inline constexpr const char *EdReponsesTailleTexte = "Caractères d'une ligne de réponse";
inline constexpr const char *EdReponsesTailleTexteTexte = "10000";
inline constexpr const char *EdReponsesTailleZone = "Caractères d'une zone de texte";
inline constexpr const char *EdReponsesTailleZoneTexte = "100000";
inline constexpr const char *EdReponsesTailleEnvoi = "Caractères de tout l'envoi";
inline constexpr const char *EdReponsesTailleEnvoiTexte = "1000000";
inline constexpr const char *LabelReponsesLimites =
    "Plus longue, une réponse est refusée (par défaut 10000 caractères sur une ligne, 100000 dans une "
    "zone de texte, 1000000 pour tout l'envoi). Un choix doit être un de ceux offerts; un nombre réel "
    "sans borne, entre -1e15 et 1e15 (exclus); un nombre est enregistré sous une seule écriture (42, 0.5).";
inline constexpr const char *GBConnexion = "Serveur de base de données (MySQL / MariaDB, PostgreSQL)";
inline constexpr const char *EdReponsesHote = "Hôte";
inline constexpr const char *EdReponsesHoteTexte = "localhost";
inline constexpr const char *EdReponsesPort = "Port (vide: le port habituel)";
inline constexpr const char *EdReponsesBase = "Base de données";
inline constexpr const char *EdReponsesUtilisateur = "Utilisateur";
inline constexpr const char *EdReponsesMotDePasse = "Mot de passe";
inline constexpr const char *LabelConnexion =
    "Le script lit ces réglages dans le fichier « connexion.php » du dossier des données; le mot de passe "
    "ne va jamais dans les documents. Le bouton écrit ce fichier à côté des documents enregistrés (dossier "
    "de travail de l'onglet « Fichier »), lisible par son seul propriétaire: le publier avec le script.";
inline constexpr const char *ButtonEcrireConnexion = "Écrire le fichier de connexion";
inline constexpr const char *ButtonInsereReponses = "Insère \"enregistrement des réponses\"";
inline constexpr const char *GBCollecte = "Collecte";
inline constexpr const char *EdDateFermeture = "Fermeture: AAAA-MM-JJ HH:MM (vide: jamais)";
inline constexpr const char *EdNombreMaximum = "Nombre maximum de réponses (vide: sans limite)";
inline constexpr const char *EdMessageFerme = "Phrase que lit le répondant une fois le questionnaire fermé";
inline constexpr const char *LabelCollecte =
    "La date et l'heure sont celles du serveur (le fuseau horaire de son PHP). Après elles, ou une fois ce "
    "nombre de réponses enregistrées, le script répond par la phrase ci-dessus et n'enregistre plus rien.";

// Header rows of the three grids, columns 0 to 2.
inline constexpr const char *SGSelect[] = {
    "Désignation de la valeur",
    "\"value\" = constante associée à la sélection",
    "état \"selected\" si non vide",
};
inline constexpr const char *SGRadio[] = {
    "Désignation du bouton",
    "\"value\" = constante associée au bouton",
    "état \"checked\" si non vide",
};
inline constexpr const char *SGCheckbox[] = {
    "Désignation de la case à cocher",
    "\"value\" = constante associée à la case",
    "état \"checked\" si non vide",
};

// "Vérifier". The column "Document" names a finding's document as the tab of its view does.
inline constexpr const char *ButtonVerifier = "Vérifier les documents";
inline constexpr const char *EdAdressePublication = "Adresse de la page publiée (https://…)";
inline constexpr const char *ButtonVerifierPublication = "Vérifier la publication";
inline constexpr const char *LabelConstats =
    "Vérifie la page et le script tels qu'ils sont; les constats signalent, ils ne changent rien.";
inline constexpr const char *SGConstats[] = {"Document", "Item", "Ligne", "Défaut", "Que faire"};
inline constexpr const char *GBEssai = "Essayer le questionnaire sur cet ordinateur (serveur PHP local)";
inline constexpr const char *ButtonEssayer = "Essayer dans le navigateur";
inline constexpr const char *ButtonArreterServeur = "Arrêter le serveur";
inline constexpr const char *MemoServeur = "Journal du serveur PHP";

// "Résultats": where the answers come from, the table of answers and the summary, the exports.
inline constexpr const char *TSResultats = "Résultats";
inline constexpr const char *ButtonOuvrirReponses = "Ouvrir un fichier de réponses";
inline constexpr const char *ButtonReponsesEssai = "Réponses de l'essai";
inline constexpr const char *ButtonActualiser = "Actualiser";
inline constexpr const char *LabelTable = "Table";
inline constexpr const char *GBServeur = "Serveur MariaDB ou PostgreSQL";
inline constexpr const char *RBResultatsMariaDB = "MariaDB";
inline constexpr const char *RBResultatsPostgreSQL = "PostgreSQL";
inline constexpr const char *LEHote = "Hôte";
inline constexpr const char *LEPort = "Port";
inline constexpr const char *LEBase = "Base de données";
inline constexpr const char *LEUtilisateur = "Utilisateur";
inline constexpr const char *LEMotDePasse = "Mot de passe";
inline constexpr const char *ButtonSeConnecter = "Se connecter";
inline constexpr const char *LabelSourceReponses = "Ouvrir le fichier reponses.sqlite téléchargé depuis "
                                                   "l'hébergement, suivre les réponses de l'essai, ou se "
                                                   "connecter au serveur de la base des réponses.";
inline constexpr const char *NotebookResultats[] = {"Réponses", "Synthèse"};
inline constexpr const char *ButtonExporterCSV = "Exporter en CSV";
inline constexpr const char *ButtonExporterXLSX = "Exporter en XLSX";
inline constexpr const char *ButtonExporterPNG = "Graphiques en PNG";
inline constexpr const char *ButtonExporterPDF = "Rapport PDF";
inline constexpr const char *ChoisirReponses = "Ouvrir un fichier de réponses";
inline constexpr const char *FiltreReponses = "Bases SQLite (*.sqlite *.sqlite3 *.db);;Tous les fichiers (*)";
inline constexpr const char *ExporterCSV = "Exporter les réponses en CSV";
inline constexpr const char *FiltreCSV = "CSV (*.csv)";
inline constexpr const char *ExporterXLSX = "Exporter les réponses en XLSX";
inline constexpr const char *FiltreXLSX = "Classeur XLSX (*.xlsx)";
inline constexpr const char *ExporterPNG = "Dossier des graphiques";
inline constexpr const char *ExporterPDF = "Enregistrer le rapport PDF";
inline constexpr const char *FiltrePDF = "PDF (*.pdf)";

// "Aide": the pages of Notebook2.
inline constexpr const char *Page1 = "Créer";
inline constexpr const char *Page2 = "Modifier";
inline constexpr const char *Page3 = "A propos";
inline constexpr const char *PageAideReponses = "Réponses";
inline constexpr const char *PageAideVerifier = "Vérifier et publier";
inline constexpr const char *PageAideResultats = "Résultats";
inline constexpr const char *PageAideAnnuler = "Annuler et récupérer";

// Titles and tips of the choosers.
inline constexpr const char *ChoisirDossier = "Choisir le dossier de travail";
inline constexpr const char *ChoisirFichier = "Choisir un fichier";

}  // namespace Libelle
