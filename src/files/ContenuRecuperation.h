// The bytes of a recovery file: both documents, items and bars, and a few named texts of the window (the
// files they came from, the names typed for saving), written while there are unsaved changes so that a
// crash loses none of them, and read back at the next start.
//
// The format is made to be read back exactly, not to be read by people: a first line that names it,
// then each text as "texte <name> <length>" (a name holds no blank) and its bytes, then each document
// as "document <size> <bar>" and its items, each as "<length>" and its bytes; every piece ends with a
// line feed, and "fin" closes the file. Lengths count bytes, so an item may hold anything an item may
// hold, line feeds included.
#pragma once

#include "items/ItemList.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TTextesRecuperation = std::vector<std::pair<std::string, std::string>>;

std::string ContenuRecuperation(const TItemList &html, const TItemList &php,
                                const TTextesRecuperation &textes);

// Reads what ContenuRecuperation wrote into the two lists (emptied first) and the texts. False, with the
// lists and texts in no particular state, when the bytes are not a whole recovery file of this format.
bool LisRecuperation(std::string_view contenu, TItemList &html, TItemList &php, TTextesRecuperation &textes);
