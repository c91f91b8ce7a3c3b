#include "Processus.h"

#include <QDirIterator>
#include <QHostAddress>
#include <QTcpServer>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

quint16 PortLibre()
{
    QTcpServer essai;
    if (!essai.listen(QHostAddress::LocalHost, 0))
        return 0;
    return essai.serverPort();
}

void MeurtAvecLeParent()
{
#ifdef Q_OS_LINUX
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}

std::optional<TCompte> CompteServeur(const char *nom)
{
    if (::geteuid() != 0)
        return std::nullopt;
    const struct passwd *pw = ::getpwnam(nom);
    if (!pw)
        return std::nullopt;
    const struct group *gr = ::getgrgid(pw->pw_gid);
    return TCompte{QString::fromLocal8Bit(nom), pw->pw_uid, pw->pw_gid,
                   gr ? QString::fromLocal8Bit(gr->gr_name) : QString::number(pw->pw_gid)};
}

void LanceSous(QProcess &process, const std::optional<TCompte> &compte, const QString &programme,
               const QStringList &arguments, bool groupe)
{
    if (groupe)
        process.setChildProcessModifier([] {
            MeurtAvecLeParent();
            ::setpgid(0, 0);
        });
    else
        process.setChildProcessModifier(MeurtAvecLeParent);
    if (!compte) {
        process.start(programme, arguments);
        return;
    }
    // setpriv execs the program: the process is the server itself, and a signal reaches it.
    process.start("setpriv",
                  QStringList{"--reuid=" + QString::number(compte->Uid),
                              "--regid=" + QString::number(compte->Gid), "--clear-groups", "--", programme}
                      + arguments);
}

void ArreteGroupe(QProcess &process, int ms)
{
    if (process.state() == QProcess::NotRunning)
        return;
    const auto pid = static_cast<pid_t>(process.processId());
    if (pid > 0)
        ::kill(-pid, SIGKILL);
    process.waitForFinished(ms);
}

bool DonneA(const QString &chemin, const std::optional<TCompte> &compte)
{
    if (!compte)
        return true;
    auto donne = [&](const QString &c) {
        return ::lchown(QFile::encodeName(c).constData(), compte->Uid, compte->Gid) == 0;
    };
    bool ok = donne(chemin);
    QDirIterator it(chemin, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = donne(it.next()) && ok;
    return ok;
}

int Execute(const QString &programme, const QStringList &arguments, QString *sortie, int ms,
            const std::optional<TCompte> &compte)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    LanceSous(p, compte, programme, arguments);
    if (!p.waitForStarted(10000))
        return -1;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    if (sortie)
        *sortie = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
