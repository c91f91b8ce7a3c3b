// The insert pages filled in and pressed as an author does it: what lands in both documents, typed texts
// escaped for their place, what a refusal leaves, and the numeric fields of the widths and rows.
#include "FenetreDeTest.h"
#include "NotationListe.h"
#include "common/Messages.h"
#include "generators/Generateurs.h"
#include "items/Documents.h"
#include "items/VueIncrementale.h"
#include "window/Utf8.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

class PagesInsererTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    const TItemList &ItemHTML() const { return f->Documents().ItemHTML(); }
    const TItemList &ItemPHP() const { return f->Documents().ItemPHP(); }
    void page(const char *nom) { pageInserer(f, nom); }
    // Item i of each document is what the generator gives for the values typed on the page: the window
    // read its controls right. The generators' own tests hold the bytes.
    void commeLeGenerateur(int i, const TItemsChamp &c)
    {
        QVERIFY(c.Refus.empty());
        QCOMPARE(ItemHTML().Ln(i), c.HTML);
        QCOMPARE(ItemPHP().Ln(i), c.PHP);
    }
    void commeLeGenerateur(int tete, const TItemsBloc &b)
    {
        QVERIFY(b.Refus.empty());
        QCOMPARE(ItemHTML().Ln(tete), b.TeteHTML);
        QCOMPARE(ItemHTML().Ln(tete + 1), b.QueueHTML);
        QCOMPARE(ItemPHP().Ln(tete), b.TetePHP);
        QCOMPARE(ItemPHP().Ln(tete + 1), b.QueuePHP);
    }
    // The 24 rows of a grid of choices as the author filled them, the rows not given left empty.
    static std::vector<TChoix> grille(std::initializer_list<std::pair<int, TChoix>> lignes)
    {
        std::vector<TChoix> g(24);
        for (const auto &[ligne, choix] : lignes)
            g[static_cast<size_t>(ligne - 1)] = choix;
        return g;
    }
    static inline const TLargeurs LargeursDeDepart{"60", 800, 60};

    void vuesFideles()
    {
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoHTML")->toPlainText(), Q(TexteVue(ItemHTML())));
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoPHP")->toPlainText(), Q(TexteVue(ItemPHP())));
    }
    // A grid with an empty row between two choices and a row without value, whose preselection must
    // be ignored: ("Rouge", "r", -), (-, -, -), ("Vert", "v", "oui"), ("Bleu", -, "oui").
    void grilleExemple(const char *grille)
    {
        cellule(f, grille, 1, 0, "Rouge");
        cellule(f, grille, 1, 1, "r");
        cellule(f, grille, 3, 0, "Vert");
        cellule(f, grille, 3, 1, "v");
        cellule(f, grille, 3, 2, "oui");
        cellule(f, grille, 4, 0, "Bleu");
        cellule(f, grille, 4, 2, "oui");
    }

