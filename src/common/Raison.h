// Why an action on a file failed: the error number the system gave, or a reason of the program's own.
// The file code carries it up; the message log says it in French (Messages::Raison).
#pragma once

enum class TCause {
    Aucune,               // no failure
    Systeme,              // the system refused; its error number is in Errno
    NomVide,              // no file name: an empty name, or a path that ends with the folder
    PasUnFichier,         // the name is a folder, a device or another special file, not a plain file
    LienPartage,          // a symbolic link of another user in a folder that every user may write into
    MemoireInsuffisante,  // the document did not fit in memory
    CopiePrevious,        // the ".previous" of the file could not be made, for the reason in Origine
};

struct TRaison {
    TCause Cause = TCause::Aucune;
    int Errno = 0;
    TCause Origine = TCause::Aucune;  // for CopiePrevious: why the copy failed (with Errno)

    bool Echec() const { return Cause != TCause::Aucune; }

    static TRaison Systeme(int errno_) { return {TCause::Systeme, errno_}; }
    static TRaison De(TCause c) { return {c, 0}; }
    // The failure of a step taken on the way, e.g. the ".previous" copy, with its own reason inside.
    static TRaison Etape(TCause etape, TRaison r) { return {etape, r.Errno, r.Cause}; }
};
