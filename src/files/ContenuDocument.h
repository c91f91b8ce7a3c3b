// The bytes of a document file: the items of the document in order, joined by a single byte 13, with
// nothing before the first or after the last. A save writes them, the trial serves them and php -l
// checks them: all take them from here.
#pragma once

#include "items/ItemList.h"

#include <string>

std::string ContenuDocument(const TItemList &L);
