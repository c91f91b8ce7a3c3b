// The tab "Vérifier": the findings on both documents, and the trial of the questionnaire in the
// browser. Findings are warnings: nothing here changes a document or writes to the message log; a
// double click on a finding only moves that document's bar.
//
// Neither waits: php -l and the server are processes whose answers come through their signals, while
// the window goes on. A press checks, and serves, the documents as they stood when it was made (a copy
// of both); a press made before the answer of the one before it replaces that one.
#include "checks/Essai.h"
#include "checks/Textes.h"
#include "checks/Verification.h"
#include "files/ContenuDocument.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/LintPhp.h"
#include "window/ServeurEssai.h"
#include "window/TForm1.h"
#include "window/Utf8.h"
#include "window/VerificationPublication.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>

namespace {

// Where the document and the item of a finding are kept in its row.
constexpr int RoleDocument = Qt::UserRole;
constexpr int RoleItem = Qt::UserRole + 1;

QString cheminPhp()
{
    return QStandardPaths::findExecutable(QStringLiteral("php"));
}

QTableWidgetItem *cellule(const QString &texte)
{
    auto *c = new QTableWidgetItem(texte);
    c->setToolTip(texte);
    c->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return c;
}

}  // namespace

// The documents as a press found them, and what a trial serves of them.
struct TForm1::TDocumentsVerifies {
    TItemList Page, Script;
    TNomsScript Noms;
    std::string NomScriptEssai;                    // the name the trial serves the script under
    std::pair<std::string, std::string> Fichiers;  // where the page and the script are saved
};

void TForm1::ConstatsDocuments(TLintPhp *lint, const QString &php,
                               std::function<void(std::shared_ptr<TDocumentsVerifies>, TConstats)> suite)
{
    auto d = std::make_shared<TDocumentsVerifies>();
    d->Page = documents_->ItemHTML();
    d->Script = documents_->ItemPHP();
    d->Noms = {U8(FichierPHP->FileName()), U8(LENomFichierScriptPHP->text())};
    d->Fichiers = {U8(FichierHTML->FileName()), U8(FichierPHP->FileName())};
    auto verifie = [d, suite = std::move(suite)](const std::optional<TSortieLint> &sortie) {
        suite(d, Verifie(d->Page, d->Script, sortie, d->Noms, d->Fichiers));
    };
    if (php.isEmpty()) {
        lint->Abandonne();
        verifie(std::nullopt);
    } else {
        lint->Lance(php, ContenuDocument(d->Script), verifie);
    }
}

void TForm1::AfficheConstats(const std::vector<TConstat> &constats)
{
    SGConstats->setRowCount(0);
    SGConstats->setRowCount(static_cast<int>(constats.size()));
    for (int r = 0; r < SGConstats->rowCount(); ++r) {
        const TConstat &c = constats[static_cast<size_t>(r)];
        const bool html = c.Document == TDocument::PageHTML;
        auto *document = cellule(Q(html ? Libelle::TSBrovanel : Libelle::TSScriptPHP));
        document->setData(RoleDocument, html);
        document->setData(RoleItem, c.Item);
        SGConstats->setItem(r, 0, document);
        SGConstats->setItem(r, 1, cellule(c.Item > 0 ? QString::number(c.Item) : QString()));
        SGConstats->setItem(r, 2, cellule(Q(c.Ligne).trimmed()));
        SGConstats->setItem(r, 3, cellule(Q(c.Defaut)));
        SGConstats->setItem(r, 4, cellule(Q(c.Remede)));
    }
    LabelConstats->setText(Q(Textes::ResumeConstats(constats.size())));
    emit ConstatsMontres();
}

void TForm1::ButtonVerifierClick()
{
    ConstatsDocuments(
        lintVerifier_, cheminPhp(),
        [this](const std::shared_ptr<TDocumentsVerifies> &, const TConstats &c) { AfficheConstats(c); });
}

// The item of the finding becomes the item under edit of its document: the bar goes just below it.
void TForm1::SGConstatsDblClick(int ligne)
{
    const QTableWidgetItem *c = SGConstats->item(ligne, 0);
    if (!c)
        return;
    const bool html = c->data(RoleDocument).toBool();
    const int item = c->data(RoleItem).toInt();
    const TDocument d = html ? TDocument::PageHTML : TDocument::ScriptPHP;
    if (item < 1 || !documents_->PlaceBarre(d, item + 1))
        return;  // a finding on the whole document, or on an item that has gone since
    if (html)
        AfficheBrovanel();
    else
        AfficheScriptPHP();
    PageControl2->setCurrentWidget(html ? TSBrovanel : TSScriptPHP);
    PageControl1->setCurrentWidget(TSEditer);
}

