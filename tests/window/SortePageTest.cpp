// The kind of page in the window: "1-html" frames the documents with the kind chosen on it and its
// language, every other insert page writes the kind of the document as its first item tells it (also
// for a reopened document), and the line beside "Insère "html"" says which kind the document is. Whole
// questionnaires typed into the controls give the generators' bytes: the modern one with required and
// optional questions, and the classic one, with every box left as the pages set it, the stored copy of
// its files.
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "checks/InsertionReponses.h"
#include "checks/LectureDocuments.h"
#include "common/Messages.h"
#include "files/ActionsFichier.h"
#include "files/ContenuDocument.h"
#include "generators/Diagnostic.h"
#include "window/Utf8.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Ticks or unticks a box with a click, as the author does, when it is not as wanted.
void coche(QWidget *f, const char *nom, bool oui)
{
    auto *cb = controle<QCheckBox>(f, nom);
    if (cb->isChecked() != oui)
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(8, cb->height() / 2));
    QVERIFY2(cb->isChecked() == oui, nom);
}

void choisit(QWidget *f, const char *bouton)
{
    QTest::mouseClick(controle<QRadioButton>(f, bouton), Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY2(controle<QRadioButton>(f, bouton)->isChecked(), bouton);
}

// The grid holds these choices in its first rows and nothing below: the author types over the cells
// that differ and empties those left from the field before.
void remplitGrille(QWidget *f, const char *grille, const std::vector<TChoix> &choix)
{
    auto *sg = controle<QTableWidget>(f, grille);
    for (int r = 0; r < sg->rowCount(); ++r) {
        const TChoix c = r < static_cast<int>(choix.size()) ? choix[static_cast<size_t>(r)] : TChoix{};
        const std::string voulu[] = {c.Designation, c.Valeur, c.Preselection};
        for (int col = 0; col < 3; ++col) {
            const QString texte = sg->item(r, col) ? sg->item(r, col)->text() : QString();
            if (texte == q(voulu[col]))
                continue;
            cellule(f, grille, r + 1, col, q(voulu[col]));
        }
    }
}

void remplitMemo(QWidget *f, const char *nom, const std::vector<std::string> &lignes)
{
    auto *m = controle<QPlainTextEdit>(f, nom);
    m->setFocus();
    QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_Delete);
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            QTest::keyClick(m, Qt::Key_Return);
        tapeTouches(m, q(lignes[i]));
    }
}

// The presses of the insert pages, each typed into the controls of its page and its button pressed:
// what SaisitQuestionnaireComplet and SaisitQuestionnaireModerne give the generators, given to the
// window. The kind of page of a field is the window's to find: the values name it for the generators.
// With casesLaissees, no box is clicked: the boxes of the pages must be as the values want them.
struct TFenetre {
    QWidget *f;
    bool casesLaissees = false;

    void cocheCase(const char *nom, bool oui)
    {
        if (casesLaissees)
            QVERIFY2(controle<QCheckBox>(f, nom)->isChecked() == oui, nom);
        else
            coche(f, nom, oui);
    }

    // The widths the values are given are those of page "2-form", as the window reads them at a press.
    void largeurs(std::string_view premiereColonne, const TLargeurs *l = nullptr)
    {
        QCOMPARE(controle<TLabeledEdit>(f, "EdForm3")->text(), q(premiereColonne));
        if (l) {
            QCOMPARE(controle<TLabeledEdit>(f, "EdForm2")->Tag(), l->Tableau);
            QCOMPARE(controle<TLabeledEdit>(f, "EdForm3")->Tag(), l->Colonne);
        }
    }

