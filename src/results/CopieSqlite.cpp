#include "results/CopieSqlite.h"

#include "common/Descripteur.h"
#include "common/Dialecte.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DebutDossier = "brovanel-copie-";  // then 6 characters of mkdtemp
constexpr std::string_view NomVerrou = ".verrou";
constexpr std::string_view NomCopie = "reponses.sqlite";
constexpr std::string_view EnteteSqlite{"SQLite format 3\0", 16};

// Copies of a file that keeps changing, before giving up; between two, a wait that grows to 50 ms.
constexpr int EssaisDeCopie = 40;

// What tells that a file changed: its identity, size, time of change, and its first bytes (the
// header of a database counts its transactions, that of a -wal its restarts).
struct Fichier {
    bool existe = false;
    dev_t appareil = 0;
    ino_t noeud = 0;
    off_t taille = 0;
    struct timespec modification {};
    std::string entete;

    bool operator==(const Fichier &f) const
    {
        return existe == f.existe && appareil == f.appareil && noeud == f.noeud && taille == f.taille
               && modification.tv_sec == f.modification.tv_sec
               && modification.tv_nsec == f.modification.tv_nsec && entete == f.entete;
    }
};

// The state of `chemin` and its first `octets` bytes; errno set when it cannot be read (a missing
// file is not an error: existe is false).
bool etatFichier(const std::string &chemin, size_t octets, Fichier &f)
{
    f = {};
    // Without waiting: a FIFO would block the opening until a writer comes, which may be never.
    TDescripteur d(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (d.fd() < 0)
        return errno == ENOENT;
    struct stat st {};
    if (::fstat(d.fd(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    f.existe = true;
    f.appareil = st.st_dev;
    f.noeud = st.st_ino;
    f.taille = st.st_size;
    f.modification = st.st_mtim;
    f.entete.resize(octets);
    const ssize_t lus = ::pread(d.fd(), f.entete.data(), octets, 0);
    if (lus < 0)
        return false;
    f.entete.resize(static_cast<size_t>(lus));
    return true;
}

// Copies the bytes of `source` into the new file `destination`, up to the end the source has as it is
// read. False with errno on failure.
bool copieOctets(const std::string &source, const std::string &destination)
{
    TDescripteur de(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st {};
    if (de.fd() < 0 || ::fstat(de.fd(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    TDescripteur vers(
        ::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (vers.fd() < 0)
        return false;
    // In the kernel where it can (without a trip through this process), by reads and writes elsewhere.
    for (;;) {
        const ssize_t n = ::copy_file_range(de.fd(), nullptr, vers.fd(), nullptr, size_t{1} << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        break;
    }
    std::vector<char> tampon(size_t{1} << 20);
    for (;;) {
        ssize_t lus = ::read(de.fd(), tampon.data(), tampon.size());
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            return false;
        if (lus == 0)
            return true;
        for (ssize_t ecrits = 0; ecrits < lus;) {
            const ssize_t n = ::write(vers.fd(), tampon.data() + ecrits, static_cast<size_t>(lus - ecrits));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            ecrits += n;
        }
    }
}

// A connection of the SQLite C library, closed with the object.
class Base {
public:
    Base(const std::string &uri, int options)
    {
        if (sqlite3_open_v2(uri.c_str(), &db_, options | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    Base(const Base &) = delete;
    Base &operator=(const Base &) = delete;
    ~Base() { sqlite3_close(db_); }
    sqlite3 *db() const { return db_; }
    bool Execute(const char *sql) const
    {
        return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The rows of `sql`, each as its texts (a NULL as nullopt), its one parameter, if any, bound to
    // `valeur`; nullopt when the query fails.
    std::optional<std::vector<std::vector<std::optional<std::string>>>>
    Lignes(const std::string &sql, const std::optional<std::string> &valeur = std::nullopt) const
    {
        if (!db_)
            return std::nullopt;
        sqlite3_stmt *r = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &r, nullptr) != SQLITE_OK) {
            sqlite3_finalize(r);
            return std::nullopt;
        }
        if (valeur
            && sqlite3_bind_text(r, 1, valeur->data(), static_cast<int>(valeur->size()), SQLITE_TRANSIENT)
                   != SQLITE_OK) {
            sqlite3_finalize(r);
            return std::nullopt;
        }
        std::vector<std::vector<std::optional<std::string>>> lignes;
        int etat = 0;
        while ((etat = sqlite3_step(r)) == SQLITE_ROW) {
            auto &l = lignes.emplace_back();
            for (int i = 0; i < sqlite3_column_count(r); ++i) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(r, i));
                l.push_back(t ? std::optional<std::string>(
                                std::string(t, static_cast<size_t>(sqlite3_column_bytes(r, i))))
                              : std::nullopt);
            }
        }
        sqlite3_finalize(r);
        if (etat != SQLITE_DONE)
            return std::nullopt;
        return lignes;
    }

private:
    sqlite3 *db_ = nullptr;
};

std::string uriDe(const std::string &chemin, std::string_view parametres)
{
    // The path of a file URI, its characters that have a meaning there written in %XX.
    std::string u = "file:";
    for (unsigned char c : chemin) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7F) {
            static constexpr char hexa[] = "0123456789ABCDEF";
            u += '%';
            u += hexa[c >> 4];
            u += hexa[c & 15];
        } else {
            u += static_cast<char>(c);
        }
    }
    return u.append(parametres);
}

// What a database holds that a -wal of its own never takes away: each table of answers, its columns
// in order, and its last answer (id and time received).
struct TableReponses {
    std::string nom;
    std::vector<std::string> colonnes;
    std::optional<std::string> dernierId, dernierRecu;  // none for a table without a row
};

std::optional<std::vector<TableReponses>> tablesReponses(const Base &b)
{
    const TDialecte &d = DialecteDe(TBaseReponses::SQLite);
    const auto tables = b.Lignes("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    if (!tables)
        return std::nullopt;
    std::vector<TableReponses> reponses;
    for (const auto &t : *tables) {
        if (t.empty() || !t[0])
            continue;
        TableReponses r{*t[0], {}, {}, {}};
        const auto colonnes = b.Lignes("SELECT name FROM pragma_table_info(?)", r.nom);
        if (!colonnes)
            return std::nullopt;
        for (const auto &c : *colonnes)
            r.colonnes.push_back(c.empty() || !c[0] ? std::string() : *c[0]);
        if (std::find(r.colonnes.begin(), r.colonnes.end(), "id") == r.colonnes.end()
            || std::find(r.colonnes.begin(), r.colonnes.end(), "recu") == r.colonnes.end())
            continue;
        const std::string id = Identifiant(d, "id");
        const auto derniere = b.Lignes("SELECT " + id + ", " + Identifiant(d, "recu") + " FROM "
                                       + Identifiant(d, r.nom) + " ORDER BY " + id + " DESC LIMIT 1");
        if (!derniere)
            return std::nullopt;
        if (!derniere->empty() && derniere->front().size() == 2 && derniere->front()[0]) {
            r.dernierId = derniere->front()[0];
            r.dernierRecu = derniere->front()[1];
        }
        reponses.push_back(std::move(r));
    }
    return reponses;
}

// Whether the database `avecWal`, recovered with its -wal, still holds what the file alone holds.
bool garde(const std::vector<TableReponses> &seul, const Base &avecWal)
{
    const auto tables = tablesReponses(avecWal);
    if (!tables)
        return false;
    const TDialecte &d = DialecteDe(TBaseReponses::SQLite);
    for (const TableReponses &t : seul) {
        const auto r = std::find_if(tables->begin(), tables->end(),
                                    [&](const TableReponses &x) { return x.nom == t.nom; });
        if (r == tables->end() || r->colonnes.size() < t.colonnes.size()
            || !std::equal(t.colonnes.begin(), t.colonnes.end(), r->colonnes.begin()))
            return false;
        if (!t.dernierId)
            continue;
        // The last answer of the file alone, still there with the same time received.
        const auto recu = avecWal.Lignes("SELECT " + Identifiant(d, "recu") + " FROM " + Identifiant(d, t.nom)
                                             + " WHERE " + Identifiant(d, "id") + " = ?",
                                         t.dernierId);
        if (!recu || recu->size() != 1 || recu->front().size() != 1 || recu->front()[0] != t.dernierRecu)
            return false;
    }
    return true;
}

// The frames of the -wal of the open database `base` that SQLite found valid, up to its last whole
// transaction: "mxFrame" of the header of the wal-index, in the -shm file, at byte 16, in the
// machine's byte order (SQLite's WAL file format).
std::uint32_t cadresDuWal(const std::string &base)
{
    TDescripteur d(::open((base + "-shm").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    std::uint32_t cadres = 0;
    if (d.fd() < 0 || ::pread(d.fd(), &cadres, sizeof cadres, 16) != static_cast<ssize_t>(sizeof cadres))
        return 0;
    return cadres;
}

bool nomDeCopie(std::string_view nom)
{
    return nom.size() == DebutDossier.size() + 6 && nom.starts_with(DebutDossier);
}

}  // namespace

struct TCopieSqlite::Empreinte {
    Fichier base, wal, journal;
};

namespace {

// The state of the database and of the files beside it; false with errno when one cannot be read.
bool empreinte(const std::string &chemin, TCopieSqlite::Empreinte &e)
{
    return etatFichier(chemin, 100, e.base) && etatFichier(chemin + "-wal", 32, e.wal)
           && etatFichier(chemin + "-journal", 28, e.journal);
}

}  // namespace

TCopieSqlite::TCopieSqlite() : empreinte_(std::make_unique<Empreinte>()) {}

TCopieSqlite::~TCopieSqlite()
{
    // The folder is this program's own (0700): nothing in it leads the removal elsewhere.
    if (!dossier_.empty()) {
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }
    if (verrou_ >= 0)
        ::close(verrou_);
}

bool TCopieSqlite::Change() const
{
    Empreinte e;
    if (!empreinte(source_, e))
        return true;
    return !(e.base == empreinte_->base && e.wal == empreinte_->wal && e.journal == empreinte_->journal);
}

bool EnTeteWal(std::string_view entete)
{
    // Bytes 18 and 19: the versions of the file format to write and to read, 2 in WAL mode.
    return entete.size() >= 20 && entete[18] == 2 && entete[19] == 2;
}

int RetireCopiesAbandonnees(const std::string &temporaire)
{
    DIR *dossier = ::opendir(temporaire.c_str());
    if (!dossier)
        return 0;
    const int d = ::dirfd(dossier);
    int retires = 0;
    const auto maintenant = std::chrono::system_clock::now();
    while (const struct dirent *e = ::readdir(dossier)) {
        struct stat etat {};
        if (!nomDeCopie(e->d_name) || ::fstatat(d, e->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid())
            continue;
        // A copy being made may not hold its lock yet.
        const auto age = maintenant - std::chrono::system_clock::from_time_t(etat.st_mtim.tv_sec);
        if (age < std::chrono::minutes(1))
            continue;
        const std::string chemin = temporaire + "/" + e->d_name;
        const int verrou = ::open((chemin + "/" + std::string(NomVerrou)).c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        const bool libre = verrou < 0 || ::flock(verrou, LOCK_EX | LOCK_NB) == 0;
        if (libre) {
            std::error_code ec;
            fs::remove_all(chemin, ec);
            retires += ec ? 0 : 1;
        }
        if (verrou >= 0)
            ::close(verrou);
    }
    ::closedir(dossier);
    return retires;
}

TPriseCopie PrendsCopie(const std::string &chemin, const std::string &temporaire)
{
    auto echec = [](TEchecCopie e, int numero = 0) { return TPriseCopie{nullptr, e, numero}; };
    auto echecSysteme = [&] {
        return errno == ENOENT   ? echec(TEchecCopie::Absent)
               : errno == EISDIR ? echec(TEchecCopie::PasUnFichier)
                                 : echec(TEchecCopie::Illisible, errno);
    };
    std::error_code ec;
    const std::string racine = temporaire.empty() ? fs::temp_directory_path(ec).string() : temporaire;
    RetireCopiesAbandonnees(racine);

    std::shared_ptr<TCopieSqlite> copie(new TCopieSqlite);
    copie->source_ = chemin;
    {
        // A missing file, a folder or one that cannot be read says so before any folder is made.
        TCopieSqlite::Empreinte e;
        if (!empreinte(chemin, e))
            return echecSysteme();
        if (!e.base.existe)
            return echec(TEchecCopie::Absent);
        if (e.base.taille > 0 && !e.base.entete.starts_with(EnteteSqlite))
            return echec(TEchecCopie::PasUneBase);
    }
    std::string modele = racine + "/" + std::string(DebutDossier) + "XXXXXX";
    if (!::mkdtemp(modele.data()))
        return echec(TEchecCopie::Illisible, errno);
    copie->dossier_ = modele;
    copie->verrou_ = ::open((modele + "/" + std::string(NomVerrou)).c_str(),
                            O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copie->verrou_ < 0 || ::flock(copie->verrou_, LOCK_EX | LOCK_NB) != 0)
        return echec(TEchecCopie::Illisible, errno);
    copie->chemin_ = modele + "/" + std::string(NomCopie);
    const std::string &c = copie->chemin_;

    // The database and the files beside it, copied until they stood still while they were.
    TCopieSqlite::Empreinte &avant = *copie->empreinte_;
    bool stable = false;
    for (int essai = 0; essai < EssaisDeCopie && !stable; ++essai) {
        if (essai > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(2 << essai, 50)));
        for (const char *suite : {"-wal", "-journal", "-shm"})
            ::unlink((c + suite).c_str());
        if (!empreinte(chemin, avant))
            return echecSysteme();
        if (!avant.base.existe)
            return echec(TEchecCopie::Absent);
        if (!copieOctets(chemin, c) || (avant.wal.existe && !copieOctets(chemin + "-wal", c + "-wal"))
            || (avant.journal.existe && !copieOctets(chemin + "-journal", c + "-journal"))) {
            if (errno == ENOENT)
                continue;  // a -wal or -journal gone meanwhile: the file changed
            return echecSysteme();
        }
        TCopieSqlite::Empreinte apres;
        if (!empreinte(chemin, apres))
            return echecSysteme();
        // A -wal may have grown while it was copied: its frames past the last whole transaction are
        // dropped by the recovery.
        stable = apres.base == avant.base && apres.journal == avant.journal
                 && apres.wal.existe == avant.wal.existe && apres.wal.entete == avant.wal.entete
                 && apres.wal.noeud == avant.wal.noeud && apres.wal.taille >= avant.wal.taille;
    }
    if (!stable)
        return echec(TEchecCopie::Instable);
    if (avant.base.taille > 0 && !avant.base.entete.starts_with(EnteteSqlite))
        return echec(TEchecCopie::PasUneBase);

    // What the file alone holds, before SQLite takes its -wal in: "immutable" reads the file as it
    // is, without the -wal beside it.
    std::optional<std::vector<TableReponses>> seul;
    if (avant.wal.existe) {
        const Base b(uriDe(c, "?mode=ro&immutable=1"), SQLITE_OPEN_READONLY);
        seul = tablesReponses(b);
    }
    // The recovery: the first connection takes the -wal in (or rolls back a transaction left in the
    // -journal). The copy is then made a database without WAL, which read-only connections open
    // without any file beside it.
    bool walPris = false;
    {
        Base b(uriDe(c, ""), SQLITE_OPEN_READWRITE);
        b.Execute("PRAGMA synchronous = OFF");  // a copy of its own: nothing to keep through a crash
        b.Execute("SELECT COUNT(*) FROM sqlite_master");
        if (avant.wal.existe) {
            // A -wal longer than its header must give SQLite a whole transaction, and keep what the
            // file alone holds.
            walPris = avant.wal.taille <= 32 || (cadresDuWal(c) > 0 && seul && garde(*seul, b));
            if (!walPris)
                sqlite3_db_config(b.db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        if (walPris)
            b.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        if (walPris || !avant.wal.existe)
            b.Execute("PRAGMA journal_mode = DELETE");
    }
    if (avant.wal.existe && !walPris) {
        // The file alone, untouched by the connection that closed without a checkpoint.
        copie->avertissement_ = TAvertissementCopie::WalRefuse;
        for (const char *suite : {"-wal", "-shm"})
            ::unlink((c + suite).c_str());
        const Base b(uriDe(c, ""), SQLITE_OPEN_READWRITE);
        b.Execute("PRAGMA journal_mode = DELETE");
    }
    return {std::move(copie), TEchecCopie::Aucun, 0};
}
