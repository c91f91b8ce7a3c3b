// The two documents as the author moves through them: the bar buttons, deleting, and editing the
// items above the bars, driven through the window's controls.
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Utf8.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlock>

class ListesTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    QString barre() const { return Q(BarreDInsertion); }
    QPlainTextEdit *vueHTML() const { return controle<QPlainTextEdit>(f, "MemoHTML"); }
    QPlainTextEdit *vuePHP() const { return controle<QPlainTextEdit>(f, "MemoPHP"); }
    TLabeledEdit *editHTML() const { return controle<TLabeledEdit>(f, "EditItemHTML"); }
    TLabeledEdit *editPHP() const { return controle<TLabeledEdit>(f, "EditItemPHP"); }
    void mode(int index) { controle<QComboBox>(f, "ComboBoxModifierInserer")->setCurrentIndex(index); }

    // Puts both documents in the state the notations give, and shows them.
    void documents(const char *html, const char *php)
    {
        metDocument(f, TDocument::PageHTML, Liste(html));
        metDocument(f, TDocument::ScriptPHP, Liste(php));
    }

    const TItemList &ItemHTML() const { return f->Documents().ItemHTML(); }
    const TItemList &ItemPHP() const { return f->Documents().ItemPHP(); }

    // A list of these items as they are, with no conversion on their way in, and its bar at pt.
    static TItemList brut(std::vector<std::string> items, int pt)
    {
        TItemList L;
        L.Echange(1, 0, items, pt);
        return L;
    }

    // Both views read exactly as from-scratch renderings of their lists.
    void vuesFideles()
    {
        QCOMPARE(vueHTML()->toPlainText(), Q(TexteVue(ItemHTML())));
        QCOMPARE(vuePHP()->toPlainText(), Q(TexteVue(ItemPHP())));
    }