    void Html(const TValeursHtml &v)
    {
        pageInserer(f, "PageHtml");
        tape(f, "EdHtml1", q(v.Titre));
        remplitMemo(f, "MemoFormIntro", v.Intro);
        choisit(f, v.Page == TSortePage::Moderne ? "RBPageModerne" : "RBPageClassique");
        if (v.Page == TSortePage::Moderne)
            tape(f, "EdLangue", q(v.Langue));
        clique(f, "ButtonInsererHtml");
    }
    void Form(const TValeursForm &v)
    {
        pageInserer(f, "PageForm");
        tape(f, "EdForm1", q(v.Action));
        tape(f, "EdForm2", q(v.LargeurTableau));
        tape(f, "EdForm3", q(v.PremiereColonne));
        tape(f, "EdForm4", q(v.TexteBouton));
        clique(f, "ButtonInsereForm");
    }
    void Text(const TValeursText &v, const TLargeurs &l)
    {
        largeurs(l.PremiereColonne, &l);
        pageInserer(f, "PageText");
        choisit(f, v.Type == TTypeDonnee::Entier ? "RBInteger"
                   : v.Type == TTypeDonnee::Reel ? "RBFloat"
                                                 : "RBString");
        tape(f, "EdText1", q(v.Designation));
        tape(f, "EdText2", q(v.Nom));
        tape(f, "LEValeurPreselectionnee", q(v.Preselection));
        if (v.Type == TTypeDonnee::Entier) {
            tape(f, "EntierBorneGauche", q(v.EntierBorneGauche));
            tape(f, "EntierBorneDroite", q(v.EntierBorneDroite));
            cocheCase("CBDeclarerEntierEntre", v.DeclarerEntierEntre);
        } else if (v.Type == TTypeDonnee::Reel) {
            tape(f, "ReelBorneGauche", q(v.ReelBorneGauche));
            tape(f, "ReelBorneDroite", q(v.ReelBorneDroite));
            cocheCase("CBDeclarerReelEntre", v.DeclarerReelEntre);
        }
        cocheCase("CBObligatoireText", ObligatoireText(v));
        clique(f, "ButtonInsereText");
    }
    void choix(const char *page, const char *prefixe, const TValeursChoix &v, std::string_view col)
    {
        largeurs(col);
        pageInserer(f, qPrintable(QStringLiteral("Page") + prefixe));
        tape(f, qPrintable(QStringLiteral("Ed") + prefixe + "1"), q(v.Designation));
        tape(f, qPrintable(QStringLiteral("Ed") + prefixe + "2"), q(v.Nom));
        cocheCase(qPrintable(QStringLiteral("CBObligatoire") + prefixe), v.Obligatoire);
        if (QByteArray(page) == "3-select" && controle(f, "CBChoixVide")->isEnabled())
            cocheCase("CBChoixVide", v.ChoixVide);
        remplitGrille(f, qPrintable(QStringLiteral("SG") + prefixe), v.Grille);
        clique(f, qPrintable(QStringLiteral("ButtonInsere") + prefixe));
    }
    void Checkbox(const TValeursChoix &v, std::string_view col) { choix("3-checkbox", "Checkbox", v, col); }
    void Radio(const TValeursChoix &v, std::string_view col) { choix("3-radio", "Radio", v, col); }
    void Select(const TValeursChoix &v, std::string_view col) { choix("3-select", "Select", v, col); }
    void Textarea(const TValeursTextarea &v, const TLargeurs &l)
    {
        largeurs(l.PremiereColonne, &l);
        pageInserer(f, "PageTextarea");
        tape(f, "EdTextarea1", q(v.Designation));
        tape(f, "EdTextarea2", q(v.Lignes));
        tape(f, "EdTextarea3", q(v.Nom));
        cocheCase("CBObligatoireTextarea", v.Obligatoire);
        remplitMemo(f, "MemoTextarea", v.Contenu);
        clique(f, "ButtonInsereTextarea");
    }
    void Upload(const TValeursUpload &v, const TLargeurs &l)
    {
        largeurs(l.PremiereColonne, &l);
        pageInserer(f, "PageUpload");
        tape(f, "EdUpload1", q(v.Designation));
        tape(f, "EdUpload2", q(v.Nom));
        cocheCase("CBObligatoireUpload", v.Obligatoire);
        clique(f, "ButtonInsereUpload");
    }
    void Reponses(const TValeursReponses &v)
    {
        pageInserer(f, "PageReponses");
        QVERIFY(v.Base == TBaseReponses::SQLite);
        tape(f, "EdReponsesDossier", q(v.Dossier));
        tape(f, "EdReponsesTable", q(v.Table));
        tape(f, "EdReponsesExtensions", q(v.Extensions));
        tape(f, "EdReponsesTailleMax", q(v.TailleMax));
        clique(f, "ButtonInsereReponses");
    }
};

