// Builds the controls of the window at their fixed places. Nothing follows a resize of the window.
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/TForm1.h"
#include "window/TextesAide.h"
#include "window/Utf8.h"
#include "window/VueDocument.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

// A control's name and the text it shows, which Libelles.h keeps under the same name.
#define NOM_ET_TEXTE(x) QStringLiteral(#x), Q(Libelle::x)

namespace {

// Sizes of the pages inside the panes, and of the rows of controls on them.
constexpr int LargeurPageGauche = 480;
constexpr int LargeurPageDroite = 744;
constexpr int HauteurPage = 832;
constexpr int HauteurChamp = 50;  // a labeled edit: its label and its field
constexpr int HauteurBouton = 30;
constexpr int MargePage = 8;
constexpr int LargeurPleine = LargeurPageDroite - 2 * MargePage;
constexpr int YBoutonInsere = 770;  // every insert button stands at the foot of its page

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

QWidget *onglet(QTabWidget *tabs, const QString &name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return page;
}

QPushButton *bouton(QWidget *parent, const QString &name, const QString &caption, const QRect &g)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(g);
    return b;
}

QLabel *etiquette(QWidget *parent, const QString &name, const QString &caption, const QRect &g)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);  // the captions hold "<b>" and "<br>" as text
    l->setWordWrap(true);
    l->setGeometry(g);
    return l;
}

TLabeledEdit *champ(QWidget *parent, const QString &name, const QString &label, int x, int y,
                    int largeur = LargeurPleine)
{
    auto *e = new TLabeledEdit(parent, name, label);
    e->setGeometry(x, y, largeur, HauteurChamp);
    return e;
}

QPlainTextEdit *memo(QWidget *parent, const QString &name, const QRect &g, bool lectureSeule)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(lectureSeule);
    m->setGeometry(g);
    return m;
}

QGroupBox *cadre(QWidget *parent, const QString &name, const QString &caption, const QRect &g)
{
    auto *b = new QGroupBox(caption, parent);
    b->setObjectName(name);
    b->setGeometry(g);
    return b;
}

QTableWidget *grille(QWidget *parent, const QString &name, int largeurColonne, const QRect &g)
{
    auto *t = new QTableWidget(24, 3, parent);
    t->setObjectName(name);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(23);  // all 24 rows in sight
    // A double click, F2 or simply typing edits a cell.
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed);
    t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    t->horizontalHeader()->setFixedHeight(44);
    for (int c = 0; c < 3; ++c)
        t->setColumnWidth(c, largeurColonne);
    t->setGeometry(g);
    return t;
}

void remplitMemo(QPlainTextEdit *m, const auto &lignes)
{
    QStringList texte;
    for (const char *ligne : lignes)
        texte << Q(ligne);
    m->setPlainText(texte.join(QLatin1Char('\n')));
}

}  // namespace

