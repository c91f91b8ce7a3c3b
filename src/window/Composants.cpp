#include "window/Composants.h"

#include "window/Libelles.h"
#include "window/Utf8.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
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

}  // namespace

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
