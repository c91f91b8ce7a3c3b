// Builds the controls of the window at their places, page by page. Each page reads as its plan: the
// controls from top to bottom, each with its name, the text Libelles.h keeps under that name, and its
// place at the window's first size. The panes follow a resize (Dispose): a larger window gives its
// extra room to the two document views; in a lower one each page of the right pane gives up the height
// of its largest control and keeps its bottom row in sight, down to a least height below which the pane
// scrolls. A splitter between the panes lets the author choose their widths.
#include "window/BullesJournal.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/PageReponses.h"
#include "window/Plan.h"
#include "window/Reglages.h"
#include "window/TForm1.h"
#include "window/TextesAide.h"
#include "window/Utf8.h"
#include "window/VueDocument.h"
#include "window/resultats/OngletResultats.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The width of a page of the left pane.
constexpr int LargeurPageGauche = 480;

// The window at its first size: the left pane, then the right pane, between margins of 8 at the left
// and the bottom and 1 at the right.
constexpr QSize TaillePremiere(1249, 874);
constexpr int XVoletGauche = 8;
constexpr int LargeurVoletGauche = 488;
constexpr int LargeurVoletDroit = 752;
constexpr int HauteurVolets = 866;
constexpr int MargeBas = TaillePremiere.height() - HauteurVolets;
constexpr int MargesCotes = TaillePremiere.width() - LargeurVoletGauche - LargeurVoletDroit;
// In a smaller window: the least the left pane keeps, and the least height of the panes.
constexpr int LargeurVoletGaucheMin = 200;
constexpr int HauteurVoletsMin = 150;
// The least height of the right pane's pages, which still shows the tab "Fichier" whole; a lower pane
// scrolls.
constexpr int HauteurPagesMin = 620;
// The settings key of the right pane's width left by the author with the splitter.
constexpr auto CleLargeurVoletDroit = "LargeurVoletDroit";

// How a page follows the height of the right pane: `etire`, when given, takes what the page has more or
// less than at the first size, and every other control of the page below it (below `yPied` when there
// is none) moves by as much, so that the bottom row stays at the foot of the page. The wider pages of a
// lower window widen `etire` only when `elargit` (a scroll box of the page's width).
std::function<void(int, int)> Souplesse(QWidget *page, QWidget *etire, int yPied = YBoutonInsere,
                                        bool elargit = false)
{
    if (etire)
        yPied = etire->geometry().bottom() + 1;
    std::vector<std::pair<QWidget *, QPoint>> pied;
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != etire && w->y() >= yPied)
            pied.emplace_back(w, w->pos());
    const QSize base = etire ? etire->size() : QSize();
    return [etire, pied, base, elargit](int plusHaut, int plusLarge) {
        if (etire)
            etire->resize(base.width() + (elargit ? plusLarge : 0), base.height() + plusHaut);
        for (const auto &[w, p] : pied)
            w->move(p.x(), p.y() + plusHaut);
    };
}

// Keeps the given children filling their parent, one over the other, whatever size the style gives it.
class Remplissage : public QObject {
public:
    Remplissage(QWidget *parent, std::initializer_list<QWidget *> enfants)
        : QObject(parent), enfants_(enfants)
    {
        parent->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            for (QWidget *w : enfants_)
                w->setGeometry(static_cast<QWidget *>(o)->rect());
        return false;
    }

private:
    QList<QWidget *> enfants_;
};

void remplitMemo(QPlainTextEdit *m, const auto &lignes)
{
    QStringList texte;
    for (const char *ligne : lignes)
        texte << Q(ligne);
    m->setPlainText(texte.join(QLatin1Char('\n')));
}

