#include "window/Composants.h"

#include "window/Libelles.h"
#include "window/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

QToolButton *boutonParcourir(QWidget *parent, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
    b->setToolTip(tip);
    return b;
}

// A field and its button side by side, filling the control.
void champEtBouton(QWidget *owner, QLineEdit *edit, QToolButton *button)
{
    auto *l = new QHBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(edit);
    l->addWidget(button);
}

class CtrlTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (!(k->modifiers() & Qt::ControlModifier)
            || (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab))
            return false;
        // A plain Tab given to the parent moves the focus on from this control along the window's chain,
        // through every scroll area on the way, which brings the next control into sight.
        const bool arriere = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
        QKeyEvent tab(QEvent::KeyPress, arriere ? Qt::Key_Backtab : Qt::Key_Tab,
                      arriere ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(static_cast<QWidget *>(o)->parentWidget(), &tab);
        return true;
    }
};

class Frappe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QKeyCombination c = k->keyCombination();
        const bool annuler = k->matches(QKeySequence::Undo) || c == QKeyCombination(Qt::CTRL, Qt::Key_Z);
        const bool refaire = k->matches(QKeySequence::Redo)
                             || c == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)
                             || c == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        if (!annuler && !refaire)
            return false;
        bool reste = false;
        if (auto *l = qobject_cast<QLineEdit *>(o))
            reste = annuler ? l->isUndoAvailable() : l->isRedoAvailable();
        else if (auto *m = qobject_cast<QPlainTextEdit *>(o))
            reste = annuler ? m->document()->isUndoAvailable() : m->document()->isRedoAvailable();
        // Kept from the field, the key goes to the shortcut.
        return !reste;
    }
};

}  // namespace

void FrappeAvantDocuments(QWidget *w)
{
    w->installEventFilter(new Frappe(w));
}

void OublieFrappe(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w); l && (l->isUndoAvailable() || l->isRedoAvailable())) {
        // Setting the text anew empties its history; the same text raises no change.
        const int curseur = l->cursorPosition();
        l->setText(l->text());
        l->setCursorPosition(curseur);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->document()->clearUndoRedoStacks();
    }
}

void SortieParCtrlTab(QWidget *w)
{
    w->installEventFilter(new CtrlTab(w));
}

TLabeledEdit::TLabeledEdit(QWidget *parent, const QString &name, const QString &label)
    : QWidget(parent), label_(new QLabel(label, this)), edit_(new QLineEdit(this))
{
    setObjectName(name);
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(edit_);
    // Items of any length go through the field untouched; QLineEdit would cut them at 32767.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(label_);
    l->addWidget(edit_);
    l->addStretch();
    connect(edit_, &QLineEdit::textChanged, this, &TLabeledEdit::change);
}

QString TLabeledEdit::text() const
{
    return edit_->text();
}

void TLabeledEdit::setText(const QString &text)
{
    edit_->setText(text);
}

TDirectoryEdit::TDirectoryEdit(QWidget *parent, const QString &name)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(boutonParcourir(this, Q(Libelle::ChoisirDossier)))
{
    setObjectName(name);
    champEtBouton(this, edit_, button_);
    connect(button_, &QToolButton::clicked, this, &TDirectoryEdit::choose);
}

QString TDirectoryEdit::startFolder() const
{
    const QString dossier = edit_->text();
    if (!dossier.isEmpty() && QFileInfo(dossier).isDir())
        return dossier;
    return rootDir_;
}

void TDirectoryEdit::choose()
{
    const QString dossier =
        QFileDialog::getExistingDirectory(this, Q(Libelle::ChoisirDossier), startFolder());
    if (!dossier.isEmpty())
        edit_->setText(dossier);
}

TFileNameEdit::TFileNameEdit(QWidget *parent, const QString &name)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(boutonParcourir(this, Q(Libelle::ChoisirFichier)))
{
    setObjectName(name);
    champEtBouton(this, edit_, button_);
    connect(button_, &QToolButton::clicked, this, &TFileNameEdit::choose);
}

QString TFileNameEdit::startFolder() const
{
    const QFileInfo fichier(edit_->text());
    if (!edit_->text().isEmpty() && fichier.absoluteDir().exists())
        return fichier.absolutePath();
    return initialDir_;
}

void TFileNameEdit::choose()
{
    const QString nom = QFileDialog::getOpenFileName(this, Q(Libelle::ChoisirFichier), startFolder());
    if (!nom.isEmpty())
        acceptFileName(nom);
}

void TFileNameEdit::acceptFileName(const QString &name)
{
    QString Value = name;
    emit fileNameAccepted(Value);
    edit_->setText(Value);
}

TCheckBox::TCheckBox(QWidget *parent, const QString &name, const QString &caption)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
}

QRect TCheckBox::textRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect indicateur = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    return rect().adjusted(indicateur.right() + 6, 0, 0, 0);
}

void TCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    style()->drawControl(QStyle::CE_CheckBox, &opt, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

bool TCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
