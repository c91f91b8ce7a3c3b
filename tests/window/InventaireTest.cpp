// The window as it stands right after start: every control of the window with its name, kind and
// text, the first state of the panes, fields and grids, and the help pages.
#include "FenetreDeTest.h"
#include "items/ItemList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

namespace {

struct Controle {
    const char *nom;
    const char *genre;
    const char *texte;  // caption, label or fixed text; nullptr where the control shows none
};

const Controle inventaire[] = {
    {"ButtonMonterHTML", "QPushButton", "Monter la barre d'insertion"},
    {"MemoHTML", "QPlainTextEdit", nullptr},
    {"ButtonDescendreHTML", "QPushButton", "Descendre la barre d'insertion"},
    {"ButtonMonterPHP", "QPushButton", "Monter la barre d'insertion"},
    {"MemoPHP", "QPlainTextEdit", nullptr},
    {"ButtonDescendrePHP", "QPushButton", "Descendre la barre d'insertion"},
    {"MemoMessages", "QPlainTextEdit", nullptr},
    {"Label1", "QLabel", "Dossier de travail (à sélectionner via l'icône)"},
    {"DirectoryEdit1", "TDirectoryEdit", nullptr},
    {"EdNomFichierBrovanel", "TLabeledEdit", "Nom de fichier du formulaire HTML"},
    {"LENomFichierScriptPHP", "TLabeledEdit",
     "Nom de fichier du script PHP (en relation avec \"action\" de \"form\")"},
    {"ButtonEnregistrerSous", "QPushButton", "Enregistrer sous"},
    {"Label4", "QLabel", "Sélectionner un formulaire HTML via l'icône"},
    {"FichierHTML", "TFileNameEdit", nullptr},
    {"Label5", "QLabel", "Sélectionner un script PHP via l'icône"},
    {"FichierPHP", "TFileNameEdit", nullptr},
    {"ButtonEnregistrer", "QPushButton", "Enregistrer"},
    {"ButtonQuestionnaire", "QToolButton", "Questionnaire: page et script ensemble"},
    {"MenuQuestionnaire", "QMenu", nullptr},
    {"ComboBoxModifierInserer", "QComboBox", nullptr},
    {"EditItemHTML", "TLabeledEdit", "Item en édition dans le formulaire HTML"},
    {"EditItemPHP", "TLabeledEdit", "Item en édition dans le script PHP"},
    {"ButtonEditerModifier", "QPushButton", "Modifier"},
    {"ButtonSupprimerItem", "QPushButton", "Supprimer l'item dessus la barre d'insertion"},
    {"ButtonSupprimerTout", "QPushButton", "Supprimer tous les items"},
    {"EdHtml1", "TLabeledEdit", "\"title\" = titre de la page html"},
    {"Label3", "QLabel",
     "Texte d'introduction au formulaire (pour formater le texte, utiliser les balises <b>, <big> et "
     "<small>)"},
    {"MemoFormIntro", "QPlainTextEdit", nullptr},
    {"RGSortePage", "QGroupBox", "Type de page"},
    {"RBPageClassique", "QRadioButton", "Page classique (HTML 4.01, en tableau)"},
    {"RBPageModerne", "QRadioButton", "Page moderne (téléphones, lecteurs d'écran)"},
    {"EdLangue", "TLabeledEdit", "Langue de la page moderne (par défaut: fr)"},
    {"ButtonInsererHtml", "QPushButton", "Insère \"html\""},
    {"LabelSortePage", "QLabel", "Document vide: « Insère \"html\" » lui donne le type choisi."},
    {"EdForm1", "TLabeledEdit", "URL \"action\" de \"form\" (en relation avec le nom du script PHP)"},
    {"EdForm2", "TLabeledEdit", "Largeur du tableau en pixels (par défaut: 800)"},
    {"EdForm3", "TLabeledEdit", "Largeur de la première colonne du tableau en pourcents (par défaut: 60)"},
    {"EdForm4", "TLabeledEdit", "Texte du bouton \"submit\" (par défaut: Envoyer)"},
    {"ButtonInsereForm", "QPushButton", "Insère \"form\""},
    {"EdText1", "TLabeledEdit", "Désignation du champ \"text\" (<br> pour un saut à la ligne)"},
    {"EdText2", "TLabeledEdit", "\"name\" = nom de la variable du champ \"text\""},
    {"LEValeurPreselectionnee", "TLabeledEdit", "Valeur présélectionnée (facultative)"},
    {"RGTypeDonnee", "QGroupBox", "Type de données"},
    {"RBString", "QRadioButton", "Chaîne de caractères"},
    {"RBInteger", "QRadioButton", "Entier de l'intervalle suivant:"},
    {"RBFloat", "QRadioButton", "Réel de l'intervalle suivant:"},
    {"GBInteger", "QGroupBox", nullptr},
    {"EntierBorneGauche", "TLabeledEdit", "entier inférieur"},
    {"EntierBorneDroite", "TLabeledEdit", "entier supérieur"},
    {"CBDeclarerEntierEntre", "QCheckBox",
     "Insérer aussi la déclaration de la fonction \"entier_entre\" (la première fois seulement)."},
    {"GBFloat", "QGroupBox", nullptr},
    {"ReelBorneGauche", "TLabeledEdit", "réel minimal"},
    {"ReelBorneDroite", "TLabeledEdit", "réel maximal"},
    {"CBDeclarerReelEntre", "QCheckBox",
     "Insérer aussi la déclaration de la fonction \"reel_entre\" (la première fois seulement)."},
    {"CBObligatoireText", "QCheckBox", "Réponse obligatoire"},
    {"ButtonInsereText", "QPushButton", "Insère \"text\""},
    {"EdCheckbox1", "TLabeledEdit",
     "Désignation du champ de cases à cocher \"checkbox\" (<br> pour un saut à la ligne)"},
    {"EdCheckbox2", "TLabeledEdit", "\"name\" = nom du tableau qui représente le champ \"checkbox\""},
    {"CBObligatoireCheckbox", "QCheckBox", "Réponse obligatoire"},
    {"Label6", "QLabel", "Plusieurs présélections possibles"},
    {"SGCheckbox", "QTableWidget", nullptr},
    {"ButtonInsereCheckbox", "QPushButton", "Insère \"checkbox\""},
    {"EdRadio1", "TLabeledEdit", "Désignation du champ de boutons \"radio\" (<br> pour un saut à la ligne)"},
    {"EdRadio2", "TLabeledEdit", "\"name\" = nom de la variable du champ \"radio\""},
    {"CBObligatoireRadio", "QCheckBox", "Réponse obligatoire"},
    {"Label7", "QLabel", "Au maximum une présélection"},
    {"SGRadio", "QTableWidget", nullptr},
    {"ButtonInsereRadio", "QPushButton", "Insère \"radio\""},
    {"EdSelect1", "TLabeledEdit", "Désignation du champ \"select\" (<br> pour un saut à la ligne)"},
    {"EdSelect2", "TLabeledEdit", "\"name\" = nom de la variable du champ \"select\""},
    {"CBObligatoireSelect", "QCheckBox", "Réponse obligatoire"},
    {"CBChoixVide", "QCheckBox", "Premier choix vide « — choisir — »"},
    {"Label8", "QLabel", "Au maximum une présélection"},
    {"SGSelect", "QTableWidget", nullptr},
    {"ButtonInsereSelect", "QPushButton", "Insère \"select\""},
    {"EdTextarea1", "TLabeledEdit", "Désignation du champ \"textarea\" (<br> pour un saut à la ligne)"},
    {"EdTextarea2", "TLabeledEdit", "\"rows\" = nombre maximal de lignes  (par défaut: 10)"},
    {"CBObligatoireTextarea", "QCheckBox", "Réponse obligatoire"},
    {"EdTextarea3", "TLabeledEdit", "\"name\" = nom de la variable du champ \"textarea\""},
    {"Label2", "QLabel", "Contenu du champ \"textarea\""},
    {"MemoTextarea", "QPlainTextEdit", nullptr},
    {"ButtonInsereTextarea", "QPushButton", "Insère \"textarea\""},
    {"EdUpload1", "TLabeledEdit",
     "Désignation du champ \"joindre un fichier\", c'est-à-dire \"upload a file\" (<br> pour un saut à la "
     "ligne)"},
    {"EdUpload2", "TLabeledEdit", "\"name\" = nom de la variable \"nom de fichier\""},
    {"CBObligatoireUpload", "QCheckBox", "Réponse obligatoire"},
    {"ButtonInsereUpload", "QPushButton", "Insère \"joindre un fichier\""},
    {"LabelReponses", "QLabel", nullptr},
    {"RGBaseReponses", "QGroupBox", "Où vont les réponses"},
    {"RBSQLite", "QRadioButton", "SQLite (un fichier sur le serveur)"},
    {"RBMariaDB", "QRadioButton", "MySQL / MariaDB"},
    {"RBPostgreSQL", "QRadioButton", "PostgreSQL"},
    {"EdReponsesDossier", "TLabeledEdit", "Dossier des données (« ../reponses »: hors du site)"},
    {"EdMessageMerci", "TLabeledEdit", "Remerciement, une fois les réponses enregistrées"},
    {"EdReponsesTable", "TLabeledEdit", "Nom de la table"},
    {"EdReponsesTailleMax", "TLabeledEdit", "Taille maximale d'un fichier joint, en Mo"},
    {"EdReponsesExtensions", "TLabeledEdit", "Extensions permises des fichiers joints"},
    {"EdReponsesTailleTexte", "TLabeledEdit", "Caractères d'une ligne de réponse"},
    {"EdReponsesTailleZone", "TLabeledEdit", "Caractères d'une zone de texte"},
    {"EdReponsesTailleEnvoi", "TLabeledEdit", "Caractères de tout l'envoi"},
    {"LabelReponsesLimites", "QLabel", nullptr},
    {"GBConnexion", "QGroupBox", "Serveur de base de données (MySQL / MariaDB, PostgreSQL)"},
    {"EdReponsesHote", "TLabeledEdit", "Hôte"},
    {"EdReponsesPort", "TLabeledEdit", "Port (vide: le port habituel)"},
    {"EdReponsesBase", "TLabeledEdit", "Base de données"},
    {"EdReponsesUtilisateur", "TLabeledEdit", "Utilisateur"},
    {"EdReponsesMotDePasse", "TLabeledEdit", "Mot de passe"},
    {"LabelConnexion", "QLabel", nullptr},
    {"ButtonEcrireConnexion", "QPushButton", "Écrire le fichier de connexion"},
    {"ButtonInsereReponses", "QPushButton", "Insère \"enregistrement des réponses\""},
    {"EdReponsesTailleBase", "TLabeledEdit", "Taille de la base, en Mo"},
    {"EdReponsesParMinute", "TLabeledEdit", "Réponses par minute"},
    {"LabelLimitesReponses", "QLabel",
     "Par minute: depuis une même adresse (0: sans limite); une classe derrière l'adresse d'une école compte "
     "pour une adresse. Au-delà, le répondant lit que le questionnaire est complet, ou de réessayer."},
    {"GBCollecte", "QGroupBox", "Collecte"},
    {"EdDateFermeture", "TLabeledEdit", "Fermeture: AAAA-MM-JJ HH:MM (vide: jamais)"},
    {"EdNombreMaximum", "TLabeledEdit", "Nombre maximum de réponses (vide: sans limite)"},
    {"EdMessageFerme", "TLabeledEdit", "Phrase que lit le répondant une fois le questionnaire fermé"},
    {"LabelCollecte", "QLabel",
     "La date et l'heure sont celles du serveur (le fuseau horaire de son PHP). Après elles, ou une fois ce "
     "nombre de réponses enregistrées, le script répond par la phrase ci-dessus et n'enregistre plus rien."},
    {"MemoAide", "QPlainTextEdit", nullptr},
    {"Notebook2", "QTabWidget", nullptr},
    {"GroupBoxEnregistrerSous", "QGroupBox", "Enregistrer sous"},
    {"GroupBox1", "QGroupBox", "Ouvrir / Enregistrer"},
    {"PageControl1", "QTabWidget", nullptr},
    {"PageControl2", "QTabWidget", nullptr},
    {"Notebook1", "QTabWidget", nullptr},
    {"MemoAideCreer", "QPlainTextEdit", nullptr},
    {"MemoAideModifier", "QPlainTextEdit", nullptr},
    {"MemoAPropos", "QPlainTextEdit", nullptr},
    {"MemoAideReponses", "QPlainTextEdit", nullptr},
    {"MemoAideVerifier", "QPlainTextEdit", nullptr},
    {"MemoAideResultats", "QPlainTextEdit", nullptr},
    {"MemoAideAnnuler", "QPlainTextEdit", nullptr},
    {"ButtonVerifier", "QPushButton", "Vérifier les documents"},
    {"LabelConstats", "QLabel",
     "Vérifie la page et le script tels qu'ils sont; les constats signalent, ils ne changent rien."},
    {"SGConstats", "QTableWidget", nullptr},
    {"EdAdressePublication", "TLabeledEdit", "Adresse de la page publiée (https://…)"},
    {"ButtonVerifierPublication", "QPushButton", "Vérifier la publication"},
    {"GBEssai", "QGroupBox", "Essayer le questionnaire sur cet ordinateur (serveur PHP local)"},
    {"ButtonEssayer", "QPushButton", "Essayer dans le navigateur"},
    {"ButtonArreterServeur", "QPushButton", "Arrêter le serveur"},
    {"LabelAdresseServeur", "QLabel", ""},
    {"MemoServeur", "QPlainTextEdit", nullptr},
    {"ButtonOuvrirReponses", "QPushButton", "Ouvrir un fichier de réponses"},
    {"ButtonReponsesEssai", "QPushButton", "Réponses de l'essai"},
    {"LabelTable", "QLabel", "Table"},
    {"ComboBoxTable", "QComboBox", nullptr},
    {"GBServeur", "QGroupBox", "Serveur MariaDB ou PostgreSQL"},
    {"RBResultatsMariaDB", "QRadioButton", "MariaDB"},
    {"RBResultatsPostgreSQL", "QRadioButton", "PostgreSQL"},
    {"LEHote", "TLabeledEdit", "Hôte"},
    {"LEPort", "TLabeledEdit", "Port"},
    {"LEBase", "TLabeledEdit", "Base de données"},
    {"LEUtilisateur", "TLabeledEdit", "Utilisateur"},
    {"LEMotDePasse", "TLabeledEdit", "Mot de passe"},
    {"ButtonSeConnecter", "QPushButton", "Se connecter"},
    {"LabelSourceReponses", "QLabel",
     "Ouvrir le fichier reponses.sqlite téléchargé depuis l'hébergement, suivre les réponses de l'essai, ou "
     "se "
     "connecter au serveur de la base des réponses."},
    {"LabelBilan", "QLabel", ""},
    {"ProgressBarResultats", "QProgressBar", nullptr},
    {"NotebookResultats", "QTabWidget", nullptr},
    {"SGReponses", "QTableView", nullptr},
    {"ScrollBoxSynthese", "QScrollArea", nullptr},
    {"ButtonExporterCSV", "QPushButton", "Exporter en CSV"},
    {"ButtonExporterXLSX", "QPushButton", "Exporter en XLSX"},
    {"ButtonExporterPNG", "QPushButton", "Graphiques en PNG"},
    {"ButtonExporterPDF", "QPushButton", "Rapport PDF"},
    {"PanelAnnuler", "QWidget", nullptr},
    {"ButtonAnnuler", "QToolButton", "Annuler"},
    {"ButtonRetablir", "QToolButton", "Rétablir"},
    {"SplitterVolets", "QSplitter", nullptr},
    {"ScrollBoxVoletDroit", "QScrollArea", nullptr},
    {"ScrollBoxReponses", "QScrollArea", nullptr},
};

// The dialog of "Enregistrer le questionnaire…", made when the author asks for it.
const Controle dialogueQuestionnaire[] = {
    {"LabelDossierQuestionnaire", "QLabel", "Dossier du questionnaire"},
    {"DirectoryEditQuestionnaire", "TDirectoryEdit", nullptr},
    {"LENomPageQuestionnaire", "TLabeledEdit", "Nom de fichier du formulaire HTML"},
    {"LENomScriptQuestionnaire", "TLabeledEdit",
     "Nom de fichier du script PHP (celui que nomme l'action du formulaire)"},
    {"LabelActionQuestionnaire", "QLabel", ""},
    {"ButtonBoxQuestionnaire", "QDialogButtonBox", nullptr},
};

// The actions of the window's keys and menus: name, text, keys.
const char *const actions[][3] = {
    {"ActionEnregistrer", "Enregistrer", "Ctrl+S"},
    {"ActionOuvrir", "Ouvrir un formulaire HTML", ""},
    {"ActionOuvrirQuestionnaire", "Ouvrir le questionnaire…", "Ctrl+O"},
    {"ActionEnregistrerQuestionnaire", "Enregistrer le questionnaire…", "Ctrl+Shift+S"},
    {"ActionAnnuler", "Annuler", "Ctrl+Z"},
    {"ActionRetablir", "Rétablir", "Ctrl+Shift+Z"},
};

// Tabs of the panes and pages of the notebooks: container, page, caption.
const char *const onglets[][3] = {
    {"PageControl2", "TSBrovanel", "Formulaire HTML"},
    {"PageControl2", "TSScriptPHP", "Script PHP"},
    {"PageControl2", "TSMessages", "Messages"},
    {"PageControl1", "TSFichier", "Fichier"},
    {"PageControl1", "TSEditer", "Editer"},
    {"PageControl1", "TSInserer", "Insérer"},
    {"PageControl1", "TSAide", "Aide"},
    {"PageControl1", "TSVerifier", "Vérifier"},
    {"PageControl1", "TSResultats", "Résultats"},
    {"Notebook1", "PageHtml", "1-html"},
    {"Notebook1", "PageForm", "2-form"},
    {"Notebook1", "PageText", "3-text"},
    {"Notebook1", "PageCheckbox", "3-checkbox"},
    {"Notebook1", "PageRadio", "3-radio"},
    {"Notebook1", "PageSelect", "3-select"},
    {"Notebook1", "PageTextarea", "3-textarea"},
    {"Notebook1", "PageUpload", "3-upload"},
    {"Notebook1", "PageReponses", "4-réponses"},
    {"Notebook2", "Page1", "Créer"},
    {"Notebook2", "Page2", "Modifier"},
    {"Notebook2", "Page3", "A propos"},
    {"Notebook2", "PageAideReponses", "Réponses"},
    {"Notebook2", "PageAideVerifier", "Vérifier et publier"},
    {"Notebook2", "PageAideResultats", "Résultats"},
    {"Notebook2", "PageAideAnnuler", "Annuler et récupérer"},
    {"NotebookResultats", "PageSynthese", "Synthèse"},
    {"NotebookResultats", "PageTableReponses", "Réponses"},
};

}  // namespace

class InventaireTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("USERPROFILE", QDir::tempPath().toUtf8());
        fenetre = new TForm1;
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    }
    void cleanup() { delete fenetre; }

    void everyControlHasItsNameKindAndText()
    {
        for (const Controle &c : inventaire) {
            QWidget *w = fenetre->findChild<QWidget *>(QString::fromLatin1(c.nom));
            QVERIFY2(w, c.nom);
            // One control of each name: a second one would hide from whoever looks for the first.
            QCOMPARE(fenetre->findChildren<QWidget *>(QString::fromLatin1(c.nom)).size(), 1);
            QVERIFY2(w->inherits(c.genre), c.nom);
            if (c.texte)
                QCOMPARE(texteAffiche(w), QString::fromUtf8(c.texte));
        }
        QCOMPARE(fenetre->objectName(), QStringLiteral("Form1"));
        // The title as the window shows it: no file, no unsaved change.
        QCOMPARE(fenetre->windowHandle()->title(), QStringLiteral("Brovanel"));
        QCOMPARE(fenetre->geometry(), QRect(3, 86, 1249, 874));
        const QList<QSize> tailles = fenetre->windowIcon().availableSizes();
        for (int t : {16, 32, 48, 64, 128, 256})
            QVERIFY2(tailles.contains(QSize(t, t)), qPrintable(QString::number(t)));
    }

    void everyActionHasItsNameTextAndKeys()
    {
        for (const auto &a : actions) {
            auto *action = fenetre->findChild<QAction *>(QString::fromLatin1(a[0]));
            QVERIFY2(action, a[0]);
            QCOMPARE(action->text(), QString::fromUtf8(a[1]));
            QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(a[2]));
        }
        // The menu of the pair: its two actions, then the eight recent pairs, hidden while there are none.
        const QList<QAction *> menu = controle<QMenu>(fenetre, "MenuQuestionnaire")->actions();
        QCOMPARE(menu.size(), 11);
        QCOMPARE(menu[0]->objectName(), QStringLiteral("ActionOuvrirQuestionnaire"));
        QCOMPARE(menu[1]->objectName(), QStringLiteral("ActionEnregistrerQuestionnaire"));
        QVERIFY(menu[2]->isSeparator());
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(menu[i + 2]->objectName(), QStringLiteral("ActionQuestionnaireRecent%1").arg(i));
            QVERIFY(!menu[i + 2]->isVisible());
        }
    }

    void theQuestionnaireDialogHasItsControls()
    {
        bool vu = false;
        fenetre->Dialogue = [&vu](QDialog &d) {
            vu = true;
            [&] {
                QCOMPARE(d.objectName(), QStringLiteral("DialogueEnregistrerQuestionnaire"));
                QCOMPARE(d.windowTitle(), QStringLiteral("Enregistrer le questionnaire"));
                for (const Controle &c : dialogueQuestionnaire) {
                    QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(c.nom));
                    QVERIFY2(w, c.nom);
                    QVERIFY2(w->inherits(c.genre), c.nom);
                    if (c.texte)
                        QCOMPARE(texteAffiche(w), QString::fromUtf8(c.texte));
                }
                auto *boutons = controle<QDialogButtonBox>(&d, "ButtonBoxQuestionnaire");
                QCOMPARE(boutons->button(QDialogButtonBox::Save)->text(), QStringLiteral("Enregistrer"));
                QCOMPARE(boutons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
            }();
            return int(QDialog::Rejected);
        };
        QTest::keyClick(fenetre, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(vu);
    }

    void tabsAndPagesStandInOrderWithTheirCaptions()
    {
        QHash<QString, int> rang;  // the next index of each container, left to right
        for (const auto &o : onglets) {
            auto *tabs = controle<QTabWidget>(fenetre, o[0]);
            QCOMPARE(tabs->indexOf(controle(fenetre, o[1])), rang[QString::fromLatin1(o[0])]++);
            QCOMPARE(tabs->tabText(tabs->indexOf(controle(fenetre, o[1]))), QString::fromUtf8(o[2]));
        }
        QCOMPARE(controle<QTabWidget>(fenetre, "PageControl1")->count(), 6);
        QCOMPARE(controle<QTabWidget>(fenetre, "PageControl2")->count(), 3);
        QCOMPARE(controle<QTabWidget>(fenetre, "Notebook1")->count(), 9);
        QCOMPARE(controle<QTabWidget>(fenetre, "Notebook2")->count(), 7);
        QCOMPARE(controle<QTabWidget>(fenetre, "Notebook1")->tabText(8), QStringLiteral("4-réponses"));
    }

    void firstStateAfterStart()
    {
        QCOMPARE(controle<QTabWidget>(fenetre, "PageControl1")->currentWidget(),
                 controle(fenetre, "TSInserer"));
        QCOMPARE(controle<QTabWidget>(fenetre, "Notebook1")->currentWidget(), controle(fenetre, "PageHtml"));
        QCOMPARE(controle<QTabWidget>(fenetre, "PageControl2")->currentWidget(),
                 controle(fenetre, "TSBrovanel"));
        QCOMPARE(controle<QTabWidget>(fenetre, "Notebook2")->currentWidget(), controle(fenetre, "Page1"));

        for (const char *vue : {"MemoHTML", "MemoPHP"}) {
            auto *m = controle<QPlainTextEdit>(fenetre, vue);
            QCOMPARE(m->toPlainText(), QString::fromUtf8(BarreDInsertion.data(), BarreDInsertion.size()));
            QVERIFY(m->isReadOnly());
        }
        QCOMPARE(QString::fromUtf8(BarreDInsertion.data(), BarreDInsertion.size()),
                 QStringLiteral("---- B A R R E    D ' I N S E R T I O N ----"));
        QVERIFY(controle<QPlainTextEdit>(fenetre, "MemoMessages")->toPlainText().isEmpty());
        QVERIFY(controle<QPlainTextEdit>(fenetre, "MemoMessages")->isReadOnly());
        QVERIFY(!controle<QPlainTextEdit>(fenetre, "MemoFormIntro")->isReadOnly());
        QVERIFY(!controle<QPlainTextEdit>(fenetre, "MemoTextarea")->isReadOnly());
        QVERIFY(controle<QPlainTextEdit>(fenetre, "MemoAide")->toPlainText().isEmpty());
        QVERIFY(!controle(fenetre, "ButtonEnregistrer")->isEnabled());
        QVERIFY(!controle(fenetre, "ButtonAnnuler")->isEnabled());
        QVERIFY(!controle(fenetre, "ButtonRetablir")->isEnabled());
        QVERIFY(!fenetre->Modifie());
        QVERIFY(controle<TLabeledEdit>(fenetre, "EditItemHTML")->text().isEmpty());
        QVERIFY(controle<TLabeledEdit>(fenetre, "EditItemPHP")->text().isEmpty());

        auto *combo = controle<QComboBox>(fenetre, "ComboBoxModifierInserer");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0),
                 QStringLiteral("Modifier l'item en édition (au-dessus de la barre d'insertion)"));
        QCOMPARE(combo->itemText(1),
                 QStringLiteral("Insérer un nouvel item au-dessus de la barre d'insertion"));

        const struct {
            const char *nom;
            const char *texte;
            int tag;
        } champs[] = {{"EdHtml1", "Titre", -1},   {"EdForm2", "800", 800},   {"EdForm3", "60", 60},
                      {"EdForm4", "Envoyer", -1}, {"EdTextarea2", "10", 10}, {"EdForm1", "", -1},
                      {"EdLangue", "fr", -1}};
        for (const auto &c : champs) {
            auto *e = controle<TLabeledEdit>(fenetre, c.nom);
            QCOMPARE(e->text(), QString::fromUtf8(c.texte));
            if (c.tag >= 0)
                QCOMPARE(e->property("Tag").toInt(), c.tag);
        }

        QVERIFY(controle<QRadioButton>(fenetre, "RBString")->isChecked());
        for (const char *nom : {"EntierBorneGauche", "EntierBorneDroite", "CBDeclarerEntierEntre",
                                "ReelBorneGauche", "ReelBorneDroite", "CBDeclarerReelEntre"})
            QVERIFY2(!controle(fenetre, nom)->isEnabled(), nom);
        QVERIFY(controle<QCheckBox>(fenetre, "CBDeclarerEntierEntre")->isChecked());
        QVERIFY(controle<QCheckBox>(fenetre, "CBDeclarerReelEntre")->isChecked());

        // The classic page, whose language is not used; no field required (a text is the type chosen),
        // no empty first choice.
        QVERIFY(controle<QRadioButton>(fenetre, "RBPageClassique")->isChecked());
        QVERIFY(!controle<QRadioButton>(fenetre, "RBPageModerne")->isChecked());
        QVERIFY(!controle(fenetre, "EdLangue")->isEnabled());
        for (const char *nom :
             {"CBObligatoireText", "CBObligatoireCheckbox", "CBObligatoireRadio", "CBObligatoireSelect",
              "CBChoixVide", "CBObligatoireTextarea", "CBObligatoireUpload"}) {
            QVERIFY2(!controle<QCheckBox>(fenetre, nom)->isChecked(), nom);
            QVERIFY2(controle(fenetre, nom)->isEnabled(), nom);
        }

        // "Vérifier": no finding yet, no server to stop, the log empty; neither can be typed into.
        auto *constats = controle<QTableWidget>(fenetre, "SGConstats");
        QCOMPARE(constats->rowCount(), 0);
        QCOMPARE(constats->columnCount(), 5);
        const QStringList entetes{"Document", "Item", "Ligne", "Défaut", "Que faire"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(constats->horizontalHeaderItem(c)->text(), entetes[c]);
        QCOMPARE(constats->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!controle(fenetre, "ButtonArreterServeur")->isEnabled());
        QVERIFY(controle<QPlainTextEdit>(fenetre, "MemoServeur")->toPlainText().isEmpty());
        QVERIFY(controle<QPlainTextEdit>(fenetre, "MemoServeur")->isReadOnly());
    }

    void gridsShowTheirHeadersAndTwentyFourEmptyRows()
    {
        const struct {
            const char *nom;
            int largeur;
            const char *entetes[3];
        } grilles[] = {
            {"SGSelect",
             235,
             {"Désignation de la valeur", "\"value\" = constante associée à la sélection",
              "état \"selected\" si non vide"}},
            {"SGRadio",
             235,
             {"Désignation du bouton", "\"value\" = constante associée au bouton",
              "état \"checked\" si non vide"}},
            {"SGCheckbox",
             222,
             {"Désignation de la case à cocher", "\"value\" = constante associée à la case",
              "état \"checked\" si non vide"}},
        };
        for (const auto &g : grilles) {
            auto *sg = controle<QTableWidget>(fenetre, g.nom);
            QCOMPARE(sg->columnCount(), 3);
            QCOMPARE(sg->rowCount(), 24);
            QVERIFY(!sg->verticalHeader()->isVisible());
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(sg->horizontalHeaderItem(c)->text(), QString::fromUtf8(g.entetes[c]));
                QCOMPARE(sg->columnWidth(c), g.largeur);
                for (int r = 0; r < 24; ++r)
                    QVERIFY(!sg->item(r, c) || sg->item(r, c)->text().isEmpty());
            }
        }
    }

    // Captions that hold "<b>" or "<br>" show them as text, not as mark-up.
    void markUpInCaptionsShowsAsText()
    {
        QCOMPARE(controle<QLabel>(fenetre, "Label3")->textFormat(), Qt::PlainText);
        for (const char *nom : {"EdText1", "EdUpload1", "EdCheckbox1"})
            QCOMPARE(controle<TLabeledEdit>(fenetre, nom)->label()->textFormat(), Qt::PlainText);
    }

    void choosersStartInTheProfileFolderExceptThePhpFile()
    {
        QCOMPARE(fenetre->DossierUser, QDir::tempPath());
        QCOMPARE(controle<TDirectoryEdit>(fenetre, "DirectoryEdit1")->startFolder(), QDir::tempPath());
        QCOMPARE(controle<TFileNameEdit>(fenetre, "FichierHTML")->startFolder(), QDir::tempPath());
        QVERIFY(controle<TFileNameEdit>(fenetre, "FichierPHP")->startFolder().isEmpty());
        // A folder typed into the folder field is where its chooser starts instead.
        const QString ici = QDir::currentPath();
        tape(controle<TDirectoryEdit>(fenetre, "DirectoryEdit1")->edit(), ici);
        QCOMPARE(controle<TDirectoryEdit>(fenetre, "DirectoryEdit1")->startFolder(), ici);
    }

    // The dialog the user meets when pressing the folder button of the HTML page.
    void theHtmlFileDialogOpensInTheProfileFolder()
    {
        QString dossier;
        QTimer::singleShot(0, this, [&dossier] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (d) {
                dossier = d->directory().absolutePath();
                d->reject();
            }
        });
        QTest::mouseClick(controle<TFileNameEdit>(fenetre, "FichierHTML")->button(), Qt::LeftButton);
        QCOMPARE(dossier, QDir(QDir::tempPath()).absolutePath());
        QVERIFY(controle<TFileNameEdit>(fenetre, "FichierHTML")->FileName().isEmpty());
    }

    void twoMessagesStayInOrderAndBringTheLogForward()
    {
        auto *gauche = controle<QTabWidget>(fenetre, "PageControl2");
        fenetre->Msg(QStringLiteral("premier"));
        gauche->setCurrentWidget(controle(fenetre, "TSScriptPHP"));
        fenetre->Msg(QStringLiteral("second"));
        QCOMPARE(gauche->currentWidget(), controle(fenetre, "TSMessages"));
        QCOMPARE(lignes(controle<QPlainTextEdit>(fenetre, "MemoMessages")),
                 QStringList({QStringLiteral("premier"), QStringLiteral("second")}));
    }

    void helpPagesHoldTheirTextsAndCannotBeTypedInto()
    {
        const QStringList creer = lignes(controle<QPlainTextEdit>(fenetre, "MemoAideCreer"));
        QCOMPARE(creer.size(), 30);
        QCOMPARE(creer[0], QStringLiteral("CREER UN FORMULAIRE"));
        QCOMPARE(creer[6], QStringLiteral("Etape 3: Onglets Insérer > "));
        QCOMPARE(creer[10], QStringLiteral("Etape 4:  Onglet Fichier > Enregistrer sous > ...;"));
        QCOMPARE(creer[16], QString(82, QLatin1Char('-')));
        QCOMPARE(
            creer[18],
            QStringLiteral(
                "     Si la borne inférieure est omise non valide, une valeur par défaut est utilisée."));
        QCOMPARE(creer[23],
                 QStringLiteral(
                     "     Il est conseillé de ne pas modifier le contenu des fichiers \"x.html.copy\" et "
                     "\"y.html.copy\". "));
        QCOMPARE(creer[29], QString());

        const QStringList modifier = lignes(controle<QPlainTextEdit>(fenetre, "MemoAideModifier"));
        QCOMPARE(modifier.size(), 31);
        QCOMPARE(modifier[0], QStringLiteral("MODIFIER UN FORMULAIRE"));
        QCOMPARE(
            modifier[5],
            QStringLiteral(
                "     Les deux fichiers doivent rester synchronisés pour être modifiés en même temps. "));
        QCOMPARE(modifier[9], QStringLiteral("      \"y.php.copy\" --> \"y.php\""));
        QCOMPARE(modifier[17], QStringLiteral("              \"Modifier l'item en édition\" ou"));
        QCOMPARE(modifier[24], QStringLiteral("Etape 4:  Onglet Fichier > \"Enregistrer\""));
        QCOMPARE(modifier[25], QString(92, QLatin1Char('-')));

        const QStringList apropos = lignes(controle<QPlainTextEdit>(fenetre, "MemoAPropos"));
        QCOMPARE(apropos[0], QStringLiteral("A propos de l'application \"Brovanel (Brovanel.exe)\""));
        QCOMPARE(apropos[1], QString());
        QVERIFY(apropos.contains(QStringLiteral("Version 2011-04-09-a")));

        controle<QTabWidget>(fenetre, "PageControl1")->setCurrentWidget(controle(fenetre, "TSAide"));
        // The later pages, after the three first, each on its subject.
        const std::pair<const char *, const char *> suivantes[] = {
            {"MemoAideReponses", "ENREGISTRER LES RÉPONSES (Insérer > 4-réponses)"},
            {"MemoAideVerifier", "VÉRIFIER LES DOCUMENTS"},
            {"MemoAideResultats", "LIRE LES RÉPONSES (onglet « Résultats »)"},
            {"MemoAideAnnuler", "ANNULER ET RÉTABLIR"},
        };
        for (const auto &[nom, titre] : suivantes) {
            const QStringList l = lignes(controle<QPlainTextEdit>(fenetre, nom));
            QCOMPARE(l.value(0), QString::fromUtf8(titre));
            QVERIFY2(l.contains(QStringLiteral("EN CAS DE PROBLÈME")), nom);
        }

        for (const char *nom :
             {"MemoAideCreer", "MemoAideModifier", "MemoAPropos", "MemoAide", "MemoAideReponses",
              "MemoAideVerifier", "MemoAideResultats", "MemoAideAnnuler"}) {
            auto *m = controle<QPlainTextEdit>(fenetre, nom);
            const QString avant = m->toPlainText();
            QTest::keyClicks(m, QStringLiteral("abc"));
            QTest::keyClick(m, Qt::Key_Backspace);
            QCOMPARE(m->toPlainText(), avant);
        }
    }

private:
    TForm1 *fenetre = nullptr;
};

QTEST_MAIN(InventaireTest)
#include "InventaireTest.moc"
