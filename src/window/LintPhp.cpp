#include "window/LintPhp.h"

#include <QProcess>

std::optional<TSortieLint> LintPhp(const QString &php, const std::string &contenu, int delai)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // No php.ini: the syntax is the same everywhere, and the message comes out on the standard output.
    p.start(php, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                  QStringLiteral("-d"), QStringLiteral("log_errors=0"), QStringLiteral("-l")});
    if (!p.waitForStarted(delai))
        return std::nullopt;
    p.write(contenu.data(), static_cast<qint64>(contenu.size()));
    p.closeWriteChannel();
    TSortieLint r;
    if (!p.waitForFinished(delai)) {
        p.kill();
        p.waitForFinished(delai);
        r.Termine = false;
        return r;
    }
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Texte = p.readAll().toStdString();
    return r;
}