private slots:
    void init()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void cleanup() { delete f; }

    void pageSkeletonFramesBothDocuments()
    {
        page("PageHtml");
        tape(f, "EdHtml1", QStringLiteral("Enquête"));
        auto *intro = controle<QPlainTextEdit>(f, "MemoFormIntro");
        intro->setFocus();
        tapeTouches(intro, QStringLiteral("Bonjour "));
        QTest::keyClick(intro, Qt::Key_Return);
        tapeTouches(intro, QStringLiteral("<b>à tous</b>"));
        clique(f, "ButtonInsererHtml");
        QCOMPARE(ItemHTML().Taille(), 2);
        QCOMPARE(ItemHTML().Pt(), 2);
        QCOMPARE(ItemPHP().Taille(), 2);
        QCOMPARE(ItemPHP().Pt(), 2);
        commeLeGenerateur(1, GenereHtml({"Enquête", {"Bonjour ", "<b>à tous</b>"}}));
        vuesFideles();
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSBrovanel"));
        QVERIFY(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText().isEmpty());

        // A second press nests the frames.
        clique(f, "ButtonInsererHtml");
        QCOMPARE(ItemHTML().Taille(), 4);
        QCOMPARE(ItemHTML().Pt(), 3);
        QCOMPARE(ItemHTML().Ln(3), std::string("</body></html>"));
    }

    void formGoesInsideTheFrameAndRefusesAnEmptyAction()
    {
        page("PageHtml");
        clique(f, "ButtonInsererHtml");
        page("PageForm");
        clique(f, "ButtonInsereForm");
        QCOMPARE(
            lignes(controle<QPlainTextEdit>(f, "MemoMessages")),
            QStringList({"Insérer > 2-form > \"action\" ne peut pas être une chaîne vide. Entrer un URL."}));
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSMessages"));
        QCOMPARE(ItemHTML().Taille(), 2);
        QCOMPARE(ItemPHP().Taille(), 2);

        tape(f, "EdForm1", QStringLiteral(" "));  // blanks are not empty
        clique(f, "ButtonInsereForm");
        QCOMPARE(ItemHTML().Taille(), 4);
        QCOMPARE(ItemHTML().Pt(), 3);
        QCOMPARE(ItemPHP().Pt(), 3);
        commeLeGenerateur(2, GenereForm({" ", "800", "60", "Envoyer"}));
        vuesFideles();
    }

    // A field added to a live questionnaire where the page's bar stands after its </form> (where opening
    // it leaves the bar) is inserted as asked, with a line that says its answer will not be sent; inside
    // the form there is no line.
    void aFieldOutsideTheFormIsSaidInTheLog()
    {
        page("PageHtml");
        clique(f, "ButtonInsererHtml");
        page("PageForm");
        tape(f, "EdForm1", QStringLiteral("reponses.php"));
        clique(f, "ButtonInsereForm");
        page("PageText");
        tape(f, "EdText1", QStringLiteral("Nom"));
        tape(f, "EdText2", QStringLiteral("nom"));
        clique(f, "ButtonInsereText");
        auto *journal = controle<QPlainTextEdit>(f, "MemoMessages");
        QCOMPARE(journal->toPlainText(), QString());

        f->Documents().PlaceBarre(TDocument::PageHTML, ItemHTML().Taille() + 1);
        f->AfficheBrovanel();
        const int taille = ItemHTML().Taille();
        tape(f, "EdText2", QStringLiteral("ville"));
        clique(f, "ButtonInsereText");
        QCOMPARE(ItemHTML().Taille(), taille + 1);
        QVERIFY(ItemHTML().Ln(taille + 1).find("name=\"ville\"") != std::string::npos);
        QCOMPARE(lignes(journal), QStringList({Q(Messages::ChampHorsFormulaire(true))}));
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSMessages"));
    }

    void numericFieldsAlwaysHoldAnInteger_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("tag");
        QTest::newRow("table width emptied") << "EdForm2"
                                             << ""
                                             << "900" << 900;
        QTest::newRow("first column emptied") << "EdForm3"
                                              << ""
                                              << "35" << 35;
        QTest::newRow("rows emptied") << "EdTextarea2"
                                      << ""
                                      << "10" << 10;
        QTest::newRow("leading zero kept") << "EdForm2"
                                           << "0800"
                                           << "0800" << 800;
        // Typed key by key, "$" alone is not a number: the fallback comes first.
        QTest::newRow("hexadecimal typed") << "EdForm2"
                                           << "$320"
                                           << "900320" << 900320;
        QTest::newRow("a sign alone") << "EdForm3"
                                      << "-"
                                      << "35" << 35;
        QTest::newRow("a letter") << "EdForm2"
                                  << "a"
                                  << "900" << 900;
        QTest::newRow("out of range once the last key is typed") << "EdForm2"
                                                                 << "2147483648"
                                                                 << "900" << 900;
    }

    // A text pasted in one piece goes through the rule once.
    void pastedNumbersAreTakenWhole_data()
    {
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("tag");
        QTest::newRow("hexadecimal") << "$320"
                                     << "$320" << 800;
        QTest::newRow("binary with blanks and sign") << " \t-%11"
                                                     << " \t-%11" << -3;
        QTest::newRow("lowest integer") << "-2147483648"
                                        << "-2147483648" << -2147483647 - 1;
        QTest::newRow("all 32 bits in hexadecimal") << "0xFFFFFFFF"
                                                    << "0xFFFFFFFF" << -1;
        QTest::newRow("trailing blank") << "800 "
                                        << "900" << 900;
    }
    void pastedNumbersAreTakenWhole()
    {
        QFETCH(QString, colle);
        page("PageForm");
        auto *e = controle<TLabeledEdit>(f, "EdForm2");
        QGuiApplication::clipboard()->setText(colle);
        e->edit()->setFocus();
        e->edit()->selectAll();
        QTest::keyClick(e->edit(), Qt::Key_V, Qt::ControlModifier);
        QTEST(e->text(), "texte");
        QTEST(e->Tag(), "tag");
    }
    void numericFieldsAlwaysHoldAnInteger()
    {
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        page(champ == "EdTextarea2" ? "PageTextarea" : "PageForm");
        ::tape(f, champ.toLatin1().constData(), tape);
        auto *e = controle<TLabeledEdit>(f, champ.toLatin1().constData());
        QTEST(e->text(), "texte");
        QTEST(e->property("Tag").toInt(), "tag");
    }

    void aMinusTypedInFrontOfTheDigitsGivesANegativeWidth()
    {
        page("PageForm");
        auto *e = controle<TLabeledEdit>(f, "EdForm2");
        e->edit()->setFocus();
        e->edit()->setCursorPosition(0);
        tapeTouches(e->edit(), QStringLiteral("-"));
        QCOMPARE(e->text(), QStringLiteral("-800"));
        QCOMPARE(e->Tag(), -800);
    }

    void integerFieldDeclaresItsCheckOnce()
    {
        page("PageText");
        tape(f, "EdText1", QStringLiteral("Age"));
        tape(f, "EdText2", QStringLiteral("age"));
        QTest::mouseClick(controle<QRadioButton>(f, "RBInteger"), Qt::LeftButton, {}, QPoint(8, 8));
        for (const char *nom : {"EntierBorneGauche", "EntierBorneDroite", "CBDeclarerEntierEntre"})
            QVERIFY2(controle(f, nom)->isEnabled(), nom);
        QVERIFY(!controle(f, "ReelBorneGauche")->isEnabled());
        tape(f, "EntierBorneGauche", QStringLiteral("18"));
        tape(f, "EntierBorneDroite", QStringLiteral("99"));
        clique(f, "ButtonInsereText");
        TValeursText v;
        v.Designation = "Age";
        v.Nom = "age";
        v.Type = TTypeDonnee::Entier;
        v.EntierBorneGauche = "18";
        v.EntierBorneDroite = "99";
        v.DeclarerEntierEntre = true;
        v.DeclarerReelEntre = true;
        commeLeGenerateur(1, GenereText(v, LargeursDeDepart));
        QVERIFY(!controle<QCheckBox>(f, "CBDeclarerEntierEntre")->isChecked());
        QVERIFY(controle<QCheckBox>(f, "CBDeclarerReelEntre")->isChecked());

        // The declaration went with the first field; the same name again is refused, and the box stays
        // as it is; under another name, the second field has no declaration.
        clique(f, "ButtonInsereText");
        QCOMPARE(ItemPHP().Taille(), 1);
        QVERIFY(
            controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText().contains("« age » est déjà le nom"));
        tape(f, "EdText2", QStringLiteral("age2"));
        clique(f, "ButtonInsereText");
        v.Nom = "age2";
        v.DeclarerEntierEntre = false;
        commeLeGenerateur(2, GenereText(v, LargeursDeDepart));

        // Bounds typed for one type wait for it while another type is chosen.
        QTest::mouseClick(controle<QRadioButton>(f, "RBString"), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!controle(f, "EntierBorneGauche")->isEnabled());
        QTest::mouseClick(controle<QRadioButton>(f, "RBInteger"), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(controle<TLabeledEdit>(f, "EntierBorneGauche")->text(), QStringLiteral("18"));
        QVERIFY(controle(f, "EntierBorneGauche")->isEnabled());
        vuesFideles();
    }

    // The caption of a declaration box wraps onto a second line, and a click there works the box as a
    // click on its first line does.
    void aClickOnTheWrappedCaptionWorksTheDeclarationBox()
    {
        page("PageText");
        QTest::mouseClick(controle<QRadioButton>(f, "RBFloat"), Qt::LeftButton, {}, QPoint(8, 8));
        for (const char *nom : {"CBDeclarerReelEntre", "CBDeclarerEntierEntre"}) {
            if (QByteArray(nom) == "CBDeclarerEntierEntre")
                QTest::mouseClick(controle<QRadioButton>(f, "RBInteger"), Qt::LeftButton, {}, QPoint(8, 8));
            auto *cb = controle<QCheckBox>(f, nom);
            const int ligne = cb->fontMetrics().height();
            QVERIFY2(cb->fontMetrics().horizontalAdvance(cb->text()) > cb->width(), "the caption wraps");
            const QPoint secondeLigne(cb->width() / 2, cb->height() / 2 + ligne / 2 + 2);
            QVERIFY(cb->isChecked());
            QTest::mouseClick(cb, Qt::LeftButton, {}, secondeLigne);
            QVERIFY2(!cb->isChecked(), nom);
            QTest::mouseClick(cb, Qt::LeftButton, {}, secondeLigne);
            QVERIFY2(cb->isChecked(), nom);
        }
    }

    void sizesFollowTheWidthFieldsAtEachPress()
    {
        page("PageForm");
        tape(f, "EdForm3", QStringLiteral("035"));
        page("PageUpload");
        tape(f, "EdUpload2", QStringLiteral("photo"));
        clique(f, "ButtonInsereUpload");
        commeLeGenerateur(1, GenereUpload({"", "photo"}, {"035", 800, 35}));
        page("PageForm");
        tape(f, "EdForm3", QStringLiteral("60"));
        page("PageUpload");
        tape(f, "EdUpload2", QStringLiteral("photo2"));
        clique(f, "ButtonInsereUpload");
        commeLeGenerateur(2, GenereUpload({"", "photo2"}, LargeursDeDepart));
        commeLeGenerateur(1,
                          GenereUpload({"", "photo"}, {"035", 800, 35}));  // items inserted stay as they were
    }

    void choiceGridsAreReadRowByRow()
    {
        const std::vector<TChoix> exemple =
            grille({{1, {"Rouge", "r", ""}}, {3, {"Vert", "v", "oui"}}, {4, {"Bleu", "", "oui"}}});
        page("PageCheckbox");
        tape(f, "EdCheckbox1", QStringLiteral("Couleurs"));
        tape(f, "EdCheckbox2", QStringLiteral("coul"));
        grilleExemple("SGCheckbox");
        clique(f, "ButtonInsereCheckbox");
        commeLeGenerateur(1, GenereCheckbox({"Couleurs", "coul", exemple}, "60"));

        // Each field has a name of its own.
        page("PageSelect");
        tape(f, "EdSelect1", QStringLiteral("Couleurs"));
        tape(f, "EdSelect2", QStringLiteral("teinte"));
        grilleExemple("SGSelect");
        clique(f, "ButtonInsereSelect");
        commeLeGenerateur(2, GenereSelect({"Couleurs", "teinte", exemple}, "60"));

        page("PageRadio");
        tape(f, "EdRadio1", QStringLiteral("Couleurs"));
        tape(f, "EdRadio2", QStringLiteral("nuance"));
        grilleExemple("SGRadio");
        cellule(f, "SGRadio", 24, 1, "z");  // the last row counts too
        clique(f, "ButtonInsereRadio");
        std::vector<TChoix> avecZ = exemple;
        avecZ[23] = {"", "z", ""};
        commeLeGenerateur(3, GenereRadio({"Couleurs", "nuance", avecZ}, "60"));
        // The page keeps its values: a second press would give a second field of the same name, and is
        // refused.
        clique(f, "ButtonInsereRadio");
        QCOMPARE(ItemHTML().Taille(), 3);
        QCOMPARE(lignes(controle<QPlainTextEdit>(f, "MemoMessages")),
                 QStringList(
                     {"Insérer > 3-radio > \"name\" « nuance » est déjà le nom d'un champ du formulaire: le "
                      "script ne recevrait que l'une des deux réponses. Entrer un autre nom de variable."}));
        vuesFideles();
    }

    // Ticked, each field page's box makes its question required, on the classic page as well.
    void theRequiredBoxOfEachFieldPageReachesItsGenerator()
    {
        const struct {
            const char *page, *champ, *nom, *obligatoire, *bouton;
            std::function<TItemsChamp()> attendu;
        } pages[] = {
            {"PageText", "EdText2", "t", "CBObligatoireText", "ButtonInsereText",
             [] {
                 TValeursText v;
                 v.Nom = "t";
                 v.Obligatoire = true;
                 return GenereText(v, LargeursDeDepart);
             }},
            {"PageCheckbox", "EdCheckbox2", "c", "CBObligatoireCheckbox", "ButtonInsereCheckbox",
             [] {
                 TValeursChoix v{"", "c", grille({})};
                 v.Obligatoire = true;
                 return GenereCheckbox(v, "60");
             }},
            {"PageRadio", "EdRadio2", "r", "CBObligatoireRadio", "ButtonInsereRadio",
             [] {
                 TValeursChoix v{"", "r", grille({})};
                 v.Obligatoire = true;
                 return GenereRadio(v, "60");
             }},
            {"PageSelect", "EdSelect2", "s", "CBObligatoireSelect", "ButtonInsereSelect",
             [] {
                 TValeursChoix v{"", "s", grille({})};
                 v.Obligatoire = true;
                 return GenereSelect(v, "60");
             }},
            {"PageTextarea", "EdTextarea3", "z", "CBObligatoireTextarea", "ButtonInsereTextarea",
             [] {
                 TValeursTextarea v{"", "10", "z", {""}};
                 v.Obligatoire = true;
                 return GenereTextarea(v, LargeursDeDepart);
             }},
            {"PageUpload", "EdUpload2", "u", "CBObligatoireUpload", "ButtonInsereUpload",
             [] {
                 TValeursUpload v{"", "u"};
                 v.Obligatoire = true;
                 return GenereUpload(v, LargeursDeDepart);
             }},
        };
        int i = 0;
        for (const auto &p : pages) {
            page(p.page);
            const TItemsChamp attendu = p.attendu();
            tape(f, p.champ, QString::fromLatin1(p.nom));
            clique(f, p.obligatoire);
            clique(f, p.bouton);
            commeLeGenerateur(++i, attendu);
            // The script holds the refusal of an empty answer, which an optional question has not.
            QVERIFY2(attendu.PHP.find("qui est obligatoire") != std::string::npos, p.page);
        }
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), QString());
    }

    // The box of "3-text" takes the default of each type of data chosen: required for a number, whose
    // range check refuses an empty answer, not for a text. An author's untick of a number stays until
    // another type is chosen, and makes an optional number.
    void theRequiredBoxOfATextFollowsTheTypeOfData()
    {
        page("PageText");
        auto *obligatoire = controle<QCheckBox>(f, "CBObligatoireText");
        const std::pair<const char *, bool> types[] = {
            {"RBInteger", true}, {"RBString", false}, {"RBFloat", true}, {"RBInteger", true}};
        for (auto [bouton, coche] : types) {
            QTest::mouseClick(controle<QRadioButton>(f, bouton), Qt::LeftButton, {}, QPoint(8, 8));
            QVERIFY2(obligatoire->isChecked() == coche, bouton);
        }
        clique(f, "CBObligatoireText");
        tape(f, "EdText2", QStringLiteral("enfants"));
        clique(f, "ButtonInsereText");
        QVERIFY(!obligatoire->isChecked());
        TValeursText v;
        v.Nom = "enfants";
        v.Type = TTypeDonnee::Entier;
        v.DeclarerEntierEntre = true;
        v.Obligatoire = false;
        commeLeGenerateur(1, GenereText(v, LargeursDeDepart));
        QTest::mouseClick(controle<QRadioButton>(f, "RBFloat"), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(obligatoire->isChecked());
    }

    // A required list always starts with the empty choice: its box shows it, ticked and disabled, and
    // gives back the author's own tick with an optional list.
    void aRequiredListShowsItsEmptyFirstChoice()
    {
        page("PageSelect");
        auto *vide = controle<QCheckBox>(f, "CBChoixVide");
        for (bool auteur : {false, true}) {
            if (vide->isChecked() != auteur)
                clique(f, "CBChoixVide");
            clique(f, "CBObligatoireSelect");
            QVERIFY(vide->isChecked());
            QVERIFY(!vide->isEnabled());
            clique(f, "CBObligatoireSelect");
            QCOMPARE(vide->isChecked(), auteur);
            QVERIFY(vide->isEnabled());
        }
        // Ticked alone, the empty first choice goes into an optional list.
        tape(f, "EdSelect2", QStringLiteral("pays"));
        cellule(f, "SGSelect", 1, 0, "France");
        cellule(f, "SGSelect", 1, 1, "fr");
        clique(f, "ButtonInsereSelect");
        TValeursChoix v{"", "pays", grille({{1, {"France", "fr", ""}}})};
        v.ChoixVide = true;
        commeLeGenerateur(1, GenereSelect(v, "60"));
        QVERIFY(ItemHTML().Ln(1).find("— choisir —") != std::string::npos);
    }

    void textareaJoinsTheLinesOfItsContent()
    {
        page("PageTextarea");
        tape(f, "EdTextarea1", QStringLiteral("Remarques"));
        tape(f, "EdTextarea3", QStringLiteral("rem"));
        auto *m = controle<QPlainTextEdit>(f, "MemoTextarea");
        m->setFocus();
        tapeTouches(m, QStringLiteral("Bonjour"));
        QTest::keyClick(m, Qt::Key_Return);
        tapeTouches(m, QStringLiteral("Madame"));
        clique(f, "ButtonInsereTextarea");
        commeLeGenerateur(
            1, GenereTextarea({"Remarques", "10", "rem", {"Bonjour", "Madame"}}, LargeursDeDepart));
    }

    void aNameOrABoundThatCannotWorkIsRefusedAndNothingElseChanges_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("champ");  // the control of the name
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("gauche");  // the bounds of the integer type
        QTest::addColumn<QString>("droite");
        QTest::addColumn<QString>("message");
        const QString vide =
            QStringLiteral("\"name\" ne peut pas être une chaîne vide. Entrer un nom de variable.");
        for (auto [p, page, bouton, champ] :
             {std::tuple{"3-text", "PageText", "ButtonInsereText", "EdText2"},
              std::tuple{"3-checkbox", "PageCheckbox", "ButtonInsereCheckbox", "EdCheckbox2"},
              std::tuple{"3-radio", "PageRadio", "ButtonInsereRadio", "EdRadio2"},
              std::tuple{"3-select", "PageSelect", "ButtonInsereSelect", "EdSelect2"},
              std::tuple{"3-textarea", "PageTextarea", "ButtonInsereTextarea", "EdTextarea3"},
              std::tuple{"3-upload", "PageUpload", "ButtonInsereUpload", "EdUpload2"}}) {
            const QString debut = QStringLiteral("Insérer > ") + p + " > ";
            QTest::addRow("%s, empty name", p) << page << bouton << champ << ""
                                               << ""
                                               << "" << debut + vide;
            // The page holds a field named "age", put there by hand.
            QTest::addRow("%s, name of a field of the page", p)
                << page << bouton << champ << "age"
                << ""
                << ""
                << debut
                       + "\"name\" « age » est déjà le nom d'un champ du formulaire: le script ne recevrait "
                         "que "
                         "l'une des deux réponses. Entrer un autre nom de variable.";
        }
        QTest::newRow("3-text, no PHP name")
            << "PageText"
            << "ButtonInsereText"
            << "EdText2"
            << "mon nom"
            << ""
            << ""
            << "Insérer > 3-text > \"name\" « mon nom » n'est pas un nom de variable PHP. Entrer des "
               "lettres, des "
               "chiffres et « _ », sans espace, point ni tiret, et pas de chiffre en premier (par exemple "
               "« date_naissance »).";
        QTest::newRow("3-radio, variable of the script")
            << "PageRadio"
            << "ButtonInsereRadio"
            << "EdRadio2"
            << "nbErr"
            << ""
            << ""
            << "Insérer > 3-radio > \"name\" « nbErr » est le nom d'une variable du script généré: la "
               "réponse la "
               "remplacerait. Entrer un autre nom de variable.";
        QTest::newRow("3-select, variable of PHP") << "PageSelect"
                                                   << "ButtonInsereSelect"
                                                   << "EdSelect2"
                                                   << "_POST"
                                                   << ""
                                                   << ""
                                                   << "Insérer > 3-select > \"name\" « _POST » est une "
                                                      "variable réservée de PHP. Entrer un autre nom de "
                                                      "variable.";
        QTest::newRow("3-text, bound no integer") << "PageText"
                                                  << "ButtonInsereText"
                                                  << "EdText2"
                                                  << "n"
                                                  << "18ans"
                                                  << "120"
                                                  << "Insérer > 3-text > la borne inférieure « 18ans » n'est "
                                                     "pas un nombre entier. Écrire un nombre entier "
                                                     "(par exemple 18), ou laisser la borne vide.";
        QTest::newRow("3-text, bounds the wrong way")
            << "PageText"
            << "ButtonInsereText"
            << "EdText2"
            << "n"
            << "120"
            << "18"
            << "Insérer > 3-text > la borne inférieure « 120 » est plus grande que la borne supérieure « 18 "
               "»: "
               "aucune réponse ne serait acceptée. Échanger les deux bornes.";
    }
    void aNameOrABoundThatCannotWorkIsRefusedAndNothingElseChanges()
    {
        QFETCH(QString, page);
        QFETCH(QString, bouton);
        QFETCH(QString, champ);
        QFETCH(QString, nom);
        QFETCH(QString, gauche);
        QFETCH(QString, droite);
        TItemList html = Liste("A | B");
        html.PlaceBarre(2);
        html.Insere(R"(<tr><td>Âge</td><td><input type="text" name="age"></td></tr>)");
        metDocument(f, TDocument::PageHTML, html);
        metDocument(f, TDocument::ScriptPHP, Liste("C |"));
        const std::string avant = Notation(ItemHTML());
        QTest::mouseClick(controle<QRadioButton>(f, "RBInteger"), Qt::LeftButton, {}, QPoint(8, 8));
        this->page(page.toLatin1().constData());
        tape(f, champ.toLatin1().constData(), nom);
        tape(f, "EntierBorneGauche", gauche);
        tape(f, "EntierBorneDroite", droite);
        clique(f, bouton.toLatin1().constData());
        QFETCH(QString, message);
        QCOMPARE(lignes(controle<QPlainTextEdit>(f, "MemoMessages")), QStringList({message}));
        QCOMPARE(controle<QTabWidget>(f, "PageControl2")->currentWidget(), controle(f, "TSMessages"));
        QCOMPARE(Notation(ItemHTML()), avant);
        QCOMPARE(Notation(ItemPHP()), std::string("C |"));
        QVERIFY(controle<QCheckBox>(f, "CBDeclarerEntierEntre")->isChecked());
        vuesFideles();
    }

    // What the author types lands escaped for its place: in the page's attributes, in the script's
    // strings and comments; the texts of the elements as typed.
    void typedTextsAreEscapedForTheirPlace()
    {
        const QString t = QStringLiteral("« \"oui\" » C:\\ $nom */ ?> <br>");
        page("PageForm");
        tape(f, "EdForm1", QStringLiteral("q.php?a=\"1\"&b=?>"));
        tape(f, "EdForm4", t);
        clique(f, "ButtonInsereForm");
        page("PageText");
        tape(f, "EdText1", t);
        tape(f, "EdText2", QStringLiteral("prénom"));
        tape(f, "LEValeurPreselectionnee", t);
        clique(f, "ButtonInsereText");
        page("PageSelect");
        tape(f, "EdSelect1", QStringLiteral("Pays"));
        tape(f, "EdSelect2", QStringLiteral("pays"));
        cellule(f, "SGSelect", 1, 0, t);
        cellule(f, "SGSelect", 1, 1, t);
        clique(f, "ButtonInsereSelect");
        QCOMPARE(controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(), QString());

        // The window passes the texts as typed; the generators escape them (their own tests hold the
        // bytes of each place).
        const std::string texte = U8(t);
        const TItemsBloc form = GenereForm({"q.php?a=\"1\"&b=?>", "800", "60", texte});
        QCOMPARE(ItemHTML().Ln(1), form.TeteHTML);
        QCOMPARE(ItemHTML().Ln(4), form.QueueHTML);
        QCOMPARE(ItemPHP().Ln(1), form.TetePHP);
        QCOMPARE(ItemPHP().Ln(4), form.QueuePHP);
        TValeursText v;
        v.Designation = texte;
        v.Nom = "prénom";
        v.Preselection = texte;
        commeLeGenerateur(2, GenereText(v, LargeursDeDepart));
        commeLeGenerateur(3, GenereSelect({"Pays", "pays", grille({{1, {texte, texte, ""}}})}, "60"));
        QVERIFY(ItemHTML().Ln(2).find("&quot;oui&quot;") != std::string::npos);
        QVERIFY(ItemPHP().Ln(2).find("\\$nom") != std::string::npos);
        vuesFideles();
    }

    void aFullListTakesNeitherHeadNorTail()
    {
        TItemList L;
        for (int i = 0; i < TailleMax - 1; ++i)
            L.Insere("x");
        L.PlaceBarre(5);
        metDocument(f, TDocument::PageHTML, L);
        metDocument(f, TDocument::ScriptPHP, Liste("a |"));
        page("PageHtml");
        clique(f, "ButtonInsererHtml");
        QCOMPARE(ItemHTML().Taille(), TailleMax - 1);
        QCOMPARE(ItemHTML().Pt(), 5);
        QCOMPARE(ItemPHP().Taille(), 3);
        QCOMPARE(ItemPHP().Pt(), 3);
        vuesFideles();
    }
};

QTEST_MAIN(PagesInsererTest)
#include "PagesInsererTest.moc"
