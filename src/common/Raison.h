// Why an action on a file failed: the error number the system gave, or a reason of the program's own.
// The file code carries it up; the message log says it in French (Messages::Raison).
#pragma once

enum class TCause {
    Aucune,        // no failure
    Systeme,       // the system refused; its error number is in Errno
    NomVide,       // no file name: an empty name, or a path that ends with the folder
    PasUnFichier,  // the name is a folder, a device or another special file, not a plain file
};

struct TRaison {
    TCause Cause = TCause::Aucune;
    int Errno = 0;

    bool Echec() const { return Cause != TCause::Aucune; }

    static TRaison Systeme(int errno_) { return {TCause::Systeme, errno_}; }
    static TRaison De(TCause c) { return {c, 0}; }
};