// The storing item of the questionnaires: SQLite, text files and PDFs of at most 0.001 Mo.
TValeursReponses valeursReponses(TSortePage sorte)
{
    TValeursReponses v{TBaseReponses::SQLite, "reponses", "reponses", "txt, .PDF", "0,001"};
    v.Page = sorte;
    return v;
}

QByteArray lis(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

}  // namespace

class SortePageTest : public QObject {
    Q_OBJECT

    TForm1 *f = nullptr;

    const TItemList &ItemHTML() const { return f->Documents().ItemHTML(); }
    const TItemList &ItemPHP() const { return f->Documents().ItemPHP(); }
    QString ligneSorte() const { return controle<QLabel>(f, "LabelSortePage")->text(); }
    QString journal() const { return controle<QPlainTextEdit>(f, "MemoMessages")->toPlainText(); }
    // The items just above the bars are those the generator gives.
    void dessusLesBarres(const TItemsChamp &c)
    {
        QVERIFY2(c.Refus.empty(), c.Refus.c_str());
        QCOMPARE(ItemHTML().ItemEnEdition(), c.HTML);
        QCOMPARE(ItemPHP().ItemEnEdition(), c.PHP);
    }
    // Both documents, saved, are those of d.
    void memesOctets(const TDocuments &d)
    {
        QCOMPARE(ContenuDocument(ItemHTML()), ContenuDocument(d.ItemHTML()));
        QCOMPARE(ContenuDocument(ItemPHP()), ContenuDocument(d.ItemPHP()));
    }

private slots:
    void init()
    {
        f = new TForm1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void cleanup() { delete f; }

    void theKindChosenOnPageHtmlFramesTheDocument_data()
    {
        QTest::addColumn<bool>("moderne");
        QTest::addColumn<QString>("langue");  // typed while the modern page is chosen
        QTest::addColumn<QString>("ligne");
        QTest::newRow("classic, the default") << false << QString() << "Le document est une page classique.";
        QTest::newRow("modern, in French") << true << "fr"
                                           << "Le document est une page moderne, en langue « fr ».";
        QTest::newRow("modern, in Swiss German") << true << "gsw-CH"
                                                 << "Le document est une page moderne, en langue « gsw-CH ».";
        // A language typed for a modern page, then the classic page chosen again: it is not used.
        QTest::newRow("classic, a language typed before") << false << "français"
                                                          << "Le document est une page classique.";
    }
    void theKindChosenOnPageHtmlFramesTheDocument()
    {
        QFETCH(bool, moderne);
        QFETCH(QString, langue);
        pageInserer(f, "PageHtml");
        QCOMPARE(ligneSorte(),
                 QStringLiteral("Document vide: « Insère \"html\" » lui donne le type choisi."));
        QVERIFY(!controle(f, "EdLangue")->isEnabled());
        if (!langue.isEmpty()) {
            choisit(f, "RBPageModerne");
            QVERIFY(controle(f, "EdLangue")->isEnabled());
            tape(f, "EdLangue", langue);
        }
        choisit(f, moderne ? "RBPageModerne" : "RBPageClassique");
        QCOMPARE(controle(f, "EdLangue")->isEnabled(), moderne);
        tape(f, "EdHtml1", QStringLiteral("Enquête"));
        clique(f, "ButtonInsererHtml");

        TValeursHtml v{"Enquête", {""}};
        v.Page = moderne ? TSortePage::Moderne : TSortePage::Classique;
        v.Langue = langue.isEmpty() ? "fr" : U8(langue);
        const TItemsBloc b = GenereHtml(v);
        QVERIFY(b.Refus.empty());
        QCOMPARE(ItemHTML().Taille(), 2);
        QCOMPARE(ItemHTML().Ln(1), b.TeteHTML);
        QCOMPARE(ItemHTML().Ln(2), b.QueueHTML);
        QCOMPARE(ItemPHP().Ln(1), b.TetePHP);
        QCOMPARE(ItemPHP().Ln(2), b.QueuePHP);
        QTEST(ligneSorte(), "ligne");
        QCOMPARE(journal(), QString());
    }

    void aModernPageRefusesWhatIsNoLanguage()
    {
        pageInserer(f, "PageHtml");
        choisit(f, "RBPageModerne");
        tape(f, "EdLangue", QStringLiteral("français"));
        clique(f, "ButtonInsererHtml");
        QCOMPARE(journal(), q(Messages::LangueInvalide("français")));
        QCOMPARE(ItemHTML().Taille(), 0);
        QCOMPARE(ItemPHP().Taille(), 0);
        QCOMPARE(f->PileAnnuler->count(), 0);
    }

    // A pair saved as one kind is reopened while the other kind is chosen on "1-html": each field page,
    // and the form and "4-réponses", write the kind of the document.
    void everyInsertPageWritesTheKindOfTheReopenedDocument_data()
    {
        QTest::addColumn<bool>("moderne");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("classic document, modern page chosen")
            << false << "Le document est une page classique.";
        QTest::newRow("modern document in German, classic page chosen")
            << true << "Le document est une page moderne, en langue « de ».";
    }
    void everyInsertPageWritesTheKindOfTheReopenedDocument()
    {
        QFETCH(bool, moderne);
        const TSortePage sorte = moderne ? TSortePage::Moderne : TSortePage::Classique;
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        {
            TValeursHtml html{"Enquête", {}};
            html.Page = sorte;
            html.Langue = "de";
            TDocuments d;
            d << GenereHtml(html);
            QVERIFY(!EcritDocument(d.ItemHTML(), U8(dossier.filePath("q.html"))).Echec());
            QVERIFY(!EcritDocument(d.ItemPHP(), U8(dossier.filePath("q.php"))).Echec());
        }
        pageInserer(f, "PageHtml");
        choisit(f, moderne ? "RBPageClassique" : "RBPageModerne");
        controle<TFileNameEdit>(f, "FichierHTML")->acceptFileName(dossier.filePath("q.html"));
        controle<TFileNameEdit>(f, "FichierPHP")->acceptFileName(dossier.filePath("q.php"));
        QCOMPARE(ItemHTML().Taille(), 2);
        QTEST(ligneSorte(), "ligne");
        // Inside the frame, as after its insertion.
        f->Documents().PlaceBarre(TDocument::PageHTML, 2);
        f->Documents().PlaceBarre(TDocument::ScriptPHP, 2);

        const TLargeurs l{"60", 800, 60};
        TFenetre fenetre{f};
        TValeursForm form{"q.php", "800", "60", "Envoyer"};
        form.Page = sorte;
        fenetre.Form(form);
        QCOMPARE(ItemHTML().Ln(2), GenereForm(form).TeteHTML);
        QCOMPARE(ItemPHP().Ln(2), GenereForm(form).TetePHP);

        TValeursText texte = Moderne(Chaine("Nom", "nom"), true);
        texte.Page = sorte;
        fenetre.Text(texte, l);
        dessusLesBarres(GenereText(texte, l));
        for (auto [page, generateur] :
             {std::pair{&TFenetre::Checkbox, &GenereCheckbox}, std::pair{&TFenetre::Radio, &GenereRadio},
              std::pair{&TFenetre::Select, &GenereSelect}}) {
            const std::string nom = "choix" + std::to_string(ItemHTML().Pt());
            TValeursChoix v{"Choix", nom, {{"Un", "1", ""}, {"Deux", "2", "x"}}};
            v.Obligatoire = true;
            v.Page = sorte;
            (fenetre.*page)(v, "60");
            dessusLesBarres(generateur(v, "60", {}));
        }
        TValeursTextarea zone{"Remarques", "5", "rem", {"ici"}};
        zone.Page = sorte;
        fenetre.Textarea(zone, l);
        dessusLesBarres(GenereTextarea(zone, l));
        TValeursUpload fichier{"Photo", "photo"};
        fichier.Page = sorte;
        fenetre.Upload(fichier, l);
        dessusLesBarres(GenereUpload(fichier, l));

        const TValeursReponses reponses = valeursReponses(sorte);
        const TInsertionReponses i = InsertionReponses(ItemHTML(), ItemPHP());
        QVERIFY(i.Refus.empty());
        fenetre.Reponses(reponses);
        dessusLesBarres(GenereReponses(reponses, i.Champs));
        QCOMPARE(journal(), QString());
        QCOMPARE(SorteDePage(ItemHTML()), sorte);
    }

    // The line follows every change of the page: an insertion, its undo and redo, an emptied page, and
    // a modern head whose language line was edited by hand.
    void theLineFollowsEveryChangeOfThePage()
    {
        pageInserer(f, "PageHtml");
        choisit(f, "RBPageModerne");
        clique(f, "ButtonInsererHtml");
        QCOMPARE(ligneSorte(), QStringLiteral("Le document est une page moderne, en langue « fr »."));
        f->ActionAnnuler->trigger();
        QCOMPARE(ligneSorte(),
                 QStringLiteral("Document vide: « Insère \"html\" » lui donne le type choisi."));
        f->ActionRetablir->trigger();
        QCOMPARE(ligneSorte(), QStringLiteral("Le document est une page moderne, en langue « fr »."));
        controle<QTabWidget>(f, "PageControl1")->setCurrentWidget(controle(f, "TSEditer"));
        clique(f, "ButtonSupprimerTout");
        QCOMPARE(ligneSorte(),
                 QStringLiteral("Document vide: « Insère \"html\" » lui donne le type choisi."));
        TItemList page;
        page.Insere("<!DOCTYPE html>\n<html>");
        metDocument(f, TDocument::PageHTML, page);
        QCOMPARE(ligneSorte(), QStringLiteral("Le document est une page moderne."));
        page.PlaceBarre(1);
        page.Insere("<p>Écrit à la main</p>");
        metDocument(f, TDocument::PageHTML, page);
        QCOMPARE(ligneSorte(), QStringLiteral("Le document est une page classique."));
    }

    // Every template of a modern page typed into the window, required and optional questions, the
    // empty first choice, and the storing item: the bytes of the generators.
    void theModernQuestionnaireTypedInTheWindowIsTheGenerators()
    {
        SaisitQuestionnaireModerne(TFenetre{f});
        const TValeursReponses reponses = valeursReponses(TSortePage::Moderne);
        TFenetre{f}.Reponses(reponses);
        QCOMPARE(journal(), QString());

        TDocuments d;
        QuestionnaireModerne(d);
        // With the program's requests item of the key the window drew.
        const TItemsChamp r =
            GenereReponses(reponses, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        QVERIFY(!d.InsereReponses(r.HTML, r.PHP, r.Porte, ItemOuvertureFormulaire(d.ItemPHP()), {},
                                  GenereDiagnostic(reponses, EmpreinteCleDe(ItemPHP().Ln(1))))
                     .Vide());
        memesOctets(d);
        QCOMPARE(ItemHTML().Pt(), d.ItemHTML().Pt());
        QCOMPARE(ItemPHP().Pt(), d.ItemPHP().Pt());
    }

    // The classic questionnaire typed into the window with every box as the pages set it (the required
    // box following the type of data, the declaration boxes unticked after their first field) gives,
    // saved, the stored copy of its files: the classic bytes have not changed.
    void theClassicQuestionnaireTypedInTheWindowKeepsItsBytes()
    {
        SaisitQuestionnaireComplet(TFenetre{f, true});
        QCOMPARE(journal(), QString());
        QCOMPARE(ligneSorte(), QStringLiteral("Le document est une page classique."));
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        QVERIFY(!EcritDocument(ItemHTML(), U8(dossier.filePath("q.html"))).Echec());
        QVERIFY(!EcritDocument(ItemPHP(), U8(dossier.filePath("q.php"))).Echec());
        QCOMPARE(lis(dossier.filePath("q.html")), lis(DOSSIER_DONNEES "/questionnaire-propre.html"));
        QCOMPARE(lis(dossier.filePath("q.php")), lis(DOSSIER_DONNEES "/questionnaire-propre.php"));
    }
};

QTEST_MAIN(SortePageTest)
#include "SortePageTest.moc"
