// esd: the document files of Brovanel, written and read back.
//
// A document file holds the items of one document in order, joined by a single byte 13, with no
// header, no terminator and no conversion of the bytes: it is at once the finished HTML page or PHP
// script and the storage from which the document is rebuilt. Items hold no byte 13, so a document
// reads back as the same items; the one exception is a document of no items, which is written as an
// empty file and reads back as one empty item.
//
// The module holds one write buffer (buffer 1) and one reading at a time, as module state. Its
// operations report failures as boolean results and never write to the message log.
//   Writing: OuvreEcrit1; Ecris1 for each item in order; FermeEcrit1 with the file name.
//   Reading: OuvreLect; while it answered true, LisStr until it answers false; then FermeLect.
// File names are UTF-8 text, as the window's controls give them, and pass to the system unchanged.
#pragma once

#include "files/LecteurDocument.h"

#include <string>
#include <string_view>

namespace esd {

// Starts write buffer 1 empty.
void OuvreEcrit1();

// Appends one item to write buffer 1.
void Ecris1(std::string_view Ligne);

// Writes buffer 1 to the file NomFichier; true when the whole buffer is in place. The old file is
// replaced only once the new content is written whole: a failure leaves it as it was, and the buffer
// keeps its items.
bool FermeEcrit1(const std::string &NomFichier);

// Opens an existing file for reading and reads its first block; true when both succeeded.
bool OuvreLect(const std::string &N);

// Delivers the next item in S; true when an item was delivered. False when the items are used up,
// and at once when a later block cannot be read.
bool LisStr(std::string &S);

// Closes the file being read; true when no block read failed since OuvreLect.
bool FermeLect();

// Why the last OuvreLect failed, or why a block read failed since it.
TRaison RaisonLect();

// For tests: gives the module a reader with another block read (LitBloc by default), dropping any
// reading under way.
void UtiliseLectureBloc(LectureBloc lecture);

}  // namespace esd
