#include "window/ServeurEssai.h"

#include "checks/Essai.h"
#include "checks/Textes.h"
#include "window/Utf8.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

constexpr int DelaiDemarrage = 10000;  // ms for php to announce its port
constexpr int DelaiArret = 3000;       // ms for php to end once asked

}  // namespace

TServeurEssai::TServeurEssai(QObject *parent) : QObject(parent) {}

TServeurEssai::~TServeurEssai()
{
    Arrete();
}

bool TServeurEssai::EnMarche() const
{
    return process_ && process_->state() == QProcess::Running && port_ > 0;
}

QString TServeurEssai::Dossier() const
{
    return dossier_ ? dossier_->filePath(QStringLiteral("site")) : QString();
}

qint64 TServeurEssai::Pid() const
{
    return process_ ? process_->processId() : 0;
}

bool TServeurEssai::Demarre(const QString &php, QString &raison)
{
    Arrete();
    dossier_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brovanel-essai-XXXXXX"));
    // The folder is made private (mkdtemp gives 0700; set it again in case the platform does not). The
    // documents are served from its folder "site", so that a data folder beside the site ("../reponses")
    // stays inside it too; uploads wait in its folder "envois".
    const auto prive = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!dossier_->isValid() || !QFile::setPermissions(dossier_->path(), prive)
        || !QDir(dossier_->path()).mkdir(QStringLiteral("site"), prive)
        || !QDir(dossier_->path()).mkdir(QStringLiteral("envois"), prive)) {
        dossier_.reset();
        raison = Q(Textes::EssaiSansDossier());
        return false;
    }

    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setWorkingDirectory(Dossier());
#ifdef Q_OS_LINUX
    // Should the program die without stopping the server, php dies with it.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    connect(process_, &QProcess::readyReadStandardOutput, this, &TServeurEssai::litJournal);
    connect(process_, &QProcess::finished, this, [this] {
        litJournal();
        if (port_ > 0)  // it was serving; a failed start is told by Demarre
            emit ArreteSeul();
    });

    // No shell: an argument list, in which nothing comes from the documents. The folder is absolute, so
    // it never reads as an option. Warnings go to the log, not into the pages, as on a hosting server.
    // The script reaches no file outside the private folder (open_basedir): a questionnaire that stores
    // its answers keeps them there, and a data folder that climbs out of it fails as on a closed host.
    const QString racine = QDir(dossier_->path()).absolutePath();
    const QString envois = racine + QStringLiteral("/envois");
    const QStringList arguments{QStringLiteral("-d"), QStringLiteral("display_errors=0"),
                                QStringLiteral("-d"), QStringLiteral("log_errors=1"),
                                QStringLiteral("-d"), QStringLiteral("html_errors=0"),
                                QStringLiteral("-d"), QStringLiteral("error_reporting=E_ALL"),
                                QStringLiteral("-d"), QStringLiteral("open_basedir=") + racine,
                                QStringLiteral("-d"), QStringLiteral("upload_tmp_dir=") + envois,
                                QStringLiteral("-d"), QStringLiteral("sys_temp_dir=") + envois,
                                QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"),
                                QStringLiteral("-t"), racine + QStringLiteral("/site")};
    process_->start(php, arguments);
    if (!process_->waitForStarted(DelaiDemarrage)) {
        raison = Q(Textes::EssaiPhpNeDemarrePas(U8(process_->errorString())));
        Arrete();
        return false;
    }
    const QDeadlineTimer delai(DelaiDemarrage);
    while (port_ == 0 && process_->state() == QProcess::Running && !delai.hasExpired())
        process_->waitForReadyRead(100);  // litJournal runs on readyRead and notes the port
    if (port_ == 0) {
        raison = Q(Textes::EssaiSansAdresse(U8(derniereLigne_)));
        Arrete();
        return false;
    }
    return true;
}

void TServeurEssai::Arrete()
{
    if (process_) {
        process_->disconnect(this);  // asked to end: no report of it
        if (process_->state() != QProcess::NotRunning) {
            process_->terminate();
            if (!process_->waitForFinished(DelaiArret)) {
                process_->kill();
                process_->waitForFinished(DelaiArret);
            }
        }
        delete process_;
        process_ = nullptr;
    }
    dossier_.reset();
    debutLigne_.clear();
    derniereLigne_.clear();
    port_ = 0;
}

void TServeurEssai::litJournal()
{
    if (!process_)
        return;
    debutLigne_ += process_->readAllStandardOutput();
    qsizetype fin;
    while ((fin = debutLigne_.indexOf('\n')) >= 0) {
        QByteArray ligne = debutLigne_.left(fin);
        debutLigne_.remove(0, fin + 1);
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        const std::string texte = ligne.toStdString();
        if (port_ == 0)
            port_ = PortAnnonce(texte).value_or(0);
        if (!LigneJournalUtile(texte))
            continue;
        derniereLigne_ = QString::fromUtf8(ligne);
        emit Journal(derniereLigne_);
    }
}
