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

// A document read from its file in part only is not written back over it: the file would lose the
// rest. The other document is still saved.
void TForm1::ButtonEnregistrerClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    const std::string page = U8(FichierHTML->FileName());
    if (pageLueEnPartie_)
        msg(Messages::EnregistreRefuse(TDocument::PageHTML, page));
    else
        EnregistreDocument(documents_->ItemHTML(), TDocument::PageHTML, page, msg);
    const std::string script = U8(FichierPHP->FileName());
    if (scriptLuEnPartie_)
        msg(Messages::EnregistreRefuse(TDocument::ScriptPHP, script));
    else
        EnregistreDocument(documents_->ItemPHP(), TDocument::ScriptPHP, script, msg);
}

// Opening replaces the document without a question and shows it as it now stands. After a clean
// reading "Enregistrer" is enabled; otherwise it is disabled, so that a document read only in part is
// not written over its file, and one line in the log says why. The document keeps that mark until its
// next clean reading, whatever the other document's opening does to the button.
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
    const bool complete = o.Etat == TOuverture::Complete;
    (d == TDocument::PageHTML ? pageLueEnPartie_ : scriptLuEnPartie_) = !complete;
    ButtonEnregistrer->setEnabled(complete);
    PageControl2->setCurrentWidget(d == TDocument::PageHTML ? TSBrovanel : TSScriptPHP);
    if (!complete)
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
