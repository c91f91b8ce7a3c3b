// The PHP built-in web server on a free loopback port, for the length of one object's life: the
// destructor stops it whatever happened in between.
#pragma once

#include "Processus.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

class ServeurPhp {
public:
    ServeurPhp() = default;
    ServeurPhp(const ServeurPhp &) = delete;
    ServeurPhp &operator=(const ServeurPhp &) = delete;
    ~ServeurPhp();

    // How the server runs: the extensions loaded besides the built-in ones (php runs without php.ini:
    // "pdo_sqlite" and the like, which need "pdo" first), the number of workers that answer requests at
    // once (PHP_CLI_SERVER_WORKERS), the account it runs under (the folder is then given to it).
    struct Options {
        QStringList extensions;
        int travailleurs = 1;
        std::optional<TCompte> compte;
        // A command that runs php, given php and its arguments after its own (unshare, to serve with a
        // folder of its own mounted); php itself when empty.
        QStringList enveloppe = {};
        // Settings of php.ini, "name=value" each, as a host sets them (upload_max_filesize=1K).
        QStringList reglages = {};
    };

    // Serves dossier/site with the php at php; uploads go to dossier/envois, the log (a line per request,
    // warnings included) to dossier/php.log. False, with the reason, when php does not answer in time.
    bool demarre(const QString &php, const QString &dossier, QString &raison);
    bool demarre(const QString &php, const QString &dossier, QString &raison, const Options &options);
    void arrete();

    quint16 port() const { return port_; }
    QString journal() const;

private:
    bool attendReponse();

    QProcess process_;
    QString dossier_;
    quint16 port_ = 0;
};
