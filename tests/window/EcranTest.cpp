// The window on a screen of 1366 × 768 at a scale of 1: maximized there, its client area is about
// 1366 × 700 (the title bar and a task bar take the rest), the size the test gives it. Each page of the
// right pane fits the pane's width, and its main controls stand in sight without any scrolling. The
// splitter between the panes: dragged, its place comes back with the next window; dragged back, or never
// dragged, the panes stand as at the first size. Pictures of the pages go to a temporary folder, or to
// the folder BROVANEL_CAPTURES_ECRAN names, to be looked at.
#include "FenetreDeTest.h"
#include "window/PageReponses.h"
#include "window/Reglages.h"
#include "window/VueDocument.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>

namespace {

constexpr QSize TaillePetite(1366, 700);

// Each page of the right pane, and the controls that must be in sight on it: the buttons its work goes
// through, on the trial the address of the page served, on a help page its text.
struct Page {
    const char *page;
    std::vector<const char *> principaux;
};

const Page pages[] = {
    {"TSFichier", {"ButtonEnregistrerSous", "ButtonQuestionnaire", "ButtonEnregistrer"}},
    {"TSEditer", {"ButtonEditerModifier", "ButtonSupprimerItem", "ButtonSupprimerTout"}},
    {"PageHtml", {"ButtonInsererHtml", "LabelSortePage", "RBPageModerne"}},
    {"PageForm", {"ButtonInsereForm"}},
    {"PageText", {"ButtonInsereText", "CBObligatoireText"}},
    {"PageCheckbox", {"ButtonInsereCheckbox"}},
    {"PageRadio", {"ButtonInsereRadio"}},
    {"PageSelect", {"ButtonInsereSelect"}},
    {"PageTextarea", {"ButtonInsereTextarea"}},
    {"PageUpload", {"ButtonInsereUpload"}},
    {"PageReponses", {"ButtonInsereReponses"}},
    {"Page1", {"MemoAideCreer"}},
    {"Page2", {"MemoAideModifier"}},
    {"Page3", {"MemoAPropos"}},
    {"PageAideReponses", {"MemoAideReponses"}},
    {"PageAideVerifier", {"MemoAideVerifier"}},
    {"PageAideResultats", {"MemoAideResultats"}},
    {"PageAideAnnuler", {"MemoAideAnnuler"}},
    {"TSVerifier", {"ButtonVerifier", "ButtonEssayer", "LabelAdresseServeur"}},
    {"TSResultats",
     {"ButtonOuvrirReponses", "ButtonExporterCSV", "ButtonExporterXLSX", "ButtonExporterPNG",
      "ButtonExporterPDF"}},
};

// The scroll boxes that hold w, the innermost first.
QList<QScrollArea *> boites(QWidget *w)
{
    QList<QScrollArea *> liste;
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *b = qobject_cast<QScrollArea *>(p))
            liste << b;
    return liste;
}

