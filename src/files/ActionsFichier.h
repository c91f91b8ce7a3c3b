// The file actions of the tab "Fichier" without their window: saving a document with its ".previous"
// and ".copy" files, and reopening one. The window reads its controls, calls these functions, sends
// the lines they give to its message log and redraws.
//
// Writing a document D to a file P keeps the former content under P + ".previous" before the write,
// and after a successful write leaves a duplicate of the new content under P + ".copy". Both copies
// keep the modification time of their source. A copy that fails is not reported and changes nothing
// else; a write that fails leaves P as it was and makes no ".copy".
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

// Writes the items of D, first to last, to the file P: ".previous" copy of the old P when it exists,
// the write, then, only when it succeeded, siEcrit (where the window sends its line) and the ".copy"
// of the new P. The reason of a failed write.
TRaison EcritDocument(const TItemList &D, const std::string &P, const std::function<void()> &siEcrit = {});

// "Enregistrer sous" for one document: writes D into the folder under the name and sends the line of
// success, or the line of failure followed by its reason. True when the write succeeded.
bool EnregistreDocumentSous(const TItemList &D, TDocument d, std::string_view dossier, std::string_view nom,
                            const Journal &msg);

// "Enregistrer" for one document: writes D to P and sends the line of success, or the line of failure
// followed by its reason. True when the write succeeded.
bool EnregistreDocument(const TItemList &D, TDocument d, const std::string &P, const Journal &msg);

struct TOuverture {
    enum {
        NonOuvert,      // the file could not be opened or its first block read: D is unchanged
        ErreurLecture,  // a later block could not be read: D holds the items read before the error
        Complete,       // the whole file was read into D
    } Etat = NonOuvert;
    TRaison Raison;  // why, when not Complete
};

// Reads the document file P into D, which it empties first, without question. The items go in through
// the list's insertion, so that a list already full (TailleMax items) drops the rest of the file; the
// bar then moves up one place, just above the last item read. Writes nothing to the message log.
TOuverture OuvreDocument(TItemList &D, const std::string &P);

// The line the window sends when an opening was not complete (nothing when it was).
std::string LigneOuverture(const TOuverture &o, TDocument d, const TItemList &D, std::string_view P);
