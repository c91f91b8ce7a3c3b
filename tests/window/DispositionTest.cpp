// The window at any size. At its first size every control stands exactly where it stood when the
// window had one size only; a larger window gives its extra room to the two document views; a smaller
// one, down to a screen of 1366 × 768 shown at a scale of 2, still brings every control into sight and
// presses the insert buttons and the bar buttons. The test also runs with QT_SCALE_FACTOR=2 on a
// screen of 1366 × 768 pixels (CMakeLists.txt).
#include "FenetreDeTest.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>

#include <vector>

namespace {

struct Place {
    const char *nom;
    int x, y, largeur, hauteur;  // relative to the window at its first size, 1249 × 874
};

// Every named control of the window as it stood before the panes could follow a resize; since then the
// introduction of "1-html" is shorter, to make room for the kind of page below it, and the hints above
// the grids of choices begin further right, where the boxes of the field stand (their text, aligned
// right, has not moved).
const Place places[] = {
    {"PageControl2", 8, 0, 488, 866},
    {"TSBrovanel", 10, 26, 484, 838},
    {"ButtonMonterHTML", 14, 30, 472, 30},
    {"MemoHTML", 14, 64, 472, 756},
    {"ButtonDescendreHTML", 14, 824, 472, 30},
    {"TSScriptPHP", 10, 26, 484, 838},
    {"ButtonMonterPHP", 14, 30, 472, 30},
    {"MemoPHP", 14, 64, 472, 756},
    {"ButtonDescendrePHP", 14, 824, 472, 30},
    {"TSMessages", 10, 26, 484, 838},
    {"MemoMessages", 10, 26, 484, 838},
    {"PageControl1", 496, 0, 752, 866},
    {"TSFichier", 498, 26, 748, 838},
    {"GroupBoxEnregistrerSous", 506, 34, 728, 270},
    {"Label1", 522, 64, 696, 20},
    {"DirectoryEdit1", 522, 86, 696, 30},
    {"EdNomFichierBrovanel", 522, 134, 696, 50},
    {"LENomFichierScriptPHP", 522, 194, 696, 50},
    {"ButtonEnregistrerSous", 522, 256, 220, 30},
    {"GroupBox1", 506, 386, 728, 220},
    {"Label4", 522, 416, 696, 20},
    {"FichierHTML", 522, 438, 696, 30},
    {"Label5", 522, 482, 696, 20},
    {"FichierPHP", 522, 504, 696, 30},
    {"ButtonEnregistrer", 522, 556, 220, 30},
    {"TSEditer", 498, 26, 748, 838},
    {"ComboBoxModifierInserer", 506, 38, 728, 30},
    {"EditItemHTML", 506, 90, 728, 50},
    {"EditItemPHP", 506, 154, 728, 50},
    {"ButtonEditerModifier", 506, 218, 220, 30},
    {"ButtonSupprimerItem", 506, 426, 420, 30},
    {"ButtonSupprimerTout", 506, 820, 420, 30},
    {"TSVerifier", 498, 26, 748, 838},
    {"ButtonVerifier", 506, 34, 220, 30},
    {"LabelConstats", 738, 30, 496, 38},
    {"SGConstats", 506, 74, 728, 468},
    {"EdAdressePublication", 506, 550, 496, 50},
    {"ButtonVerifierPublication", 1014, 568, 220, 30},
    {"GBEssai", 506, 618, 728, 232},
    {"ButtonEssayer", 522, 648, 240, 30},
    {"ButtonArreterServeur", 774, 648, 200, 30},
    {"LabelAdresseServeur", 522, 684, 696, 36},
    {"MemoServeur", 522, 724, 696, 114},
    {"TSInserer", 498, 26, 748, 838},
    {"Notebook1", 498, 26, 748, 838},
    {"PageHtml", 500, 52, 744, 810},
    {"EdHtml1", 508, 60, 728, 50},
    {"Label3", 508, 122, 728, 36},
    {"MemoFormIntro", 508, 162, 728, 556},
    {"ButtonInsererHtml", 508, 822, 220, 30},
    {"PageForm", 500, 52, 744, 810},
    {"EdForm1", 508, 60, 728, 50},
    {"EdForm2", 508, 122, 728, 50},
    {"EdForm3", 508, 184, 728, 50},
    {"EdForm4", 508, 246, 728, 50},
    {"ButtonInsereForm", 508, 822, 220, 30},
    {"PageText", 500, 52, 744, 810},
    {"EdText1", 508, 60, 728, 50},
    {"EdText2", 508, 122, 728, 50},
    {"LEValeurPreselectionnee", 508, 184, 728, 50},
    {"RGTypeDonnee", 508, 252, 250, 130},
    {"RBString", 520, 282, 230, 26},
    {"RBInteger", 520, 314, 230, 26},
    {"RBFloat", 520, 346, 230, 26},
    {"GBInteger", 770, 252, 466, 120},
    {"EntierBorneGauche", 782, 262, 200, 50},
    {"EntierBorneDroite", 1002, 262, 200, 50},
    {"CBDeclarerEntierEntre", 782, 318, 442, 44},
    {"GBFloat", 770, 382, 466, 120},
    {"ReelBorneGauche", 782, 392, 200, 50},
    {"ReelBorneDroite", 1002, 392, 200, 50},
    {"CBDeclarerReelEntre", 782, 448, 442, 44},
    {"ButtonInsereText", 508, 822, 220, 30},
    {"PageCheckbox", 500, 52, 744, 810},
    {"EdCheckbox1", 508, 60, 728, 50},
    {"EdCheckbox2", 508, 122, 728, 50},
    {"Label6", 978, 182, 258, 20},
    {"SGCheckbox", 508, 204, 728, 600},
    {"ButtonInsereCheckbox", 508, 822, 220, 30},
    {"PageRadio", 500, 52, 744, 810},
    {"EdRadio1", 508, 60, 728, 50},
    {"EdRadio2", 508, 122, 728, 50},
    {"Label7", 978, 182, 258, 20},
    {"SGRadio", 508, 204, 728, 600},
    {"ButtonInsereRadio", 508, 822, 220, 30},
    {"PageSelect", 500, 52, 744, 810},
    {"EdSelect1", 508, 60, 728, 50},
    {"EdSelect2", 508, 122, 728, 50},
    {"Label8", 978, 182, 258, 20},
    {"SGSelect", 508, 204, 728, 600},
    {"ButtonInsereSelect", 508, 822, 220, 30},
    {"PageTextarea", 500, 52, 744, 810},
    {"EdTextarea1", 508, 60, 728, 50},
    {"EdTextarea2", 508, 122, 360, 50},
    {"EdTextarea3", 508, 184, 728, 50},
    {"Label2", 508, 248, 728, 20},
    {"MemoTextarea", 508, 270, 728, 530},
    {"ButtonInsereTextarea", 508, 822, 220, 30},
    {"PageUpload", 500, 52, 744, 810},
    {"EdUpload1", 508, 60, 728, 50},
    {"EdUpload2", 508, 122, 728, 50},
    {"ButtonInsereUpload", 508, 822, 220, 30},
    {"TSAide", 498, 26, 748, 838},
    {"MemoAide", 498, 26, 748, 838},
    {"Notebook2", 498, 26, 748, 838},
    {"Page1", 500, 52, 744, 810},
    {"MemoAideCreer", 500, 52, 744, 810},
    {"Page2", 500, 52, 744, 810},
    {"MemoAideModifier", 500, 52, 744, 810},
    {"Page3", 500, 52, 744, 810},
    {"MemoAPropos", 500, 52, 744, 810},
};

// The controls added since, which the panes place as they follow a resize.
const char *const ajouts[] = {
    "RGSortePage",
    "RBPageClassique",
    "RBPageModerne",
    "EdLangue",
    "LabelSortePage",
    "CBObligatoireText",
    "CBObligatoireCheckbox",
    "CBObligatoireRadio",
    "CBObligatoireSelect",
    "CBChoixVide",
    "CBObligatoireTextarea",
    "CBObligatoireUpload",
    "PageReponses",
    "LabelReponses",
    "RGBaseReponses",
    "RBSQLite",
    "RBMariaDB",
    "RBPostgreSQL",
    "EdReponsesDossier",
    "EdMessageMerci",
    "EdReponsesTable",
    "EdReponsesTailleMax",
    "EdReponsesExtensions",
    "EdReponsesTailleTexte",
    "EdReponsesTailleZone",
    "EdReponsesTailleEnvoi",
    "LabelReponsesLimites",
    "GBConnexion",
    "EdReponsesHote",
    "EdReponsesPort",
    "EdReponsesBase",
    "EdReponsesUtilisateur",
    "EdReponsesMotDePasse",
    "LabelConnexion",
    "ButtonEcrireConnexion",
    "ButtonInsereReponses",
    "TSResultats",
    "ButtonOuvrirReponses",
    "ButtonReponsesEssai",
    "ComboBoxTable",
    "GBServeur",
    "RBResultatsMariaDB",
    "RBResultatsPostgreSQL",
    "LEHote",
    "LEPort",
    "LEBase",
    "LEUtilisateur",
    "LEMotDePasse",
    "ButtonSeConnecter",
    "NotebookResultats",
    "ButtonExporterCSV",
    "ButtonExporterXLSX",
    "ButtonExporterPNG",
    "ButtonExporterPDF",
    "PageAideReponses",
    "MemoAideReponses",
    "PageAideVerifier",
    "MemoAideVerifier",
    "PageAideResultats",
    "MemoAideResultats",
    "PageAideAnnuler",
    "MemoAideAnnuler",
};

}  // namespace

class DispositionTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    // Shows w as the author would reach it, scrolling each scroll box that holds w (the right pane, a
    // page's own box), the innermost first, and answers the part of the window where w can be seen;
    // `zone` is where the boxes or the pane that hold it can show it.
    QRect atteint(QWidget *w, QRect *zoneVue = nullptr)
    {
        montreControle(f, w);
        QRect zone = f->rect();
        QList<QScrollArea *> boites;
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *boite = qobject_cast<QScrollArea *>(p))
                boites << boite;
        for (QScrollArea *boite : boites) {
            boite->ensureWidgetVisible(w, 8, 8);
            QCoreApplication::processEvents();
        }
        if (!boites.isEmpty()) {
            for (QScrollArea *boite : boites)
                zone &= dansFenetre(f, boite->viewport());
        } else if (f->PageControl2->isAncestorOf(w)) {
            zone &= dansFenetre(f, f->PageControl2);
        }
        if (zoneVue)
            *zoneVue = zone;
        return dansFenetre(f, w) & zone;
    }

    // A click where the author sees the button, through whatever the window shows there.
    void presse(QWidget *bouton)
    {
        const QRect vu = atteint(bouton);
        QVERIFY2(vu == dansFenetre(f, bouton), bouton->objectName().toLatin1());
        QWidget *cible = f->childAt(vu.center());
        QVERIFY2(cible == bouton, bouton->objectName().toLatin1());
        QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(f, vu.center()));
    }

