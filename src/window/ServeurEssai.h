// The PHP server of "Essayer dans le navigateur": php -S on a port of 127.0.0.1 that the system picks,
// serving the folder "site" of a private temporary folder. It runs until it is stopped, its owner goes,
// or php ends by itself; the folder goes with it. Nothing here waits for php: its start, its log and its
// end come through the signals of its process, and a stop asks php to end, kills it if it has not
// within a few seconds, and removes its folder once it has ended.
//
// Any local user can reach a port of 127.0.0.1, so the two documents lie in a folder of the site whose
// name is 128 random bits, and a router answers 404 to every request outside it. The address given to
// the author's browser, which other users can read on the browser's command line, also carries a token
// that the router exchanges once for a cookie (HttpOnly, SameSite=Strict, for that folder alone): after
// the browser came, the address leads nowhere without the cookie. A questionnaire that stores its answers in
// SQLite keeps them in its data folder, next to the script; a data folder beside the site ("../reponses")
// lands in the private folder too, and the script reaches nothing outside it (open_basedir). The private
// folder carries a lock while the server runs; a trial starting removes the folders of earlier trials whose
// program was killed before it could remove them.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;
class QTimer;

class TServeurEssai : public QObject {
    Q_OBJECT
public:
    explicit TServeurEssai(QObject *parent);
    ~TServeurEssai() override;

    // Starts php -S with the php at `php` in a fresh folder, and returns at once; a server that runs or
    // starts is stopped first. Pret() comes once php has announced its port, Echec() with the reason in
    // French when it cannot start, ends first, or says nothing for DelaiDemarrage ms.
    void Demarre(const QString &php);
    // Stops php and removes the folder, in the background. Nothing is reported.
    void Arrete();

    // The time php gets to announce its port (tests shorten it).
    int DelaiDemarrage = 10000;  // ms
    // The time php gets to end once asked, and once killed.
    static constexpr int DelaiArret = 3000;  // ms

    // The lines of the server's log that its pane keeps: a long trial or a flood of requests from
    // another user would otherwise fill the memory.
    static constexpr int LignesGardees = 5000;

    // Serving, or started and waiting for php to announce its port.
    bool EnMarche() const;
    bool EnDemarrage() const;
    int Port() const { return port_; }
    // The folder the documents go into (empty when no server runs), and its name, the first piece of
    // their address. Where the trial keeps its answers: BaseEssai(Racine(), Dossier(), the script).
    QString Dossier() const;
    QString Secret() const { return secret_; }
    // The private folder that holds the site, beyond which the script reaches nothing (open_basedir);
    // empty when no server runs.
    QString Racine() const;
    qint64 Pid() const;  // the process of php, 0 when none
    // A fresh one-time token for the address the browser is opened with (query item NomJetonEssai),
    // which the router exchanges once for the cookie that opens the documents' folder; a token given
    // before and not used yet is no longer valid. Empty when no server runs or the token could not be
    // written.
    QString NouveauJeton();

    static constexpr const char *NomJetonEssai = "brv_jeton";
    static constexpr const char *NomCookieEssai = "brv_essai";

signals:
    void Pret();
    void Echec(const QString &raison);
    // A line of the server's log worth showing (requests, PHP's warnings and errors).
    void Journal(const QString &ligne);
    // php ended without being asked to.
    void ArreteSeul();

private:
    void litJournal();
    // php has ended: a server reports it, a start fails.
    void fini();
    void echec(const QString &raison);

    QProcess *process_ = nullptr;
    QTimer *delai_;                           // of the start
    std::unique_ptr<QTemporaryDir> dossier_;  // the served folder
    QString secret_;                          // the name of the documents' folder inside it
    int verrou_ = -1;                         // holds the lock of the served folder
    QByteArray debutLigne_;                   // the start of a line php has not finished writing
    QString derniereLigne_;
    int port_ = 0;
};
