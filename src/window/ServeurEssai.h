// The PHP server of "Essayer dans le navigateur": php -S on a port of 127.0.0.1 that the system picks,
// serving the folder "site" of a private temporary folder, which holds the two documents and, for a
// questionnaire that stores its answers in SQLite, its data folder (a data folder beside the site, such
// as "../reponses", lands in the private folder too; the script reaches nothing outside it). It runs
// until it is stopped, its owner goes, or php ends by itself; the folder goes with it.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

class TServeurEssai : public QObject {
    Q_OBJECT
public:
    explicit TServeurEssai(QObject *parent);
    ~TServeurEssai() override;

    // Starts php -S with the php at `php` in a fresh folder and waits, at most a few seconds, for the
    // port it announces. False, with the reason in French, when it does not come.
    bool Demarre(const QString &php, QString &raison);
    // Stops php and removes the folder. Nothing is reported.
    void Arrete();

    bool EnMarche() const;
    int Port() const { return port_; }
    // The folder the documents are served from (empty when no server runs): the trial's database is
    // Dossier() + "/" + the data folder of the storing item + "/" + Gabarit::FichierBase.
    QString Dossier() const;
    qint64 Pid() const;  // the process of php, 0 when none

signals:
    // A line of the server's log worth showing (requests, PHP's warnings and errors).
    void Journal(const QString &ligne);
    // php ended without being asked to.
    void ArreteSeul();

private:
    void litJournal();

    QProcess *process_ = nullptr;
    std::unique_ptr<QTemporaryDir> dossier_;
    QByteArray debutLigne_;  // the start of a line php has not finished writing
    QString derniereLigne_;
    int port_ = 0;
};
