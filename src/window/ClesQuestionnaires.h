// The secret keys of the questionnaires: 128 random bits, drawn when the storing item is inserted, that
// let the program ask the published script for what only the author may see (generators/Diagnostic.h).
// The key never goes into a document: the script holds its SHA-256, and the program keeps the key in
// the user's configuration folder, one file per key named by that SHA-256, readable by the user alone
// (mode 0600, in a folder of mode 0700). A key is found again from the script it belongs to.
#pragma once

#include <optional>
#include <string>

// A new key, 32 lower-case hexadecimal digits.
std::string NouvelleCle();

// The SHA-256 of a key, 64 lower-case hexadecimal digits.
std::string EmpreinteCle(const std::string &cle);

// Keeps the key; false when it could not be written.
bool GardeCle(const std::string &cle);

// The key kept under this fingerprint; none when this user has no such key.
std::optional<std::string> CleDeLEmpreinte(const std::string &empreinte);
