#include "window/ClesQuestionnaires.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString dossierCles()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Brovanel/cles");
}

bool hexadecimal(const std::string &s, size_t longueur)
{
    if (s.size() != longueur)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

}  // namespace

std::string NouvelleCle()
{
    quint32 mots[4];
    QRandomGenerator::system()->fillRange(mots);
    return QByteArray(reinterpret_cast<const char *>(mots), sizeof mots).toHex().toStdString();
}

std::string EmpreinteCle(const std::string &cle)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(cle), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool GardeCle(const std::string &cle)
{
    const QString dossier = dossierCles();
    if (!QDir().mkpath(dossier)
        || !QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QByteArray chemin =
        QFile::encodeName(dossier + QLatin1Char('/') + QString::fromStdString(EmpreinteCle(cle)));
    // Made with its mode, never readable by others even for a moment.
    const int f = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (f < 0)
        return false;
    const bool ecrit =
        ::fchmod(f, 0600) == 0 && ::write(f, cle.data(), cle.size()) == static_cast<ssize_t>(cle.size());
    return ::close(f) == 0 && ecrit;
}

std::optional<std::string> CleDeLEmpreinte(const std::string &empreinte)
{
    if (!hexadecimal(empreinte, 64))
        return std::nullopt;
    QFile f(dossierCles() + QLatin1Char('/') + QString::fromStdString(empreinte));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::string cle = f.read(64).trimmed().toStdString();
    if (!hexadecimal(cle, 32) || EmpreinteCle(cle) != empreinte)
        return std::nullopt;
    return cle;
}
