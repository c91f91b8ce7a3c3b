// Writing a file without ever losing the one it replaces.
//
// The new bytes go to a temporary file in the folder of the target; that file takes the place of the
// old one by a single rename, and only once it has been written whole and flushed to the disk. Until
// then the old file stays exactly as it was, and every failure removes the temporary file. A write
// that stores fewer bytes than asked (full disk, quota, file size limit) is a failure: the file is
// never put in place truncated.
#pragma once

#include "common/Raison.h"

#include <string>
#include <string_view>

// Puts `contenu` in place of the file `nom`, or creates it. A symbolic link is followed: the file it
// points to gets the new content and the link stays a link. A file that exists keeps its mode and,
// where this process may set them, its owner and group. A failure, with nothing changed on disk, when
// the folder is missing or closed to writing, when the old file may not be written by this process (a
// write-protected document stays protected), when it is not a plain file, or when a write fails; the
// reason says which.
TRaison RemplaceFichier(const std::string &nom, std::string_view contenu);

// RemplaceFichier for a file that only its owner may read: whether new or not, it is written with mode
// 0600 from its first byte on.
TRaison RemplaceFichierPrive(const std::string &nom, std::string_view contenu);

// Copies the file `source` over `destination` (created when missing) and gives the copy the
// modification time of the source. On any failure `destination` is left as it was, whole: an earlier
// file of that name is never cut by a copy that fails midway. A new copy takes the permissions of
// the source, plus writing by its owner so that the next copy can replace it.
TRaison CopieFichier(const std::string &source, const std::string &destination);

// Whether `nom` names a file or a folder that exists, a link being followed.
bool FichierExiste(const std::string &nom);