// Drags the splitter's handle by `dx` from where the panes meet, as the author does with the mouse.
void tire(TForm1 *f, int dx)
{
    QSplitterHandle *poignee = f->SplitterVolets->handle(1);
    const QPoint depart = f->mapToGlobal(QPoint(f->ScrollBoxVoletDroit->mapTo(f, QPoint()).x(), 400));
    auto souris = [poignee](QEvent::Type type, QPoint global, Qt::MouseButton bouton,
                            Qt::MouseButtons boutons) {
        QMouseEvent e(type, poignee->mapFromGlobal(global), global, bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(poignee, &e);
    };
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + QPoint(dx / 2, 0), Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseMove, depart + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, depart + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

}  // namespace

class EcranTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    void ouvre(QSize taille = {})
    {
        delete f;
        f = new TForm1;
        if (taille.isValid())
            f->resize(taille);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    // Where the panes and a few controls of each stand, in the window.
    QList<QRect> places()
    {
        QList<QRect> liste;
        for (const char *nom : {"PageControl2", "MemoHTML", "ButtonDescendreHTML", "PageControl1",
                                "ButtonInsereText", "SGConstats", "GBEssai", "NotebookResultats",
                                "ButtonExporterPDF", "GBConnexion", "ButtonInsereReponses"}) {
            QWidget *w = controle(f, nom);
            montreControle(f, w);
            liste << dansFenetre(f, w);
        }
        return liste;
    }

private slots:
    void init() { Reglages()->clear(); }
    void cleanup()
    {
        delete f;
        f = nullptr;
        Reglages()->clear();
    }

    void everyPageFitsTheSmallWindow_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(pages)); ++i)
            QTest::newRow(pages[i].page) << i;
    }
    // The page shows no scroll bar across, the pane none at all; each main control lies whole inside
    // every scroll box that holds it, nothing covers it, and the picture of the window shows it as it
    // paints itself.
    void everyPageFitsTheSmallWindow()
    {
        QFETCH(int, indice);
        const Page &p = pages[indice];
        ouvre(TaillePetite);
        QCOMPARE(f->size(), TaillePetite);
        montreControle(f, controle(f, p.page));

        // The left pane gave up its width, the right pane took what its pages use.
        QCOMPARE(f->PageControl2->width() + f->ScrollBoxVoletDroit->width(), TaillePetite.width() - 9);
        QCOMPARE(f->ScrollBoxVoletDroit->width(), f->PageControl1->width());
        QVERIFY(!f->ScrollBoxVoletDroit->horizontalScrollBar()->isVisible());
        QVERIFY(!f->ScrollBoxVoletDroit->verticalScrollBar()->isVisible());
        for (QScrollArea *b : controle(f, p.page)->findChildren<QScrollArea *>())
            if (b->isVisible())
                QVERIFY2(!b->horizontalScrollBar()->isVisible(), qPrintable(b->objectName()));

        const QImage image = f->grab().toImage();
        QTemporaryDir temporaire;
        const QString dossier = qEnvironmentVariableIsEmpty("BROVANEL_CAPTURES_ECRAN")
                                    ? temporaire.path()
                                    : qEnvironmentVariable("BROVANEL_CAPTURES_ECRAN");
        QVERIFY(image.save(dossier + QStringLiteral("/%1.png").arg(QLatin1String(p.page))));

        for (const char *nom : p.principaux) {
            QWidget *w = controle(f, nom);
            QVERIFY2(w->isVisible(), nom);
            for (QScrollArea *b : boites(w)) {
                QCOMPARE(b->verticalScrollBar()->value(), 0);
                const QRect dansVue(w->mapTo(b->viewport(), QPoint(0, 0)), w->size());
                QVERIFY2(b->viewport()->rect().contains(dansVue), nom);
            }
            const QRect r = dansFenetre(f, w);
            QVERIFY2(f->rect().contains(r), nom);
            for (const QPoint coin :
                 {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
                QWidget *sous = f->childAt(coin);
                QVERIFY2(sous == w || w->isAncestorOf(sous), nom);
            }
            // The control painted alone over the page's background, which its corner shows.
            QImage seul(r.size(), image.format());
            seul.fill(image.pixel(r.topLeft()));
            w->render(&seul, {}, {}, QWidget::DrawChildren);
            QVERIFY2(image.copy(r) == seul, nom);
        }
    }

    // The panes meet where they met; a drag there moves the splitter, the left document view follows,
    // and the next window comes back with the panes so; dragged back as far as it goes, the right pane
    // takes all its pages use again, and the next window stands as at the first size.
    void theSplitterIsDraggedAndKept()
    {
        ouvre();
        QCOMPARE(f->size(), QSize(1249, 874));
        const QList<QRect> premieres = places();
        QCOMPARE(premieres[0], QRect(8, 0, 488, 866));
        QCOMPARE(premieres[3], QRect(496, 0, 752, 866));
        QCOMPARE(f->childAt(496, 400), f->SplitterVolets->handle(1));

        // The handle moves with the mouse, within the few pixels it catches the mouse from.
        tire(f, 150);
        const int plus = f->PageControl2->width() - 488;
        QVERIFY2(plus >= 146 && plus <= 150, qPrintable(QString::number(plus)));
        QCOMPARE(f->ScrollBoxVoletDroit->width(), 752 - plus);
        QCOMPARE(dansFenetre(f, f->MemoHTML), QRect(14, 64, 472 + plus, 756));
        ouvre();
        QCOMPARE(f->PageControl2->width(), 488 + plus);
        QCOMPARE(dansFenetre(f, f->ScrollBoxVoletDroit), QRect(496 + plus, 0, 752 - plus, 866));
        QCOMPARE(dansFenetre(f, f->MemoHTML), QRect(14, 64, 472 + plus, 756));
        // The author's width of the right pane stays as the window grows; the left pane takes the rest.
        f->resize(1600, 874);
        QCOMPARE(f->ScrollBoxVoletDroit->width(), 752 - plus);
        QCOMPARE(f->PageControl2->width(), 1600 - 9 - (752 - plus));

        tire(f, -400);
        QCOMPARE(f->ScrollBoxVoletDroit->width(), 752);
        ouvre();
        QCOMPARE(places(), premieres);
    }

    // A window lower than the pages' least height scrolls the right pane downward only: its bar, like
    // that of page "4-réponses", takes its width beside the pages, never from them.
    void aVeryLowWindowScrollsThePaneDownOnly()
    {
        ouvre({1366, 500});
        montreControle(f, f->PageReponses);
        QVERIFY(f->ScrollBoxVoletDroit->verticalScrollBar()->isVisible());
        QVERIFY(!f->ScrollBoxVoletDroit->horizontalScrollBar()->isVisible());
        QVERIFY(!f->PageReponses->ScrollBoxReponses->horizontalScrollBar()->isVisible());
        QVERIFY(f->PageReponses->ScrollBoxReponses->verticalScrollBar()->isVisible());
        // The page's box shows all of the page's width beside its bar.
        QCOMPARE(f->PageReponses->ScrollBoxReponses->viewport()->width(), 744);
    }
};

QTEST_MAIN(EcranTest)
#include "EcranTest.moc"
