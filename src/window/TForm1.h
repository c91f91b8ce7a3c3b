// The main window of Brovanel. Every control is a field under its own name (also its objectName), and
// every event handler a method named after its control and event. The left pane shows the two
// documents and the message log; the right pane holds the work pages: "Fichier" (save and open),
// "Editer" (the items above the bars), "Insérer" (one page per generator), "Aide", "Vérifier" (the
// findings on both documents, and a trial of the questionnaire in the browser) and "Résultats" (the
// answers collected).
//
// Every change of the documents is one step on the undo stack (Change); the window knows from it
// whether each document differs from its file, shows it in its title, asks before work would be lost
// and, once recovery is on, keeps the unsaved documents in a recovery file.
#pragma once

#include "checks/Essai.h"
#include "files/SuiviFichiers.h"
#include "items/Document.h"

#include <QDialog>
#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCommande;
class TDocuments;
class TEtape;
struct TBarres;
struct TItemsBloc;
struct TItemsChamp;
struct TLargeurs;
enum class TSortePage;
struct TConstat;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QAction;
class QMenu;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QUndoStack;
class TCheckBox;
class TDirectoryEdit;
class TVueDocument;
class TFileNameEdit;
class TLabeledEdit;
class TServeurEssai;
class TVerificationPublication;
class TLintPhp;
class TOngletResultats;
class TPageReponses;
class TRecuperation;
class QUrl;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Shows the "Messages" tab and appends S as the last line of the message log.
    void Msg(const QString &S);
    // Rebuild the view of their document and, in modify mode, its edit field.
    void AfficheBrovanel();
    void AfficheScriptPHP();

    // The two documents, ItemHTML and ItemPHP. A change made here from outside the handlers is shown
    // by the two methods above, and joins the undo stack through Change.
    TDocuments &Documents() { return *documents_; }

    // The one road of every change of the documents: the step e, already made, goes on the undo stack
    // under `texte` (what "Annuler" and "Rétablir" name in their tips). An empty step changed nothing
    // and is not kept. The caller shows the documents, as it did before there was a stack.
    void Change(TEtape e, const QString &texte);

    // Whether document d, or either of them, differs from the file it was last opened from or saved to
    // (from the empty document of the start when it has none).
    bool Modifie(TDocument d) const;
    bool Modifie() const;

    // Keeps the window within the screen it stands on: a window larger than the screen's free area
    // takes that area. The program calls it before showing the window.
    void AjusteALEcran();

    // Keeps the unsaved documents in a recovery file of `dossier` from now on, and first offers to
    // restore those left there by an instance that ended without saving them.
    void ActiveRecuperation(const QString &dossier);

    // Left pane.
    QTabWidget *PageControl2;
    QWidget *TSBrovanel;
    QPushButton *ButtonMonterHTML;
    TVueDocument *MemoHTML;
    QPushButton *ButtonDescendreHTML;
    QWidget *TSScriptPHP;
    QPushButton *ButtonMonterPHP;
    TVueDocument *MemoPHP;
    QPushButton *ButtonDescendrePHP;
    QWidget *TSMessages;
    QPlainTextEdit *MemoMessages;

    // Undo and redo of the changes of the documents, in the free corner of the left pane's tabs.
    QUndoStack *PileAnnuler;
    QAction *ActionAnnuler;
    QAction *ActionRetablir;
    QWidget *PanelAnnuler;
    QToolButton *ButtonAnnuler;
    QToolButton *ButtonRetablir;
    // Ctrl+S; "Ouvrir un formulaire HTML", the dialog of the page's own file-name field.
    QAction *ActionEnregistrer;
    QAction *ActionOuvrir;
    // The page and the script as one questionnaire: Ctrl+O opens both, Ctrl+Shift+S saves both through
    // one dialog; the menu of ButtonQuestionnaire holds them and the pairs last opened or saved.
    QAction *ActionOuvrirQuestionnaire;
    QAction *ActionEnregistrerQuestionnaire;
    std::array<QAction *, 8> ActionsQuestionnaireRecent;

    // The splitter between the panes: the author's place for it is kept in the settings.
    QSplitter *SplitterVolets;
    // Right pane, in a scroll box that lets a smaller window reach every control.
    QScrollArea *ScrollBoxVoletDroit;
    QTabWidget *PageControl1;

    QWidget *TSFichier;
    QGroupBox *GroupBoxEnregistrerSous;
    QLabel *Label1;
    TDirectoryEdit *DirectoryEdit1;
    TLabeledEdit *EdNomFichierBrovanel;
    TLabeledEdit *LENomFichierScriptPHP;
    QPushButton *ButtonEnregistrerSous;
    QGroupBox *GroupBox1;
    QLabel *Label4;
    TFileNameEdit *FichierHTML;
    QLabel *Label5;
    TFileNameEdit *FichierPHP;
    QPushButton *ButtonEnregistrer;
    QToolButton *ButtonQuestionnaire;
    QMenu *MenuQuestionnaire;

    QWidget *TSEditer;
    QComboBox *ComboBoxModifierInserer;
    TLabeledEdit *EditItemHTML;
    TLabeledEdit *EditItemPHP;
    QPushButton *ButtonEditerModifier;
    QPushButton *ButtonSupprimerItem;
    QPushButton *ButtonSupprimerTout;

    QWidget *TSInserer;
    QTabWidget *Notebook1;

    QWidget *PageHtml;
    TLabeledEdit *EdHtml1;
    QLabel *Label3;
    QPlainTextEdit *MemoFormIntro;
    QGroupBox *RGSortePage;
    QRadioButton *RBPageClassique;
    QRadioButton *RBPageModerne;
    TLabeledEdit *EdLangue;
    QPushButton *ButtonInsererHtml;
    QLabel *LabelSortePage;

    QWidget *PageForm;
    TLabeledEdit *EdForm1;
    TLabeledEdit *EdForm2;
    TLabeledEdit *EdForm3;
    TLabeledEdit *EdForm4;
    QPushButton *ButtonInsereForm;

    QWidget *PageText;
    TLabeledEdit *EdText1;
    TLabeledEdit *EdText2;
    TLabeledEdit *LEValeurPreselectionnee;
    QGroupBox *RGTypeDonnee;
    QRadioButton *RBString;
    QRadioButton *RBInteger;
    QRadioButton *RBFloat;
    QGroupBox *GBInteger;
    TLabeledEdit *EntierBorneGauche;
    TLabeledEdit *EntierBorneDroite;
    TCheckBox *CBDeclarerEntierEntre;
    QGroupBox *GBFloat;
    TLabeledEdit *ReelBorneGauche;
    TLabeledEdit *ReelBorneDroite;
    TCheckBox *CBDeclarerReelEntre;
    TCheckBox *CBObligatoireText;
    QPushButton *ButtonInsereText;

    QWidget *PageCheckbox;
    TLabeledEdit *EdCheckbox1;
    TLabeledEdit *EdCheckbox2;
    TCheckBox *CBObligatoireCheckbox;
    QLabel *Label6;
    QTableWidget *SGCheckbox;
    QPushButton *ButtonInsereCheckbox;

    QWidget *PageRadio;
    TLabeledEdit *EdRadio1;
    TLabeledEdit *EdRadio2;
    TCheckBox *CBObligatoireRadio;
    QLabel *Label7;
    QTableWidget *SGRadio;
    QPushButton *ButtonInsereRadio;

    QWidget *PageSelect;
    TLabeledEdit *EdSelect1;
    TLabeledEdit *EdSelect2;
    TCheckBox *CBObligatoireSelect;
    TCheckBox *CBChoixVide;
    QLabel *Label8;
    QTableWidget *SGSelect;
    QPushButton *ButtonInsereSelect;

    QWidget *PageTextarea;
    TLabeledEdit *EdTextarea1;
    TLabeledEdit *EdTextarea2;
    TCheckBox *CBObligatoireTextarea;
    TLabeledEdit *EdTextarea3;
    QLabel *Label2;
    QPlainTextEdit *MemoTextarea;
    QPushButton *ButtonInsereTextarea;

    QWidget *PageUpload;
    TLabeledEdit *EdUpload1;
    TLabeledEdit *EdUpload2;
    TCheckBox *CBObligatoireUpload;
    QPushButton *ButtonInsereUpload;

    // "4-réponses": its controls are members of the page, under their names.
    TPageReponses *PageReponses;

    QWidget *TSAide;
    QPlainTextEdit *MemoAide;
    QTabWidget *Notebook2;
    QWidget *Page1;
    QPlainTextEdit *MemoAideCreer;
    QWidget *Page2;
    QPlainTextEdit *MemoAideModifier;
    QWidget *Page3;
    QPlainTextEdit *MemoAPropos;
    QWidget *PageAideReponses;
    QPlainTextEdit *MemoAideReponses;
    QWidget *PageAideVerifier;
    QPlainTextEdit *MemoAideVerifier;
    QWidget *PageAideResultats;
    QPlainTextEdit *MemoAideResultats;
    QWidget *PageAideAnnuler;
    QPlainTextEdit *MemoAideAnnuler;

    QWidget *TSVerifier;
    QPushButton *ButtonVerifier;
    QLabel *LabelConstats;
    QTableWidget *SGConstats;
    QGroupBox *GBEssai;
    QPushButton *ButtonEssayer;
    QPushButton *ButtonArreterServeur;
    QLabel *LabelAdresseServeur;
    QPlainTextEdit *MemoServeur;
    TLabeledEdit *EdAdressePublication;
    QPushButton *ButtonVerifierPublication;

    // The last tab, "Résultats": the answers the questionnaire collected (its own class).
    TOngletResultats *OngletResultats;

    // Opens a page in the user's browser (QDesktopServices); tests put a function of their own here.
    std::function<bool(const QUrl &)> OuvreNavigateur;
    // Asks the author the question of a message box made ready by the window and answers the button
    // pressed (QMessageBox::exec); tests put a function of their own here.
    std::function<QMessageBox::StandardButton(QMessageBox &)> Demande;
    // Runs a dialog made ready by the window (the dialog of "Enregistrer le questionnaire…", the file
    // dialog of "Ouvrir le questionnaire…") and answers its result (QDialog::exec); tests put a function
    // of their own here.
    std::function<int(QDialog &)> Dialogue;
    // The PHP server of "Essayer dans le navigateur", stopped when the window closes.
    TServeurEssai *ServeurEssai;

    // The user's profile folder, read from USERPROFILE at start.
    QString DossierUser;

