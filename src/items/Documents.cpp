#include "items/Documents.h"

#include <utility>

TItemList ItemHTML;
TItemList ItemPHP;

void InsereItemHTML(std::string S)
{
    ItemHTML.Insere(std::move(S));
}

void InsereItemPHP(std::string S)
{
    ItemPHP.Insere(std::move(S));
}
