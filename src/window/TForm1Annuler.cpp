// The undo stack of the documents. Each change of the documents reaches it as one step (TEtape) that
// the change has already made; a command keeps the step and exchanges its items with the lists to
// undo and redo it, so the stack holds what the steps changed and never a copy of a document. Beside
// the items, a command carries the versions of both documents before and after it (which tell the
// window whether a document differs from its file) and, for an opening, the window's files.
#include "items/Documents.h"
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

#include <optional>

class TForm1::Commande : public QUndoCommand {
public:
    Commande(TForm1 *f, TEtape e, const QString &texte) : QUndoCommand(texte), f_(f), e_(std::move(e))
    {
        for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
            const auto i = static_cast<size_t>(d);
            avant_[i] = f_->versions_[i];
            apres_[i] = e_.Change(d) ? f_->prochaineVersion_++ : avant_[i];
        }
    }

    void Fichiers(const TEtatFichiers &avant, TEtatFichiers apres)
    {
        for (int i = 0; i < 2; ++i)
            if (apres.Fichiers[i].Version == VersionDeLEtape)
                apres.Fichiers[i].Version = apres_[i];
        fichiersAvant_ = avant;
        fichiersApres_ = std::move(apres);
    }

    // Pushed on the stack, the step has been made already: its first redo only records it.
    void redo() override
    {
        if (!premiere_)
            f_->documents_->Refait(e_);
        std::copy(std::begin(apres_), std::end(apres_), std::begin(f_->versions_));
        if (fichiersApres_)
            f_->RemetFichiers(*fichiersApres_);
        if (!premiere_)
            f_->AfficheEtape(e_);
        premiere_ = false;
    }

    void undo() override
    {
        f_->documents_->Annule(e_);
        std::copy(std::begin(avant_), std::end(avant_), std::begin(f_->versions_));
        if (fichiersAvant_)
            f_->RemetFichiers(*fichiersAvant_);
        f_->AfficheEtape(e_);
    }

private:
    TForm1 *f_;
    TEtape e_;
    quint64 avant_[2];
    quint64 apres_[2];
    std::optional<TEtatFichiers> fichiersAvant_, fichiersApres_;
    bool premiere_ = true;
};

// What was typed for a change is used by it: Ctrl+Z now takes back the change, not the typing.
// An empty step goes nowhere.
void TForm1::Pousse(Commande *c)
{
    for (QWidget *champ : champsTexte_)
        OublieFrappe(champ);
    if (c)
        PileAnnuler->push(c);
}

void TForm1::Change(TEtape e, const QString &texte)
{
    Pousse(e.Vide() ? nullptr : new Commande(this, std::move(e), texte));
}

void TForm1::ChangeFichiers(TEtape e, const QString &texte, const TEtatFichiers &avant,
                            const TEtatFichiers &apres)
{
    auto *c = new Commande(this, std::move(e), texte);
    c->Fichiers(avant, apres);
    Pousse(c);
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