// The pages "3-checkbox", "3-radio" and "3-select" share one plan: the designation and the name, a
// hint at the right above the grid of choices, the grid, the insert button.
struct TPlanChoix {
    TControle<QWidget> Page;
    TControle<TLabeledEdit> Designation;
    TControle<TLabeledEdit> Nom;
    TControle<TCheckBox> Obligatoire;
    std::optional<TControle<TCheckBox>> ChoixVide;
    TControle<QLabel> Indication;
    TControle<QTableWidget> Grille;
    int LargeurColonne;
    TControle<QPushButton> Bouton;
};

// A box of bounds of page "3-text": the lower and the upper bound side by side, the declaration box
// below them; all disabled, the declaration ticked, until their type is chosen.
struct TPlanBornes {
    TControle<QGroupBox> Cadre;
    int Y;
    TControle<TLabeledEdit> Gauche;
    TControle<TLabeledEdit> Droite;
    TControle<TCheckBox> Declarer;
};

}  // namespace

// Left pane: each document between its two bar buttons, then the message log.
void TForm1::CreeVoletGauche()
{
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(XVoletGauche, 0, LargeurVoletGauche, HauteurVolets);

    TPlan html = TPlan::Onglet(PageControl2, CONTROLE(TSBrovanel));
    html.Bouton(CONTROLE(ButtonMonterHTML), {});
    html.Place(SANS_TEXTE(MemoHTML), new TVueDocument(TSBrovanel, QStringLiteral("MemoHTML")), {});
    html.Bouton(CONTROLE(ButtonDescendreHTML), {});

    TPlan php = TPlan::Onglet(PageControl2, CONTROLE(TSScriptPHP));
    php.Bouton(CONTROLE(ButtonMonterPHP), {});
    php.Place(SANS_TEXTE(MemoPHP), new TVueDocument(TSScriptPHP, QStringLiteral("MemoPHP")), {});
    php.Bouton(CONTROLE(ButtonDescendrePHP), {});
    PlaceDocuments(0, 0);

    TPlan messages = TPlan::Onglet(PageControl2, CONTROLE(TSMessages));
    messages.Memo(SANS_TEXTE(MemoMessages), {}, true);
    new Remplissage(TSMessages, {MemoMessages});
    MemoMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    new TBullesJournal(MemoMessages);
}

// Each document between its two bar buttons, as wide and as high as its pane allows: `plusLarge` and
// `plusHaut` more than at the first size.
void TForm1::PlaceDocuments(int plusLarge, int plusHaut)
{
    const int l = LargeurPageGauche - 8 + plusLarge, h = HauteurPage + plusHaut;
    for (auto [monter, memo, descendre] :
         {std::tuple<QWidget *, QWidget *, QWidget *>{ButtonMonterHTML, MemoHTML, ButtonDescendreHTML},
          {ButtonMonterPHP, MemoPHP, ButtonDescendrePHP}}) {
        monter->setGeometry(4, 4, l, HauteurBouton);
        memo->setGeometry(4, 38, l, h - 76);
        descendre->setGeometry(4, h - 34, l, HauteurBouton);
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Dispose();
}

void TForm1::Dispose()
{
    const int hauteur = std::max(height() - MargeBas, HauteurVoletsMin);
    // The pages are as high as the pane, between their least height and that of the first size. A page
    // lower than its plan scrolls its own box, and a pane lower than the pages scrolls them: each scroll
    // bar takes its width beside the pages, never from them.
    const int hauteurPages = std::clamp(hauteur, HauteurPagesMin, HauteurVolets);
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBoxVoletDroit);
    const int largeurPages = LargeurVoletDroit + (hauteurPages < HauteurVolets ? barre : 0);
    const int largeurUtile = largeurPages + (hauteur < hauteurPages ? barre : 0);
    PageControl1->setFixedSize(largeurPages, hauteurPages);
    for (const auto &suit : souplesses_)
        suit(hauteurPages - HauteurVolets, largeurPages - LargeurVoletDroit);
    ScrollBoxVoletDroit->setMaximumWidth(largeurUtile);

    // The right pane takes the width its pages use, or that the author left it, and the left pane the
    // rest: the left pane gives up its width first, down to its least width.
    const int place = width() - MargesCotes;
    const int voulue = largeurVoletDroit_ > 0 ? std::min(largeurVoletDroit_, largeurUtile) : largeurUtile;
    const int droite = std::clamp(voulue, 0, std::max(place - LargeurVoletGaucheMin, 0));
    SplitterVolets->setGeometry(XVoletGauche, 0, place, hauteur);
    SplitterVolets->setSizes({place - droite, droite});
    const int gauche = PageControl2->width();
    PlaceDocuments(gauche - LargeurVoletGauche, hauteur - HauteurVolets);
    // The undo buttons show their texts while the tabs leave them room, their icons alone otherwise.
    for (Qt::ToolButtonStyle style : {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly}) {
        ButtonAnnuler->setToolButtonStyle(style);
        ButtonRetablir->setToolButtonStyle(style);
        if (PageControl2->tabBar()->sizeHint().width() + PanelAnnuler->sizeHint().width() <= gauche)
            break;
    }
}

