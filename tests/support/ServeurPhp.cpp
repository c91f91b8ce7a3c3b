#include "ServeurPhp.h"
#include "Processus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

ServeurPhp::~ServeurPhp()
{
    arrete();
}

void ServeurPhp::arrete()
{
    ArreteGroupe(process_);
}

bool ServeurPhp::attendReponse()
{
    const QDeadlineTimer delai(10000);
    while (!delai.hasExpired()) {
        QTcpSocket sonde;
        sonde.connectToHost(QHostAddress::LocalHost, port_);
        if (sonde.waitForConnected(200))
            return true;
        if (process_.waitForFinished(50) || process_.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QString ServeurPhp::journal() const
{
    QFile f(dossier_ + "/php.log");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool ServeurPhp::demarre(const QString &php, const QString &dossier, QString &raison)
{
    return demarre(php, dossier, raison, {});
}

bool ServeurPhp::demarre(const QString &php, const QString &dossier, QString &raison, const Options &options)
{
    dossier_ = dossier;
    if (!QDir(dossier).mkpath("site") || !QDir(dossier).mkpath("envois")
        || !DonneA(dossier, options.compte)) {
        raison = "cannot make the folders of the server in " + dossier;
        return false;
    }
    for (int essai = 0; essai < 5; ++essai) {
        port_ = PortLibre();
        if (port_ == 0) {
            raison = "no free port on 127.0.0.1";
            return false;
        }
        // No php.ini, so that every machine runs the script alike; every warning and deprecation is
        // logged and none goes into the page, as on a production server.
        QStringList arguments{"-n",
                              "-d",
                              "error_reporting=E_ALL",
                              "-d",
                              "display_errors=0",
                              "-d",
                              "log_errors=1",
                              "-d",
                              "upload_tmp_dir=" + dossier + "/envois",
                              "-S",
                              QString("127.0.0.1:%1").arg(port_),
                              "-t",
                              dossier + "/site"};
        for (qsizetype i = options.reglages.size() - 1; i >= 0; --i)
            arguments.insert(1, "-d"), arguments.insert(2, options.reglages[i]);
        for (qsizetype i = options.extensions.size() - 1; i >= 0; --i)
            arguments.insert(1, "-d"), arguments.insert(2, "extension=" + options.extensions[i]);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert("PHP_CLI_SERVER_WORKERS", QString::number(options.travailleurs));
        process_.setProcessEnvironment(environnement);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(dossier + "/php.log", QIODevice::Append);
        // Should the test program die without running its destructors, php dies with it.
        if (options.enveloppe.isEmpty())
            LanceSous(process_, options.compte, php, arguments, true);
        else
            LanceSous(process_, options.compte, options.enveloppe.front(),
                      options.enveloppe.mid(1) + QStringList{php} + arguments, true);
        if (!process_.waitForStarted(5000)) {
            raison = "php did not start: " + process_.errorString();
            return false;
        }
        if (attendReponse())
            return true;
        arrete();
        raison = journal();
        if (!raison.contains("Failed to listen"))
            return false;
    }
    return false;
}
