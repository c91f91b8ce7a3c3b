// Database and web servers of their own for the tests: each runs from a private folder given by the
// test, listens on 127.0.0.1 at a free port (and on a socket in that folder), runs under the account the
// Debian package made for it when the tests run as root (postgres, mysql; nobody for Apache), and is
// stopped, with bounded waits, when its object goes, whatever happened in between. A server that cannot
// start says why: a missing program names the Debian package to install. The folders above the one
// given must let the server's account through (mode 0711 for a private temporary folder).
#pragma once

#include "Processus.h"

#include <QProcess>
#include <QString>

#include <optional>

// PostgreSQL: a cluster made by initdb, with one user who signs in over TCP with a password (and over
// the socket without one) and one database.
class ServeurPostgreSQL {
public:
    ServeurPostgreSQL() = default;
    ServeurPostgreSQL(const ServeurPostgreSQL &) = delete;
    ServeurPostgreSQL &operator=(const ServeurPostgreSQL &) = delete;
    ~ServeurPostgreSQL();

    bool demarre(const QString &dossier, const QString &base, const QString &utilisateur,
                 const QString &motDePasse, QString &raison);
    void arrete();
    quint16 port() const { return port_; }

private:
    QProcess process_;
    quint16 port_ = 0;
};

// MariaDB: a data folder made by mariadb-install-db, its root signing in over the socket, and one user
// who signs in over TCP with a password and owns one database (utf8mb4).
class ServeurMariaDB {
public:
    ServeurMariaDB() = default;
    ServeurMariaDB(const ServeurMariaDB &) = delete;
    ServeurMariaDB &operator=(const ServeurMariaDB &) = delete;
    ~ServeurMariaDB();

    bool demarre(const QString &dossier, const QString &base, const QString &utilisateur,
                 const QString &motDePasse, QString &raison);
    void arrete();
    quint16 port() const { return port_; }

private:
    QProcess process_;
    QString dossier_;
    quint16 port_ = 0;
};

// Apache 2.4 with mod_php and mod_headers, from a configuration of its own: dossier/site is the document
// root, where .htaccess files may refuse requests and set headers (AllowOverride AuthConfig Limit
// FileInfo, as on a shared host); PHP logs to
// dossier/php.log and keeps uploads in dossier/envois. The site is given to the account Apache serves as.
class ServeurApache {
public:
    ServeurApache() = default;
    ServeurApache(const ServeurApache &) = delete;
    ServeurApache &operator=(const ServeurApache &) = delete;
    ~ServeurApache();

    // commeDebian: Debian's stock shape instead, as an author finds it after apt install: .htaccess
    // files ignored (AllowOverride None), folders listed (Options Indexes), the server run as www-data,
    // and the site left to root, which www-data may read but not write.
    bool demarre(const QString &dossier, QString &raison, bool commeDebian = false);
    void arrete();
    quint16 port() const { return port_; }
    std::optional<TCompte> compte() const { return compte_; }
    QString journal() const;  // PHP's log and Apache's errors

private:
    QProcess process_;
    QString dossier_;
    quint16 port_ = 0;
    std::optional<TCompte> compte_;
};
