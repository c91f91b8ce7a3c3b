// The file actions of the tab "Fichier": save as, open, save in place. The logic writes and reads the
// files; these handlers read the controls, pass the lines to the message log and redraw.
#include "files/ActionsFichier.h"
#include "items/Documents.h"
#include "window/TForm1.h"
#include "window/Utf8.h"
#include "window/Widgets.h"

#include <QPushButton>
#include <QTabWidget>

using Messages::Document;

void TForm1::ButtonEnregistrerSousClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    EnregistreDocumentSous(ItemHTML, Document::FormulaireHTML, U8(DirectoryEdit1->text()),
                           U8(EdNomFichierBrovanel->text()), msg);
    EnregistreDocumentSous(ItemPHP, Document::ScriptPHP, U8(DirectoryEdit1->text()),
                           U8(LENomFichierScriptPHP->text()), msg);
}

void TForm1::ButtonEnregistrerClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    EnregistreDocument(ItemHTML, Document::FormulaireHTML, U8(FichierHTML->FileName()), msg);
    EnregistreDocument(ItemPHP, Document::ScriptPHP, U8(FichierPHP->FileName()), msg);
}

// Opening replaces the document without a question. After a clean reading the view is redrawn and
// "Enregistrer" enabled; after a failed one "Enregistrer" is disabled, so that a document read only in
// part is not written over its file.
void TForm1::FichierHTMLAcceptFileName(QString &Value)
{
    const Ouverture r = OuvreDocument(ItemHTML, U8(Value));
    if (r == Ouverture::Complete)
        AfficheBrovanel();
    ButtonEnregistrer->setEnabled(r == Ouverture::Complete);
    PageControl2->setCurrentWidget(TSBrovanel);
}

void TForm1::FichierPHPAcceptFileName(QString &Value)
{
    const Ouverture r = OuvreDocument(ItemPHP, U8(Value));
    if (r == Ouverture::Complete)
        AfficheScriptPHP();
    ButtonEnregistrer->setEnabled(r == Ouverture::Complete);
    PageControl2->setCurrentWidget(TSScriptPHP);
}