// Serves the two documents, as a save writes them, from a private folder through php -S on 127.0.0.1,
// under an address that only the author's browser is given, and opens the page in the browser. The
// server runs on between presses; each press writes the files afresh. First the findings, php -l
// included; then the server, started when none runs; then the files and the browser.
void TForm1::ButtonEssayerClick()
{
    const QString php = cheminPhp();
    if (php.isEmpty()) {
        LabelAdresseServeur->setText(Q(Textes::EssaiPhpAbsent()));
        emit EssaiTermine();
        return;
    }
    ConstatsDocuments(lintEssai_, php,
                      [this, php](std::shared_ptr<TDocumentsVerifies> d, TConstats constats) {
                          EssaiVerifie(std::move(d), std::move(constats), php);
                      });
}

// The findings of a press of "Essayer dans le navigateur" are in: the documents go to the server, which
// starts when none runs, unless their action names no script the trial can serve.
void TForm1::EssaiVerifie(std::shared_ptr<TDocumentsVerifies> d, TConstats constats, const QString &php)
{
    const TScriptEssai script = ScriptEssai(d->Page);
    if (script.Refus)
        constats.insert(constats.begin(), *script.Refus);
    AfficheConstats(constats);
    if (script.Refus) {
        essaiEnAttente_.reset();  // nor the documents of an earlier press
        emit EssaiTermine();
        return;
    }
    d->NomScriptEssai = script.Nom;
    essaiEnAttente_ = std::move(d);
    if (ServeurEssai->EnMarche()) {
        ServeurEssaiPret();
    } else if (!ServeurEssai->EnDemarrage()) {
        MemoServeur->setMaximumBlockCount(TServeurEssai::LignesGardees);
        ButtonArreterServeur->setEnabled(true);  // a start that hangs can be stopped
        ServeurEssai->Demarre(php);
    }
}

// The documents of the last press go to the server, which is ready.
void TForm1::ServeurEssaiPret()
{
    const std::shared_ptr<TDocumentsVerifies> d = std::move(essaiEnAttente_);
    if (!d)
        return;
    ButtonArreterServeur->setEnabled(true);
    baseEssai_ = BaseEssai(U8(ServeurEssai->Racine()), U8(ServeurEssai->Dossier()), d->Script);
    if (!::PublieEssai(U8(ServeurEssai->Dossier()), d->Page, d->Script, d->NomScriptEssai)) {
        LabelAdresseServeur->setText(Q(Textes::EssaiEchecEcriture()));
        emit EssaiTermine();
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(ServeurEssai->Port());
    url.setPath(QLatin1Char('/') + ServeurEssai->Secret() + QLatin1Char('/') + Q(NomPageEssai));
    const QString jeton = ServeurEssai->NouveauJeton();
    if (jeton.isEmpty()) {
        LabelAdresseServeur->setText(Q(Textes::EssaiEchecEcriture()));
        emit EssaiTermine();
        return;
    }
    url.setQuery(QLatin1String(TServeurEssai::NomJetonEssai) + QLatin1Char('=') + jeton);
    LabelAdresseServeur->setText(Q(Textes::EssaiAdresse(U8(url.toString()))));
    if (!OuvreNavigateur(url))
        LabelAdresseServeur->setText(Q(Textes::EssaiSansNavigateur(U8(url.toString()))));
    emit EssaiTermine();
}

void TForm1::ServeurEssaiEchec(const QString &raison)
{
    essaiEnAttente_.reset();
    LabelAdresseServeur->setText(Q(Textes::EssaiEchecServeur(U8(raison))));
    ButtonArreterServeur->setEnabled(false);
    emit EssaiTermine();
}

void TForm1::ArreteEssaisEtVerifications()
{
    lintVerifier_->Abandonne();
    lintEssai_->Abandonne();
    essaiEnAttente_.reset();
    ServeurEssai->Arrete();
    verificationPublication_->Abandonne();
}

void TForm1::ButtonArreterServeurClick()
{
    lintEssai_->Abandonne();
    essaiEnAttente_.reset();
    ServeurEssai->Arrete();
    ButtonArreterServeur->setEnabled(false);
    LabelAdresseServeur->setText(Q(Textes::EssaiArrete()));
}

void TForm1::ServeurEssaiArreteSeul()
{
    if (ServeurEssai->EnMarche() || ServeurEssai->EnDemarrage())
        return;  // a new server has started since
    ServeurEssai->Arrete();
    ButtonArreterServeur->setEnabled(false);
    LabelAdresseServeur->setText(Q(Textes::EssaiArreteSeul()));
}
