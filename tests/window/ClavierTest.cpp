// The window from the keyboard: Enter in a one-line field of an insert page presses its insert button,
// Tab walks each insert page from top to bottom, and Ctrl+Tab leaves the memos and grids that keep
// Tab for themselves.
#include "FenetreDeTest.h"
#include "generators/SortePage.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The control that a focused widget belongs to: itself, or the labeled edit or chooser around it.
QString controleDe(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}

struct Page {
    const char *page;
    QStringList ordre;        // the controls that Tab reaches, from the first field to the insert button
    const char *bouton = "";  // a radio button pressed first, which enables controls of the page
};

const Page pages[] = {
    {"PageHtml", {"EdHtml1", "MemoFormIntro", "RBPageClassique", "ButtonInsererHtml"}},
    {"PageHtml",
     {"EdHtml1", "MemoFormIntro", "RBPageModerne", "EdLangue", "ButtonInsererHtml"},
     "RBPageModerne"},
    {"PageForm", {"EdForm1", "EdForm2", "EdForm3", "EdForm4", "ButtonInsereForm"}},
    {"PageText",
     {"EdText1", "EdText2", "LEValeurPreselectionnee", "RBString", "CBObligatoireText", "ButtonInsereText"}},
    {"PageText",
     {"EdText1", "EdText2", "LEValeurPreselectionnee", "RBInteger", "EntierBorneGauche", "EntierBorneDroite",
      "CBDeclarerEntierEntre", "CBObligatoireText", "ButtonInsereText"},
     "RBInteger"},
    {"PageCheckbox",
     {"EdCheckbox1", "EdCheckbox2", "CBObligatoireCheckbox", "SGCheckbox", "ButtonInsereCheckbox"}},
    {"PageRadio", {"EdRadio1", "EdRadio2", "CBObligatoireRadio", "SGRadio", "ButtonInsereRadio"}},
    {"PageSelect",
     {"EdSelect1", "EdSelect2", "CBObligatoireSelect", "CBChoixVide", "SGSelect", "ButtonInsereSelect"}},
    {"PageTextarea",
     {"EdTextarea1", "EdTextarea2", "CBObligatoireTextarea", "EdTextarea3", "MemoTextarea",
      "ButtonInsereTextarea"}},
    {"PageUpload", {"EdUpload1", "EdUpload2", "CBObligatoireUpload", "ButtonInsereUpload"}},
    {"PageReponses",
     {"EdReponsesDossier", "EdMessageMerci", "EdReponsesTable", "EdReponsesTailleMax", "EdReponsesExtensions",
      "EdReponsesTailleTexte", "EdReponsesTailleZone", "EdReponsesTailleEnvoi", "EdReponsesTailleBase",
      "EdReponsesParMinute", "EdDateFermeture", "EdNombreMaximum", "EdMessageFerme", "ButtonInsereReponses"}},
};

}  // namespace

class ClavierTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    // The number of changes and refusals so far: each press of an insert button adds one.
    int actes() const
    {
        const QPlainTextEdit *journal = f->MemoMessages;
        return f->PileAnnuler->count() + (journal->toPlainText().isEmpty() ? 0 : journal->blockCount());
    }

