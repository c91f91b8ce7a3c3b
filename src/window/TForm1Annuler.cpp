// The undo stack of the documents, its buttons and the tips that name its steps. Each change of the
// documents reaches it as one command (TCommande).
#include "items/Documents.h"
#include "window/Commande.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

// What was typed for a change is used by it: Ctrl+Z now takes back the change, not the typing.
// An empty step goes nowhere.
void TForm1::Pousse(TCommande *c)
{
    for (QWidget *champ : champsTexte_)
        OublieFrappe(champ);
    if (c)
        PileAnnuler->push(c);
}

void TForm1::Change(TEtape e, const QString &texte)
{
    if (e.Vide()) {
        Pousse(nullptr);
        return;
    }
    TPasFichiers pas = suivi_.Pas(e.Change(TDocument::PageHTML), e.Change(TDocument::ScriptPHP));
    Pousse(new TCommande(*documents_, suivi_, std::move(e), std::move(pas), texte, MontreEtape()));
}

void TForm1::ChangeFichiers(TEtape e, const QString &texte, const TEtatFichiers &apres,
                            const TCommande::TNoms &noms)
{
    TPasFichiers pas =
        suivi_.Pas(e.Change(TDocument::PageHTML), e.Change(TDocument::ScriptPHP), suivi_.Etat(), apres);
    auto *c = new TCommande(*documents_, suivi_, std::move(e), std::move(pas), texte, MontreEtape());
    c->Noms({FichierHTML->FileName(), FichierPHP->FileName()}, noms);
    Pousse(c);
}

TCommande::TMontre TForm1::MontreEtape()
{
    return [this](const TEtape &e, const TCommande::TNoms *noms) {
        if (noms) {
            FichierHTML->setFileName((*noms)[0]);
            FichierPHP->setFileName((*noms)[1]);
        }
        AfficheEtape(e);
        // An opening or a restoring undone or made again: the page of the storing item follows.
        if (noms)
            MontreReglagesReponses();
    };
}

QString TForm1::TexteDuBouton() const
{
    const auto *b = qobject_cast<const QAbstractButton *>(sender());
    return b ? b->text() : Q(Libelle::EtapeInsere);
}

void TForm1::AfficheEtape(const TEtape &e)
{
    AfficheBrovanel();
    AfficheScriptPHP();
    // The document that changed comes forward, unless it is in sight already.
    const bool html = e.Change(TDocument::PageHTML), php = e.Change(TDocument::ScriptPHP);
    QWidget *devant = PageControl2->currentWidget();
    if ((devant == TSBrovanel && html) || (devant == TSScriptPHP && php))
        return;
    if (html || php)
        PageControl2->setCurrentWidget(html ? TSBrovanel : TSScriptPHP);
}

void TForm1::CreeAnnuler()
{
    PileAnnuler = new QUndoStack(this);
    PileAnnuler->setObjectName(QStringLiteral("PileAnnuler"));
    // As many steps as an office suite keeps by default. A step holds what it took out of the documents:
    // an item for most, a whole document for an opening or "Supprimer tous les items".
    PileAnnuler->setUndoLimit(100);

    auto action = [this](QAction *&a, const char *nom, const char *icone, QStyle::StandardPixmap repli,
                         const char *texte, QList<QKeySequence> touches) {
        a = new QAction(QIcon::fromTheme(QString::fromLatin1(icone), style()->standardIcon(repli)), Q(texte),
                        this);
        a->setObjectName(QString::fromLatin1(nom));
        a->setShortcuts(touches);
        a->setEnabled(false);
        addAction(a);  // the shortcuts work wherever the focus is in the window
    };
    action(ActionAnnuler, "ActionAnnuler", "edit-undo", QStyle::SP_ArrowBack, Libelle::ActionAnnuler,
           {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    action(ActionRetablir, "ActionRetablir", "edit-redo", QStyle::SP_ArrowForward, Libelle::ActionRetablir,
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(ActionAnnuler, &QAction::triggered, PileAnnuler, &QUndoStack::undo);
    connect(ActionRetablir, &QAction::triggered, PileAnnuler, &QUndoStack::redo);
    connect(PileAnnuler, &QUndoStack::canUndoChanged, ActionAnnuler, &QAction::setEnabled);
    connect(PileAnnuler, &QUndoStack::canRedoChanged, ActionRetablir, &QAction::setEnabled);

    // The tips name the step that the button would take back or make again.
    auto bulle = [](QAction *a, const char *modele, const char *rien) {
        return [a, modele, rien](const QString &etape) {
            a->setToolTip(etape.isEmpty()
                              ? Q(rien)
                              : Q(modele).arg(etape, a->shortcut().toString(QKeySequence::NativeText)));
        };
    };
    connect(PileAnnuler, &QUndoStack::undoTextChanged, this,
            bulle(ActionAnnuler, Libelle::BulleAnnuler, Libelle::BulleRienAAnnuler));
    connect(PileAnnuler, &QUndoStack::redoTextChanged, this,
            bulle(ActionRetablir, Libelle::BulleRetablir, Libelle::BulleRienARetablir));
    ActionAnnuler->setToolTip(Q(Libelle::BulleRienAAnnuler));
    ActionRetablir->setToolTip(Q(Libelle::BulleRienARetablir));
    connect(PileAnnuler, &QUndoStack::indexChanged, this, &TForm1::EtatChange);

    // The two buttons stand in the free corner right of the left pane's tabs, where they take no room
    // from any control.
    PanelAnnuler = new QWidget(PageControl2);
    PanelAnnuler->setObjectName(QStringLiteral("PanelAnnuler"));
    auto *rangee = new QHBoxLayout(PanelAnnuler);
    rangee->setContentsMargins(0, 0, 2, 0);
    rangee->setSpacing(2);
    auto bouton = [this, rangee](QToolButton *&b, const char *nom, QAction *a) {
        b = new QToolButton(PanelAnnuler);
        b->setObjectName(QString::fromLatin1(nom));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        rangee->addWidget(b);
    };
    bouton(ButtonAnnuler, "ButtonAnnuler", ActionAnnuler);
    bouton(ButtonRetablir, "ButtonRetablir", ActionRetablir);
    PageControl2->setCornerWidget(PanelAnnuler, Qt::TopRightCorner);
}
