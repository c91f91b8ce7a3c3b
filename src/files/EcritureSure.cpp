#include "files/EcritureSure.h"

#include "common/Descripteur.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SautsMax = 40;  // links followed before giving up, as the system does

bool temporairesAnonymes = true;

TRaison systeme()
{
    return TRaison::Systeme(errno);
}

// The folder of a path, as the system opens it.
std::string dossierDe(const std::string &chemin)
{
    auto barre = chemin.rfind('/');
    if (barre == std::string::npos)
        return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

bool dossierPartage(const struct stat &dossier)
{
    return (dossier.st_mode & S_ISVTX) != 0 && (dossier.st_mode & S_IWOTH) != 0;
}

// The system's rule for links in shared folders: in a folder that is sticky and writable by all, a
// link is followed only by its owner, or when it belongs to the folder's owner.
bool lienPermis(const std::string &lien, const struct stat &etatLien)
{
    if (etatLien.st_uid == ::geteuid())
        return true;
    struct stat dossier;
    if (::stat(dossierDe(lien).c_str(), &dossier) != 0)
        return false;
    return !dossierPartage(dossier) || dossier.st_uid == etatLien.st_uid;
}

// In a sticky folder a file may be renamed over or removed only by its owner, the folder's owner or a
// privileged process.
bool renommagePermis(const std::string &chemin, const struct stat &etat)
{
    if (::geteuid() == 0 || etat.st_uid == ::geteuid())
        return true;
    struct stat dossier;
    if (::stat(dossierDe(chemin).c_str(), &dossier) != 0)
        return true;  // the rename itself will tell
    return (dossier.st_mode & S_ISVTX) == 0 || dossier.st_uid == ::geteuid();
}

// The text of the symbolic link `lien`, or false when it cannot be read.
bool litLien(const std::string &lien, std::string &texte)
{
    std::vector<char> tampon(256);
    for (;;) {
        ssize_t n = ::readlink(lien.c_str(), tampon.data(), tampon.size());
        if (n < 0)
            return false;
        if (static_cast<size_t>(n) < tampon.size()) {
            texte.assign(tampon.data(), static_cast<size_t>(n));
            return true;
        }
        tampon.resize(tampon.size() * 2);
    }
}

// The file that a write to `nom` really reaches: `nom` itself, or the end of its chain of symbolic
// links. Replacing the link by a plain file would cut the author's link to the real document.
TRaison cheminReel(const std::string &nom, std::string &chemin)
{
    chemin = nom;
    for (int saut = 0; saut < SautsMax; ++saut) {
        struct stat st;
        if (::lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {};
        if (!lienPermis(chemin, st))
            return TRaison::De(TCause::LienPartage);
        std::string lien;
        if (!litLien(chemin, lien) || lien.empty())
            return TRaison::Systeme(ELOOP);
        auto barre = chemin.rfind('/');
        if (lien.front() == '/' || barre == std::string::npos)
            chemin = lien;
        else
            chemin = chemin.substr(0, barre + 1) + lien;
    }
    return TRaison::Systeme(ELOOP);
}

// The file about to be replaced, as found before anything is written.
struct Cible {
    std::string chemin;  // the real file, links followed
    bool existe = false;
    struct stat etat {};  // valid when existe
};

TRaison prepareCible(const std::string &nom, Cible &c)
{
    if (nom.empty() || nom.back() == '/')
        return TRaison::De(TCause::NomVide);  // no name, or only the folder's
    if (TRaison r = cheminReel(nom, c.chemin); r.Echec())
        return r;
    if (c.chemin.back() == '/')
        return TRaison::De(TCause::PasUnFichier);  // a link to a folder
    if (::stat(c.chemin.c_str(), &c.etat) == 0) {
        // A folder or a device is never replaced by a plain file. And a file this process could not
        // overwrite in place is not replaced either: the rename would get round its protection.
        if (!S_ISREG(c.etat.st_mode))
            return TRaison::De(TCause::PasUnFichier);
        if (::faccessat(AT_FDCWD, c.chemin.c_str(), W_OK, AT_EACCESS) != 0)
            return systeme();
        if (!renommagePermis(c.chemin, c.etat))
            return TRaison::Systeme(EPERM);
        c.existe = true;
    } else if (errno != ENOENT) {
        return systeme();
    }
    // The new file is made in the folder: a missing folder, or one closed to writing, fails here.
    if (::faccessat(AT_FDCWD, dossierDe(c.chemin).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return systeme();
    return {};
}

// The destination of a copy, which is never followed: a link there is replaced like a file.
TRaison prepareCopie(const std::string &nom)
{
    if (nom.empty() || nom.back() == '/')
        return TRaison::De(TCause::NomVide);
    struct stat st;
    if (::lstat(nom.c_str(), &st) != 0)
        return errno == ENOENT ? TRaison{} : systeme();
    if (S_ISLNK(st.st_mode))
        return lienPermis(nom, st) ? TRaison{} : TRaison::De(TCause::LienPartage);
    if (!S_ISREG(st.st_mode))
        return TRaison::De(TCause::PasUnFichier);
    if (::faccessat(AT_FDCWD, nom.c_str(), W_OK, AT_EACCESS) != 0)
        return systeme();
    return {};
}

// Gives the new file the owner, group and mode of the file it replaces. Changing the owner needs a
// privilege most users lack; the group alone can be set by a member of it. The set-id bits go only
// with their owner.
TRaison gardeProprietaire(int fd, const struct stat &ancien)
{
    mode_t mode = ancien.st_mode & 07777;
    if (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid()) {
        if (::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
            mode &= 0777;
            if (::fchown(fd, static_cast<uid_t>(-1), ancien.st_gid) != 0) {
                // Neither: the file becomes this user's, with the same permissions.
            }
        }
    }
    if (::fchmod(fd, mode) != 0)
        return systeme();
    return {};
}

// A copy is open to no more users than its source: it takes the source's owner and group where this
// process may, and the group's rights go when the copy ends up in another group.
TRaison droitsDeLaSource(int fd, const struct stat &source)
{
    struct stat copie;
    if (::fstat(fd, &copie) != 0)
        return systeme();
    if (copie.st_uid != source.st_uid || copie.st_gid != source.st_gid) {
        if (::fchown(fd, source.st_uid, source.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), source.st_gid);
        if (::fstat(fd, &copie) != 0)
            return systeme();
    }
    mode_t mode = (source.st_mode & 0777) | S_IWUSR;
    if (copie.st_gid != source.st_gid)
        mode &= ~static_cast<mode_t>(S_IRWXG);
    if (::fchmod(fd, mode) != 0)
        return systeme();
    return {};
}

// The start of the temporary name: short enough for the name limit of the file system, cut at a
// character boundary of the UTF-8 name.
std::string debutNom(const std::string &base)
{
    constexpr size_t Longueur = 100;
    if (base.size() <= Longueur)
        return base;
    size_t n = Longueur;
    while (n > 0 && (static_cast<unsigned char>(base[n]) & 0xC0) == 0x80)
        --n;
    return base.substr(0, n);
}

constexpr size_t LongueurSuffixe = 8;
constexpr std::string_view FinTemporaire = ".tmp";

std::string suffixeUnique()
{
    static std::atomic<std::uint64_t> compteur = 0;  // saves and the recovery file may write at once
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t x = static_cast<std::uint64_t>(t) ^ (static_cast<std::uint64_t>(::getpid()) << 32)
                      ^ (++compteur * 0x9E3779B97F4A7C15ull);
    static const char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (size_t i = 0; i < LongueurSuffixe; ++i, x /= 36)
        s += chiffres[x % 36];
    return s;
}

// Whether `nom` is a temporary name that begins with `debut`: the suffix that suffixeUnique makes,
// then FinTemporaire.
bool nomTemporaire(std::string_view nom, std::string_view debut)
{
    if (nom.size() != debut.size() + LongueurSuffixe + FinTemporaire.size() || !nom.starts_with(debut)
        || !nom.ends_with(FinTemporaire))
        return false;
    return std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(debut.size()),
                       nom.end() - static_cast<std::ptrdiff_t>(FinTemporaire.size()),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// The new content of the target until it takes the target's place by one rename, or disappears. The
// file is locked while it exists, so that the clean-up of a write running beside this one leaves it
// alone.
class FichierTemporaire {
public:
    FichierTemporaire() = default;
    FichierTemporaire(const FichierTemporaire &) = delete;
    FichierTemporaire &operator=(const FichierTemporaire &) = delete;
    ~FichierTemporaire()
    {
        if (!chemin_.empty())
            ::unlink(chemin_.c_str());
        if (fd_ >= 0)
            ::close(fd_);
    }

    // `mode` goes through the umask, as for any file this program creates.
    TRaison Cree(const std::string &cible, mode_t mode)
    {
        auto barre = cible.rfind('/');
        debutChemin_ = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
        debutNom_ = "." + debutNom(barre == std::string::npos ? cible : cible.substr(barre + 1)) + ".";
        retireAbandonnes();
        if (temporairesAnonymes) {
            fd_ = ::open(dossierDe(cible).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                (void)::flock(fd_, LOCK_EX);
                return {};
            }
            // Any other error is that of the folder, which a named file would meet as well.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return systeme();
        }
        for (int essai = 0; essai < 100; ++essai) {
            std::string chemin = nouveauNom();
            fd_ = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd_ >= 0) {
                chemin_ = std::move(chemin);
                (void)::flock(fd_, LOCK_EX);
                return {};
            }
            if (errno != EEXIST)
                return systeme();
        }
        return TRaison::Systeme(EEXIST);
    }

    int Descripteur() const { return fd_; }

    // A write that stores fewer bytes than asked means the disk, the quota or the file size limit ran
    // out: stop at once rather than try again into the limit. The system tells which when asked to
    // write the rest, so the rest is asked for once.
    TRaison Ecris(const char *octets, size_t n)
    {
        constexpr size_t MorceauMax = size_t{1} << 30;  // below the most one write call takes
        bool court = false;
        while (n > 0) {
            size_t morceau = std::min(n, MorceauMax);
            ssize_t ecrits = ::write(fd_, octets, morceau);
            if (ecrits < 0 && errno == EINTR)
                continue;
            if (ecrits < 0)
                return systeme();
            if (static_cast<size_t>(ecrits) != morceau) {
                if (court)
                    return TRaison::Systeme(ENOSPC);
                court = true;
            }
            octets += ecrits;
            n -= static_cast<size_t>(ecrits);
        }
        return {};
    }

    // Flushes the file to the disk, then puts it in place of `cible` in one step. A file system that
    // offers no flush at all is written as it can be; a flush that fails is a failed write. A file
    // without a name gets one beside the target first, for the instant before the rename.
    TRaison Remplace(const std::string &cible)
    {
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != EOPNOTSUPP)
            return systeme();
        if (chemin_.empty()) {
            if (TRaison r = nomme(); r.Echec())
                return r;
        } else {
            int ferme = ::close(fd_);
            fd_ = -1;
            if (ferme != 0)
                return systeme();
        }
        if (::rename(chemin_.c_str(), cible.c_str()) != 0)
            return systeme();
        chemin_.clear();
        // The rename itself reaches the disk with its folder; a folder that cannot be flushed changes
        // nothing to the result, the file is in place.
        int d = ::open(dossierDe(cible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d >= 0) {
            (void)::fsync(d);
            ::close(d);
        }
        return {};
    }

private:
    std::string nouveauNom() const
    {
        return debutChemin_ + debutNom_ + suffixeUnique() + std::string(FinTemporaire);
    }

    // Links the file without a name into the folder under a temporary name.
    TRaison nomme()
    {
        const std::string descripteur = "/proc/self/fd/" + std::to_string(fd_);
        for (int essai = 0; essai < 100; ++essai) {
            std::string chemin = nouveauNom();
            int lie = ::linkat(AT_FDCWD, descripteur.c_str(), AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW);
            if (lie != 0 && errno == ENOENT)  // no /proc: the descriptor itself, where permitted
                lie = ::linkat(fd_, "", AT_FDCWD, chemin.c_str(), AT_EMPTY_PATH);
            if (lie == 0) {
                chemin_ = std::move(chemin);
                return {};
            }
            if (errno != EEXIST)
                return systeme();
        }
        return TRaison::Systeme(EEXIST);
    }

    // Removes the temporary files of this target that a write killed midway left: this user's plain
    // files, whose lock no running write holds.
    void retireAbandonnes() const
    {
        DIR *dossier = ::opendir(debutChemin_.empty() ? "." : debutChemin_.c_str());
        if (!dossier)
            return;
        const int d = ::dirfd(dossier);
        while (const struct dirent *e = ::readdir(dossier)) {
            if (!nomTemporaire(e->d_name, debutNom_))
                continue;
            const int fd = ::openat(d, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                (void)::unlinkat(d, e->d_name, 0);
            ::close(fd);
        }
        ::closedir(dossier);
    }

    int fd_ = -1;
    std::string chemin_;       // the name of the file while it has one
    std::string debutChemin_;  // the target's folder with its '/', or nothing
    std::string debutNom_;     // what the temporary names of this target begin with
};

}  // namespace

TRaison ExamineCible(const std::string &nom, bool &existe)
{
    Cible c;
    TRaison r = prepareCible(nom, c);
    existe = c.existe;
    return r;
}

namespace {

// A private file is its owner's alone whatever it replaces; another keeps the owner and mode of the
// file it replaces.
TRaison remplace(const std::string &nom, std::string_view contenu, bool prive)
{
    Cible c;
    if (TRaison r = prepareCible(nom, c); r.Echec())
        return r;
    FichierTemporaire temporaire;
    if (TRaison r = temporaire.Cree(c.chemin, prive ? 0600 : 0666); r.Echec())
        return r;
    if (prive) {
        if (::fchmod(temporaire.Descripteur(), 0600) != 0)
            return systeme();
    } else if (c.existe) {
        if (TRaison r = gardeProprietaire(temporaire.Descripteur(), c.etat); r.Echec())
            return r;
    }
    if (TRaison r = temporaire.Ecris(contenu.data(), contenu.size()); r.Echec())
        return r;
    return temporaire.Remplace(c.chemin);
}

}  // namespace

struct TEcritureSure::Etat {
    Cible cible;
    FichierTemporaire temporaire;
    TRaison raison;
    std::string tampon;
    bool termine = false;

    void vide()
    {
        if (!raison.Echec() && !tampon.empty())
            raison = temporaire.Ecris(tampon.data(), tampon.size());
        tampon.clear();
    }
};

namespace {

// What goes to the temporary file at a time.
constexpr size_t TamponEcriture = size_t{1} << 16;

}  // namespace

TEcritureSure::TEcritureSure(const std::string &nom) : e_(std::make_unique<Etat>())
{
    e_->raison = prepareCible(nom, e_->cible);
    if (!e_->raison.Echec())
        e_->raison = e_->temporaire.Cree(e_->cible.chemin, 0666);
    if (!e_->raison.Echec() && e_->cible.existe)
        e_->raison = gardeProprietaire(e_->temporaire.Descripteur(), e_->cible.etat);
    e_->tampon.reserve(TamponEcriture);
}

TEcritureSure::~TEcritureSure() = default;

const TRaison &TEcritureSure::Raison() const
{
    return e_->raison;
}

void TEcritureSure::Ecris(std::string_view octets)
{
    if (e_->raison.Echec() || e_->termine)
        return;
    if (e_->tampon.size() + octets.size() > TamponEcriture) {
        e_->vide();
        if (octets.size() >= TamponEcriture) {
            if (!e_->raison.Echec())
                e_->raison = e_->temporaire.Ecris(octets.data(), octets.size());
            return;
        }
    }
    e_->tampon.append(octets);
}

TRaison TEcritureSure::Termine()
{
    if (e_->termine)
        return e_->raison;
    e_->vide();
    e_->termine = true;
    if (!e_->raison.Echec())
        e_->raison = e_->temporaire.Remplace(e_->cible.chemin);
    return e_->raison;
}

TRaison RemplaceFichier(const std::string &nom, std::string_view contenu)
{
    return remplace(nom, contenu, false);
}

TRaison RemplaceFichierPrive(const std::string &nom, std::string_view contenu)
{
    return remplace(nom, contenu, true);
}

TRaison CopieFichier(const std::string &source, const std::string &destination)
{
    std::string reel;
    if (TRaison r = cheminReel(source, reel); r.Echec())
        return r;
    // Without waiting: a FIFO would block the opening until a writer comes, which may be never.
    TDescripteur src(::open(reel.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat etat;
    if (src.fd() < 0 || ::fstat(src.fd(), &etat) != 0)
        return systeme();
    if (!S_ISREG(etat.st_mode))
        return TRaison::De(TCause::PasUnFichier);
    if (TRaison r = prepareCopie(destination); r.Echec())
        return r;
    FichierTemporaire temporaire;
    if (TRaison r = temporaire.Cree(destination, (etat.st_mode & 0777) | S_IWUSR); r.Echec())
        return r;
    if (TRaison r = droitsDeLaSource(temporaire.Descripteur(), etat); r.Echec())
        return r;
    std::vector<char> tampon(1 << 16);
    for (;;) {
        ssize_t lus = ::read(src.fd(), tampon.data(), tampon.size());
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            return systeme();
        if (lus == 0)
            break;
        if (TRaison r = temporaire.Ecris(tampon.data(), static_cast<size_t>(lus)); r.Echec())
            return r;
    }
    // Set once every byte is written, since a write would move it to now.
    const struct timespec temps[2] = {{0, UTIME_OMIT}, etat.st_mtim};
    if (::futimens(temporaire.Descripteur(), temps) != 0)
        return systeme();
    return temporaire.Remplace(destination);
}

void TemporairesAnonymes(bool permis)
{
    temporairesAnonymes = permis;
}
