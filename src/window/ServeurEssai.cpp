#include "window/ServeurEssai.h"

#include "checks/Essai.h"
#include "checks/Textes.h"
#include "window/Utf8.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <array>

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// 128 bits of the system's random source, in hexadecimal.
QString nomSecret()
{
    std::array<quint32, 4> mots;
    QRandomGenerator::system()->fillRange(mots.data(), mots.size());
    QString nom;
    for (quint32 mot : mots)
        nom += QStringLiteral("%1").arg(mot, 8, 16, QLatin1Char('0'));
    return nom;
}

bool dossierPrive(const QString &chemin)
{
    return QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The router of php -S. A request outside the secret folder gets 404, whatever lies in the site (a data
// folder "../reponses" lands beside the secret folder). Inside it, a request needs the cookie of the
// author's browser, which the browser gets by coming once with the one-time token of the file "jeton"
// (the address the browser is opened with is on its command line, which every local user can read): the
// token is spent then, and the browser is sent on to the address without it. The others are served as
// php -S serves them.
bool ecritRouteur(const QString &chemin, const QString &secret, const QString &cookie)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray routeur = R"(<?php
$chemin = parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH);
$dedans = is_string($chemin) && strpos(rawurldecode($chemin), '/{secret}/') === 0;
$cookie = $_COOKIE['{nom_cookie}'] ?? null;
$admis = is_string($cookie) && hash_equals('{cookie}', $cookie);
$jeton = $_GET['{nom_jeton}'] ?? null;
if ($dedans && is_string($jeton)) {
    $attendu = @file_get_contents(__DIR__.'/jeton');
    if (is_string($attendu) && $attendu !== '' && hash_equals($attendu, $jeton) && @unlink(__DIR__.'/jeton')) {
        setcookie('{nom_cookie}', '{cookie}', ['path' => '/{secret}/', 'httponly' => true, 'samesite' => 'Strict']);
        $admis = true;
    }
    if ($admis) {
        header('Location: '.$chemin, true, 303);
        exit;
    }
}
if (!$dedans || !$admis) {
    http_response_code(404);
    exit;
}
return false;
)";
    routeur.replace("{secret}", secret.toLatin1())
        .replace("{cookie}", cookie.toLatin1())
        .replace("{nom_cookie}", TServeurEssai::NomCookieEssai)
        .replace("{nom_jeton}", TServeurEssai::NomJetonEssai);
    return f.write(routeur) == routeur.size() && f.flush();
}

// A php asked to end, with its folder and the lock of the folder. php is asked to end and killed if it
// has not within DelaiArret; once it has ended, the folder goes and the lock is given back. Should its
// server go first, php is killed and waited for at once (a killed process ends without delay).
class Arret : public QObject {
public:
    Arret(QObject *serveur, QProcess *php, std::unique_ptr<QTemporaryDir> dossier, int verrou)
        : QObject(serveur), php_(php), dossier_(std::move(dossier)), verrou_(verrou)
    {
        php_->setParent(this);
        if (php_->state() == QProcess::NotRunning) {
            deleteLater();  // php may be the sender of the signal under way
            return;
        }
        connect(php_, &QProcess::finished, this, &QObject::deleteLater);
        auto *delai = new QTimer(this);
        delai->setSingleShot(true);
        connect(delai, &QTimer::timeout, php_, &QProcess::kill);
        php_->terminate();
        delai->start(TServeurEssai::DelaiArret);
    }

    ~Arret() override
    {
        if (php_->state() != QProcess::NotRunning) {
            php_->kill();
            php_->waitForFinished(TServeurEssai::DelaiArret);
        }
        dossier_.reset();
        if (verrou_ >= 0)
            ::close(verrou_);
    }

private:
    QProcess *php_;
    std::unique_ptr<QTemporaryDir> dossier_;
    int verrou_;
};

}  // namespace

TServeurEssai::TServeurEssai(QObject *parent) : QObject(parent), delai_(new QTimer(this))
{
    delai_->setSingleShot(true);
    connect(delai_, &QTimer::timeout, this, [this] {
        if (port_ == 0)
            echec(Q(Textes::EssaiSansAdresse(U8(derniereLigne_))));
    });
}

TServeurEssai::~TServeurEssai()
{
    Arrete();
}

bool TServeurEssai::EnMarche() const
{
    return process_ && process_->state() == QProcess::Running && port_ > 0;
}

bool TServeurEssai::EnDemarrage() const
{
    return process_ && port_ == 0;
}

