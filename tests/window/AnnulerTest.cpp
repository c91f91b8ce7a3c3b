// Undo and redo of the changes of the documents, driven through the window's own buttons and keys:
// each kind of change taken back and made again exactly, and a long random run of changes, bar moves,
// undos and redos against the same changes replayed from scratch.
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "files/ActionsFichier.h"
#include "window/Utf8.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The first state of every case: both documents hold items on both sides of their bars.
const char *const PageDepart = "A B | C";
const char *const ScriptDepart = "a | b c";

struct Cas {
    const char *nom;
    const char *etape;  // what the tip of "Annuler" names
    std::function<void(TForm1 *, const QString &dossier)> action;
};

void editer(TForm1 *f, int mode, const QString &html, const QString &php)
{
    controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
    controle<QComboBox>(f, "ComboBoxModifierInserer")->setCurrentIndex(mode);
    tape(f, "EditItemHTML", html);
    tape(f, "EditItemPHP", php);
    clique(f, "ButtonEditerModifier");
}

const Cas cas[] = {
    {"1-html, a head and a tail", "Insère \"html\"",
     [](TForm1 *f, const QString &) {
         pageInserer(f, "PageHtml");
         tape(f, "EdHtml1", QStringLiteral("Enquête"));
         clique(f, "ButtonInsererHtml");
     }},
    {"3-text, one field", "Insère \"text\"",
     [](TForm1 *f, const QString &) {
         pageInserer(f, "PageText");
         tape(f, "EdText2", QStringLiteral("age"));
         clique(f, "ButtonInsereText");
     }},
    {"Modifier in modify mode", "Modifier l'item en édition",
     [](TForm1 *f, const QString &) { editer(f, 0, QStringLiteral("x\ny"), QStringLiteral("z")); }},
    {"Modifier in insert mode", "Insérer un nouvel item",
     [](TForm1 *f, const QString &) { editer(f, 1, QStringLiteral("n"), QString()); }},
    {"delete above the bars", "Supprimer l'item dessus la barre d'insertion",
     [](TForm1 *f, const QString &) {
         controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
         clique(f, "ButtonSupprimerItem");
     }},
    {"delete everything", "Supprimer tous les items",
     [](TForm1 *f, const QString &) {
         controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
         clique(f, "ButtonSupprimerTout");
     }},
    {"open a file", "Ouvrir « y.php »",
     [](TForm1 *f, const QString &dossier) {
         QFile fichier(dossier + "/y.php");
         QVERIFY(fichier.open(QIODevice::WriteOnly));
         fichier.write("<?php\r$x = 1;\r?>");
         fichier.close();
         controle<TFileNameEdit>(f, "FichierPHP")->acceptFileName(fichier.fileName());
     }},
};

}  // namespace

class AnnulerTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;
    QTemporaryDir *dossier = nullptr;
    Repondeur repondeur;

    QString html() const { return Q(Notation(f->Documents().ItemHTML())); }
    QString php() const { return Q(Notation(f->Documents().ItemPHP())); }

    void ctrl(Qt::Key touche, Qt::KeyboardModifiers plus = {})
    {
        // From the view of the page, where no typing of a field has the keys first.
        controle(f, "MemoHTML")->setFocus();
        QTest::keyClick(f, touche, Qt::ControlModifier | plus);
    }