void TForm1::CreeVoletGauche()
{
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(8, 0, 488, 866);

    const int l = LargeurPageGauche - 8;
    TSBrovanel = onglet(PageControl2, NOM_ET_TEXTE(TSBrovanel));
    ButtonMonterHTML = bouton(TSBrovanel, NOM_ET_TEXTE(ButtonMonterHTML), {4, 4, l, HauteurBouton});
    MemoHTML = new TVueDocument(TSBrovanel, QStringLiteral("MemoHTML"));
    MemoHTML->setGeometry(4, 38, l, HauteurPage - 76);
    ButtonDescendreHTML =
        bouton(TSBrovanel, NOM_ET_TEXTE(ButtonDescendreHTML), {4, HauteurPage - 34, l, HauteurBouton});

    TSScriptPHP = onglet(PageControl2, NOM_ET_TEXTE(TSScriptPHP));
    ButtonMonterPHP = bouton(TSScriptPHP, NOM_ET_TEXTE(ButtonMonterPHP), {4, 4, l, HauteurBouton});
    MemoPHP = new TVueDocument(TSScriptPHP, QStringLiteral("MemoPHP"));
    MemoPHP->setGeometry(4, 38, l, HauteurPage - 76);
    ButtonDescendrePHP =
        bouton(TSScriptPHP, NOM_ET_TEXTE(ButtonDescendrePHP), {4, HauteurPage - 34, l, HauteurBouton});

    TSMessages = onglet(PageControl2, NOM_ET_TEXTE(TSMessages));
    MemoMessages = memo(TSMessages, QStringLiteral("MemoMessages"), {}, true);
    new Remplissage(TSMessages, {MemoMessages});
    MemoMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TForm1::CreeOngletFichier()
{
    TSFichier = onglet(PageControl1, NOM_ET_TEXTE(TSFichier));
    const int l = LargeurPleine - 32;

    GroupBoxEnregistrerSous =
        cadre(TSFichier, NOM_ET_TEXTE(GroupBoxEnregistrerSous), {8, 8, LargeurPleine, 270});
    Label1 = etiquette(GroupBoxEnregistrerSous, NOM_ET_TEXTE(Label1), {16, 30, l, 20});
    DirectoryEdit1 = new TDirectoryEdit(GroupBoxEnregistrerSous, QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setGeometry(16, 52, l, 30);
    EdNomFichierBrovanel = champ(GroupBoxEnregistrerSous, NOM_ET_TEXTE(EdNomFichierBrovanel), 16, 100, l);
    LENomFichierScriptPHP = champ(GroupBoxEnregistrerSous, NOM_ET_TEXTE(LENomFichierScriptPHP), 16, 160, l);
    ButtonEnregistrerSous =
        bouton(GroupBoxEnregistrerSous, NOM_ET_TEXTE(ButtonEnregistrerSous), {16, 222, 220, HauteurBouton});

    GroupBox1 = cadre(TSFichier, NOM_ET_TEXTE(GroupBox1), {8, 360, LargeurPleine, 220});
    Label4 = etiquette(GroupBox1, NOM_ET_TEXTE(Label4), {16, 30, l, 20});
    FichierHTML = new TFileNameEdit(GroupBox1, QStringLiteral("FichierHTML"));
    FichierHTML->setGeometry(16, 52, l, 30);
    Label5 = etiquette(GroupBox1, NOM_ET_TEXTE(Label5), {16, 96, l, 20});
    FichierPHP = new TFileNameEdit(GroupBox1, QStringLiteral("FichierPHP"));
    FichierPHP->setGeometry(16, 118, l, 30);
    ButtonEnregistrer = bouton(GroupBox1, NOM_ET_TEXTE(ButtonEnregistrer), {16, 170, 220, HauteurBouton});
    ButtonEnregistrer->setEnabled(false);
}

void TForm1::CreeOngletEditer()
{
    TSEditer = onglet(PageControl1, NOM_ET_TEXTE(TSEditer));
    ComboBoxModifierInserer = new QComboBox(TSEditer);
    ComboBoxModifierInserer->setObjectName(QStringLiteral("ComboBoxModifierInserer"));
    for (const char *entree : Libelle::ComboBoxModifierInserer)
        ComboBoxModifierInserer->addItem(Q(entree));
    ComboBoxModifierInserer->setCurrentIndex(0);
    ComboBoxModifierInserer->setGeometry(MargePage, 12, LargeurPleine, HauteurBouton);
    EditItemHTML = champ(TSEditer, NOM_ET_TEXTE(EditItemHTML), MargePage, 64);
    EditItemPHP = champ(TSEditer, NOM_ET_TEXTE(EditItemPHP), MargePage, 128);
    ButtonEditerModifier =
        bouton(TSEditer, NOM_ET_TEXTE(ButtonEditerModifier), {MargePage, 192, 220, HauteurBouton});
    ButtonSupprimerItem =
        bouton(TSEditer, NOM_ET_TEXTE(ButtonSupprimerItem), {MargePage, 400, 420, HauteurBouton});
    ButtonSupprimerTout = bouton(TSEditer, NOM_ET_TEXTE(ButtonSupprimerTout),
                                 {MargePage, YBoutonInsere + 24, 420, HauteurBouton});
}

void TForm1::CreeOngletInserer()
{
    TSInserer = onglet(PageControl1, NOM_ET_TEXTE(TSInserer));
    Notebook1 = new QTabWidget(TSInserer);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    new Remplissage(TSInserer, {Notebook1});
    CreePageHtml();
    CreePageForm();
    CreePageText();
    CreePagesChoix();
    CreePageTextarea();
    CreePageUpload();
}

void TForm1::CreePageHtml()
{
    PageHtml = onglet(Notebook1, NOM_ET_TEXTE(PageHtml));
    EdHtml1 = champ(PageHtml, NOM_ET_TEXTE(EdHtml1), MargePage, 8);
    EdHtml1->setText(Q(Libelle::EdHtml1Texte));
    Label3 = etiquette(PageHtml, NOM_ET_TEXTE(Label3), {MargePage, 70, LargeurPleine, 36});
    MemoFormIntro =
        memo(PageHtml, QStringLiteral("MemoFormIntro"), {MargePage, 110, LargeurPleine, 640}, false);
    ButtonInsererHtml =
        bouton(PageHtml, NOM_ET_TEXTE(ButtonInsererHtml), {MargePage, YBoutonInsere, 220, HauteurBouton});
}

void TForm1::CreePageForm()
{
    PageForm = onglet(Notebook1, NOM_ET_TEXTE(PageForm));
    EdForm1 = champ(PageForm, NOM_ET_TEXTE(EdForm1), MargePage, 8);
    EdForm2 = champ(PageForm, NOM_ET_TEXTE(EdForm2), MargePage, 70);
    EdForm2->setText(Q(Libelle::EdForm2Texte));
    EdForm2->setTag(800);
    EdForm3 = champ(PageForm, NOM_ET_TEXTE(EdForm3), MargePage, 132);
    EdForm3->setText(Q(Libelle::EdForm3Texte));
    EdForm3->setTag(60);
    EdForm4 = champ(PageForm, NOM_ET_TEXTE(EdForm4), MargePage, 194);
    EdForm4->setText(Q(Libelle::EdForm4Texte));
    ButtonInsereForm =
        bouton(PageForm, NOM_ET_TEXTE(ButtonInsereForm), {MargePage, YBoutonInsere, 220, HauteurBouton});
}

void TForm1::CreePageText()
{
    PageText = onglet(Notebook1, NOM_ET_TEXTE(PageText));
    EdText1 = champ(PageText, NOM_ET_TEXTE(EdText1), MargePage, 8);
    EdText2 = champ(PageText, NOM_ET_TEXTE(EdText2), MargePage, 70);
    LEValeurPreselectionnee = champ(PageText, NOM_ET_TEXTE(LEValeurPreselectionnee), MargePage, 132);

    RGTypeDonnee = cadre(PageText, NOM_ET_TEXTE(RGTypeDonnee), {MargePage, 200, 250, 130});
    RBString = new QRadioButton(Q(Libelle::RBString), RGTypeDonnee);
    RBString->setObjectName(QStringLiteral("RBString"));
    RBString->setGeometry(12, 30, 230, 26);
    RBString->setChecked(true);
    RBInteger = new QRadioButton(Q(Libelle::RBInteger), RGTypeDonnee);
    RBInteger->setObjectName(QStringLiteral("RBInteger"));
    RBInteger->setGeometry(12, 62, 230, 26);
    RBFloat = new QRadioButton(Q(Libelle::RBFloat), RGTypeDonnee);
    RBFloat->setObjectName(QStringLiteral("RBFloat"));
    RBFloat->setGeometry(12, 94, 230, 26);

    // The two caption-less boxes of bounds, one above the other, to the right of the radio group.
    const int x = MargePage + 262, l = LargeurPleine - 262;
    auto bornes = [&](const QString &nomCadre, int y, TLabeledEdit *&gauche, TLabeledEdit *&droite,
                      TCheckBox *&cb, const QString &nomG, const QString &labelG, const QString &nomD,
                      const QString &labelD, const QString &nomCB, const QString &captionCB) {
        QGroupBox *gb = cadre(PageText, nomCadre, QString(), {x, y, l, 120});
        gauche = champ(gb, nomG, labelG, 12, 10, 200);
        droite = champ(gb, nomD, labelD, 232, 10, 200);
        cb = new TCheckBox(gb, nomCB, captionCB);
        cb->setGeometry(12, 66, l - 24, 44);
        gauche->setEnabled(false);
        droite->setEnabled(false);
        cb->setChecked(true);
        cb->setEnabled(false);
        return gb;
    };
    GBInteger = bornes(QStringLiteral("GBInteger"), 200, EntierBorneGauche, EntierBorneDroite,
                       CBDeclarerEntierEntre, NOM_ET_TEXTE(EntierBorneGauche),
                       NOM_ET_TEXTE(EntierBorneDroite), NOM_ET_TEXTE(CBDeclarerEntierEntre));
    GBFloat = bornes(QStringLiteral("GBFloat"), 330, ReelBorneGauche, ReelBorneDroite, CBDeclarerReelEntre,
                     NOM_ET_TEXTE(ReelBorneGauche), NOM_ET_TEXTE(ReelBorneDroite),
                     NOM_ET_TEXTE(CBDeclarerReelEntre));
    ButtonInsereText =
        bouton(PageText, NOM_ET_TEXTE(ButtonInsereText), {MargePage, YBoutonInsere, 220, HauteurBouton});
}

void TForm1::CreePagesChoix()
{
    auto page = [&](const QString &nomPage, const QString &captionPage, TLabeledEdit *&designation,
                    const QString &nom1, const QString &label1, TLabeledEdit *&variable, const QString &nom2,
                    const QString &label2, QLabel *&indication, const QString &nomL, const QString &captionL,
                    QTableWidget *&sg, const QString &nomSG, int largeurColonne, QPushButton *&b,
                    const QString &nomB, const QString &captionB) {
        QWidget *p = onglet(Notebook1, nomPage, captionPage);
        designation = champ(p, nom1, label1, MargePage, 8);
        variable = champ(p, nom2, label2, MargePage, 70);
        indication = etiquette(p, nomL, captionL, {MargePage, 130, LargeurPleine, 20});
        indication->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sg = grille(p, nomSG, largeurColonne, {MargePage, 152, LargeurPleine, 600});
        b = bouton(p, nomB, captionB, {MargePage, YBoutonInsere, 220, HauteurBouton});
        return p;
    };
    PageCheckbox =
        page(NOM_ET_TEXTE(PageCheckbox), EdCheckbox1, NOM_ET_TEXTE(EdCheckbox1), EdCheckbox2,
             NOM_ET_TEXTE(EdCheckbox2), Label6, NOM_ET_TEXTE(Label6), SGCheckbox,
             QStringLiteral("SGCheckbox"), 222, ButtonInsereCheckbox, NOM_ET_TEXTE(ButtonInsereCheckbox));
    PageRadio = page(NOM_ET_TEXTE(PageRadio), EdRadio1, NOM_ET_TEXTE(EdRadio1), EdRadio2,
                     NOM_ET_TEXTE(EdRadio2), Label7, NOM_ET_TEXTE(Label7), SGRadio, QStringLiteral("SGRadio"),
                     235, ButtonInsereRadio, NOM_ET_TEXTE(ButtonInsereRadio));
    PageSelect = page(NOM_ET_TEXTE(PageSelect), EdSelect1, NOM_ET_TEXTE(EdSelect1), EdSelect2,
                      NOM_ET_TEXTE(EdSelect2), Label8, NOM_ET_TEXTE(Label8), SGSelect,
                      QStringLiteral("SGSelect"), 235, ButtonInsereSelect, NOM_ET_TEXTE(ButtonInsereSelect));
}

void TForm1::CreePageTextarea()
{
    PageTextarea = onglet(Notebook1, NOM_ET_TEXTE(PageTextarea));
    EdTextarea1 = champ(PageTextarea, NOM_ET_TEXTE(EdTextarea1), MargePage, 8);
    EdTextarea2 = champ(PageTextarea, NOM_ET_TEXTE(EdTextarea2), MargePage, 70, 360);
    EdTextarea2->setText(Q(Libelle::EdTextarea2Texte));
    EdTextarea2->setTag(10);
    EdTextarea3 = champ(PageTextarea, NOM_ET_TEXTE(EdTextarea3), MargePage, 132);
    Label2 = etiquette(PageTextarea, NOM_ET_TEXTE(Label2), {MargePage, 196, LargeurPleine, 20});
    MemoTextarea =
        memo(PageTextarea, QStringLiteral("MemoTextarea"), {MargePage, 218, LargeurPleine, 530}, false);
    ButtonInsereTextarea = bouton(PageTextarea, NOM_ET_TEXTE(ButtonInsereTextarea),
                                  {MargePage, YBoutonInsere, 220, HauteurBouton});
}

void TForm1::CreePageUpload()
{
    PageUpload = onglet(Notebook1, NOM_ET_TEXTE(PageUpload));
    EdUpload1 = champ(PageUpload, NOM_ET_TEXTE(EdUpload1), MargePage, 8);
    EdUpload2 = champ(PageUpload, NOM_ET_TEXTE(EdUpload2), MargePage, 70);
    ButtonInsereUpload =
        bouton(PageUpload, NOM_ET_TEXTE(ButtonInsereUpload), {MargePage, YBoutonInsere, 220, HauteurBouton});
}

void TForm1::CreeOngletAide()
{
    TSAide = onglet(PageControl1, NOM_ET_TEXTE(TSAide));
    MemoAide = memo(TSAide, QStringLiteral("MemoAide"), {}, true);
    Notebook2 = new QTabWidget(TSAide);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    new Remplissage(TSAide, {MemoAide, Notebook2});

    auto pageAide = [&](const QString &nom, const QString &caption, const QString &nomMemo,
                        const auto &lignes, QPlainTextEdit *&m) {
        QWidget *p = onglet(Notebook2, nom, caption);
        m = memo(p, nomMemo, {}, true);
        new Remplissage(p, {m});
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        remplitMemo(m, lignes);
        return p;
    };
    Page1 = pageAide(NOM_ET_TEXTE(Page1), QStringLiteral("MemoAideCreer"), AideCreer, MemoAideCreer);
    Page2 = pageAide(NOM_ET_TEXTE(Page2), QStringLiteral("MemoAideModifier"), AideModifier, MemoAideModifier);
    Page3 = pageAide(NOM_ET_TEXTE(Page3), QStringLiteral("MemoAPropos"), APropos, MemoAPropos);
}

void TForm1::CreeOngletVerifier()
{
    TSVerifier = onglet(PageControl1, NOM_ET_TEXTE(TSVerifier));
    ButtonVerifier = bouton(TSVerifier, NOM_ET_TEXTE(ButtonVerifier), {MargePage, 8, 220, HauteurBouton});
    LabelConstats =
        etiquette(TSVerifier, NOM_ET_TEXTE(LabelConstats), {MargePage + 232, 4, LargeurPleine - 232, 38});

    // The findings: read-only, one per row, whole rows selected; the long texts wrap.
    SGConstats = new QTableWidget(0, 5, TSVerifier);
    SGConstats->setObjectName(QStringLiteral("SGConstats"));
    SGConstats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGConstats->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGConstats->setSelectionMode(QAbstractItemView::SingleSelection);
    SGConstats->setWordWrap(true);
    SGConstats->verticalHeader()->hide();
    SGConstats->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QStringList entetes;
    for (const char *e : Libelle::SGConstats)
        entetes << Q(e);
    SGConstats->setHorizontalHeaderLabels(entetes);
    const int largeurs[] = {104, 40, 160, 220};
    for (int c = 0; c < 4; ++c)
        SGConstats->setColumnWidth(c, largeurs[c]);
    SGConstats->horizontalHeader()->setStretchLastSection(true);
    SGConstats->setGeometry(MargePage, 48, LargeurPleine, 532);

    GBEssai = cadre(TSVerifier, NOM_ET_TEXTE(GBEssai), {MargePage, 592, LargeurPleine, 232});
    const int l = LargeurPleine - 32;
    ButtonEssayer = bouton(GBEssai, NOM_ET_TEXTE(ButtonEssayer), {16, 30, 240, HauteurBouton});
    ButtonArreterServeur = bouton(GBEssai, NOM_ET_TEXTE(ButtonArreterServeur), {268, 30, 200, HauteurBouton});
    ButtonArreterServeur->setEnabled(false);
    LabelAdresseServeur = etiquette(GBEssai, QStringLiteral("LabelAdresseServeur"), {}, {16, 66, l, 36});
    LabelAdresseServeur->setTextInteractionFlags(Qt::TextSelectableByMouse);  // the address can be copied
    MemoServeur = memo(GBEssai, QStringLiteral("MemoServeur"), {16, 106, l, 114}, true);
    MemoServeur->setPlaceholderText(Q(Libelle::MemoServeur));
    MemoServeur->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoServeur->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}