private slots:
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void firstSizeKeepsEveryControlInItsPlace()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->size(), QSize(1249, 874));
        for (const Place &p : places) {
            QWidget *w = controle(f, p.nom);
            montreControle(f, w);
            QCOMPARE(dansFenetre(f, w), QRect(p.x, p.y, p.largeur, p.hauteur));
        }
        // The undo buttons stand in the free corner right of the left pane's tabs.
        const QRect onglets = dansFenetre(f, f->PageControl2->tabBar());
        const QRect annuler = dansFenetre(f, controle(f, "PanelAnnuler"));
        QVERIFY(annuler.left() > onglets.right());
        QVERIFY(annuler.right() < 496);
        QVERIFY(annuler.bottom() < onglets.bottom());
        QCOMPARE(controle<QAbstractButton>(f, "ButtonRetablir")->text(), QStringLiteral("Rétablir"));
        QVERIFY(!f->ScrollBoxVoletDroit->horizontalScrollBar()->isVisible());
        QVERIFY(!f->ScrollBoxVoletDroit->verticalScrollBar()->isVisible());

        // No control of a page of the tab "Insérer" covers another, nor leaves the page.
        for (int i = 0; i < f->Notebook1->count(); ++i) {
            QWidget *page = f->Notebook1->widget(i);
            montreControle(f, page);
            QList<QWidget *> controles;
            for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!w->objectName().isEmpty() && w->isVisible())
                    controles << w;
            for (QWidget *a : controles) {
                QVERIFY2(page->rect().contains(a->geometry()), qPrintable(a->objectName()));
                for (QWidget *b : controles)
                    QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " / " + b->objectName()));
            }
        }
    }

    void aLargerWindowGivesItsRoomToTheDocumentViews()
    {
        f = new TForm1;
        f->resize(1249 + 351, 874 + 126);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (const char *nom : {"MemoHTML", "MemoPHP"}) {
            montreControle(f, controle(f, nom));
            QCOMPARE(dansFenetre(f, controle(f, nom)), QRect(14, 64, 472 + 351, 756 + 126));
        }
        QCOMPARE(dansFenetre(f, controle(f, "ButtonDescendreHTML")), QRect(14, 824 + 126, 472 + 351, 30));
        for (const char *nom : {"PageControl1", "ButtonInsereText", "SGCheckbox", "ButtonSupprimerTout"}) {
            const Place &p = *std::find_if(std::begin(places), std::end(places),
                                           [nom](const Place &p) { return qstrcmp(p.nom, nom) == 0; });
            montreControle(f, controle(f, nom));
            QCOMPARE(dansFenetre(f, controle(f, nom)), QRect(p.x + 351, p.y, p.largeur, p.hauteur));
        }
    }

    void aSmallerWindowReachesEveryControl_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("1024 × 700") << QSize(1024, 700);
        QTest::newRow("fitted to the screen") << QSize();
    }
    // Every control comes into sight, wholly when its pane has the room, and is the one under the mouse
    // there; each insert button and each bar button, pressed there, acts.
    void aSmallerWindowReachesEveryControl()
    {
        QFETCH(QSize, taille);
        f = new TForm1;
        if (taille.isValid())
            f->resize(taille);
        else
            f->AjusteALEcran();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        if (taille.isValid())
            QCOMPARE(f->size(), taille);
        else
            QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));

        std::vector<const char *> noms(std::begin(ajouts), std::end(ajouts));
        for (const Place &p : places)
            if (qstrcmp(p.nom, "MemoAide") != 0)  // the empty memo under the help pages, out of sight
                noms.push_back(p.nom);
        for (const char *nom : noms) {
            QWidget *w = controle(f, nom);
            QRect zone;
            const QRect vu = atteint(w, &zone);
            QVERIFY2(!vu.isEmpty(), nom);
            QWidget *sous = f->childAt(vu.center());
            QVERIFY2(sous == w || w->isAncestorOf(sous), nom);
            if (w->width() <= zone.width() && w->height() <= zone.height())
                QVERIFY2(vu == dansFenetre(f, w), nom);
        }

        const char *const insere[] = {"ButtonInsererHtml",    "ButtonInsereForm",   "ButtonInsereText",
                                      "ButtonInsereCheckbox", "ButtonInsereRadio",  "ButtonInsereSelect",
                                      "ButtonInsereTextarea", "ButtonInsereUpload", "ButtonInsereReponses"};
        for (const char *nom : insere) {
            // Each press either inserts (a step) or refuses an empty name (a line in the log).
            auto actes = [this] {
                return f->PileAnnuler->count()
                       + (f->MemoMessages->toPlainText().isEmpty() ? 0 : f->MemoMessages->blockCount());
            };
            const int avant = actes();
            presse(controle(f, nom));
            QVERIFY2(actes() == avant + 1, nom);
        }
        for (const char *vue : {"HTML", "PHP"}) {
            const int pt = f->Documents().ItemHTML().Pt();
            presse(controle(f, qPrintable(QStringLiteral("ButtonMonter") + vue)));
            QCOMPARE(f->Documents().ItemHTML().Pt(), pt - 1);
            presse(controle(f, qPrintable(QStringLiteral("ButtonDescendre") + vue)));
            QCOMPARE(f->Documents().ItemHTML().Pt(), pt);
        }
    }
};

QTEST_MAIN(DispositionTest)
#include "DispositionTest.moc"
