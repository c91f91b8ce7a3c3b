// A SQLite file of answers read with every answer committed to it. In WAL mode, which the script uses,
// SQLite keeps the latest transactions in the file "<name>-wal" beside the database until a
// checkpoint copies them into it: a reader that ignores that file counts only the answers of the last
// checkpoint. The tab never opens the author's file itself (that would write "-wal" and "-shm" files
// beside it, or take locks that the script's writes wait for): it copies the file with its "-wal"
// (and a "-journal" left by a transaction cut short) into a private folder of the program's own (mode
// 0700), lets SQLite recover the copy there, and reads the copy. The copy is one snapshot: the count,
// the summary, the table and the exports all read the same answers, whatever a writer does to the file
// meanwhile. The folder goes with the object.
//
// A file that a writer changes while it is copied (a checkpoint, a transaction of a database without
// WAL) is copied again: the copy is kept once the file, its header and the header of its "-wal" are the
// same before and after it, a "-wal" that only grew included (SQLite's recovery keeps its frames up to
// the last whole transaction).
//
// A "-wal" holds pages, and nothing that names its database: one that comes from another database
// would show the other's answers, or a damaged table. It is refused when SQLite finds no valid frame
// in it, or when the database recovered with it no longer holds what the file alone holds: each table
// of answers with its columns (new ones may follow them), and its last answer (same id, same time
// received). The copy is then the file alone, and Avertissement() says so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

enum class TAvertissementCopie {
    Aucun,
    WalRefuse,  // its "-wal" does not belong to it, and was left out
};

enum class TEchecCopie {
    Aucun,
    Absent,        // no such file
    PasUnFichier,  // a folder, a device...
    Illisible,     // the system refuses to read it (Errno says why), or to make the copy
    PasUneBase,    // not a SQLite database
    Instable,      // it kept changing while it was copied
};

class TCopieSqlite;

struct TPriseCopie {
    std::shared_ptr<const TCopieSqlite> Copie;  // none on failure
    TEchecCopie Echec = TEchecCopie::Aucun;
    int Errno = 0;  // Illisible: the system's reason
};

// Copies and recovers the SQLite file `chemin` into a private folder made in `temporaire` (the system's
// temporary folder when empty). The folders of copies that a killed program left there go first.
TPriseCopie PrendsCopie(const std::string &chemin, const std::string &temporaire = {});

class TCopieSqlite {
public:
    ~TCopieSqlite();
    TCopieSqlite(const TCopieSqlite &) = delete;
    TCopieSqlite &operator=(const TCopieSqlite &) = delete;

    // The file copied, as given.
    const std::string &Source() const { return source_; }
    // The recovered copy, to be opened read-only.
    const std::string &Chemin() const { return chemin_; }
    TAvertissementCopie Avertissement() const { return avertissement_; }

    // Whether the file or the files beside it differ from what was copied (a new copy would show
    // another snapshot).
    bool Change() const;

    // The state of the files copied (defined where the copies are made).
    struct Empreinte;

private:
    friend TPriseCopie PrendsCopie(const std::string &, const std::string &);
    TCopieSqlite();

    std::string source_;
    std::string dossier_;  // the private folder
    std::string chemin_;
    int verrou_ = -1;  // held while the copy lives: the folder is not one a killed program left
    TAvertissementCopie avertissement_ = TAvertissementCopie::Aucun;
    std::unique_ptr<Empreinte> empreinte_;  // of the files copied
};

// The folders of copies in `temporaire` that a program of this user left behind when it was killed:
// removed, once a minute old. Answers how many went.
int RetireCopiesAbandonnees(const std::string &temporaire);

// Whether the header of a SQLite database (its first 100 bytes at least) says WAL mode.
bool EnTeteWal(std::string_view entete);
