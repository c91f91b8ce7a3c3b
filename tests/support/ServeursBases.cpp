#include "ServeursBases.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

namespace {

// Waits, at most `ms`, for `pret` to hold while the server runs.
template <class Pret>
bool attend(QProcess &serveur, int ms, Pret pret)
{
    const QDeadlineTimer delai(ms);
    while (!delai.hasExpired()) {
        if (serveur.state() == QProcess::NotRunning)
            return false;
        if (pret())
            return true;
        serveur.waitForFinished(200);
    }
    return false;
}

bool repond(quint16 port)
{
    QTcpSocket sonde;
    sonde.connectToHost(QHostAddress::LocalHost, port);
    return sonde.waitForConnected(200);
}

// Asks the server to end with `signal`, then kills its group after `ms`.
void arreteAvec(QProcess &serveur, int signal, int ms)
{
    if (serveur.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(serveur.processId()), signal);
    if (!serveur.waitForFinished(ms))
        ArreteGroupe(serveur);
}

bool ecrit(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size();
}

QString lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The folder of PostgreSQL's programs, the highest version installed.
QString binPostgreSQL()
{
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    for (auto v = versions.crbegin(); v != versions.crend(); ++v)
        if (QFile::exists("/usr/lib/postgresql/" + *v + "/bin/postgres"))
            return "/usr/lib/postgresql/" + *v + "/bin";
    return {};
}

}  // namespace

ServeurPostgreSQL::~ServeurPostgreSQL()
{
    arrete();
}

void ServeurPostgreSQL::arrete()
{
    arreteAvec(process_, SIGINT, 15000);  // a fast shutdown
}