private slots:
    void init()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void cleanup() { delete f; }

    void enterInAOneLineFieldPressesTheInsertButton_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("nom");     // typed into the field before Enter; empty: a refusal
        QTest::addColumn<QString>("bouton");  // a radio button pressed first, which enables the field
        const QString rien;
        QTest::newRow("1-html, the title") << "PageHtml"
                                           << "EdHtml1" << rien << rien;
        QTest::newRow("1-html, the language of a modern page") << "PageHtml"
                                                               << "EdLangue" << rien << "RBPageModerne";
        QTest::newRow("2-form, a width (a refusal)") << "PageForm"
                                                     << "EdForm2" << rien << rien;
        QTest::newRow("3-text, the preset value (a refusal)") << "PageText"
                                                              << "LEValeurPreselectionnee" << rien << rien;
        QTest::newRow("3-radio, the name") << "PageRadio"
                                           << "EdRadio2"
                                           << "civ" << rien;
        QTest::newRow("3-textarea, the rows") << "PageTextarea"
                                              << "EdTextarea2" << rien << rien;
        QTest::newRow("3-upload, the name") << "PageUpload"
                                            << "EdUpload2"
                                            << "cv" << rien;
        QTest::newRow("4-réponses, the table (a refusal: no field to store)")
            << "PageReponses"
            << "EdReponsesTable" << rien << rien;
        // The server's box is for a server only.
        QTest::newRow("4-réponses, the server's user (the connection file, a refusal)")
            << "PageReponses"
            << "EdReponsesUtilisateur" << rien << "RBMariaDB";
    }
    void enterInAOneLineFieldPressesTheInsertButton()
    {
        QFETCH(QString, page);
        QFETCH(QString, champ);
        QFETCH(QString, nom);
        QFETCH(QString, bouton);
        pageInserer(f, qPrintable(page));
        QLineEdit *e = controle<TLabeledEdit>(f, qPrintable(champ))->edit();
        QVERIFY(e->isEnabled() == bouton.isEmpty());
        if (!bouton.isEmpty())
            clique(f, qPrintable(bouton));
        QVERIFY(e->isEnabled());
        if (!nom.isEmpty())
            tape(e, nom);
        e->setFocus();
        const int avant = actes();
        const int etapes = f->PileAnnuler->count();
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(actes(), avant + 1);
        QCOMPARE(f->PileAnnuler->count(), etapes + (nom.isEmpty() && page != "PageHtml" ? 0 : 1));
        if (champ == "EdReponsesUtilisateur")
            QVERIFY(f->MemoMessages->toPlainText().contains("connexion"));
        if (champ == "EdLangue")
            QCOMPARE(SorteDePage(f->Documents().ItemHTML()), TSortePage::Moderne);
    }

    void tabWalksEachInsertPageFromTopToBottom()
    {
        for (const Page &p : pages) {
            pageInserer(f, p.page);
            if (*p.bouton)
                QTest::mouseClick(controle<QRadioButton>(f, p.bouton), Qt::LeftButton, {}, QPoint(8, 12));
            controle<TLabeledEdit>(f, qPrintable(p.ordre.first()))->edit()->setFocus();
            QStringList vus{p.ordre.first()};
            while (vus.size() < p.ordre.size() + 2 && vus.last() != p.ordre.last()) {
                QWidget *focus = QApplication::focusWidget();
                // Tab is text in a memo and a move between cells in a grid: Ctrl+Tab leaves them.
                const bool garde =
                    qobject_cast<QPlainTextEdit *>(focus) || qobject_cast<QTableWidget *>(focus);
                QTest::keyClick(focus, Qt::Key_Tab, garde ? Qt::ControlModifier : Qt::NoModifier);
                const QString c = controleDe(QApplication::focusWidget());
                if (c != vus.last())
                    vus << c;
            }
            QCOMPARE(vus, p.ordre);
            QCOMPARE(controle<QTabWidget>(f, "Notebook1")->currentWidget(), controle(f, p.page));
        }
    }

    // In a memo Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab move to the next and the previous control,
    // on the same page.
    void ctrlTabLeavesAMemo()
    {
        pageInserer(f, "PageHtml");
        auto *memo = controle<QPlainTextEdit>(f, "MemoFormIntro");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->toPlainText(), QStringLiteral("\t"));
        QVERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), controle(f, "RBPageClassique"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), controle<TLabeledEdit>(f, "EdHtml1")->edit());
        QCOMPARE(controle<QTabWidget>(f, "Notebook1")->currentWidget(), controle(f, "PageHtml"));
        QVERIFY(memo->toolTip().contains(QStringLiteral("Ctrl+Tab")));
    }
};

QTEST_MAIN(ClavierTest)
#include "ClavierTest.moc"
