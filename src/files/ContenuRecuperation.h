// The bytes of a recovery file: both documents, items and bars, and a few named texts of the window (the
// files they came from, the names typed for saving: TEtatRecuperation), written while there are unsaved
// changes so that a crash loses none of them, and read back at the next start.
//
// The format is made to be read back exactly, not to be read by people: a first line that names it,
// then each text as "texte <name> <length>" (a name holds no blank) and its bytes, then each document
// as "document <size> <bar>" and its items, each as "<length>" and its bytes; every piece ends with a
// line feed, and "fin" closes the file. Lengths count bytes, so an item may hold anything an item may
// hold, line feeds included.
#pragma once

#include "items/Document.h"
#include "items/ItemList.h"

#include <array>
#include <string>
#include <string_view>

// What a recovery file keeps of the window besides the documents, to bring them back where they belong.
struct TDocumentRecupere {
    std::string Fichier;    // the name its file-name field showed
    std::string Ouvert;     // the file it was opened from or last saved to; empty: none
    bool Modifie = false;   // whether it differed from that file
    bool EnPartie = false;  // whether its last opening read the file in part only
    bool operator==(const TDocumentRecupere &) const = default;
};

struct TEtatRecuperation {
    std::array<TDocumentRecupere, 2> Documents;  // the page's, the script's
    bool Enregistrer = false;                    // whether "Enregistrer" was offered
    // What was typed for "Enregistrer sous": the folder, the names of the page and of the script.
    std::string Dossier;
    std::string NomHTML;
    std::string NomPHP;

    TDocumentRecupere &Document(TDocument d) { return Documents[static_cast<size_t>(d)]; }
    const TDocumentRecupere &Document(TDocument d) const { return Documents[static_cast<size_t>(d)]; }
    bool operator==(const TEtatRecuperation &) const = default;
};

std::string ContenuRecuperation(const TItemList &html, const TItemList &php, const TEtatRecuperation &etat);

// Reads what ContenuRecuperation wrote into the two lists (emptied first) and the state; a text the
// state has no place for is passed over, and one the file lacks keeps its default. False, with the lists
// and the state in no particular state, when the bytes are not a whole recovery file of this format.
bool LisRecuperation(std::string_view contenu, TItemList &html, TItemList &php, TEtatRecuperation &etat);