// The splitter has no width of its own between the panes, which stand side by side as at the first size;
// its handle still catches the mouse a few pixels either side. The right pane keeps its width as the
// window changes, the left pane follows.
void TForm1::CreeSplitterVolets()
{
    SplitterVolets = new QSplitter(this);
    SplitterVolets->setObjectName(QStringLiteral("SplitterVolets"));
    SplitterVolets->setHandleWidth(0);
    SplitterVolets->setChildrenCollapsible(false);
    SplitterVolets->addWidget(PageControl2);
    SplitterVolets->addWidget(ScrollBoxVoletDroit);
    SplitterVolets->setStretchFactor(0, 1);
    SplitterVolets->setStretchFactor(1, 0);
    PageControl2->setMinimumWidth(LargeurVoletGaucheMin);
    largeurVoletDroit_ = std::max(0, Reglages()->value(QLatin1String(CleLargeurVoletDroit)).toInt());
    connect(SplitterVolets, &QSplitter::splitterMoved, this, &TForm1::SplitterVoletsMoved);
}

void TForm1::SplitterVoletsMoved()
{
    // A pane dragged back to all the width its pages use takes it again in any window.
    const int droite = SplitterVolets->sizes().value(1);
    largeurVoletDroit_ = droite >= ScrollBoxVoletDroit->maximumWidth() ? 0 : droite;
    Reglages()->setValue(QLatin1String(CleLargeurVoletDroit), largeurVoletDroit_);
    Dispose();
}

// The pages whose height follows the right pane, each with the control that takes the difference; the
// others (the tab "Fichier", the help pages that fill their page) need no more.
void TForm1::CreeSouplesses()
{
    souplesses_ = {
        Souplesse(TSEditer, nullptr),
        Souplesse(PageHtml, MemoFormIntro),
        Souplesse(PageForm, nullptr),
        Souplesse(PageText, nullptr),
        Souplesse(PageCheckbox, SGCheckbox),
        Souplesse(PageRadio, SGRadio),
        Souplesse(PageSelect, SGSelect),
        Souplesse(PageTextarea, MemoTextarea),
        Souplesse(PageUpload, nullptr),
        Souplesse(PageReponses, PageReponses->ScrollBoxReponses, 0, true),
        Souplesse(TSVerifier, SGConstats),
        Souplesse(OngletResultats, OngletResultats->NotebookResultats),
    };
}

void TForm1::AjusteALEcran()
{
    const QScreen *ecran = screen();
    if (ecran && !ecran->availableGeometry().contains(geometry()))
        setWindowState(windowState() | Qt::WindowMaximized);
}

