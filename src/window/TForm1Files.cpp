// The file actions of the tab "Fichier": save as, open, save in place. The logic writes and reads the
// files; these handlers read the controls, pass the lines to the message log and redraw.
#include "files/ActionsFichier.h"
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

void TForm1::ButtonEnregistrerSousClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    EnregistreDocumentSous(documents_->ItemHTML(), TDocument::PageHTML, U8(DirectoryEdit1->text()),
                           U8(EdNomFichierBrovanel->text()), msg);
    EnregistreDocumentSous(documents_->ItemPHP(), TDocument::ScriptPHP, U8(DirectoryEdit1->text()),
                           U8(LENomFichierScriptPHP->text()), msg);
}

void TForm1::ButtonEnregistrerClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    EnregistreDocument(documents_->ItemHTML(), TDocument::PageHTML, U8(FichierHTML->FileName()), msg);
    EnregistreDocument(documents_->ItemPHP(), TDocument::ScriptPHP, U8(FichierPHP->FileName()), msg);
}

// Opening replaces the document without a question and shows it as it now stands. After a clean
// reading "Enregistrer" is enabled; otherwise it is disabled, so that a document read only in part is
// not written over its file, and one line in the log says why.
void TForm1::OuvreDans(TDocument d, const QString &nom)
{
    auto lu = std::make_unique<TItemList>();
    const std::string P = U8(nom);
    const TOuverture o = OuvreDocument(*lu, P);
    if (o.Etat != TOuverture::NonOuvert)
        documents_->Remplace(d, *lu);
    if (d == TDocument::PageHTML)
        AfficheBrovanel();
    else
        AfficheScriptPHP();
    ButtonEnregistrer->setEnabled(o.Etat == TOuverture::Complete);
    PageControl2->setCurrentWidget(d == TDocument::PageHTML ? TSBrovanel : TSScriptPHP);
    if (o.Etat != TOuverture::Complete)
        Msg(Q(LigneOuverture(o, d, documents_->Liste(d), P)));
}

void TForm1::FichierHTMLAcceptFileName(QString &Value)
{
    OuvreDans(TDocument::PageHTML, Value);
}

void TForm1::FichierPHPAcceptFileName(QString &Value)
{
    OuvreDans(TDocument::ScriptPHP, Value);
}