private slots:
    void init()
    {
        dossier = new QTemporaryDir;
        f = new TForm1;
        repondeur = {};
        repondeur.installe(f);
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    void cleanup()
    {
        delete f;
        delete dossier;
    }

    void eachChangeIsUndoneAndRedoneExactly_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < int(std::size(cas)); ++i)
            QTest::newRow(cas[i].nom) << i;
    }
    // After the change, Ctrl+Z, Ctrl+Shift+Z, the button "Annuler", Ctrl+Y and the button "Rétablir"
    // each land on the state before or after it: both files byte for byte, both bars, both views.
    void eachChangeIsUndoneAndRedoneExactly()
    {
        QFETCH(int, i);
        metDocument(f, TDocument::PageHTML, Liste(PageDepart));
        metDocument(f, TDocument::ScriptPHP, Liste(ScriptDepart));
        const EtatDocuments avant = etatDocuments(f);
        QVERIFY(!f->ActionAnnuler->isEnabled());
        QCOMPARE(f->ActionAnnuler->toolTip(), QStringLiteral("Rien à annuler"));

        cas[i].action(f, dossier->path());
        const EtatDocuments apres = etatDocuments(f);
        QVERIFY(apres != avant);
        QVERIFY(vuesFideles(f));
        QCOMPARE(f->PileAnnuler->count(), 1);
        QCOMPARE(f->ActionAnnuler->toolTip(), QStringLiteral("Annuler : %1 (Ctrl+Z)").arg(Q(cas[i].etape)));
        QCOMPARE(controle<QToolButton>(f, "ButtonAnnuler")->text(), QStringLiteral("Annuler"));

        const std::function<void()> aller[] = {
            [&] { ctrl(Qt::Key_Z); },
            [&] { ctrl(Qt::Key_Z, Qt::ShiftModifier); },
            [&] { QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton); },
            [&] { ctrl(Qt::Key_Y); },
            [&] { QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton); },
            [&] { QTest::mouseClick(controle<QToolButton>(f, "ButtonRetablir"), Qt::LeftButton); },
        };
        for (int n = 0; n < int(std::size(aller)); ++n) {
            aller[n]();
            QVERIFY2(etatDocuments(f) == (n % 2 == 0 ? avant : apres), qPrintable(QString::number(n)));
        }
        QCOMPARE(f->ActionRetablir->toolTip(), QStringLiteral("Rien à rétablir"));
        // A second change after an undo leaves nothing to redo.
        ctrl(Qt::Key_Z);
        QCOMPARE(f->ActionRetablir->toolTip(),
                 QStringLiteral("Rétablir : %1 (Ctrl+Shift+Z)").arg(Q(cas[i].etape)));
        editer(f, 1, QStringLiteral("autre"), QStringLiteral("autre"));
        QVERIFY(!f->ActionRetablir->isEnabled());
        QVERIFY(repondeur.questions.isEmpty());
    }

    // In a text field the undo keys take back its typing while it has some, then the changes of the
    // documents; a change uses what was typed, so right after one Ctrl+Z takes the change back.
    void undoKeysInAFieldTakeItsTypingFirst()
    {
        pageInserer(f, "PageText");
        tape(f, "EdText2", QStringLiteral("age"));
        QLineEdit *nom = controle<TLabeledEdit>(f, "EdText2")->edit();
        QTest::keyClick(nom, Qt::Key_Return);  // Enter presses "Insère "text""
        QCOMPARE(f->Documents().ItemPHP().Taille(), 1);
        QLineEdit *designation = controle<TLabeledEdit>(f, "EdText1")->edit();
        designation->setFocus();
        tapeTouches(designation, QStringLiteral("Âge"));
        QTest::keyClick(designation, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(designation->text().isEmpty());
        QCOMPARE(f->Documents().ItemPHP().Taille(), 1);
        QTest::keyClick(designation, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->Documents().ItemPHP().Taille(), 0);
        QCOMPARE(nom->text(), QStringLiteral("age"));
        QTest::keyClick(nom, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->Documents().ItemPHP().Taille(), 1);
    }

    // Undoing an opening puts back the file the edit named and the state of "Enregistrer": a save
    // after it cannot write the former document over the file that was opened.
    void undoingAnOpeningPutsBackItsFile()
    {
        QFile fichier(dossier->filePath("x.html"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("ouvert");
        fichier.close();
        auto *edit = controle<TFileNameEdit>(f, "FichierHTML");
        edit->acceptFileName(fichier.fileName());
        QVERIFY(controle(f, "ButtonEnregistrer")->isEnabled());
        ctrl(Qt::Key_Z);
        QCOMPARE(html(), QStringLiteral("|"));
        QVERIFY(edit->FileName().isEmpty());
        QVERIFY(!controle(f, "ButtonEnregistrer")->isEnabled());
        ctrl(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(html(), QStringLiteral("| ouvert"));
        QCOMPARE(edit->FileName(), fichier.fileName());
        QVERIFY(controle(f, "ButtonEnregistrer")->isEnabled());
    }

    // A file read in part is never written back over, whatever is undone and redone: undoing a whole
    // reading of another page brings back the cut page with its refusal, while the opening of the script
    // keeps "Enregistrer" enabled; the script is saved, the cut page keeps its 2100 items.
    void aCutFileStaysRefusedAcrossUndoAndRedo()
    {
        const auto ecrit = [&](const char *nom, const QByteArray &octets) {
            QFile fichier(dossier->filePath(nom));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(octets);
        };
        QByteArray trop;
        for (int i = 1; i <= 2100; ++i)
            trop += (i > 1 ? "\r" : "") + QByteArray::number(i);
        ecrit("x.html", trop);
        ecrit("y.php", "P");
        ecrit("z.html", "Z");
        auto *page = controle<TFileNameEdit>(f, "FichierHTML");
        page->acceptFileName(dossier->filePath("x.html"));
        controle<TFileNameEdit>(f, "FichierPHP")->acceptFileName(dossier->filePath("y.php"));
        repondeur.reponse = QMessageBox::Discard;  // the cut page is unsaved: its file does not hold it
        page->acceptFileName(dossier->filePath("z.html"));
        QCOMPARE(repondeur.questions.size(), 1);
        ctrl(Qt::Key_Z);
        QCOMPARE(page->FileName(), dossier->filePath("x.html"));
        QVERIFY(controle(f, "ButtonEnregistrer")->isEnabled());
        clique(f, "ButtonEnregistrer");
        QFile lu(dossier->filePath("x.html"));
        QVERIFY(lu.open(QIODevice::ReadOnly));
        QCOMPARE(lu.readAll(), trop);
        QVERIFY(!QFile::exists(dossier->filePath("x.html.previous")));
        QVERIFY(QFile::exists(dossier->filePath("y.php.copy")));
        // Redone, the whole page is saved again like any other.
        ctrl(Qt::Key_Z, Qt::ShiftModifier);
        clique(f, "ButtonEnregistrer");
        QVERIFY(QFile::exists(dossier->filePath("z.html.copy")));
    }

    // The bar buttons move the bars and leave the stack as it is. An undo brings the bars back to where
    // they stood before the step, and a redo to where they stood when it was undone.
    void barMovesAreNoSteps()
    {
        metDocument(f, TDocument::PageHTML, Liste("A B C |"));
        editer(f, 1, QStringLiteral("h"), QStringLiteral("p"));
        clique(f, "ButtonMonterHTML");
        clique(f, "ButtonMonterPHP");
        QCOMPARE(f->PileAnnuler->count(), 1);
        QCOMPARE(f->PileAnnuler->index(), 1);
        QCOMPARE(html(), QStringLiteral("A B | C h"));
        ctrl(Qt::Key_Z);
        QCOMPARE(html(), QStringLiteral("A B C |"));
        ctrl(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(html(), QStringLiteral("A B | C h"));
        QCOMPARE(php(), QStringLiteral("| p"));
    }

    // The document that a step changed comes forward when it is undone.
    void undoShowsTheDocumentItChanged()
    {
        QFile fichier(dossier->filePath("y.php"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        controle<TFileNameEdit>(f, "FichierPHP")->acceptFileName(fichier.fileName());
        auto *gauche = controle<QTabWidget>(f, "PageControl2");
        gauche->setCurrentWidget(controle(f, "TSMessages"));
        ctrl(Qt::Key_Z);
        QCOMPARE(gauche->currentWidget(), controle(f, "TSScriptPHP"));
    }

    // Random changes through the window's controls, bar moves, undos and redos. After every action the
    // documents must be those that the changes in force give when made again on fresh documents, each
    // with the bars where they stood when it was made, and the stack must keep at most its limit of
    // steps. An undo or a redo brings the bars back to where they stood when that state was left.
    void randomRunMatchesAReplayFromScratch()
    {
        using Refait = std::function<void(TDocuments &)>;
        using Barres = std::pair<int, int>;
        struct Pas {
            Barres barres;  // where the bars stood when the change was made
            Refait change;
        };
        std::vector<Pas> base;  // changes that can no longer be undone
        std::vector<Pas> pile;
        int index = 0;                                           // steps of the pile in force
        std::vector<std::optional<Barres>> repos{std::nullopt};  // the bars as each state was last left
        std::vector<Refait> enCours;                             // bar moves since the state was reached
        Barres barres{1, 1};  // of the replay, that the window showed as well
        const int limite = f->PileAnnuler->undoLimit();
        QVERIFY(limite > 0);

        auto *alea = QRandomGenerator::global();
        const quint32 graine = alea->generate();
        QRandomGenerator g(graine);
        auto mot = [&] {
            QString m;
            for (int n = 1 + int(g.bounded(3)); n > 0; --n)
                m += QChar(u'a' + char16_t(g.bounded(26)));
            return m;
        };
        repondeur.reponse = QMessageBox::Discard;  // openings over unsaved changes go ahead
        controle<QPlainTextEdit>(f, "MemoFormIntro")->setPlainText(QStringLiteral("Intro"));
        int fichiers = 0;

        // Whether the action pushed a step: the step under the index is another one. (The new step
        // exists before the stack drops any other, so it never takes the address of the one it replaces.)
        auto dessus = [this]() -> const QUndoCommand * {
            const int i = f->PileAnnuler->index();
            return i > 0 ? f->PileAnnuler->command(i - 1) : nullptr;
        };
        for (int tour = 0; tour < 400; ++tour) {
            const QUndoCommand *avant = dessus();
            const int choix = int(g.bounded(14));
            Refait refait;
            bool pas = false;  // a step or a bar move, not an undo or redo
            if (choix < 2) {
                choix == 0 ? ctrl(Qt::Key_Z)
                           : QTest::mouseClick(controle<QToolButton>(f, "ButtonAnnuler"), Qt::LeftButton);
                if (index > 0) {
                    repos[size_t(index--)] = barres;
                    enCours.clear();
                }
            } else if (choix < 4) {
                choix == 2 ? ctrl(Qt::Key_Z, Qt::ShiftModifier) : ctrl(Qt::Key_Y);
                if (index < int(pile.size())) {
                    repos[size_t(index++)] = barres;
                    enCours.clear();
                }
            } else {
                pas = true;
                switch (choix) {
                case 4:
                    clique(f, "ButtonMonterHTML");
                    refait = [](TDocuments &d) { d.MonteLesBarres(); };
                    break;
                case 5:
                    clique(f, "ButtonDescendrePHP");
                    refait = [](TDocuments &d) { d.DescendLesBarres(); };
                    break;
                case 6:
                case 7: {
                    const QString h = mot(), p = mot();
                    editer(f, choix - 6, h, p);
                    if (choix == 6)
                        refait = [h = U8(h), p = U8(p)](TDocuments &d) { d.RemplaceDessus(h, p); };
                    else
                        refait = [h = U8(h), p = U8(p)](TDocuments &d) { d.InsereChamp(h, p); };
                    break;
                }
                case 8:
                    controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
                    clique(f, "ButtonSupprimerItem");
                    refait = [](TDocuments &d) { d.SupprimeDessus(); };
                    break;
                case 9:
                    // Rarely, or the documents would seldom grow.
                    if (g.bounded(8) != 0) {
                        clique(f, "ButtonDescendreHTML");
                        refait = [](TDocuments &d) { d.DescendLesBarres(); };
                        break;
                    }
                    controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
                    clique(f, "ButtonSupprimerTout");
                    refait = [](TDocuments &d) { d.VideTout(); };
                    break;
                case 10: {
                    // The turn in the name: the page refuses a name it holds already, and a word the
                    // script cannot use, which the replay would insert all the same.
                    const QString nom = mot() + QString::number(tour), designation = mot();
                    pageInserer(f, "PageText");
                    tape(f, "EdText1", designation);
                    tape(f, "EdText2", nom);
                    clique(f, "ButtonInsereText");
                    const TItemsChamp c = GenereText(Chaine(U8(designation), U8(nom)), Largeurs);
                    refait = [c](TDocuments &d) { d.InsereChamp(c.HTML, c.PHP); };
                    break;
                }
                case 11: {
                    const QString titre = mot();
                    pageInserer(f, "PageHtml");
                    tape(f, "EdHtml1", titre);
                    clique(f, "ButtonInsererHtml");
                    const TItemsBloc b = GenereHtml({U8(titre), {"Intro"}});
                    refait = [b](TDocuments &d) {
                        d.InsereBloc(b.TeteHTML, b.QueueHTML, b.TetePHP, b.QueuePHP);
                    };
                    break;
                }
                default: {
                    QByteArray octets;
                    for (int n = int(g.bounded(4)); n > 0; --n)
                        octets += (octets.isEmpty() ? "" : "\r") + mot().toUtf8();
                    const QString nom = dossier->filePath(QStringLiteral("f%1").arg(++fichiers));
                    QFile fichier(nom);
                    QVERIFY(fichier.open(QIODevice::WriteOnly));
                    fichier.write(octets);
                    fichier.close();
                    const TDocument doc = g.bounded(2) ? TDocument::PageHTML : TDocument::ScriptPHP;
                    controle<TFileNameEdit>(f, doc == TDocument::PageHTML ? "FichierHTML" : "FichierPHP")
                        ->acceptFileName(nom);
                    refait = [doc, nom = U8(nom)](TDocuments &d) {
                        auto L = std::make_unique<TItemList>();
                        OuvreDocument(*L, nom);
                        d.Remplace(doc, *L);
                    };
                }
                }
            }
            if (pas && dessus() != avant) {
                pile.resize(size_t(index));
                repos.resize(size_t(index) + 1);
                repos[size_t(index)] = barres;
                pile.push_back({barres, refait});
                repos.push_back(std::nullopt);
                enCours.clear();
                ++index;
                // Beyond its limit the stack lets the oldest step go: it stays made.
                if (int(pile.size()) > limite) {
                    base.push_back(pile.front());
                    pile.erase(pile.begin());
                    repos.erase(repos.begin());
                    --index;
                }
            } else if (pas) {
                enCours.push_back(refait);  // a bar move, or a change that changed nothing
            }

            TDocuments rejoue;
            auto refais = [&rejoue](const Pas &p) {
                rejoue.PlaceBarre(TDocument::PageHTML, p.barres.first);
                rejoue.PlaceBarre(TDocument::ScriptPHP, p.barres.second);
                p.change(rejoue);
            };
            for (const Pas &p : base)
                refais(p);
            for (int s = 0; s < index; ++s)
                refais(pile[size_t(s)]);
            if (const std::optional<Barres> &r = repos[size_t(index)]) {
                rejoue.PlaceBarre(TDocument::PageHTML, r->first);
                rejoue.PlaceBarre(TDocument::ScriptPHP, r->second);
            }
            for (const Refait &r : enCours)
                r(rejoue);
            barres = {rejoue.ItemHTML().Pt(), rejoue.ItemPHP().Pt()};
            const QString ou = QStringLiteral("seed %1, turn %2, choice %3").arg(graine).arg(tour).arg(choix);
            QVERIFY2(html() == Q(Notation(rejoue.ItemHTML())), qPrintable(ou));
            QVERIFY2(php() == Q(Notation(rejoue.ItemPHP())), qPrintable(ou));
            QVERIFY2(vuesFideles(f), qPrintable(ou));
            QVERIFY2(f->PileAnnuler->index() == index, qPrintable(ou));
        }
    }
};

QTEST_MAIN(AnnulerTest)
#include "AnnulerTest.moc"
