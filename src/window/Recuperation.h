// The recovery file of one running instance of the program, in a folder that all instances share.
//
// Each instance writes its own file, named after its process and start time, and holds a lock on a
// file beside it for as long as it runs: a flock() lock, which the system gives back when the process
// ends, however it ends (a crash, SIGKILL). A file whose lock anybody can take was left by an instance
// that ended without saving: the next start finds it, holds its lock while the author decides, and
// restores it or removes it. Two instances therefore never write, offer or remove each other's files.
// (QLockFile would do as well, but it flushes its file to the disk, some 10 to 25 ms on every start.)
//
// The file is written a short while after a change while there are unsaved changes, by a thread of its
// own through the program's safe write: a change never waits for the disk, and a crash during a write
// leaves the former file whole. It goes on a save that leaves nothing unsaved and on a clean exit.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A flock() lock on a file, held while the object lives, or until Libere.
class TVerrou {
public:
    // Takes the lock of `chemin`, making the file when `creer`; Pris() says whether it was taken.
    TVerrou(const QString &chemin, bool creer);
    ~TVerrou();
    TVerrou(const TVerrou &) = delete;
    TVerrou &operator=(const TVerrou &) = delete;
    bool Pris() const { return fd_ >= 0; }
    // Removes the file, then gives the lock back.
    void Libere();

private:
    QString chemin_;
    int fd_ = -1;
};

class TRecuperation : public QObject {
    Q_OBJECT
public:
    // The time from a change to the write of the file.
    static constexpr int Delai = 2000;  // ms

    // Makes the folder when missing and takes the lock of a new file in it. `contenu` gives the bytes
    // of the file when it is time to write them.
    TRecuperation(const QString &dossier, std::function<std::string()> contenu);
    // Waits for the write under way. The file stays: an end without Termine is no clean exit.
    ~TRecuperation() override;

    QString Fichier() const { return fichier_; }

    // After every change and every save: with unsaved changes the file is written once the delay has
    // passed since the first change not yet written; without any, the file goes.
    void Planifie(bool modifie);
    // Writes the file now and waits for it, as after a restoring, before the old file goes.
    void EcritMaintenant();
    // A clean exit: the writes under way end, then the file and its lock go.
    void Termine();

    // A file left by an instance that ended without removing it, locked for this instance.
    struct TOrphelin {
        QString Fichier;
        QDateTime Date;  // of its last write
        std::shared_ptr<TVerrou> Verrou;
    };
    // The files of ended instances, the latest first.
    std::vector<TOrphelin> Orphelins() const;
    // Removes an orphan's file and its lock.
    static void Supprime(TOrphelin &o);

signals:
    // To the writer, which runs them in order on its thread: write the bytes into the file, remove the
    // file, and nothing (the emit returns once every earlier task has run).
    void EcritureDemandee(const std::string &fichier, const std::shared_ptr<const std::string> &octets);
    void RetraitDemande(const QString &fichier);
    void AttenteDemandee();

private:
    void ecrit();
    void attendEcrivain();

    QString dossier_;
    QString fichier_;  // empty when the lock could not be taken: the program runs without recovery
    std::function<std::string()> contenu_;
    std::unique_ptr<TVerrou> verrou_;
    QTimer minuterie_;
    QThread fil_;
    QObject *ecrivain_;  // lives in fil_; every write and removal runs there, in order
    bool modifie_ = false;
    bool ecrit_ = false;  // the file may stand on the disk
};
