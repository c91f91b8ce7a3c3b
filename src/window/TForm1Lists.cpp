// The bar buttons, deletion and item editing. Both buttons of a pair move both bars; a bar at a bound
// stays where it is while the other one moves, and a list that does not change is not redisplayed.
// Deleting and editing are steps of the undo stack; moving the bars is not.
#include "items/Documents.h"
#include "window/Composants.h"
#include "window/Libelles.h"
#include "window/TForm1.h"
#include "window/Utf8.h"

#include <QPlainTextEdit>

void TForm1::AfficheBarres(TBarres b)
{
    if (b.HTML)
        AfficheBrovanel();
    if (b.PHP)
        AfficheScriptPHP();
}

void TForm1::ButtonMonterHTMLClick()
{
    AfficheBarres(documents_->MonteLesBarres());
}

void TForm1::ButtonMonterPHPClick()
{
    AfficheBarres(documents_->MonteLesBarres());
}

void TForm1::ButtonDescendreHTMLClick()
{
    AfficheBarres(documents_->DescendLesBarres());
}

void TForm1::ButtonDescendrePHPClick()
{
    AfficheBarres(documents_->DescendLesBarres());
}

void TForm1::ButtonSupprimerItemClick()
{
    TEtape e = documents_->SupprimeDessus();
    const TBarres changees{e.Change(TDocument::PageHTML), e.Change(TDocument::ScriptPHP)};
    Change(std::move(e), Q(Libelle::EtapeSupprimerItem));
    AfficheBarres(changees);
}

// No question: "Annuler" brings everything back.
void TForm1::ButtonSupprimerToutClick()
{
    Change(documents_->VideTout(), Q(Libelle::EtapeSupprimerTout));
    AfficheBrovanel();
    AfficheScriptPHP();
    MemoMessages->clear();
}

void TForm1::ComboBoxModifierInsererChange()
{
    if (!ModeModifier())
        return;
    EditItemHTML->setText(Q(documents_->ItemHTML().ItemEnEdition()));
    EditItemPHP->setText(Q(documents_->ItemPHP().ItemEnEdition()));
}

void TForm1::ButtonEditerModifierClick()
{
    std::string html = U8(EditItemHTML->text());
    std::string php = U8(EditItemPHP->text());
    if (ModeModifier())
        Change(documents_->RemplaceDessus(std::move(html), std::move(php)), Q(Libelle::EtapeModifier));
    else
        Change(documents_->InsereChamp(std::move(html), std::move(php)), Q(Libelle::EtapeInserer));
    AfficheBrovanel();
    AfficheScriptPHP();
}
