// The file actions of the tab "Fichier": save as, open, save in place. The logic writes and reads the
// files; these handlers read the controls, pass the lines to the message log and redraw.
#include "files/ActionsFichier.h"
#include "items/Documents.h"
#include "window/Commande.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

// Before writing, the window refuses one file for both documents and asks before replacing a file
// that belongs to neither.
void TForm1::ButtonEnregistrerSousClick()
{
    const QString cheminHTML = Q(CheminFichier(U8(DirectoryEdit1->text()), U8(EdNomFichierBrovanel->text())));
    const QString cheminPHP = Q(CheminFichier(U8(DirectoryEdit1->text()), U8(LENomFichierScriptPHP->text())));
    if (!PeutEnregistrerSous(cheminHTML, cheminPHP))
        return;
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    const bool html =
        EnregistreDocumentSous(documents_->ItemHTML(), TDocument::PageHTML, U8(DirectoryEdit1->text()),
                               U8(EdNomFichierBrovanel->text()), msg);
    const bool php =
        EnregistreDocumentSous(documents_->ItemPHP(), TDocument::ScriptPHP, U8(DirectoryEdit1->text()),
                               U8(LENomFichierScriptPHP->text()), msg);
    Enregistres(html, cheminHTML, php, cheminPHP);
}

// A document read from its file in part only is not written back over it: the file would lose the
// rest. The other document is still saved.
void TForm1::ButtonEnregistrerClick()
{
    const Journal msg = [this](const std::string &ligne) { Msg(Q(ligne)); };
    const auto enregistre = [&](const TItemList &liste, TDocument d, const QString &nom) {
        if (suivi_.PeutEcraser(d))
            return EnregistreDocument(liste, d, U8(nom), msg);
        msg(Messages::EnregistreRefuse(d, U8(nom)));
        return false;
    };
    const bool html = enregistre(documents_->ItemHTML(), TDocument::PageHTML, FichierHTML->FileName());
    const bool php = enregistre(documents_->ItemPHP(), TDocument::ScriptPHP, FichierPHP->FileName());
    Enregistres(html, FichierHTML->FileName(), php, FichierPHP->FileName());
}

// Opening replaces the document, after a question when it has unsaved changes, and shows it as it now
// stands. After a clean reading "Enregistrer" is enabled; otherwise it is disabled, so that a document
// read only in part is not written over its file, and one line in the log says why; the document keeps
// that mark until its next clean reading. The opening is a step of the undo stack, with the file it
// names, the state of "Enregistrer" and that mark.
void TForm1::OuvreDans(TDocument d, QString &Value)
{
    const QString nom = Value;
    if (!OuvrirApresQuestion(d, Value))
        return;
    auto lu = std::make_unique<TItemList>();
    const std::string P = U8(nom);
    const TOuverture o = OuvreDocument(*lu, P);
    const bool complete = o.Etat == TOuverture::Complete;
    if (o.Etat != TOuverture::NonOuvert) {
        TCommande::TNoms noms{FichierHTML->FileName(), FichierPHP->FileName()};
        noms[static_cast<size_t>(d)] = nom;
        ChangeFichiers(documents_->Remplace(d, *lu), Q(Libelle::EtapeOuvrir).arg(QFileInfo(nom).fileName()),
                       suivi_.Ouvert(d, P, complete), noms);
    }
    if (d == TDocument::PageHTML)
        AfficheBrovanel();
    else
        AfficheScriptPHP();
    // A file not read at all makes no step: the document stays as it was, and is not written over either.
    if (o.Etat == TOuverture::NonOuvert) {
        suivi_.NonLu(d);
        ButtonEnregistrer->setEnabled(suivi_.EnregistrerOffert());
    }
    PageControl2->setCurrentWidget(d == TDocument::PageHTML ? TSBrovanel : TSScriptPHP);
    if (!complete)
        Msg(Q(LigneOuverture(o, d, documents_->Liste(d), P)));
    if (o.Etat != TOuverture::NonOuvert)
        MontreReglagesReponses();
}

void TForm1::FichierHTMLAcceptFileName(QString &Value)
{
    OuvreDans(TDocument::PageHTML, Value);
}

void TForm1::FichierPHPAcceptFileName(QString &Value)
{
    OuvreDans(TDocument::ScriptPHP, Value);
}