// "Fichier": the box "Enregistrer sous" at the top, the box "Ouvrir / Enregistrer" well below it.
void TForm1::CreeOngletFichier()
{
    TPlan onglet = TPlan::Onglet(PageControl1, CONTROLE(TSFichier));
    const int l = LargeurPleine - 32;

    TPlan sous(onglet.Cadre(CONTROLE(GroupBoxEnregistrerSous), {8, 8, LargeurPleine, 270}));
    sous.Etiquette(CONTROLE(Label1), {16, 30, l, 20});
    sous.Place(SANS_TEXTE(DirectoryEdit1), new TDirectoryEdit(sous.Page(), QStringLiteral("DirectoryEdit1")),
               {16, 52, l, 30});
    sous.Champ(CONTROLE(EdNomFichierBrovanel), {16, 100}, l);
    sous.Champ(CONTROLE(LENomFichierScriptPHP), {16, 160}, l);
    sous.Bouton(CONTROLE(ButtonEnregistrerSous), {16, 222, 220, HauteurBouton});

    TPlan ouvrir(onglet.Cadre(CONTROLE(GroupBox1), {8, 360, LargeurPleine, 220}));
    ouvrir.Etiquette(CONTROLE(Label4), {16, 30, l, 20});
    ouvrir.Place(SANS_TEXTE(FichierHTML), new TFileNameEdit(ouvrir.Page(), QStringLiteral("FichierHTML")),
                 {16, 52, l, 30});
    ouvrir.Etiquette(CONTROLE(Label5), {16, 96, l, 20});
    ouvrir.Place(SANS_TEXTE(FichierPHP), new TFileNameEdit(ouvrir.Page(), QStringLiteral("FichierPHP")),
                 {16, 118, l, 30});
    ouvrir.Bouton(CONTROLE(ButtonEnregistrer), {16, 170, 220, HauteurBouton});
    ButtonEnregistrer->setEnabled(false);

    // Between the two boxes, the menu of the pair: its actions and recent pairs come with the keys.
    onglet.Place(CONTROLE(ButtonQuestionnaire), new QToolButton(onglet.Page()), {8, 304, 360, HauteurBouton})
        ->setText(Q(Libelle::ButtonQuestionnaire));
    // Tab walks the tab from top to bottom: the button between the two boxes.
    QWidget::setTabOrder(ButtonEnregistrerSous, ButtonQuestionnaire);
}

// "Editer": the mode, the two items under edit, "Modifier"; the delete buttons well below.
void TForm1::CreeOngletEditer()
{
    TPlan plan = TPlan::Onglet(PageControl1, CONTROLE(TSEditer));
    auto *mode = plan.Place(SANS_TEXTE(ComboBoxModifierInserer), new QComboBox(TSEditer),
                            {MargePage, 12, LargeurPleine, HauteurBouton});
    for (const char *entree : Libelle::ComboBoxModifierInserer)
        mode->addItem(Q(entree));
    mode->setCurrentIndex(0);
    plan.Champ(CONTROLE(EditItemHTML), {MargePage, 64});
    plan.Champ(CONTROLE(EditItemPHP), {MargePage, 128});
    plan.Bouton(CONTROLE(ButtonEditerModifier), {MargePage, 192, 220, HauteurBouton});
    plan.Bouton(CONTROLE(ButtonSupprimerItem), {MargePage, 400, 420, HauteurBouton});
    plan.Bouton(CONTROLE(ButtonSupprimerTout), {MargePage, YBoutonInsere + 24, 420, HauteurBouton});
}

// "Insérer": a second row of tabs, one page per generator.
void TForm1::CreeOngletInserer()
{
    TPlan::Onglet(PageControl1, CONTROLE(TSInserer));
    Notebook1 = new QTabWidget(TSInserer);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    new Remplissage(TSInserer, {Notebook1});
    CreePageHtml();
    CreePageForm();
    CreePageText();
    CreePagesChoix();
    CreePageTextarea();
    CreePageUpload();
    Notebook1->addTab(PageReponses = new TPageReponses, Q(Libelle::PageReponses));
}