QString TServeurEssai::Dossier() const
{
    return dossier_ ? dossier_->filePath(QStringLiteral("site/") + secret_) : QString();
}

QString TServeurEssai::Racine() const
{
    return dossier_ ? dossier_->path() : QString();
}

QString TServeurEssai::NouveauJeton()
{
    if (!dossier_)
        return {};
    const QString jeton = nomSecret();
    QFile f(QDir(dossier_->path()).filePath(QStringLiteral("jeton")));
    const QByteArray octets = jeton.toLatin1();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size() || !f.flush())
        return {};
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return jeton;
}

qint64 TServeurEssai::Pid() const
{
    return process_ ? process_->processId() : 0;
}

void TServeurEssai::Demarre(const QString &php)
{
    Arrete();
    RetireEssaisAbandonnes(U8(QDir::tempPath()));
    dossier_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') + Q(DebutDossierEssai)
                                               + QStringLiteral("XXXXXX"));
    // The folders are made private (mkdtemp gives 0700; set it again in case the platform does not).
    // Uploads wait in the folder "envois", inside the private folder.
    const QDir prive(dossier_->path());
    bool pret = dossier_->isValid() && dossierPrive(dossier_->path());
    if (pret) {
        verrou_ = VerrouilleEssai(U8(dossier_->path()));
        secret_ = nomSecret();
        pret = verrou_ >= 0 && prive.mkdir(QStringLiteral("site")) && dossierPrive(prive.filePath("site"))
               && prive.mkdir(QStringLiteral("envois")) && dossierPrive(prive.filePath("envois"))
               && QDir(prive.filePath("site")).mkdir(secret_) && dossierPrive(Dossier())
               && ecritRouteur(prive.filePath(QStringLiteral("routeur.php")), secret_, nomSecret());
    }
    if (!pret) {
        echec(Q(Textes::EssaiSansDossier()));
        return;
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
    connect(process_, &QProcess::finished, this, &TServeurEssai::fini);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            echec(Q(Textes::EssaiPhpNeDemarrePas(U8(process_->errorString()))));
    });

    // No shell: an argument list, in which nothing comes from the documents. The folders are absolute, so
    // they never read as options. Warnings go to the log, not into the pages, as on a hosting server. The
    // script reaches no file outside the private folder (open_basedir): a data folder that climbs out of
    // it fails as on a closed host.
    const QString racine = prive.absolutePath();
    const QString envois = racine + QStringLiteral("/envois");
    const QStringList arguments{QStringLiteral("-d"),
                                QStringLiteral("display_errors=0"),
                                QStringLiteral("-d"),
                                QStringLiteral("log_errors=1"),
                                QStringLiteral("-d"),
                                QStringLiteral("html_errors=0"),
                                QStringLiteral("-d"),
                                QStringLiteral("error_reporting=E_ALL"),
                                QStringLiteral("-d"),
                                QStringLiteral("open_basedir=") + racine,
                                QStringLiteral("-d"),
                                QStringLiteral("upload_tmp_dir=") + envois,
                                QStringLiteral("-d"),
                                QStringLiteral("sys_temp_dir=") + envois,
                                QStringLiteral("-S"),
                                QStringLiteral("127.0.0.1:0"),
                                QStringLiteral("-t"),
                                racine + QStringLiteral("/site"),
                                racine + QStringLiteral("/routeur.php")};
    delai_->start(DelaiDemarrage);
    process_->start(php, arguments);
}

void TServeurEssai::fini()
{
    litJournal();
    if (port_ > 0)
        emit ArreteSeul();  // it was serving
    else
        echec(Q(Textes::EssaiSansAdresse(U8(derniereLigne_))));
}

void TServeurEssai::echec(const QString &raison)
{
    Arrete();
    emit Echec(raison);
}

void TServeurEssai::Arrete()
{
    delai_->stop();
    if (process_) {
        process_->disconnect(this);  // asked to end: no report of it
        new Arret(this, process_, std::move(dossier_), verrou_);
        process_ = nullptr;
        verrou_ = -1;
    }
    dossier_.reset();
    secret_.clear();
    if (verrou_ >= 0)
        ::close(verrou_);
    verrou_ = -1;
    debutLigne_.clear();
    derniereLigne_.clear();
    port_ = 0;
}

void TServeurEssai::litJournal()
{
    if (!process_)
        return;
    debutLigne_ += process_->readAllStandardOutput();
    const bool annonce = port_ == 0;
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
    if (annonce && port_ > 0) {
        delai_->stop();
        emit Pret();
    }
}
