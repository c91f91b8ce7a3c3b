#include "window/Recuperation.h"

#include "files/EcritureSure.h"
#include "window/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto Prefixe = "recuperation-";
constexpr auto SuffixeVerrou = ".lock";

QString cheminVerrou(const QString &fichier)
{
    return fichier + QLatin1String(SuffixeVerrou);
}

// The folder, and the files in it, readable by their owner alone: they hold unsaved documents. A folder
// made by an older version, open to every user, is tightened at each start.
void rendPrive(const QString &dossier)
{
    QDir().mkpath(dossier);
    const QByteArray nom = QFile::encodeName(dossier);
    (void)::chmod(nom.constData(), 0700);
    for (const QFileInfo &f : QDir(dossier).entryInfoList({QLatin1String(Prefixe) + QLatin1Char('*')},
                                                          QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        (void)::chmod(QFile::encodeName(f.absoluteFilePath()).constData(), 0600);
}

}  // namespace

TVerrou::TVerrou(const QString &chemin, bool creer) : chemin_(chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const int fd = ::open(nom.constData(), O_RDWR | O_CLOEXEC | (creer ? O_CREAT : 0), 0600);
    if (fd < 0)
        return;
    // Taken only if it is still the file of that name: whoever held it before may have removed it.
    struct stat lie {
    }, nomme{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &lie) == 0 && ::stat(nom.constData(), &nomme) == 0
        && lie.st_ino == nomme.st_ino && lie.st_dev == nomme.st_dev) {
        fd_ = fd;
        return;
    }
    ::close(fd);
}

TVerrou::~TVerrou()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void TVerrou::Libere()
{
    if (fd_ < 0)
        return;
    QFile::remove(chemin_);
    ::close(fd_);
    fd_ = -1;
}

TRecuperation::TRecuperation(const QString &dossier, std::function<std::string()> contenu)
    : dossier_(dossier), contenu_(std::move(contenu)), ecrivain_(new QObject)
{
    rendPrive(dossier_);
    // Another start that looks for ended instances at this very moment may take a lock file just made
    // for its lock-less look and remove it; a new name then does.
    for (int essai = 0; essai < 3 && fichier_.isEmpty(); ++essai) {
        const QString fichier = QDir(dossier_).filePath(
            QLatin1String(Prefixe) + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
            + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-')
            + QString::number(essai));
        verrou_ = std::make_unique<TVerrou>(cheminVerrou(fichier), true);
        if (verrou_->Pris())
            fichier_ = fichier;
    }
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &TRecuperation::ecrit);
    ecrivain_->moveToThread(&fil_);
    connect(&fil_, &QThread::finished, ecrivain_, &QObject::deleteLater);
    connect(this, &TRecuperation::EcritureDemandee, ecrivain_,
            [](const std::string &f, const std::shared_ptr<const std::string> &octets) {
                (void)RemplaceFichierPrive(f, *octets);
            });
    connect(this, &TRecuperation::RetraitDemande, ecrivain_, [](const QString &f) { QFile::remove(f); });
    connect(
        this, &TRecuperation::AttenteDemandee, ecrivain_, [] {}, Qt::BlockingQueuedConnection);
    fil_.start();
}

TRecuperation::~TRecuperation()
{
    attendEcrivain();
    fil_.quit();
    fil_.wait();
}

void TRecuperation::attendEcrivain()
{
    // The writer takes its tasks in order: once this empty one has run, every earlier one has.
    if (fil_.isRunning())
        emit AttenteDemandee();
}

void TRecuperation::Planifie(bool modifie)
{
    modifie_ = modifie;
    if (fichier_.isEmpty())
        return;
    if (modifie) {
        if (!minuterie_.isActive())
            minuterie_.start(Delai);
        return;
    }
    minuterie_.stop();
    if (ecrit_) {
        ecrit_ = false;
        emit RetraitDemande(fichier_);
    }
}

void TRecuperation::ecrit()
{
    if (!modifie_ || fichier_.isEmpty())
        return;
    // The bytes are taken here, on the window's thread, where the documents live; the disk is the
    // writer's. A write that fails leaves the former file: the next change tries again.
    auto octets = std::make_shared<const std::string>(contenu_());
    ecrit_ = true;
    emit EcritureDemandee(U8(fichier_), octets);
}

void TRecuperation::EcritMaintenant()
{
    minuterie_.stop();
    ecrit();
    attendEcrivain();
}

void TRecuperation::Termine()
{
    minuterie_.stop();
    attendEcrivain();
    if (fichier_.isEmpty())
        return;
    QFile::remove(fichier_);
    ecrit_ = false;
    verrou_->Libere();
    fichier_.clear();
}

std::vector<TRecuperation::TOrphelin> TRecuperation::Orphelins() const
{
    std::vector<TOrphelin> orphelins;
    const QDir dossier(dossier_);
    for (const QFileInfo &f :
         dossier.entryInfoList({QLatin1String(Prefixe) + QLatin1Char('*')}, QDir::Files)) {
        const QString nom = f.absoluteFilePath();
        if (nom == fichier_ || nom == cheminVerrou(fichier_))
            continue;
        if (nom.endsWith(QLatin1String(SuffixeVerrou))) {
            // A lock without its file: an instance that ended before it wrote one goes, one alive stays.
            if (!QFileInfo::exists(nom.chopped(int(qstrlen(SuffixeVerrou)))))
                TVerrou(nom, false).Libere();
            continue;
        }
        // A file without its lock (removed by hand) has no live owner either.
        auto v = std::make_shared<TVerrou>(cheminVerrou(nom), true);
        if (v->Pris())
            orphelins.push_back({nom, f.lastModified(), std::move(v)});
    }
    std::sort(orphelins.begin(), orphelins.end(),
              [](const TOrphelin &a, const TOrphelin &b) { return a.Date > b.Date; });
    return orphelins;
}

void TRecuperation::Supprime(TOrphelin &o)
{
    QFile::remove(o.Fichier);
    o.Verrou->Libere();
}
