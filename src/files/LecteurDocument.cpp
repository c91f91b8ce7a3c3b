#include "files/LecteurDocument.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esd {

namespace {

constexpr char CR = 13;
constexpr char Fin = 26;  // an end-of-file mark of old editors, never part of an item

// Appends [debut, fin) to S without its bytes 26, a run at a time.
void ajouteSansFin(std::string &S, const char *debut, const char *fin)
{
    while (debut < fin) {
        auto *marque = static_cast<const char *>(std::memchr(debut, Fin, static_cast<size_t>(fin - debut)));
        const char *arret = marque ? marque : fin;
        S.append(debut, static_cast<size_t>(arret - debut));
        debut = marque ? marque + 1 : fin;
    }
}

// The reason of a block read that failed; a read that failed without saying why is an error of the disk.
TRaison raisonLecture()
{
    return TRaison::Systeme(errno != 0 ? errno : EIO);
}

}  // namespace

long LitBloc(int fd, char *tampon, long n)
{
    long total = 0;
    while (total < n) {
        ssize_t lus = ::read(fd, tampon + total, static_cast<size_t>(n - total));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            return -1;
        if (lus == 0)
            break;
        total += lus;
    }
    return total;
}

TLecteurDocument::TLecteurDocument(LectureBloc lecture) : lecture_(std::move(lecture)), bloc_(new Bloc) {}

TLecteurDocument::~TLecteurDocument()
{
    fermeFichier();
}

void TLecteurDocument::fermeFichier()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool TLecteurDocument::Ouvre(const std::string &nom)
{
    fermeFichier();
    erreur_ = false;
    epuise_ = true;
    position_ = 0;
    niveau_ = 0;
    raison_ = {};
    // Without waiting: a FIFO would block the opening until a writer comes, which may be never. Only a
    // plain file is read: a device such as /dev/zero never ends.
    fd_ = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) {
        raison_ = TRaison::Systeme(errno);
        return false;
    }
    // On a plain file O_NONBLOCK changes nothing.
    struct stat etat;
    if (::fstat(fd_, &etat) != 0)
        raison_ = TRaison::Systeme(errno);
    else if (!S_ISREG(etat.st_mode))
        raison_ = TRaison::De(TCause::PasUnFichier);
    if (raison_.Echec()) {
        fermeFichier();
        return false;
    }
    errno = 0;
    blocLu(lecture_(fd_, bloc_->octets, TailleBloc));
    if (niveau_ < 0) {
        raison_ = raisonLecture();
        fermeFichier();
        return false;
    }
    epuise_ = false;
    return true;
}

// A block without byte 26, by far the most common, is then cut at its bytes 13 alone: one search
// over the whole block costs less than one per item.
void TLecteurDocument::blocLu(long niveau)
{
    niveau_ = niveau;
    marques_ = niveau > 0 && std::memchr(bloc_->octets, Fin, static_cast<size_t>(niveau)) != nullptr;
}

bool TLecteurDocument::blocSuivant()
{
    errno = 0;
    blocLu(lecture_(fd_, bloc_->octets, TailleBloc));
    position_ = 0;
    if (niveau_ >= 0)
        return true;
    raison_ = raisonLecture();
    erreur_ = true;
    epuise_ = true;
    return false;
}

bool TLecteurDocument::Lis(std::string &S)
{
    S.clear();
    if (epuise_)
        return false;
    for (;;) {
        if (position_ == niveau_) {
            if (niveau_ == TailleBloc && !blocSuivant())
                return false;
            if (position_ == niveau_) {
                // The data ran out during this call: what was gathered is the last item.
                epuise_ = true;
                return true;
            }
        }
        const char *debut = bloc_->octets + position_;
        const char *fin = bloc_->octets + niveau_;
        auto *cr = static_cast<const char *>(std::memchr(debut, CR, static_cast<size_t>(fin - debut)));
        const char *arret = cr ? cr : fin;
        if (marques_)
            ajouteSansFin(S, debut, arret);
        else
            S.append(debut, static_cast<size_t>(arret - debut));
        position_ = arret - bloc_->octets;
        if (cr) {
            ++position_;  // the separator belongs to no item
            return true;
        }
    }
}

bool TLecteurDocument::Ferme()
{
    fermeFichier();
    epuise_ = true;
    return !erreur_;
}

}  // namespace esd
