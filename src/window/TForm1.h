// The main window of Brovanel. Every control is a field under its own name (also its objectName), and
// every event handler a method named after its control and event. The left pane shows the two
// documents and the message log; the right pane holds the work pages: "Fichier" (save and open),
// "Editer" (the items above the bars), "Insérer" (one page per generator), "Aide", "Vérifier" (the
// findings on both documents, and a trial of the questionnaire in the browser) and "Résultats" (the
// answers collected).
#pragma once

#include "checks/Essai.h"
#include "items/Document.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TDocuments;
struct TBarres;
struct TItemsBloc;
struct TItemsChamp;
struct TLargeurs;
struct TConstat;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TCheckBox;
class TDirectoryEdit;
class TVueDocument;
class TFileNameEdit;
class TLabeledEdit;
class TServeurEssai;
class TOngletResultats;
class TPageReponses;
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
    // by the two methods above.
    TDocuments &Documents() { return *documents_; }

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

    // Right pane.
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
    QPushButton *ButtonInsererHtml;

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
    QPushButton *ButtonInsereText;

    QWidget *PageCheckbox;
    TLabeledEdit *EdCheckbox1;
    TLabeledEdit *EdCheckbox2;
    QLabel *Label6;
    QTableWidget *SGCheckbox;
    QPushButton *ButtonInsereCheckbox;

    QWidget *PageRadio;
    TLabeledEdit *EdRadio1;
    TLabeledEdit *EdRadio2;
    QLabel *Label7;
    QTableWidget *SGRadio;
    QPushButton *ButtonInsereRadio;

    QWidget *PageSelect;
    TLabeledEdit *EdSelect1;
    TLabeledEdit *EdSelect2;
    QLabel *Label8;
    QTableWidget *SGSelect;
    QPushButton *ButtonInsereSelect;

    QWidget *PageTextarea;
    TLabeledEdit *EdTextarea1;
    TLabeledEdit *EdTextarea2;
    TLabeledEdit *EdTextarea3;
    QLabel *Label2;
    QPlainTextEdit *MemoTextarea;
    QPushButton *ButtonInsereTextarea;

    QWidget *PageUpload;
    TLabeledEdit *EdUpload1;
    TLabeledEdit *EdUpload2;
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

    QWidget *TSVerifier;
    QPushButton *ButtonVerifier;
    QLabel *LabelConstats;
    QTableWidget *SGConstats;
    QGroupBox *GBEssai;
    QPushButton *ButtonEssayer;
    QPushButton *ButtonArreterServeur;
    QLabel *LabelAdresseServeur;
    QPlainTextEdit *MemoServeur;

    // The last tab, "Résultats": the answers the questionnaire collected (its own class).
    TOngletResultats *OngletResultats;

    // Opens a page in the user's browser (QDesktopServices); tests put a function of their own here.
    std::function<bool(const QUrl &)> OuvreNavigateur;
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
    void ButtonInsereTextareaClick();
    void ButtonInsereUploadClick();
    void ButtonInsereReponsesClick();
    void ButtonEcrireConnexionClick();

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
    void ServeurEssaiArreteSeul();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();

    std::unique_ptr<TDocuments> documents_;
    // Where the trial keeps the answers of the script it serves, found as it is published.
    TBaseEssai baseEssai_;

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

    // Reads the file `nom` into document d, the one action behind both file-name edits.
    void OuvreDans(TDocument d, const QString &nom);
    // Whether the last opening of the page, of the script, read its file in part only (or not at all):
    // "Enregistrer" then leaves that file alone.
    bool pageLueEnPartie_ = false;
    bool scriptLuEnPartie_ = false;

    bool ModeModifier() const;
    // Redraws the documents whose bars or items a change moved, the page first.
    void AfficheBarres(TBarres b);

    // The findings on the documents as they stand, php -l included when php is installed.
    std::vector<TConstat> ConstatsDocuments(const QString &php);
    void AfficheConstats(const std::vector<TConstat> &constats);
};
