// What the window knows of the files of its two documents: the file each was opened from or last saved
// to, whether it differs from that file, whether its last opening read the file in part only, and
// whether "Enregistrer" is offered. The window shows it (the title, its "*", the button) and asks it
// before writing; the undo stack keeps what each step changed of it.
//
// Each state of a document has its version, a number no other state gets; a document is unchanged while
// its version is that of its file. A step gives the documents it changes new versions and undoing it
// gives the former ones back, so that undoing every change made since a save leaves the document
// unchanged, and redoing one makes it differ again.
#pragma once

#include "items/Document.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TEtatRecuperation;

// A file that holds a state of a document.
struct TFichierConnu {
    std::string Chemin;         // as the title names it; empty: none
    std::uint64_t Version = 0;  // the version of the document that the file holds
    bool operator==(const TFichierConnu &) const = default;
};

// What an opening changes besides the documents, and what undoing it puts back.
struct TEtatFichiers {
    std::array<TFichierConnu, 2> Fichiers;  // the page's, the script's
    // Whether the last opening of each document read its file in part only, or not at all: "Enregistrer"
    // then leaves that file alone, whatever the other document's opening does to the button.
    std::array<bool, 2> LuEnPartie = {false, false};
    // Whether "Enregistrer" is offered: after a clean reading of the last file opened.
    bool Enregistrer = false;
    bool operator==(const TEtatFichiers &) const = default;
};

// What one step of the undo stack changes of the files: the versions of both documents before and after
// it and, for an opening or a restoring, the state of the files before and after.
struct TPasFichiers {
    std::uint64_t Avant[2] = {0, 0};
    std::uint64_t Apres[2] = {0, 0};
    std::optional<TEtatFichiers> EtatAvant, EtatApres;
};

class TSuiviFichiers {
public:
    // The version of a file that holds no state of the document, and in a state given to Pas, that of a
    // file which holds the document as the step leaves it.
    static constexpr std::uint64_t VersionAucune = ~std::uint64_t(0);
    static constexpr std::uint64_t VersionDeLEtape = VersionAucune - 1;

    // Whether document d, or either of them, differs from the file it was last opened from or saved to
    // (from the empty document of the start when it has none).
    bool Modifie(TDocument d) const;
    bool Modifie() const;
    bool EnregistrerOffert() const { return etat_.Enregistrer; }
    // Whether "Enregistrer" may write document d over its file: not after a reading in part.
    bool PeutEcraser(TDocument d) const { return !etat_.LuEnPartie[i(d)]; }
    // The file of document d, empty when it has none.
    const std::string &Chemin(TDocument d) const { return etat_.Fichiers[i(d)].Chemin; }
    const TEtatFichiers &Etat() const { return etat_; }

    // A step about to be pushed on the undo stack that changes the page (`html`), the script (`php`) or
    // both: each changed document gets a new version. For an opening or a restoring the files go from
    // `avant` to `apres`, in which VersionDeLEtape stands for the new version. The step is made by
    // Refait, taken back by Annule.
    TPasFichiers Pas(bool html, bool php);
    TPasFichiers Pas(bool html, bool php, const TEtatFichiers &avant, TEtatFichiers apres);
    void Refait(const TPasFichiers &p);
    void Annule(const TPasFichiers &p);

    // The state once the file `chemin` is opened into d, read whole (`complet`) or in part. A document
    // read in part is not its file: "Enregistrer sous" asks before writing over that file.
    TEtatFichiers Ouvert(TDocument d, const std::string &chemin, bool complet) const;
    // The same from the state `depuis`: a pair of files opened as one step goes through it twice.
    static TEtatFichiers Ouvert(TEtatFichiers depuis, TDocument d, const std::string &chemin, bool complet);
    // A file not read at all changes no document and makes no step; the document is not written over it.
    void NonLu(TDocument d);
    // After a save of document d into `chemin`: the file holds the document as it stands.
    void Enregistre(TDocument d, const std::string &chemin);

    // What the recovery file keeps of the files, and the state it brings back with its documents.
    void Garde(TEtatRecuperation &r) const;
    TEtatFichiers Reprise(const TEtatRecuperation &r) const;

private:
    static constexpr std::size_t i(TDocument d) { return static_cast<std::size_t>(d); }

    std::uint64_t versions_[2] = {0, 0};
    std::uint64_t prochaine_ = 1;
    TEtatFichiers etat_;
};
