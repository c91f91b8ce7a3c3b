#include "window/LintPhp.h"

#include <QProcess>

namespace {

constexpr int Delai = 10000;  // ms

}  // namespace

std::optional<TSortieLint> LintPhp(const QString &php, const std::string &contenu)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // No php.ini: the syntax is the same everywhere, and the message comes out on the standard output.
    p.start(php, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                  QStringLiteral("-d"), QStringLiteral("log_errors=0"), QStringLiteral("-l")});
    if (!p.waitForStarted(Delai))
        return std::nullopt;
    p.write(contenu.data(), static_cast<qint64>(contenu.size()));
    p.closeWriteChannel();
    TSortieLint r;
    if (!p.waitForFinished(Delai)) {
        p.kill();
        p.waitForFinished(Delai);
        r.Termine = false;
        return r;
    }
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Texte = p.readAll().toStdString();
    return r;
}
