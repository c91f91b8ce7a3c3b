// The pictures of the README that show the window: the tab "Vérifier" with its findings and a trial
// running (verifier.png), the page "4-réponses" (page-reponses.png) and the question on closing with
// unsaved changes (fermeture.png). Each slot builds the window as its picture shows it and writes the
// picture into the folder that BROVANEL_CAPTURES names. Not a test of the suite: scripts/screenshots.sh
// runs it, or by hand, one picture or all:
//   BROVANEL_CAPTURES=docs/images QT_QPA_PLATFORM=offscreen build/check/tests/window/CapturesFenetre
//   [verifier]
#include "ClientHttp.h"
#include "DocumentsDeTest.h"
#include "FenetreDeTest.h"
#include "window/ServeurEssai.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QUrl>

#include <memory>

class CapturesFenetre : public QObject {
    Q_OBJECT

    QDir dossier;
    std::unique_ptr<TForm1> f;

    bool enregistre(const QPixmap &image, const char *nom) { return image.save(dossier.filePath(nom)); }

private slots:
    void initTestCase()
    {
        const QString captures = qEnvironmentVariable("BROVANEL_CAPTURES");
        if (captures.isEmpty())
            QFAIL("BROVANEL_CAPTURES names no folder");
        QVERIFY(QDir().mkpath(captures));
        dossier = QDir(captures);
    }
    void init()
    {
        f = std::make_unique<TForm1>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() { f.reset(); }

    // A questionnaire saved by an older Brovanel, which wrote these values as typed, checked and tried:
    // a respondent has posted answers. The script's bar below the item of the bounds' finding, as after a
    // double click on it, with the tab kept in sight.
    void verifier()
    {
        QList<QUrl> ouvertes;
        f->OuvreNavigateur = [&ouvertes](const QUrl &url) {
            ouvertes << url;
            return true;
        };
        controle<QTabWidget>(f.get(), "PageControl1")->setCurrentWidget(controle(f.get(), "TSVerifier"));
        TDocuments d;
        d << GenereHtml({"Enquête", {"Merci de <b>répondre</b> avant lundi."}})
          << GenereForm({"enquete.php", "800", "60", "Envoyer"}) << GenereText(Chaine("Nom", "nom"), Largeurs)
          << GenereText(Nombre("Âge", "age", TTypeDonnee::Entier, "-31415", "120", true), Largeurs)
          << GenereText(Nombre("Taille (m)", "taille", TTypeDonnee::Reel, "-27182", "2.5", true), Largeurs)
          << GenereText(Chaine("@budget", "budget"), Largeurs)
          << GenereRadio({"Civilité", "civ", {{"Madame", "Mme", ""}, {"Monsieur", "M", ""}}}, "60")
          << GenereTextarea({"Remarques", "5", "date_naissance", {}}, Largeurs);
        RemplacePartout(d, "-31415", "18ans");
        RemplacePartout(d, "-27182", "0,5");
        RemplacePartout(d, "@budget", "Budget en $US");
        RemplacePartout(d, "date_naissance", "date naissance");
        metDocument(f.get(), TDocument::PageHTML, d.ItemHTML());
        metDocument(f.get(), TDocument::ScriptPHP, d.ItemPHP());
        controle<TLabeledEdit>(f.get(), "LENomFichierScriptPHP")->setText("script.php");
        QSignalSpy essai(f.get(), &TForm1::EssaiTermine);
        clique(f.get(), "ButtonEssayer");
        QVERIFY(essai.wait(20000));
        if (!ouvertes.isEmpty()) {
            const auto port = static_cast<quint16>(ouvertes[0].port());
            const QByteArray secret = "/" + f->ServeurEssai->Secret().toLatin1();
            // The browser comes with the one-time address and keeps the cookie it is given.
            const auto page =
                Demande(port, ouvertes[0].toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
            QVERIFY(page && !page->Cookie().isEmpty());
            const QByteArray cookie = page->Cookie();
            QVERIFY(Demande(port, secret + "/formulaire.html", cookie));
            const Envoi envoi{
                {"nom", "Dupont", {}}, {"age", "42", {}}, {"taille", "1.75", {}}, {"budget", "300", {}}};
            Poste(port, secret + "/enquete.php", envoi, cookie);  // PHP refuses the name "date naissance"
            QTRY_VERIFY_WITH_TIMEOUT(controle<QPlainTextEdit>(f.get(), "MemoServeur")
                                         ->toPlainText()
                                         .contains("POST " + secret + "/enquete.php"),
                                     10000);
        }
        auto *constats = controle<QTableWidget>(f.get(), "SGConstats");
        int ligne = -1;
        for (int r = 0; r < constats->rowCount(); ++r)
            if (constats->item(r, 3)->text().contains("« 18ans »"))
                ligne = r;
        QVERIFY(ligne >= 0);
        constats->selectRow(ligne);
        f->Documents().PlaceBarre(TDocument::ScriptPHP, 5);
        f->AfficheScriptPHP();
        controle<QTabWidget>(f.get(), "PageControl2")->setCurrentWidget(controle(f.get(), "TSScriptPHP"));
        QVERIFY(enregistre(f->grab(), "verifier.png"));
    }

    // The page with a database server chosen, its box enabled.
    void pageReponses()
    {
        pageInserer(f.get(), "PageReponses");
        QTest::mouseClick(controle<QRadioButton>(f.get(), "RBMariaDB"), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(enregistre(f->grab(), "page-reponses.png"));
    }

    // A help page written since the first three: its paragraphs wrap in the page.
    void aide()
    {
        controle<QTabWidget>(f.get(), "PageControl1")->setCurrentWidget(controle(f.get(), "TSAide"));
        controle<QTabWidget>(f.get(), "Notebook2")->setCurrentWidget(controle(f.get(), "PageAideVerifier"));
        QVERIFY(enregistre(f->grab(), "aide.png"));
    }

    // The question as Qt shows it, with its French buttons, over the middle of the window, as the author
    // sees them once an item went into each document.
    void fermeture()
    {
        controle<QTabWidget>(f.get(), "PageControl1")->setCurrentWidget(controle(f.get(), "TSEditer"));
        controle<QComboBox>(f.get(), "ComboBoxModifierInserer")->setCurrentIndex(1);
        tape(f.get(), "EditItemHTML", QStringLiteral("<p>Merci de votre réponse.</p>"));
        tape(f.get(), "EditItemPHP", QStringLiteral("echo \"Merci\";"));
        clique(f.get(), "ButtonEditerModifier");
        bool prise = false;
        f->Demande = [&](QMessageBox &m) {
            m.show();
            if (QTest::qWaitForWindowExposed(&m)) {
                QPixmap image = f->grab();
                const QPixmap boite = m.grab();
                const QRect ou((image.width() - boite.width()) / 2, (image.height() - boite.height()) / 3,
                               boite.width(), boite.height());
                QPainter p(&image);
                p.drawPixmap(ou.topLeft(), boite);
                p.setPen(Qt::darkGray);
                p.drawRect(ou.adjusted(0, 0, -1, -1));
                p.end();
                prise = enregistre(image, "fermeture.png");
            }
            m.hide();
            return QMessageBox::Cancel;
        };
        QVERIFY(!f->close());
        QVERIFY(prise);
    }
};

QTEST_MAIN(CapturesFenetre)
#include "CapturesFenetre.moc"
