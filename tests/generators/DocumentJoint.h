// A list of items as a saved document file holds them: a single CR between items, nothing before the
// first or after the last. Stands in for the document file writer until the tests can use it.
#pragma once

#include "items/ItemList.h"

#include <string>

inline std::string JointDocument(const TItemList &liste)
{
    std::string s;
    for (int i = 1; i <= liste.Taille; ++i) {
        if (i > 1)
            s += '\r';
        s += liste.Ln[i];
    }
    return s;
}
