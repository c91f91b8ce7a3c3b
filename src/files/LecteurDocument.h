// The block reader of document files: a file is read through one fixed buffer of TailleBloc bytes and
// handed out one item per call, items of any length being gathered across the blocks.
//
// Reading cuts the file at every byte 13, drops byte 26 wherever it stands and delivers every other
// byte unchanged; the piece after the last byte 13 is the last item, also when it is empty, so an
// empty file holds one empty item. A block shorter than TailleBloc is the last one; a full block is
// always followed by another read, which finds the end of the file or fails.
#pragma once

#include "common/Raison.h"

#include <functional>
#include <memory>
#include <string>

namespace esd {

inline constexpr long TailleBloc = 16384;

// Reads one block: up to n bytes of the open file fd into tampon. The number of bytes read, fewer
// than n only at the end of the file, or -1 when the read failed.
using LectureBloc = std::function<long(int fd, char *tampon, long n)>;

// The block read of the system, repeated until the block is full or the file ends.
long LitBloc(int fd, char *tampon, long n);

class TLecteurDocument {
public:
    explicit TLecteurDocument(LectureBloc lecture = LitBloc);
    ~TLecteurDocument();
    TLecteurDocument(const TLecteurDocument &) = delete;
    TLecteurDocument &operator=(const TLecteurDocument &) = delete;

    // Opens the file `nom` (UTF-8, passed to the system unchanged) and reads its first block; false
    // when either fails, and the file is then closed. A reading under way is dropped.
    bool Ouvre(const std::string &nom);

    // Puts the next item in S; false once the items are used up, and at once when a later block
    // cannot be read (S then holds a part of an item that is not one). Every later call answers false
    // with S empty.
    bool Lis(std::string &S);

    // Closes the file; true when no block read failed since Ouvre.
    bool Ferme();

    // Why the last opening failed, or why a block read failed since it.
    TRaison Raison() const { return raison_; }

private:
    void fermeFichier();
    bool blocSuivant();
    void blocLu(long niveau);

    // The block buffer starts on a page: the system copies a block into it faster (by ~10 % here)
    // than into one that starts anywhere.
    struct Bloc {
        alignas(4096) char octets[TailleBloc];
    };

    LectureBloc lecture_;
    std::unique_ptr<Bloc> bloc_;
    int fd_ = -1;
    long niveau_ = 0;       // bytes of the current block held in bloc_; -1 after a failed read
    long position_ = 0;     // first byte of the block not consumed yet
    bool epuise_ = true;    // nothing more to deliver: last item given, read failed, or nothing open
    bool marques_ = false;  // the current block holds a byte 26, looked for once per block
    bool erreur_ = false;   // a block read failed during Lis
    TRaison raison_;
};

}  // namespace esd