bool ServeurPostgreSQL::demarre(const QString &dossier, const QString &base, const QString &utilisateur,
                                const QString &motDePasse, QString &raison)
{
    const QString bin = binPostgreSQL();
    if (bin.isEmpty()) {
        raison = "PostgreSQL is not installed (Debian package postgresql)";
        return false;
    }
    const std::optional<TCompte> compte = CompteServeur("postgres");
    if (::geteuid() == 0 && !compte) {
        raison = "no account postgres to run PostgreSQL as";
        return false;
    }
    const QString donnees = dossier + "/pg", mots = dossier + "/motdepasse";
    if (!QDir().mkpath(dossier) || !ecrit(mots, motDePasse.toUtf8() + "\n") || !DonneA(dossier, compte)) {
        raison = "cannot prepare " + dossier;
        return false;
    }
    QString sortie;
    if (Execute(bin + "/initdb",
                {"-D", donnees, "-U", utilisateur, "--pwfile=" + mots, "--auth-local=trust",
                 "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "--no-sync"},
                &sortie, 120000, compte)
        != 0) {
        raison = "initdb failed: " + sortie;
        return false;
    }
    QFile::remove(mots);
    for (int essai = 0; essai < 5; ++essai) {
        port_ = PortLibre();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(dossier + "/postgres.log", QIODevice::Append);
        LanceSous(process_, compte, bin + "/postgres",
                  {"-D", donnees, "-h", "127.0.0.1", "-p", QString::number(port_), "-k", dossier, "-c",
                   "fsync=off", "-c", "max_connections=100"},
                  true);
        QString etat;
        const bool pret = attend(process_, 60000, [&] {
            return Execute(bin + "/pg_isready", {"-h", "127.0.0.1", "-p", QString::number(port_)}, nullptr,
                           10000)
                   == 0;
        });
        if (pret)
            break;
        arrete();
        raison = "postgres did not answer: " + lit(dossier + "/postgres.log");
        if (!raison.contains("could not bind"))
            return false;
    }
    if (process_.state() != QProcess::Running)
        return false;
    if (Execute(bin + "/psql",
                {"-h", dossier, "-p", QString::number(port_), "-U", utilisateur, "-d", "postgres", "-v",
                 "ON_ERROR_STOP=1", "-c", "CREATE DATABASE \"" + base + "\""},
                &sortie, 60000, compte)
        != 0) {
        raison = "cannot create the database: " + sortie;
        return false;
    }
    return true;
}

ServeurMariaDB::~ServeurMariaDB()
{
    arrete();
}

void ServeurMariaDB::arrete()
{
    arreteAvec(process_, SIGTERM, 30000);
}

bool ServeurMariaDB::demarre(const QString &dossier, const QString &base, const QString &utilisateur,
                             const QString &motDePasse, QString &raison)
{
    dossier_ = dossier;
    const QString serveur = "/usr/sbin/mariadbd", installe = "/usr/bin/mariadb-install-db";
    if (!QFile::exists(serveur) || !QFile::exists(installe)) {
        raison = "MariaDB is not installed (Debian package mariadb-server)";
        return false;
    }
    const std::optional<TCompte> compte = CompteServeur("mysql");
    if (::geteuid() == 0 && !compte) {
        raison = "no account mysql to run MariaDB as";
        return false;
    }
    const QString donnees = dossier + "/data", socket = dossier + "/mariadb.sock";
    if (!QDir(dossier).mkpath("data") || !DonneA(dossier, compte)) {
        raison = "cannot prepare " + dossier;
        return false;
    }
    QString sortie;
    if (Execute(installe,
                {"--no-defaults", "--datadir=" + donnees, "--auth-root-authentication-method=normal",
                 "--skip-test-db", "--skip-name-resolve"},
                &sortie, 180000, compte)
        != 0) {
        raison = "mariadb-install-db failed: " + sortie;
        return false;
    }
    for (int essai = 0; essai < 5; ++essai) {
        port_ = PortLibre();
        LanceSous(process_, compte, serveur,
                  {"--no-defaults", "--datadir=" + donnees, "--socket=" + socket,
                   "--port=" + QString::number(port_), "--bind-address=127.0.0.1",
                   "--pid-file=" + dossier + "/mariadb.pid", "--log-error=" + dossier + "/mariadb.log",
                   "--skip-name-resolve", "--innodb-buffer-pool-size=32M",
                   "--innodb-flush-log-at-trx-commit=2", "--max-connections=200"},
                  true);
        if (attend(process_, 60000, [&] {
                return Execute("/usr/bin/mariadb-admin",
                               {"--no-defaults", "-S", socket, "-u", "root", "ping"}, nullptr, 10000)
                       == 0;
            }))
            break;
        arrete();
        raison = "mariadbd did not answer: " + lit(dossier + "/mariadb.log");
        if (!raison.contains("Do you already have another server running"))
            return false;
    }
    if (process_.state() != QProcess::Running)
        return false;
    auto chaine = [](QString s) { return "'" + s.replace("\\", "\\\\").replace("'", "''") + "'"; };
    QString sql = "CREATE DATABASE `" + base + "` CHARACTER SET utf8mb4;";
    for (const char *hote : {"127.0.0.1", "localhost"})
        sql += "CREATE USER " + chaine(utilisateur) + "@'" + hote + "' IDENTIFIED BY " + chaine(motDePasse)
               + "; GRANT ALL ON `" + base + "`.* TO " + chaine(utilisateur) + "@'" + hote + "';";
    if (Execute("/usr/bin/mariadb", {"--no-defaults", "-S", socket, "-u", "root", "-e", sql}, &sortie, 60000)
        != 0) {
        raison = "cannot create the database: " + sortie;
        return false;
    }
    return true;
}

ServeurApache::~ServeurApache()
{
    arrete();
}

void ServeurApache::arrete()
{
    arreteAvec(process_, SIGTERM, 10000);
}

QString ServeurApache::journal() const
{
    return lit(dossier_ + "/php.log") + lit(dossier_ + "/error.log");
}

bool ServeurApache::demarre(const QString &dossier, QString &raison, bool commeDebian)
{
    dossier_ = dossier;
    const QString apache = "/usr/sbin/apache2", modules = "/usr/lib/apache2/modules";
    QString php = modules + "/libphp8.2.so";
    if (!QFile::exists(apache) || !QFile::exists(modules + "/mod_mpm_prefork.so")) {
        raison = "Apache is not installed (Debian package apache2)";
        return false;
    }
    if (!QFile::exists(php)) {
        raison = "mod_php is not installed (Debian package libapache2-mod-php8.2)";
        return false;
    }
    compte_ = CompteServeur(commeDebian ? "www-data" : "nobody");
    if (!QDir(dossier).mkpath("site") || !QDir(dossier).mkpath("envois") || !ecrit(dossier + "/php.log", {})
        || (!commeDebian && !DonneA(dossier + "/site", compte_)) || !DonneA(dossier + "/envois", compte_)
        || !DonneA(dossier + "/php.log", compte_)) {
        raison = "cannot prepare " + dossier;
        return false;
    }
    for (int essai = 0; essai < 5; ++essai) {
        port_ = PortLibre();
        QString conf = "ServerRoot \"" + dossier
                       + "\"\n"
                         "Listen 127.0.0.1:"
                       + QString::number(port_)
                       + "\n"
                         "ServerName 127.0.0.1\n"
                         "PidFile \""
                       + dossier
                       + "/apache.pid\"\n"
                         "DefaultRuntimeDir \""
                       + dossier
                       + "\"\n"
                         "ErrorLog \""
                       + dossier
                       + "/error.log\"\n"
                         "LogLevel warn\n";
        // mod_headers, which the .htaccess of a data folder asks for the files it would serve: its
        // lines must be allowed (FileInfo) and read without fault.
        for (const char *m : {"mpm_prefork", "authz_core", "authz_host", "access_compat", "dir", "mime",
                              "headers", "autoindex"})
            conf += QString("LoadModule %1_module \"%2/mod_%1.so\"\n").arg(m, modules);
        conf += "LoadModule php_module \"" + php + "\"\n";
        if (compte_)
            conf += "User " + compte_->Nom + "\nGroup " + compte_->Groupe + "\n";
        conf += "StartServers 2\nMinSpareServers 2\nMaxSpareServers 8\nMaxRequestWorkers 16\n"
                "TypesConfig /etc/mime.types\n"
                "DocumentRoot \""
                + dossier
                + "/site\"\n"
                  "DirectoryIndex index.html\n"
                  "<Directory />\n\tAllowOverride None\n\tRequire all denied\n</Directory>\n"
                  "<Directory \""
                + dossier + "/site\">\n"
                + (commeDebian ? "\tOptions Indexes FollowSymLinks\n\tAllowOverride None\n"
                               : "\tAllowOverride AuthConfig Limit FileInfo\n")
                + "\tRequire all granted\n</Directory>\n"
                  "<FilesMatch \"\\.php$\">\n\tSetHandler application/x-httpd-php\n</FilesMatch>\n"
                  "php_admin_flag display_errors off\n"
                  "php_admin_flag log_errors on\n"
                  "php_admin_value error_log \""
                + dossier
                + "/php.log\"\n"
                  "php_admin_value upload_tmp_dir \""
                + dossier + "/envois\"\n";
        if (!ecrit(dossier + "/apache.conf", conf.toUtf8())) {
            raison = "cannot write the configuration";
            return false;
        }
        LanceSous(process_, std::nullopt, apache, {"-f", dossier + "/apache.conf", "-DFOREGROUND"}, true);
        if (attend(process_, 20000, [&] { return repond(port_); }))
            return true;
        arrete();
        raison = "apache2 did not answer: " + lit(dossier + "/error.log");
        if (!raison.contains("Address already in use"))
            return false;
    }
    return false;
}
