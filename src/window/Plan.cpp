#include "window/Plan.h"

#include "window/Composants.h"
#include "window/Utf8.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

void TPlan::nomme(QWidget *w, const char *nom, QRect g)
{
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(g);
}

TPlan TPlan::Onglet(QTabWidget *onglets, TControle<QWidget> c)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(c.nom));
    onglets->addTab(page, Q(c.texte));
    c.membre = page;
    return TPlan(page);
}

QPushButton *TPlan::Bouton(TControle<QPushButton> c, QRect g) const
{
    return Place(c, new QPushButton(Q(c.texte), p_), g);
}

QPushButton *TPlan::BoutonInsere(TControle<QPushButton> c, int largeur) const
{
    return Bouton(c, {MargePage, YBoutonInsere, largeur, HauteurBouton});
}

QLabel *TPlan::Etiquette(TControle<QLabel> c, QRect g) const
{
    auto *l = new QLabel(Q(c.texte), p_);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return Place(c, l, g);
}

TLabeledEdit *TPlan::Champ(TControle<TLabeledEdit> c, QPoint ou, int largeur) const
{
    auto *e = new TLabeledEdit(p_, QString::fromLatin1(c.nom), Q(c.texte));
    return Place(c, e, {ou, QSize(largeur, HauteurChamp)});
}

int TPlan::Champs(std::initializer_list<TControle<TLabeledEdit>> champs, int y) const
{
    for (const auto &c : champs) {
        Champ(c, {MargePage, y});
        y += PasChamps;
    }
    return y;
}

QPlainTextEdit *TPlan::Memo(TControle<QPlainTextEdit> c, QRect g, bool lectureSeule) const
{
    auto *m = new QPlainTextEdit(p_);
    m->setReadOnly(lectureSeule);
    return Place(c, m, g);
}

QGroupBox *TPlan::Cadre(TControle<QGroupBox> c, QRect g) const
{
    return Place(c, new QGroupBox(Q(c.texte), p_), g);
}

QRadioButton *TPlan::Radio(TControle<QRadioButton> c, QRect g) const
{
    return Place(c, new QRadioButton(Q(c.texte), p_), g);
}

TCheckBox *TPlan::Case(TControle<TCheckBox> c, QRect g) const
{
    return Place(c, new TCheckBox(p_, QString::fromLatin1(c.nom), Q(c.texte)), g);
}

QTableWidget *TPlan::Grille(TControle<QTableWidget> c, int largeurColonne, QRect g) const
{
    auto *t = new QTableWidget(24, 3, p_);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(23);  // all 24 rows in sight
    // A double click, F2 or simply typing edits a cell.
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed);
    t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    t->horizontalHeader()->setFixedHeight(44);
    for (int col = 0; col < 3; ++col)
        t->setColumnWidth(col, largeurColonne);
    return Place(c, t, g);
}
