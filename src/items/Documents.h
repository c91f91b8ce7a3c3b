// The two documents of the running program, alive for the whole run, and the two insertion
// procedures through which every action adds items to them.
#pragma once

#include "items/ItemList.h"

extern TItemList ItemHTML;  // the HTML page
extern TItemList ItemPHP;   // the PHP script

// Insert S directly above the bar of their list; a full list drops S silently. They do not redisplay.
void InsereItemHTML(std::string S);
void InsereItemPHP(std::string S);