public slots:
    // Bars and deletion.
    void ButtonMonterHTMLClick();
    void ButtonMonterPHPClick();
    void ButtonDescendreHTMLClick();
    void ButtonDescendrePHPClick();
    void ButtonSupprimerItemClick();
    void ButtonSupprimerToutClick();

    // Item editing.
    void ComboBoxModifierInsererChange();
    void ButtonEditerModifierClick();

    // Insert pages.
    void ButtonInsererHtmlClick();
    void RBPageModerneChange();
    void ButtonInsereFormClick();
    void EdForm2Change();
    void EdForm3Change();
    void EdTextarea2Change();
    void ButtonInsereTextClick();
    void RBStringChange();
    void RBIntegerChange();
    void RBFloatChange();
    void ButtonInsereCheckboxClick();
    void ButtonInsereRadioClick();
    void ButtonInsereSelectClick();
    void CBObligatoireSelectChange();
    void ButtonInsereTextareaClick();
    void ButtonInsereUploadClick();
    void ButtonInsereReponsesClick();
    void ButtonEcrireConnexionClick();
    // After documents were opened, restored or an opening undone: the page "4-réponses" shows the
    // settings of the script's storing item, if it has one.
    void MontreReglagesReponses();

    // Files.
    void ButtonEnregistrerSousClick();
    void ButtonEnregistrerClick();
    void FichierHTMLAcceptFileName(QString &Value);
    void FichierPHPAcceptFileName(QString &Value);

    // Help.
    void MemoAProposChange();

    // Checking and trying the questionnaire.
    void ButtonVerifierClick();
    void SGConstatsDblClick(int ligne);
    void ButtonEssayerClick();
    void ButtonArreterServeurClick();
    void ServeurEssaiPret();
    void ServeurEssaiEchec(const QString &raison);
    void ServeurEssaiArreteSeul();
    // The live site where the questionnaire is published (TForm1Publication.cpp).
    void ButtonVerifierPublicationClick();

    // Ctrl+S: "Enregistrer"; while it is disabled "Enregistrer sous" when a name is typed there, and
    // "Enregistrer le questionnaire…" when no file is known yet.
    void ActionEnregistrerExecute();

    // The pair: "Ouvrir le questionnaire…" asks for the page or the script and opens it with the other
    // file of its pair; OuvreQuestionnaire does so for the file `chemin`. "Enregistrer le questionnaire…"
    // asks for the folder and both names, then saves as "Enregistrer sous" does.
    void ActionOuvrirQuestionnaireExecute();
    void OuvreQuestionnaire(const QString &chemin);
    void ActionEnregistrerQuestionnaireExecute();

