// The bar buttons, deletion and item editing. Both buttons of a pair move both bars; a bar at a bound
// stays where it is while the other one moves, and a list that does not change is not redisplayed.
#include "items/Documents.h"
#include "window/Composants.h"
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
    const TEtape e = documents_->SupprimeDessus();
    AfficheBarres({e.Change(TDocument::PageHTML), e.Change(TDocument::ScriptPHP)});
}

void TForm1::ButtonSupprimerToutClick()
{
    documents_->VideTout();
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
        documents_->RemplaceDessus(std::move(html), std::move(php));
    else
        documents_->InsereChamp(std::move(html), std::move(php));
    AfficheBrovanel();
    AfficheScriptPHP();
}