// "1-html": the title, the introduction over most of the page, the kind of page and its language (enabled
// for a modern page only); beside the insert button, the kind of the document as it stands.
void TForm1::CreePageHtml()
{
    TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageHtml));
    plan.Champs({CONTROLE(EdHtml1)});
    EdHtml1->setText(Q(Libelle::EdHtml1Texte));
    plan.Etiquette(CONTROLE(Label3), {MargePage, 70, LargeurPleine, 36});
    plan.Memo(SANS_TEXTE(MemoFormIntro), {MargePage, 110, LargeurPleine, 556}, false);

    TPlan sorte(plan.Cadre(CONTROLE(RGSortePage), {MargePage, 676, LargeurPleine, 86}));
    sorte.Radio(CONTROLE(RBPageClassique), {12, 26, 380, 24})->setChecked(true);
    sorte.Radio(CONTROLE(RBPageModerne), {12, 54, 380, 24});
    sorte.Champ(CONTROLE(EdLangue), {404, 24}, LargeurPleine - 416)->setText(Q(Libelle::EdLangueTexte));
    EdLangue->setEnabled(false);

    plan.BoutonInsere(CONTROLE(ButtonInsererHtml));
    plan.Etiquette(SANS_TEXTE(LabelSortePage),
                   {MargePage + 232, YBoutonInsere, LargeurPleine - 232, HauteurBouton});
}

// "2-form": the action, the two widths (numbers kept with the fields), the submit caption.
void TForm1::CreePageForm()
{
    TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageForm));
    plan.Champs({CONTROLE(EdForm1), CONTROLE(EdForm2), CONTROLE(EdForm3), CONTROLE(EdForm4)});
    EdForm2->setText(Q(Libelle::EdForm2Texte));
    EdForm2->setTag(800);
    EdForm3->setText(Q(Libelle::EdForm3Texte));
    EdForm3->setTag(60);
    EdForm4->setText(Q(Libelle::EdForm4Texte));
    plan.BoutonInsere(CONTROLE(ButtonInsereForm));
}

// "3-text": designation, name and preset value; the type of data at the left, the two boxes of bounds
// to its right, one above the other; "Réponse obligatoire" below them.
void TForm1::CreePageText()
{
    TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageText));
    plan.Champs({CONTROLE(EdText1), CONTROLE(EdText2), CONTROLE(LEValeurPreselectionnee)});

    TPlan type(plan.Cadre(CONTROLE(RGTypeDonnee), {MargePage, 200, 250, 130}));
    type.Radio(CONTROLE(RBString), {12, 30, 230, 26})->setChecked(true);
    type.Radio(CONTROLE(RBInteger), {12, 62, 230, 26});
    type.Radio(CONTROLE(RBFloat), {12, 94, 230, 26});

    const int x = MargePage + 262, l = LargeurPleine - 262;
    const TPlanBornes bornes[] = {
        {SANS_TEXTE(GBInteger), 200, CONTROLE(EntierBorneGauche), CONTROLE(EntierBorneDroite),
         CONTROLE(CBDeclarerEntierEntre)},
        {SANS_TEXTE(GBFloat), 330, CONTROLE(ReelBorneGauche), CONTROLE(ReelBorneDroite),
         CONTROLE(CBDeclarerReelEntre)},
    };
    for (const TPlanBornes &b : bornes) {
        TPlan cadre(plan.Cadre(b.Cadre, {x, b.Y, l, 120}));
        for (QWidget *w : {static_cast<QWidget *>(cadre.Champ(b.Gauche, {12, 10}, 200)),
                           static_cast<QWidget *>(cadre.Champ(b.Droite, {232, 10}, 200))})
            w->setEnabled(false);
        TCheckBox *declarer = cadre.Case(b.Declarer, {12, 66, l - 24, 44});
        declarer->setChecked(true);
        declarer->setEnabled(false);
    }
    plan.Case(CONTROLE(CBObligatoireText), {MargePage, 462, 300, 26});
    plan.BoutonInsere(CONTROLE(ButtonInsereText));
}