signals:
    // The findings of a press of "Vérifier les documents" or "Essayer dans le navigateur" are in the
    // tab; a press of "Essayer dans le navigateur" has come to its end: the page served and the browser
    // asked to open it, or the reason why not shown.
    void ConstatsMontres();
    void EssaiTermine();
    // A press of "Vérifier la publication" has its findings in the tab.
    void PublicationVerifiee();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Pushes c onto the stack, after the typing of the fields it used up.
    void Pousse(TCommande *c);

    void FormCreate();

    std::unique_ptr<TDocuments> documents_;
    // What the window knows of the files of the documents.
    TSuiviFichiers suivi_;
    // Where the trial keeps the answers of the script it serves, found as it is published.
    TBaseEssai baseEssai_;

    // Change for an opening or a restoring: the window's files go to `apres` with the step, and the
    // file-name fields to `noms`.
    void ChangeFichiers(TEtape e, const QString &texte, const TEtatFichiers &apres,
                        const std::array<QString, 2> &noms);
    // What the window shows after an undo or a redo: the names of the file-name fields when the step
    // changed them, and both documents, the one the step changed brought forward (AfficheEtape).
    std::function<void(const TEtape &, const std::array<QString, 2> *)> MontreEtape();
    void AfficheEtape(const TEtape &e);
    // The title: the files of the documents, and "*" while one differs from its file.
    void MetTitre();
    // Called on every move of the undo stack and every save: the title, "Enregistrer", the recovery file.
    void EtatChange();

    // The text fields of the window: a change of the documents empties their typing histories, so
    // that the next Ctrl+Z takes the change back.
    std::vector<QWidget *> champsTexte_;

    // Building the undo stack, its buttons and the shortcuts.
    void CreeAnnuler();
    void CreeRaccourcis();
    // Places the panes for the size of the window: as built at the first size, the extra room to the
    // document views; in a lower window the pages give up height down to a least one, below which the
    // right pane scrolls; in a narrower one the left pane gives up its width first.
    void Dispose();
    void PlaceDocuments(int plusLarge, int plusHaut);
    // The pages of the right pane that follow its height, each given the height (negative) and the width
    // its pages have more than at the first size (CreeSouplesses).
    void CreeSouplesses();
    void CreeSplitterVolets();
    std::vector<std::function<void(int plusHaut, int plusLarge)>> souplesses_;
    // The right pane's width as the author left it with the splitter; 0 while it takes all it can use.
    int largeurVoletDroit_ = 0;
    void SplitterVoletsMoved();

    // The questions: saving before work would be lost, replacing a file that belongs to neither
    // document. Each answers whether to go on.
    bool EnregistreSiBesoin(const QString &pourquoi, bool html, bool php);
    // Before opening `Value` into d; when the author keeps the changes, Value goes back to the edit's name.
    bool OuvrirApresQuestion(TDocument d, QString &Value);
    bool PeutEnregistrerSous(const QString &html, const QString &php);
    // After a save: the files written become those of their documents.
    void Enregistres(bool html, const QString &cheminHTML, bool php, const QString &cheminPHP);
    // Asks through Demande, with these buttons and their texts; Escape gives the last one.
    QMessageBox::StandardButton
    Question(QMessageBox::Icon icone, const QString &texte, const QString &details,
             std::initializer_list<std::pair<QMessageBox::StandardButton, const char *>> boutons,
             QMessageBox::StandardButton parDefaut);
    // The text of the insert button whose click runs the handler, for the name of its step.
    QString TexteDuBouton() const;

    // The recovery file, once ActiveRecuperation has run: what it holds, and the restoring of one left
    // by an instance that ended without saving.
    TRecuperation *recuperation_ = nullptr;
    std::string OctetsRecuperation() const;
    bool Restaure(const std::string &octets);

    // Building the window, one pane or tab at a time.
    void CreeVoletGauche();
    void CreeOngletFichier();
    void CreeOngletEditer();
    void CreeOngletInserer();
    void CreePageHtml();
    void CreePageForm();
    void CreePageText();
    void CreePagesChoix();
    void CreePageTextarea();
    void CreePageUpload();
    void CreeOngletAide();
    void CreeOngletVerifier();
    void Connecte();

    // The steps every insert page shares: a refusal to the log, or the HTML items inserted and shown,
    // then the PHP items. False on a refusal.
    bool InsereBloc(const TItemsBloc &b);
    bool InsereChamp(const TItemsChamp &c);
    TLargeurs Largeurs() const;
    // The kind of the document, read from the first item of the page: what every insert page but
    // "1-html" writes; and the line of "1-html" that says it.
    TSortePage SorteDocument() const;
    void MontreSortePage();
    // "3-text": the box "Réponse obligatoire" takes the default of the type of data chosen.
    void ObligatoireSelonType();
    // "3-select": whether the author ticked the empty first choice, kept while a required list has it
    // anyway.
    bool choixVideAuteur_ = false;

    // Opens the files of the pair (an empty name: that document stays) as one step, after one question
    // over the unsaved changes of both, then sends `lignes` to the log.
    void OuvrePaire(const std::array<std::string, 2> &chemins, const std::vector<std::string> &lignes);
    // The recent pairs: read from and written to the user's settings, shown in MenuQuestionnaire (a pair
    // whose files are gone is disabled there).
    void CreeQuestionnaire();
    void AjouteQuestionnaireRecent(const std::string &page, const std::string &script);
    void MontreQuestionnairesRecents();
    // The folder the dialogs of the pair start in: that of the documents' files, the working folder, the
    // profile folder.
    QString DossierQuestionnaire() const;

    // Reads the file `Value` into document d, the one action behind both file-name edits. When the author
    // keeps the unsaved changes instead, Value goes back to the name the edit held.
    void OuvreDans(TDocument d, QString &Value);

    bool ModeModifier() const;
    // Redraws the documents whose bars or items a change moved, the page first.
    void AfficheBarres(TBarres b);

    // The findings on the documents as they stand, php -l included when php is installed (through
    // `lint`): `suite` gets them, later, with the copy of the documents they were found on.
    struct TDocumentsVerifies;
    void
    ConstatsDocuments(TLintPhp *lint, const QString &php,
                      std::function<void(std::shared_ptr<TDocumentsVerifies>, std::vector<TConstat>)> suite);
    void AfficheConstats(const std::vector<TConstat> &constats);
    void EssaiVerifie(std::shared_ptr<TDocumentsVerifies> d, std::vector<TConstat> constats,
                      const QString &php);
    // Drops the checks under way and the trial waiting for its server, and stops the server.
    void ArreteEssaisEtVerifications();
    // The php -l of each button, and the documents of the last press of "Essayer dans le navigateur"
    // while they wait for the server.
    TLintPhp *lintVerifier_;
    TLintPhp *lintEssai_;
    std::shared_ptr<TDocumentsVerifies> essaiEnAttente_;
    // The publication check, and the script file whose remembered address the field shows.
    TVerificationPublication *verificationPublication_;
    QString adressePour_;
    void MontreAdressePublication();
};
