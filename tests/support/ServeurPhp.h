// The PHP built-in web server on a free loopback port, for the length of one object's life: the
// destructor stops it whatever happened in between.
#pragma once

#include <QProcess>
#include <QString>

class ServeurPhp {
public:
    ServeurPhp() = default;
    ServeurPhp(const ServeurPhp &) = delete;
    ServeurPhp &operator=(const ServeurPhp &) = delete;
    ~ServeurPhp();

    // Serves dossier/site with the php at php; uploads go to dossier/envois, the log (a line per request,
    // warnings included) to dossier/php.log. False, with the reason, when php does not answer in time.
    bool demarre(const QString &php, const QString &dossier, QString &raison);
    void arrete();

    quint16 port() const { return port_; }
    QString journal() const;

private:
    bool attendReponse();

    QProcess process_;
    QString dossier_;
    quint16 port_ = 0;
};
