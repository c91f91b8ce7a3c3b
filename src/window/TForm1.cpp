#include "window/TForm1.h"

#include "checks/LectureDocuments.h"
#include "items/Documents.h"
#include "results/ReglagesServeur.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/LintPhp.h"
#include "window/PageReponses.h"
#include "window/Recuperation.h"
#include "window/ServeurEssai.h"
#include "window/Utf8.h"
#include "window/VerificationPublication.h"
#include "window/VueDocument.h"
#include "window/resultats/OngletResultats.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>

#include <unistd.h>

TForm1::TForm1(QWidget *parent) : QWidget(parent), documents_(std::make_unique<TDocuments>())
{
    setObjectName(QStringLiteral("Form1"));
    Q_INIT_RESOURCE(resources);  // the window library is static: pull its resources in
    setWindowIcon(QIcon(QStringLiteral(":/brovanel.ico")));
    setGeometry(3, 86, 1249, 874);
    setMinimumSize(400, 300);

    CreeVoletGauche();
    ScrollBoxVoletDroit = new QScrollArea(this);
    ScrollBoxVoletDroit->setObjectName(QStringLiteral("ScrollBoxVoletDroit"));
    ScrollBoxVoletDroit->setFrameShape(QFrame::NoFrame);
    ScrollBoxVoletDroit->setGeometry(496, 0, 752, 866);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFixedSize(752, 866);
    ScrollBoxVoletDroit->setWidget(PageControl1);
    CreeOngletFichier();
    CreeOngletEditer();
    CreeOngletInserer();
    CreeOngletAide();
    CreeOngletVerifier();
    OngletResultats = TOngletResultats::Ajoute(PageControl1, *documents_);
    CreeSplitterVolets();
    CreeSouplesses();
    ServeurEssai = new TServeurEssai(this);
    lintVerifier_ = new TLintPhp(this);
    lintEssai_ = new TLintPhp(this);
    verificationPublication_ = new TVerificationPublication(this);
    OngletResultats->CheminBaseEssai = [this] {
        return ServeurEssai->EnMarche() ? baseEssai_ : TBaseEssai{};
    };
    OngletResultats->ReglagesServeur = [this] {
        return ::ReglagesServeur(documents_->ItemPHP(), PageReponses->Connexion(),
                                 U8(DirectoryEdit1->text()));
    };
    OngletResultats->DossierDeTravail = [this] { return DirectoryEdit1->text(); };
    // The browsers refuse to run for root, though the system reports them opened: the author is then
    // told to open the address by hand.
    OuvreNavigateur = [](const QUrl &url) { return ::geteuid() != 0 && QDesktopServices::openUrl(url); };
    Demande = [](QMessageBox &m) { return static_cast<QMessageBox::StandardButton>(m.exec()); };
    Dialogue = [](QDialog &d) { return d.exec(); };
    CreeAnnuler();
    CreeRaccourcis();
    Connecte();
    FormCreate();
    MetTitre();
    Dispose();
}

// The checks under way and the server go first, while the controls that show them still stand. The recovery
// file stays unless the window was closed: an end without a close is no clean exit.
TForm1::~TForm1()
{
    ArreteEssaisEtVerifications();
    // The stack empties itself as it goes, after this window's members: it must not call back.
    PileAnnuler->disconnect(this);
    delete recuperation_;
}

