// Helpers for tests that drive the main window as a user would.
#pragma once

#include "ControlesDeTest.h"
#include "files/ContenuDocument.h"
#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Composants.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

// Document d of the window takes the items and the bar of L, and both views show the documents. The
// window starts from there: no step of the undo stack leads to it, and none before it can be undone.
inline void metDocument(TForm1 *f, TDocument d, TItemList L)
{
    f->Documents().Remplace(d, L);
    f->PileAnnuler->clear();
    f->AfficheBrovanel();
    f->AfficheScriptPHP();
}

// The documents of a window as they must come back after an undo: the bytes of both files, both bars,
// and both views as they read.
struct EtatDocuments {
    QByteArray html, php;
    int ptHtml = 0, ptPhp = 0;
    QString vueHtml, vuePhp;
    bool operator==(const EtatDocuments &) const = default;
};

inline EtatDocuments etatDocuments(TForm1 *f)
{
    const TDocuments &d = f->Documents();
    return {QByteArray::fromStdString(ContenuDocument(d.ItemHTML())),
            QByteArray::fromStdString(ContenuDocument(d.ItemPHP())),
            d.ItemHTML().Pt(),
            d.ItemPHP().Pt(),
            f->findChild<QPlainTextEdit *>(QStringLiteral("MemoHTML"))->toPlainText(),
            f->findChild<QPlainTextEdit *>(QStringLiteral("MemoPHP"))->toPlainText()};
}

// Both views read exactly as from-scratch renderings of their lists.
inline bool vuesFideles(TForm1 *f)
{
    const EtatDocuments e = etatDocuments(f);
    return e.vueHtml == QString::fromStdString(TexteVue(f->Documents().ItemHTML()))
           && e.vuePhp == QString::fromStdString(TexteVue(f->Documents().ItemPHP()));
}

// Answers the window's questions in place of the author: keeps each question as it was asked and
// answers `reponse`; gives up every other dialog, keeping its objectName.
struct Repondeur {
    struct Question {
        QString texte, details;
        QStringList boutons;  // the texts of its buttons
    };
    QList<Question> questions;
    QMessageBox::StandardButton reponse = QMessageBox::Cancel;
    QStringList dialogues;

    void installe(TForm1 *f)
    {
        f->Dialogue = [this](QDialog &d) {
            dialogues << d.objectName();
            return int(QDialog::Rejected);
        };
        f->Demande = [this](QMessageBox &m) {
            Question q{m.text(), m.informativeText(), {}};
            for (QAbstractButton *b : m.buttons())
                q.boutons << b->text();
            q.boutons.sort();
            questions << q;
            return reponse;
        };
    }
};

// Brings forward the tab or page of every pane or notebook that holds w.
inline void montreControle(TForm1 *f, QWidget *w)
{
    for (QTabWidget *onglets : f->findChildren<QTabWidget *>())
        for (int i = 0; i < onglets->count(); ++i)
            if (onglets->widget(i) == w || onglets->widget(i)->isAncestorOf(w))
                onglets->setCurrentIndex(i);
    QCoreApplication::processEvents();
}

// Where w stands, in the coordinates of the window.
inline QRect dansFenetre(TForm1 *f, QWidget *w)
{
    return {w->mapTo(f, QPoint(0, 0)), w->size()};
}

// Brings forward the page `nom` of the tab "Insérer", as the author does with two clicks on tabs.
inline void pageInserer(QWidget *fenetre, const char *nom)
{
    controle<QTabWidget>(fenetre, "PageControl1")->setCurrentWidget(controle(fenetre, "TSInserer"));
    controle<QTabWidget>(fenetre, "Notebook1")->setCurrentWidget(controle(fenetre, nom));
}

// Types into a cell of a grid, as the author does: a click on the cell, F2, the text, Enter; an empty
// text deletes what the cell held. Row 1 is the first row below the header.
inline void cellule(QWidget *fenetre, const char *grille, int ligne, int colonne, const QString &texte)
{
    auto *sg = controle<QTableWidget>(fenetre, grille);
    sg->scrollTo(sg->model()->index(ligne - 1, colonne));
    const QPoint centre = sg->visualRect(sg->model()->index(ligne - 1, colonne)).center();
    QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, centre);
    QTest::keyClick(sg, Qt::Key_F2);
    QLineEdit *editeur = nullptr;
    for (QLineEdit *e : sg->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            editeur = e;
    QVERIFY(editeur);
    if (texte.isEmpty()) {
        editeur->selectAll();
        QTest::keyClick(editeur, Qt::Key_Delete);
    }
    tapeTouches(editeur, texte);
    QTest::keyClick(editeur, Qt::Key_Return);
    QTRY_VERIFY(sg->item(ligne - 1, colonne) && sg->item(ligne - 1, colonne)->text() == texte);
}

inline QStringList lignes(QPlainTextEdit *m)
{
    return m->toPlainText().split(QLatin1Char('\n'));
}
