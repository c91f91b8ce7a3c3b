#include "window/Recuperation.h"

#include "files/EcritureSure.h"
#include "window/Utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <algorithm>

namespace {

constexpr auto Prefixe = "recuperation-";
constexpr auto SuffixeVerrou = ".lock";

// A lock that no live process holds may be taken, whatever its age; one that a live process holds never.
std::unique_ptr<QLockFile> verrou(const QString &fichier)
{
    auto v = std::make_unique<QLockFile>(fichier + QLatin1String(SuffixeVerrou));
    v->setStaleLockTime(0);
    return v;
}

}  // namespace

TRecuperation::TRecuperation(const QString &dossier, std::function<std::string()> contenu)
    : dossier_(dossier), contenu_(std::move(contenu)), ecrivain_(new QObject)
{
    QDir().mkpath(dossier_);
    fichier_ =
        QDir(dossier_).filePath(QLatin1String(Prefixe) + QString::number(QCoreApplication::applicationPid())
                                + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()));
    verrou_ = verrou(fichier_);
    if (!verrou_->tryLock(0))
        fichier_.clear();  // no folder to write in: the program runs without recovery
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &TRecuperation::ecrit);
    ecrivain_->moveToThread(&fil_);
    connect(&fil_, &QThread::finished, ecrivain_, &QObject::deleteLater);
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
        QMetaObject::invokeMethod(
            ecrivain_, [] {}, Qt::BlockingQueuedConnection);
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
        QMetaObject::invokeMethod(ecrivain_, [f = fichier_] { QFile::remove(f); });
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
    QMetaObject::invokeMethod(ecrivain_, [f = U8(fichier_), octets] { (void)RemplaceFichier(f, *octets); });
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
    verrou_->unlock();
    fichier_.clear();
}

std::vector<TRecuperation::TOrphelin> TRecuperation::Orphelins() const
{
    std::vector<TOrphelin> orphelins;
    const QDir dossier(dossier_);
    for (const QFileInfo &f :
         dossier.entryInfoList({QLatin1String(Prefixe) + QLatin1Char('*')}, QDir::Files)) {
        const QString nom = f.absoluteFilePath();
        if (nom == fichier_)
            continue;
        if (nom.endsWith(QLatin1String(SuffixeVerrou))) {
            // A lock without its file: an instance that ended before it wrote one, or is alive.
            const QString fichier = nom.chopped(int(qstrlen(SuffixeVerrou)));
            if (!QFileInfo::exists(fichier) && fichier != fichier_)
                verrou(fichier)->tryLock(0);  // taken, then released and removed, when its process is gone
            continue;
        }
        std::shared_ptr<QLockFile> v = verrou(nom);
        if (v->tryLock(0))
            orphelins.push_back({nom, f.lastModified(), std::move(v)});
    }
    std::sort(orphelins.begin(), orphelins.end(),
              [](const TOrphelin &a, const TOrphelin &b) { return a.Date > b.Date; });
    return orphelins;
}

void TRecuperation::Supprime(TOrphelin &o)
{
    QFile::remove(o.Fichier);
    o.Verrou->unlock();
}