void TForm1::Connecte()
{
    connect(ButtonMonterHTML, &QPushButton::clicked, this, &TForm1::ButtonMonterHTMLClick);
    connect(ButtonDescendreHTML, &QPushButton::clicked, this, &TForm1::ButtonDescendreHTMLClick);
    connect(ButtonMonterPHP, &QPushButton::clicked, this, &TForm1::ButtonMonterPHPClick);
    connect(ButtonDescendrePHP, &QPushButton::clicked, this, &TForm1::ButtonDescendrePHPClick);

    connect(ButtonEnregistrerSous, &QPushButton::clicked, this, &TForm1::ButtonEnregistrerSousClick);
    connect(FichierHTML, &TFileNameEdit::fileNameAccepted, this, &TForm1::FichierHTMLAcceptFileName);
    connect(FichierPHP, &TFileNameEdit::fileNameAccepted, this, &TForm1::FichierPHPAcceptFileName);
    connect(ButtonEnregistrer, &QPushButton::clicked, this, &TForm1::ButtonEnregistrerClick);

    connect(ComboBoxModifierInserer, &QComboBox::currentIndexChanged, this,
            &TForm1::ComboBoxModifierInsererChange);
    connect(ButtonEditerModifier, &QPushButton::clicked, this, &TForm1::ButtonEditerModifierClick);
    connect(ButtonSupprimerItem, &QPushButton::clicked, this, &TForm1::ButtonSupprimerItemClick);
    connect(ButtonSupprimerTout, &QPushButton::clicked, this, &TForm1::ButtonSupprimerToutClick);

    connect(RBPageModerne, &QRadioButton::toggled, this, &TForm1::RBPageModerneChange);
    connect(ButtonInsererHtml, &QPushButton::clicked, this, &TForm1::ButtonInsererHtmlClick);
    connect(EdForm2, &TLabeledEdit::change, this, &TForm1::EdForm2Change);
    connect(EdForm3, &TLabeledEdit::change, this, &TForm1::EdForm3Change);
    connect(ButtonInsereForm, &QPushButton::clicked, this, &TForm1::ButtonInsereFormClick);
    connect(RBString, &QRadioButton::toggled, this, &TForm1::RBStringChange);
    connect(RBInteger, &QRadioButton::toggled, this, &TForm1::RBIntegerChange);
    connect(RBFloat, &QRadioButton::toggled, this, &TForm1::RBFloatChange);
    connect(ButtonInsereText, &QPushButton::clicked, this, &TForm1::ButtonInsereTextClick);
    connect(ButtonInsereCheckbox, &QPushButton::clicked, this, &TForm1::ButtonInsereCheckboxClick);
    connect(ButtonInsereRadio, &QPushButton::clicked, this, &TForm1::ButtonInsereRadioClick);
    connect(CBObligatoireSelect, &QCheckBox::toggled, this, &TForm1::CBObligatoireSelectChange);
    connect(ButtonInsereSelect, &QPushButton::clicked, this, &TForm1::ButtonInsereSelectClick);
    connect(EdTextarea2, &TLabeledEdit::change, this, &TForm1::EdTextarea2Change);
    connect(ButtonInsereTextarea, &QPushButton::clicked, this, &TForm1::ButtonInsereTextareaClick);
    connect(ButtonInsereUpload, &QPushButton::clicked, this, &TForm1::ButtonInsereUploadClick);
    connect(PageReponses->ButtonInsereReponses, &QPushButton::clicked, this,
            &TForm1::ButtonInsereReponsesClick);
    connect(PageReponses->ButtonEcrireConnexion, &QPushButton::clicked, this,
            &TForm1::ButtonEcrireConnexionClick);
    // Shown for a new questionnaire, page "4-réponses" draws its data folder a name of its own.
    connect(Notebook1, &QTabWidget::currentChanged, this, [this] {
        if (Notebook1->currentWidget() == PageReponses)
            PageReponses->Montree(!EnregistrementsReponses(documents_->ItemPHP()).empty());
    });

    connect(MemoAPropos, &QPlainTextEdit::textChanged, this, &TForm1::MemoAProposChange);

    connect(ButtonVerifier, &QPushButton::clicked, this, &TForm1::ButtonVerifierClick);
    connect(SGConstats, &QTableWidget::cellDoubleClicked, this, &TForm1::SGConstatsDblClick);
    connect(ButtonEssayer, &QPushButton::clicked, this, &TForm1::ButtonEssayerClick);
    connect(ButtonArreterServeur, &QPushButton::clicked, this, &TForm1::ButtonArreterServeurClick);
    connect(ButtonVerifierPublication, &QPushButton::clicked, this, &TForm1::ButtonVerifierPublicationClick);
    connect(verificationPublication_, &TVerificationPublication::Terminee, this, [this] {
        ButtonVerifierPublication->setEnabled(true);
        AfficheConstats(verificationPublication_->Constats());
        emit PublicationVerifiee();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TSVerifier)
            MontreAdressePublication();
    });
    connect(ServeurEssai, &TServeurEssai::Pret, this, &TForm1::ServeurEssaiPret);
    connect(ServeurEssai, &TServeurEssai::Echec, this, &TForm1::ServeurEssaiEchec);
    connect(ServeurEssai, &TServeurEssai::Journal, MemoServeur, &QPlainTextEdit::appendPlainText);
    // Queued: the server is cleaned up once php's own signal has returned.
    connect(ServeurEssai, &TServeurEssai::ArreteSeul, this, &TForm1::ServeurEssaiArreteSeul,
            Qt::QueuedConnection);
}

void TForm1::FormCreate()
{
    // The documents start empty, each showing its bar line alone.
    MemoHTML->setReadOnly(true);
    AfficheBrovanel();
    MemoPHP->setReadOnly(true);
    AfficheScriptPHP();

    PageControl1->setCurrentWidget(TSInserer);
    Notebook1->setCurrentWidget(PageHtml);
    PageControl2->setCurrentWidget(TSBrovanel);
    Notebook2->setCurrentWidget(Page1);

    auto entetes = [](QTableWidget *sg, const char *const(&textes)[3]) {
        sg->setHorizontalHeaderLabels({Q(textes[0]), Q(textes[1]), Q(textes[2])});
    };
    entetes(SGSelect, Libelle::SGSelect);
    entetes(SGRadio, Libelle::SGRadio);
    entetes(SGCheckbox, Libelle::SGCheckbox);

    DossierUser = qEnvironmentVariable("USERPROFILE");
    DirectoryEdit1->setRootDir(DossierUser);
    FichierHTML->setInitialDir(DossierUser);
}

void TForm1::Msg(const QString &S)
{
    PageControl2->setCurrentWidget(TSMessages);
    MemoMessages->appendPlainText(S);
}

bool TForm1::ModeModifier() const
{
    return ComboBoxModifierInserer->currentIndex() == 0;
}

void TForm1::AfficheBrovanel()
{
    MemoHTML->Affiche(documents_->ItemHTML());
    MontreSortePage();
    if (ModeModifier())
        EditItemHTML->setText(Q(documents_->ItemHTML().ItemEnEdition()));
}

void TForm1::AfficheScriptPHP()
{
    MemoPHP->Affiche(documents_->ItemPHP());
    if (ModeModifier())
        EditItemPHP->setText(Q(documents_->ItemPHP().ItemEnEdition()));
}

void TForm1::MemoAProposChange() {}
