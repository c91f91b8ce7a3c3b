// Writing a file without ever losing the one it replaces.
//
// The new bytes go to a temporary file in the folder of the target; that file takes the place of the
// old one by a single rename, and only once it has been written whole and flushed to the disk. Until
// then the old file stays exactly as it was, and every failure removes the temporary file. A write
// that stores fewer bytes than asked (full disk, quota, file size limit) is a failure: the file is
// never put in place truncated.
//
// Where the file system allows it the temporary file has no name until it is complete (O_TMPFILE), so
// that a program killed in the middle of a write leaves nothing behind. Elsewhere it is a hidden file
// ".<name>.<8 characters>.tmp", locked while it is written; the next write of the same target removes
// those of this user that no running write holds.
//
// Symbolic links are followed as the system's own rule for shared folders would allow: a link in a
// folder that is sticky and writable by every user (such as /tmp) is followed only when it belongs to
// this user or to the folder's owner. Another user could otherwise make a save write through a link
// they planted into any file of the author.
#pragma once

#include "common/Raison.h"

#include <memory>
#include <string>
#include <string_view>

// Whether `nom` can be replaced, checked before anything is written: a name, links the rule above lets
// through, a plain file or none, which this process may write (a write-protected document stays
// protected) and, in a sticky folder, rename over. `existe` tells whether the file is there.
TRaison ExamineCible(const std::string &nom, bool &existe);

// Puts `contenu` in place of the file `nom`, or creates it. A symbolic link is followed (see the rule
// above): the file it points to gets the new content and the link stays a link. A file that exists
// keeps its mode and, where this process may set them, its owner and group. A failure, with nothing
// changed on disk, for every reason ExamineCible gives, or when a write fails; the reason says which.
TRaison RemplaceFichier(const std::string &nom, std::string_view contenu);

// RemplaceFichier for a content written piece by piece, for a file too large to be held in memory whole:
// the pieces go to the temporary file as they come, and Termine() puts it in place of `nom`. Until
// then, and when Termine() is never called, the file `nom` stays as it was.
class TEcritureSure {
public:
    // Examines the target and makes the temporary file; a failure shows in Raison().
    explicit TEcritureSure(const std::string &nom);
    ~TEcritureSure();
    TEcritureSure(const TEcritureSure &) = delete;
    TEcritureSure &operator=(const TEcritureSure &) = delete;

    // The first failure so far; once there is one, nothing more is written.
    const TRaison &Raison() const;
    // Adds `octets` to the file (through a buffer of its own).
    void Ecris(std::string_view octets);
    // Puts the file in place of the target; the first failure, if any.
    TRaison Termine();

private:
    struct Etat;
    std::unique_ptr<Etat> e_;
};

// RemplaceFichier for a file that only its owner may read: whether new or not, it is written with mode
// 0600 from its first byte on.
TRaison RemplaceFichierPrive(const std::string &nom, std::string_view contenu);

// Copies the file `source` over `destination` (created when missing) and gives the copy the
// modification time of the source. The destination is the program's own file: a symbolic link there
// is replaced by the copy, never written through, and one that another user planted in a shared
// folder is refused. The copy takes the permission bits of the source, plus writing by its owner so
// that the next copy can replace it, and the source's owner and group where this process may set them;
// read rights of a group it cannot take are dropped, so that a copy is never open to more users than
// its source. A source that is not a plain file is refused without waiting on it. On any failure
// `destination` is left as it was, whole.
TRaison CopieFichier(const std::string &source, const std::string &destination);

// For tests: false makes every temporary file a named one, as on a file system without O_TMPFILE.
void TemporairesAnonymes(bool permis);
