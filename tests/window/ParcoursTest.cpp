// The author's way from a blank start to a saved pair that stores its answers, driven through the real
// controls with the mouse as an author goes: the page head, the form with its action and its submit
// button, one text field, the storing item, then "Enregistrer le questionnaire…" and its dialog. Every
// click and every special key (a shortcut, Ctrl+A) goes through one counter, whose figure the test prints
// for the benchmark notes; typed text counts for nothing. The figure is no assertion: the test checks that
// the way leads to the saved pair.
#include "FenetreDeTest.h"
#include "checks/LectureDocuments.h"
#include "window/Utf8.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// The presses of the author, counted.
struct Compteur {
    int clics = 0;
    int touches = 0;

    void clic(QWidget *w, QPoint ou = {})
    {
        ++clics;
        QTest::mouseClick(w, Qt::LeftButton, {}, ou.isNull() ? w->rect().center() : ou);
    }
    void touche(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        ++touches;
        QTest::keyClick(w, k, m);
    }
    // The tab of `page` clicked, unless its page is in front already.
    void onglet(QTabWidget *onglets, QWidget *page)
    {
        if (onglets->currentWidget() == page)
            return;
        clic(onglets->tabBar(), onglets->tabBar()->tabRect(onglets->indexOf(page)).center());
    }
    // A click into the field, its text selected with Ctrl+A when it holds one, and the new text typed.
    void champ(TLabeledEdit *e, const QString &texte)
    {
        clic(e->edit());
        if (!e->text().isEmpty())
            touche(e->edit(), Qt::Key_A, Qt::ControlModifier);
        tapeTouches(e->edit(), texte);
    }
};

}  // namespace

class ParcoursTest : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    void fromABlankStartToASavedPairThatStoresItsAnswers()
    {
        QVERIFY(dossier.isValid());
        qputenv("USERPROFILE", dossier.path().toUtf8());  // the folder the dialog proposes
        TForm1 f;
        f.DossierUser = dossier.path();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Compteur c;
        auto *haut = controle<QTabWidget>(&f, "PageControl1");
        auto *pages = controle<QTabWidget>(&f, "Notebook1");
        auto page = [&](const char *nom) {
            c.onglet(haut, controle(&f, "TSInserer"));
            c.onglet(pages, controle(&f, nom));
            QCOMPARE(pages->currentWidget(), controle(&f, nom));
        };

        page("PageHtml");
        c.champ(controle<TLabeledEdit>(&f, "EdHtml1"), QStringLiteral("Enquête"));
        c.clic(controle(&f, "ButtonInsererHtml"));
        page("PageForm");
        c.champ(controle<TLabeledEdit>(&f, "EdForm1"), QStringLiteral("enquete.php"));
        c.clic(controle(&f, "ButtonInsereForm"));
        page("PageText");
        c.champ(controle<TLabeledEdit>(&f, "EdText1"), QStringLiteral("Nom"));
        c.champ(controle<TLabeledEdit>(&f, "EdText2"), QStringLiteral("nom"));
        c.clic(controle(&f, "ButtonInsereText"));
        page("PageReponses");
        c.clic(controle(&f, "ButtonInsereReponses"));
        QCOMPARE(EnregistrementsReponses(f.Documents().ItemPHP()).size(), size_t(1));

        // The dialog proposes the folder and both names: the author saves.
        QStringList dialogues;
        f.Dialogue = [&](QDialog &d) {
            dialogues << d.objectName();
            d.show();
            c.clic(controle<QDialogButtonBox>(&d, "ButtonBoxQuestionnaire")->button(QDialogButtonBox::Save));
            return d.result();
        };
        c.touche(&f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogues, QStringList({"DialogueEnregistrerQuestionnaire"}));
        QVERIFY(!f.Modifie());
        QFile script(dossier.filePath(QStringLiteral("enquete.php")));
        QVERIFY(script.open(QIODevice::ReadOnly));
        QVERIFY(script.readAll().contains(Gabarit::TitreEnregistrement.data()));
        QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("enquete.html"))));

        qInfo("From a blank start to a saved pair with a storing item: %d clicks and %d special keys "
              "(%d presses)",
              c.clics, c.touches, c.clics + c.touches);
    }
};

QTEST_MAIN(ParcoursTest)
#include "ParcoursTest.moc"
