#include "files/EcritureSure.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SautsMax = 40;  // links followed before giving up, as the system does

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
bool cheminReel(const std::string &nom, std::string &chemin)
{
    chemin = nom;
    for (int saut = 0; saut < SautsMax; ++saut) {
        struct stat st;
        if (::lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string lien;
        if (!litLien(chemin, lien) || lien.empty())
            return false;
        auto barre = chemin.rfind('/');
        if (lien.front() == '/' || barre == std::string::npos)
            chemin = lien;
        else
            chemin = chemin.substr(0, barre + 1) + lien;
    }
    return false;
}

// The file about to be replaced, as found before anything is written.
struct Cible {
    std::string chemin;  // the real file, links followed
    bool existe = false;
    struct stat etat {};  // valid when existe
};

TRaison systeme()
{
    return TRaison::Systeme(errno);
}

TRaison prepareCible(const std::string &nom, Cible &c)
{
    if (nom.empty() || nom.back() == '/')
        return TRaison::De(TCause::NomVide);  // no name, or only the folder's
    if (!cheminReel(nom, c.chemin))
        return TRaison::Systeme(ELOOP);
    if (c.chemin.back() == '/')
        return TRaison::De(TCause::PasUnFichier);  // a link to a folder
    if (::stat(c.chemin.c_str(), &c.etat) != 0) {
        if (errno == ENOENT)
            return {};  // a new file; a missing folder fails when the temporary file is made
        return systeme();
    }
    // A folder or a device is never replaced by a plain file. And a file this process could not
    // overwrite in place is not replaced either: the rename would get round its protection.
    if (!S_ISREG(c.etat.st_mode))
        return TRaison::De(TCause::PasUnFichier);
    if (::faccessat(AT_FDCWD, c.chemin.c_str(), W_OK, AT_EACCESS) != 0)
        return systeme();
    c.existe = true;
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

std::string suffixeUnique()
{
    static std::atomic<std::uint64_t> compteur = 0;  // saves and the recovery file may write at once
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t x = static_cast<std::uint64_t>(t) ^ (static_cast<std::uint64_t>(::getpid()) << 32)
                      ^ (++compteur * 0x9E3779B97F4A7C15ull);
    static const char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    for (int i = 0; i < 8; ++i, x /= 36)
        s += chiffres[x % 36];
    return s;
}

// A hidden file beside the target that becomes the target by one rename, or disappears.
class FichierTemporaire {
public:
    FichierTemporaire() = default;
    FichierTemporaire(const FichierTemporaire &) = delete;
    FichierTemporaire &operator=(const FichierTemporaire &) = delete;
    ~FichierTemporaire()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!chemin_.empty())
            ::unlink(chemin_.c_str());
    }

    // `mode` goes through the umask, as for any file this program creates.
    TRaison Cree(const std::string &cible, mode_t mode)
    {
        auto barre = cible.rfind('/');
        std::string dossier = barre == std::string::npos ? std::string() : cible.substr(0, barre + 1);
        std::string base = barre == std::string::npos ? cible : cible.substr(barre + 1);
        for (int essai = 0; essai < 100; ++essai) {
            std::string chemin = dossier + "." + debutNom(base) + "." + suffixeUnique() + ".tmp";
            fd_ = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd_ >= 0) {
                chemin_ = std::move(chemin);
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
    // offers no flush at all is written as it can be; a flush that fails is a failed write.
    TRaison Remplace(const std::string &cible)
    {
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != EOPNOTSUPP)
            return systeme();
        int ferme = ::close(fd_);
        fd_ = -1;
        if (ferme != 0 || ::rename(chemin_.c_str(), cible.c_str()) != 0)
            return systeme();
        chemin_.clear();
        // The rename itself reaches the disk with its folder; a folder that cannot be flushed changes
        // nothing to the result, the file is in place.
        auto barre = cible.rfind('/');
        std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : cible.substr(0, barre);
        int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d >= 0) {
            ::fsync(d);
            ::close(d);
        }
        return {};
    }

private:
    int fd_ = -1;
    std::string chemin_;
};

class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

TRaison RemplaceFichier(const std::string &nom, std::string_view contenu)
{
    Cible c;
    if (TRaison r = prepareCible(nom, c); r.Echec())
        return r;
    FichierTemporaire temporaire;
    if (TRaison r = temporaire.Cree(c.chemin, 0666); r.Echec())
        return r;
    if (c.existe)
        if (TRaison r = gardeProprietaire(temporaire.Descripteur(), c.etat); r.Echec())
            return r;
    if (TRaison r = temporaire.Ecris(contenu.data(), contenu.size()); r.Echec())
        return r;
    return temporaire.Remplace(c.chemin);
}

TRaison CopieFichier(const std::string &source, const std::string &destination)
{
    Descripteur src(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat etat;
    if (src.fd() < 0 || ::fstat(src.fd(), &etat) != 0)
        return systeme();
    if (!S_ISREG(etat.st_mode))
        return TRaison::De(TCause::PasUnFichier);
    Cible c;
    if (TRaison r = prepareCible(destination, c); r.Echec())
        return r;
    FichierTemporaire temporaire;
    if (TRaison r = temporaire.Cree(c.chemin, (etat.st_mode & 0777) | S_IWUSR); r.Echec())
        return r;
    if (c.existe)
        if (TRaison r = gardeProprietaire(temporaire.Descripteur(), c.etat); r.Echec())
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
    return temporaire.Remplace(c.chemin);
}

bool FichierExiste(const std::string &nom)
{
    struct stat st;
    return !nom.empty() && ::stat(nom.c_str(), &st) == 0;
}