private slots:
    void init()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
    }
    void cleanup() { delete f; }

    void insertModeAddsItemsAboveTheBars()
    {
        mode(1);
        tape(f, "EditItemHTML", QStringLiteral("A"));
        tape(f, "EditItemPHP", QStringLiteral("a"));
        clique(f, "ButtonEditerModifier");
        tape(f, "EditItemHTML", QStringLiteral("B"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("A B |"));
        QCOMPARE(Notation(ItemPHP()), std::string("a a |"));
        QCOMPARE(lignes(vueHTML()), QStringList({"A", "B", barre()}));
        QCOMPARE(editHTML()->text(), QStringLiteral("B"));  // insert mode keeps the fields

        clique(f, "ButtonMonterHTML");
        tape(f, "EditItemHTML", QStringLiteral("C"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("A C | B"));
        QCOMPARE(lignes(vueHTML()), QStringList({"A", "C", barre(), "B"}));
    }

    void barButtonsMoveBothBarsAndStopAtTheirBounds_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("php");
        QTest::addColumn<QString>("htmlApres");
        QTest::addColumn<QString>("phpApres");
        QTest::newRow("up from the HTML view") << "ButtonMonterHTML"
                                               << "| A B"
                                               << "A B | C"
                                               << "| A B"
                                               << "A | B C";
        QTest::newRow("up from the PHP view") << "ButtonMonterPHP"
                                              << "| A B"
                                              << "A B | C"
                                              << "| A B"
                                              << "A | B C";
        QTest::newRow("down from the HTML view") << "ButtonDescendreHTML"
                                                 << "A B |"
                                                 << "| C"
                                                 << "A B |"
                                                 << "C |";
        QTest::newRow("down from the PHP view") << "ButtonDescendrePHP"
                                                << "A | B"
                                                << "| C"
                                                << "A B |"
                                                << "C |";
        QTest::newRow("delete above the bars") << "ButtonSupprimerItem"
                                               << "| A"
                                               << "A B | C"
                                               << "| A"
                                               << "A | C";
        QTest::newRow("delete the only item") << "ButtonSupprimerItem"
                                              << "A |"
                                              << "B |"
                                              << "|"
                                              << "|";
    }
    void barButtonsMoveBothBarsAndStopAtTheirBounds()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, html);
        QFETCH(QString, php);
        documents(html.toUtf8().constData(), php.toUtf8().constData());
        controle<QTabWidget>(f, "PageControl2")->setCurrentWidget(controle(f, "TSScriptPHP"));
        clique(f, bouton.toLatin1().constData());
        QTEST(Q(Notation(ItemHTML())), "htmlApres");
        QTEST(Q(Notation(ItemPHP())), "phpApres");
        vuesFideles();
        QCOMPARE(editHTML()->text(), Q(ItemHTML().ItemEnEdition()));
        QCOMPARE(editPHP()->text(), Q(ItemPHP().ItemEnEdition()));
    }

    void deleteEverythingEmptiesBothListsAndTheLog_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("php");
        QTest::newRow("bars in the middle") << "A B | C"
                                            << "D | E";
        QTest::newRow("bars at the top") << "| A B"
                                         << "| C";
        QTest::newRow("bars at the bottom") << "A B |"
                                            << "C |";
    }
    void deleteEverythingEmptiesBothListsAndTheLog()
    {
        QFETCH(QString, html);
        QFETCH(QString, php);
        documents(html.toUtf8().constData(), php.toUtf8().constData());
        f->Msg(QStringLiteral("un message"));
        clique(f, "ButtonSupprimerTout");
        QCOMPARE(Notation(ItemHTML()), std::string("|"));
        QCOMPARE(Notation(ItemPHP()), std::string("|"));
        QCOMPARE(vueHTML()->toPlainText(), barre());
        QCOMPARE(vuePHP()->toPlainText(), barre());
        QVERIFY(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText().isEmpty());
        QVERIFY(editHTML()->text().isEmpty());
    }

    void modifyModeReplacesTheItemsUnderEdit()
    {
        documents("A B | C", "D | E");
        QCOMPARE(editHTML()->text(), QStringLiteral("B"));
        QCOMPARE(editPHP()->text(), QStringLiteral("D"));
        tape(f, "EditItemHTML", QStringLiteral("X"));
        tape(f, "EditItemPHP", QStringLiteral("Y"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("A X | C"));
        QCOMPARE(Notation(ItemPHP()), std::string("Y | E"));
        vuesFideles();
    }

    void modifyModeLeavesAListWithItsBarAtTheTop()
    {
        documents("| A", "B | C");
        tape(f, "EditItemHTML", QStringLiteral("perdu"));
        tape(f, "EditItemPHP", QStringLiteral("Y"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("| A"));
        QCOMPARE(Notation(ItemPHP()), std::string("Y | C"));
        QVERIFY(editHTML()->text().isEmpty());
    }

    void insertModeWithEmptyFieldsInsertsEmptyItems()
    {
        documents("A |", "B |");
        mode(1);
        tape(f, "EditItemHTML", QString());
        tape(f, "EditItemPHP", QString());
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("A _ |"));
        QCOMPARE(Notation(ItemPHP()), std::string("B _ |"));
        QCOMPARE(lignes(vueHTML()), QStringList({"A", "", barre()}));
    }

    void switchingModesCopiesAndReloadsTheItemsUnderEdit()
    {
        documents("A | Z", "B |");
        mode(1);
        clique(f, "ButtonEditerModifier");
        clique(f, "ButtonEditerModifier");
        QCOMPARE(Notation(ItemHTML()), std::string("A A A | Z"));
        QCOMPARE(Notation(ItemPHP()), std::string("B B B |"));

        // In insert mode the bars move without touching the fields...
        tape(f, "EditItemHTML", QStringLiteral("gardé"));
        clique(f, "ButtonDescendreHTML");
        QCOMPARE(editHTML()->text(), QStringLiteral("gardé"));
        // ...and going back to modify mode reloads them from the lists.
        mode(0);
        QCOMPARE(editHTML()->text(), QStringLiteral("Z"));
        QCOMPARE(editPHP()->text(), QStringLiteral("B"));
    }

    void multiLineItemsShowAsLinesAndGoBackUnchanged()
    {
        TItemList L;
        L.Insere("ligne 1\nligne 2");
        metDocument(f, TDocument::PageHTML, L);
        QCOMPARE(lignes(vueHTML()), QStringList({"ligne 1", "ligne 2", barre()}));
        QCOMPARE(editHTML()->text(), QStringLiteral("ligne 1\nligne 2"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(ItemHTML().Ln(1), std::string("ligne 1\nligne 2"));
    }

    void longItemsGoThroughTheEditFieldUntouched()
    {
        std::string long_(40000, 'x');
        long_[39999] = 'y';
        TItemList L;
        L.Insere(long_);
        metDocument(f, TDocument::PageHTML, L);
        QCOMPARE(editHTML()->text().size(), 40000);
        clique(f, "ButtonEditerModifier");
        QCOMPARE(ItemHTML().Ln(1), long_);
        mode(1);
        clique(f, "ButtonEditerModifier");
        QCOMPARE(ItemHTML().Ln(2), long_);
    }

    // A carriage return from a paste would split the item in two once saved and reopened: it becomes a
    // line feed on its way into the list, in both modes.
    void carriageReturnsBecomeLineFeeds_data()
    {
        QTest::addColumn<int>("modeIndex");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("item");
        QTest::newRow("modify, CR LF") << 0 << "a\r\nb"
                                       << "a\nb";
        QTest::newRow("modify, lone CR") << 0 << "a\rb\r"
                                         << "a\nb\n";
        QTest::newRow("insert, CR LF") << 1 << "a\r\n\r\nb"
                                       << "a\n\nb";
        QTest::newRow("insert, lone CR") << 1 << "\ra"
                                         << "\na";
    }
    void carriageReturnsBecomeLineFeeds()
    {
        QFETCH(int, modeIndex);
        QFETCH(QString, colle);
        QFETCH(QString, item);
        documents("A |", "B |");
        mode(modeIndex);
        QGuiApplication::clipboard()->setText(colle);
        for (QLineEdit *e : {editHTML()->edit(), editPHP()->edit()}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(e->text(), colle);  // the field keeps what was pasted...
        }
        clique(f, "ButtonEditerModifier");
        const int i = modeIndex == 0 ? 1 : 2;  // ...the list holds no CR
        QCOMPARE(Q(ItemHTML().Ln(i)), item);
        QCOMPARE(Q(ItemPHP().Ln(i)), item);
        vuesFideles();
    }

    void aFullListTakesNothingWhileTheOtherGoesOn()
    {
        TItemList L;
        for (int i = 0; i < TailleMax; ++i)
            L.Insere("h" + std::to_string(i));
        metDocument(f, TDocument::PageHTML, L);
        metDocument(f, TDocument::ScriptPHP, Liste("1 2 3 4 5 6 7 8 9 10"));
        mode(1);
        tape(f, "EditItemHTML", QStringLiteral("X"));
        tape(f, "EditItemPHP", QStringLiteral("Y"));
        clique(f, "ButtonEditerModifier");
        QCOMPARE(ItemHTML().Taille(), TailleMax);
        QCOMPARE(ItemHTML().Pt(), TailleMax + 1);
        QCOMPARE(ItemHTML().Ln(TailleMax), std::string("h2047"));
        QCOMPARE(ItemPHP().Taille(), 11);
        QCOMPARE(ItemPHP().Ln(11), std::string("Y"));
        vuesFideles();
    }

    // A few characters would end a line inside the view and put it out of step with its list: they
    // show as U+FFFD, whether the view is set whole or only the changed lines are replaced.
    void charactersThatWouldEndALineShowAsReplacementCharacters_data()
    {
        QTest::addColumn<QString>("caractere");
        QTest::newRow("paragraph separator") << QString(QChar(0x2029));
        QTest::newRow("beginning of frame") << QString(QChar(0xFDD0));
        QTest::newRow("end of frame") << QString(QChar(0xFDD1));
        QTest::newRow("carriage return") << QStringLiteral("\r");
    }
    void charactersThatWouldEndALineShowAsReplacementCharacters()
    {
        QFETCH(QString, caractere);
        // Set straight into the list, which takes any byte, so that a carriage return gets there too.
        const std::string special = U8(QStringLiteral("a") + caractere + QStringLiteral("b"));
        const QString montre = QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral("b");

        documents("A | B", "|");
        metDocument(f, TDocument::PageHTML, brut({special, "B"}, 2));  // only the first line is replaced
        QCOMPARE(lignes(vueHTML()), QStringList({montre, barre(), "B"}));

        documents("A | B", "|");
        metDocument(f, TDocument::PageHTML, brut({special}, 2));  // no line stays: the view is set whole
        QCOMPARE(lignes(vueHTML()), QStringList({montre, barre()}));
        QCOMPARE(vueHTML()->document()->blockCount(), 2);
        QCOMPARE(vueHTML()->textCursor().block().text(), barre());
    }

    void theBarLineStaysInSight()
    {
        TItemList L;
        for (int i = 0; i < 500; ++i)
            L.Insere("ligne\nsuite");
        L.PlaceBarre(200);
        metDocument(f, TDocument::PageHTML, L);
        controle<QTabWidget>(f, "PageControl2")->setCurrentWidget(controle(f, "TSBrovanel"));
        auto enVue = [this] {
            const QRect r = vueHTML()->cursorRect();
            return vueHTML()->viewport()->rect().contains(r.center());
        };
        QTRY_VERIFY(enVue());
        for (int i = 0; i < 150; ++i)
            clique(f, "ButtonDescendreHTML");
        QVERIFY(enVue());
        QCOMPARE(vueHTML()->textCursor().block().text(), barre());
    }

    // The views are brought up to date line range by line range; after any sequence of actions they
    // read exactly as views rendered from scratch.
    void viewsFollowAnySequenceOfActions()
    {
        QRandomGenerator hasard(1249);
        const QString textes[] = {QString(), QStringLiteral("a"), QStringLiteral("b\nc"),
                                  QStringLiteral("\n"), QStringLiteral("é\n\nè")};
        const char *boutons[] = {"ButtonMonterHTML",     "ButtonDescendrePHP",   "ButtonSupprimerItem",
                                 "ButtonEditerModifier", "ButtonEditerModifier", "ButtonEditerModifier"};
        for (int pas = 0; pas < 600; ++pas) {
            const int choix = hasard.bounded(8);
            if (choix < 6) {
                editHTML()->setText(textes[hasard.bounded(5)]);
                editPHP()->setText(textes[hasard.bounded(5)]);
                clique(f, boutons[choix]);
            } else if (choix == 6) {
                mode(hasard.bounded(2));
            } else if (hasard.bounded(20) == 0) {
                clique(f, "ButtonSupprimerTout");
            }
            vuesFideles();
        }
    }
};

QTEST_MAIN(ListesTest)
#include "ListesTest.moc"
