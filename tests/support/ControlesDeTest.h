// Helpers for tests that drive controls as a user would, in the main window or in a part of it built
// alone: find a control by its name, click it, type into it.
#pragma once

#include "window/Composants.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The control named `name` inside `w`, or a loud failure that names it.
template <class T = QWidget>
T *controle(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s of the expected kind", name);
    return c;
}

// The text a control shows: a button's or box's caption, a labeled edit's label, a fixed text.
inline QString texteAffiche(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *e = qobject_cast<TLabeledEdit *>(w))
        return e->label()->text();
    return {};
}

// Clicks a button, as a user would, after bringing it into sight.
inline void clique(QWidget *fenetre, const char *name)
{
    auto *b = controle<QAbstractButton>(fenetre, name);
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types text key by key into a widget, accented letters included.
inline void tapeTouches(QWidget *w, const QString &texte)
{
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the text of a line edit by typing, as a user would: select all, then type.
inline void tape(QLineEdit *e, const QString &texte)
{
    e->setFocus();
    e->selectAll();
    if (texte.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        tapeTouches(e, texte);
}

inline void tape(QWidget *fenetre, const char *name, const QString &texte)
{
    tape(controle<TLabeledEdit>(fenetre, name)->edit(), texte);
}
