// The bar buttons, deletion and item editing. Both buttons of a pair move both bars; a bar at a bound
// stays where it is while the other one moves, and a list that does not change is not redisplayed.
#include "items/Documents.h"
#include "window/TForm1.h"
#include "window/Utf8.h"
#include "window/Widgets.h"

#include <QPlainTextEdit>

void TForm1::MonteLesBarres()
{
    if (ItemHTML.Monte())
        AfficheBrovanel();
    if (ItemPHP.Monte())
        AfficheScriptPHP();
}

void TForm1::DescendLesBarres()
{
    if (ItemHTML.Descend())
        AfficheBrovanel();
    if (ItemPHP.Descend())
        AfficheScriptPHP();
}

void TForm1::ButtonMonterHTMLClick()
{
    MonteLesBarres();
}

void TForm1::ButtonMonterPHPClick()
{
    MonteLesBarres();
}

void TForm1::ButtonDescendreHTMLClick()
{
    DescendLesBarres();
}

void TForm1::ButtonDescendrePHPClick()
{
    DescendLesBarres();
}

void TForm1::ButtonSupprimerItemClick()
{
    if (ItemHTML.SupprimeDessus())
        AfficheBrovanel();
    if (ItemPHP.SupprimeDessus())
        AfficheScriptPHP();
}

void TForm1::ButtonSupprimerToutClick()
{
    ItemHTML.Vide();
    AfficheBrovanel();
    ItemPHP.Vide();
    AfficheScriptPHP();
    MemoMessages->clear();
}

void TForm1::ComboBoxModifierInsererChange()
{
    if (!ModeModifier())
        return;
    EditItemHTML->setText(Q(ItemHTML.ItemEnEdition()));
    EditItemPHP->setText(Q(ItemPHP.ItemEnEdition()));
}

void TForm1::ButtonEditerModifierClick()
{
    std::string html = U8(EditItemHTML->text());
    std::string php = U8(EditItemPHP->text());
    if (ModeModifier()) {
        ItemHTML.RemplaceDessus(std::move(html));
        ItemPHP.RemplaceDessus(std::move(php));
    } else {
        InsereItemHTML(std::move(html));
        InsereItemPHP(std::move(php));
    }
    AfficheBrovanel();
    AfficheScriptPHP();
}
