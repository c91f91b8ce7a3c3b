// A write buffer of document files: the items of one document joined by a single byte 13, with
// nothing before the first or after the last, stored to a file in one piece.
#pragma once

#include "common/Raison.h"

#include <string>
#include <string_view>

namespace esd {

class TTamponEcriture {
public:
    // Starts the buffer empty.
    void Ouvre();

    // Appends one item, after a byte 13 unless it is the first. An empty first item counts: the next
    // item still gets its separator.
    void Ecris(std::string_view ligne);

    // Puts the buffer in place of the file `nom` without ever cutting the old file (see
    // RemplaceFichier). On success the buffer starts again empty; on failure, whose reason it
    // answers, it keeps its items, and a later Ecris appends after them.
    TRaison Ferme(const std::string &nom);

    // The bytes of the file as they will be written.
    const std::string &Contenu() const { return tampon_; }

private:
    std::string tampon_;
    bool vide_ = true;  // no item yet: tells an empty buffer from one holding an empty item
};

}  // namespace esd