// "3-checkbox", "3-radio", "3-select": the boxes of the field (for a list also that of its empty first
// choice) at the left of the row of the hint.
void TForm1::CreePagesChoix()
{
    const TPlanChoix choix[] = {
        {CONTROLE(PageCheckbox), CONTROLE(EdCheckbox1), CONTROLE(EdCheckbox2),
         CONTROLE(CBObligatoireCheckbox), std::nullopt, CONTROLE(Label6), SANS_TEXTE(SGCheckbox), 222,
         CONTROLE(ButtonInsereCheckbox)},
        {CONTROLE(PageRadio), CONTROLE(EdRadio1), CONTROLE(EdRadio2), CONTROLE(CBObligatoireRadio),
         std::nullopt, CONTROLE(Label7), SANS_TEXTE(SGRadio), 235, CONTROLE(ButtonInsereRadio)},
        {CONTROLE(PageSelect), CONTROLE(EdSelect1), CONTROLE(EdSelect2), CONTROLE(CBObligatoireSelect),
         CONTROLE(CBChoixVide), CONTROLE(Label8), SANS_TEXTE(SGSelect), 235, CONTROLE(ButtonInsereSelect)},
    };
    constexpr int XIndication = 470;
    for (const TPlanChoix &c : choix) {
        TPlan plan = TPlan::Onglet(Notebook1, c.Page);
        plan.Champs({c.Designation, c.Nom});
        plan.Case(c.Obligatoire, {MargePage, 128, 170, 24});
        if (c.ChoixVide)
            plan.Case(*c.ChoixVide, {MargePage + 180, 128, 280, 24});
        plan.Etiquette(c.Indication, {MargePage + XIndication, 130, LargeurPleine - XIndication, 20})
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plan.Grille(c.Grille, c.LargeurColonne, {MargePage, 152, LargeurPleine, 600});
        plan.BoutonInsere(c.Bouton);
    }
}

// "3-textarea": designation, rows (a number kept with the field) with "Réponse obligatoire" at its right,
// name, then the content.
void TForm1::CreePageTextarea()
{
    TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageTextarea));
    plan.Champs({CONTROLE(EdTextarea1)});
    plan.Champ(CONTROLE(EdTextarea2), {MargePage, 8 + PasChamps}, 360);
    plan.Case(CONTROLE(CBObligatoireTextarea), {MargePage + 376, 8 + PasChamps + 14, 300, 26});
    plan.Champs({CONTROLE(EdTextarea3)}, 8 + 2 * PasChamps);
    EdTextarea2->setText(Q(Libelle::EdTextarea2Texte));
    EdTextarea2->setTag(10);
    plan.Etiquette(CONTROLE(Label2), {MargePage, 196, LargeurPleine, 20});
    plan.Memo(SANS_TEXTE(MemoTextarea), {MargePage, 218, LargeurPleine, 530}, false);
    plan.BoutonInsere(CONTROLE(ButtonInsereTextarea));
}

// "3-upload": designation and name, "Réponse obligatoire" below them.
void TForm1::CreePageUpload()
{
    TPlan plan = TPlan::Onglet(Notebook1, CONTROLE(PageUpload));
    const int y = plan.Champs({CONTROLE(EdUpload1), CONTROLE(EdUpload2)});
    plan.Case(CONTROLE(CBObligatoireUpload), {MargePage, y, 300, 26});
    plan.BoutonInsere(CONTROLE(ButtonInsereUpload));
}

