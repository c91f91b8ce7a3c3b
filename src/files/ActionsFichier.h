// The file actions of the tab "Fichier" without their window: saving a document with its ".previous"
// and ".copy" files, and reopening one. The window reads its controls, calls these functions, sends
// the lines they give to its message log and redraws.
//
// Writing a document D to a file P keeps the former content under P + ".previous" before the write,
// and after a successful write leaves a duplicate of the new content under P + ".copy". Both copies
// keep the modification time of their source. P is not written when its former content cannot be kept:
// the help promises it in ".previous". A ".copy" that cannot be made is said in one line, and the
// earlier ".copy" goes, so that it does not pass for the new content. A write that fails leaves P as it
// was and makes no ".copy".
#pragma once

#include "common/Messages.h"
#include "common/Raison.h"
#include "items/ItemList.h"

#include <functional>
#include <string>
#include <string_view>

// The message log as the actions see it: one call per line.
using Journal = std::function<void(const std::string &ligne)>;

// The full name of a document file: the folder, then '/' unless the folder is empty or already ends
// with it, then the file name. No check: an empty name gives the folder itself, which cannot be
// written.
std::string CheminFichier(std::string_view dossier, std::string_view nom);

// What became of the write of a document.
struct TEcriture {
    TRaison Raison;       // why P was not written; none when it was
    TRaison RaisonCopie;  // after a good write: why its ".copy" could not be made
    TAncienneCopie AncienneCopie = TAncienneCopie::Aucune;  // and what became of the earlier one

    bool Echec() const { return Raison.Echec(); }
};

// Writes the items of D, first to last, to the file P: a check that P can be replaced, the ".previous"
// copy of the old P when it exists (when that copy fails, nothing is written), the write, then, only
// when it succeeded, siEcrit (where the window sends its line) and the ".copy" of the new P.
TEcriture EcritDocument(const TItemList &D, const std::string &P, const std::function<void()> &siEcrit = {});

// "Enregistrer sous" for one document: writes D into the folder under the name and sends the line of
// success, or the line of failure followed by its reason; a ".copy" that failed after a good write
// adds its line. True when the write succeeded.
bool EnregistreDocumentSous(const TItemList &D, TDocument d, std::string_view dossier, std::string_view nom,
                            const Journal &msg);

// "Enregistrer" for one document: writes D to P and sends the same lines. True when the write
// succeeded.
bool EnregistreDocument(const TItemList &D, TDocument d, const std::string &P, const Journal &msg);

struct TOuverture {
    enum {
        NonOuvert,      // the file could not be opened or its first block read: D is unchanged
        ErreurLecture,  // a later block could not be read, or memory ran out: D holds the items before
        Coupee,         // the file holds more items than D can: D holds the first TailleMax
        Complete,       // the whole file was read into D
    } Etat = NonOuvert;
    TRaison Raison;         // why, when NonOuvert or ErreurLecture
    long ItemsFichier = 0;  // when Coupee: how many items the file holds
};

// Reads the document file P into D, which it empties first, without question. Only a plain file is
// read: a FIFO or a device is refused at once, without waiting on it. The items go in through the
// list's insertion, so that a list already full (TailleMax items) drops the rest of the file, which is
// still read to count its items; the bar then moves up one place, just above the last item read.
// Writes nothing to the message log.
TOuverture OuvreDocument(TItemList &D, const std::string &P);

// The line the window sends when an opening was not complete (nothing when it was).
std::string LigneOuverture(const TOuverture &o, TDocument d, const TItemList &D, std::string_view P);