// "Aide": pages of fixed text over an empty memo.
void TForm1::CreeOngletAide()
{
    TPlan plan = TPlan::Onglet(PageControl1, CONTROLE(TSAide));
    plan.Memo(SANS_TEXTE(MemoAide), {}, true);
    Notebook2 = new QTabWidget(TSAide);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    new Remplissage(TSAide, {MemoAide, Notebook2});

    // The three first pages fit their page; the later ones are longer, and scroll. All of them wrap.
    auto pageAide = [this](TControle<QWidget> page, TControle<QPlainTextEdit> memo, const auto &lignes,
                           bool defile) {
        TPlan p = TPlan::Onglet(Notebook2, page);
        QPlainTextEdit *m = p.Memo(memo, {}, true);
        new Remplissage(p.Page(), {m});
        if (!defile)
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        remplitMemo(m, lignes);
    };
    pageAide(CONTROLE(Page1), SANS_TEXTE(MemoAideCreer), AideCreer, false);
    pageAide(CONTROLE(Page2), SANS_TEXTE(MemoAideModifier), AideModifier, false);
    pageAide(CONTROLE(Page3), SANS_TEXTE(MemoAPropos), APropos, false);
    pageAide(CONTROLE(PageAideReponses), SANS_TEXTE(MemoAideReponses), AideReponses, true);
    pageAide(CONTROLE(PageAideVerifier), SANS_TEXTE(MemoAideVerifier), AideVerifierPublier, true);
    pageAide(CONTROLE(PageAideResultats), SANS_TEXTE(MemoAideResultats), AideResultats, true);
    pageAide(CONTROLE(PageAideAnnuler), SANS_TEXTE(MemoAideAnnuler), AideAnnulerRecuperer, true);
}

// "Vérifier": the button and its summary, the table of findings; below, the trial in the browser with
// the server's address and log.
void TForm1::CreeOngletVerifier()
{
    TPlan plan = TPlan::Onglet(PageControl1, CONTROLE(TSVerifier));
    plan.Bouton(CONTROLE(ButtonVerifier), {MargePage, 8, 220, HauteurBouton});
    plan.Etiquette(CONTROLE(LabelConstats), {MargePage + 232, 4, LargeurPleine - 232, 38});

    // The findings: read-only, one per row, whole rows selected; the long texts wrap.
    auto *constats = plan.Place(SANS_TEXTE(SGConstats), new QTableWidget(0, 5, TSVerifier),
                                {MargePage, 48, LargeurPleine, 468});
    constats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    constats->setSelectionBehavior(QAbstractItemView::SelectRows);
    constats->setSelectionMode(QAbstractItemView::SingleSelection);
    constats->setWordWrap(true);
    constats->verticalHeader()->hide();
    constats->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QStringList entetes;
    for (const char *e : Libelle::SGConstats)
        entetes << Q(e);
    constats->setHorizontalHeaderLabels(entetes);
    const int largeurs[] = {104, 40, 160, 220};
    for (int c = 0; c < 4; ++c)
        constats->setColumnWidth(c, largeurs[c]);
    constats->horizontalHeader()->setStretchLastSection(true);

    // The live site: its address, remembered per script, and the button that checks it.
    plan.Champ(CONTROLE(EdAdressePublication), {MargePage, 524}, LargeurPleine - 232);
    plan.Bouton(CONTROLE(ButtonVerifierPublication),
                {MargePage + LargeurPleine - 220, 542, 220, HauteurBouton});

    TPlan essai(plan.Cadre(CONTROLE(GBEssai), {MargePage, 592, LargeurPleine, 232}));
    const int l = LargeurPleine - 32;
    essai.Bouton(CONTROLE(ButtonEssayer), {16, 30, 240, HauteurBouton});
    essai.Bouton(CONTROLE(ButtonArreterServeur), {268, 30, 200, HauteurBouton})->setEnabled(false);
    essai.Etiquette(SANS_TEXTE(LabelAdresseServeur), {16, 66, l, 36})
        ->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the address can be copied
    QPlainTextEdit *journal = essai.Memo(SANS_TEXTE(MemoServeur), {16, 106, l, 114}, true);
    journal->setPlaceholderText(Q(Libelle::MemoServeur));
    journal->setLineWrapMode(QPlainTextEdit::NoWrap);
    journal->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}
