// What the tests that start servers share: a free port on loopback, children that do not outlive the
// test program, and the account a server runs under when the tests run as root.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// A port of 127.0.0.1 that was free a moment ago, or 0. Another program may take it before the server
// binds it: the caller tries again with another one.
quint16 PortLibre();

// To be called in a child process between fork and exec (QProcess::setChildProcessModifier): should
// the test program die without stopping the child, the child is killed.
void MeurtAvecLeParent();

// An account of the system, as a server is run under it.
struct TCompte {
    QString Nom;
    uint Uid = 0;
    uint Gid = 0;
    QString Groupe;
};

// When the test program runs as root: the account `nom` (nobody unless told), under which a server
// runs without root's rights, as on a host; nullopt when the program is not root (servers then run as
// its own user) or the account does not exist.
std::optional<TCompte> CompteServeur(const char *nom = "nobody");

// Starts `programme` with `arguments` in `process`, under `compte` when there is one (through setpriv,
// which then becomes the program itself), dying with the test program. In a process group of its own
// when `groupe`: a server that forks workers is then stopped with them by ArreteGroupe.
void LanceSous(QProcess &process, const std::optional<TCompte> &compte, const QString &programme,
               const QStringList &arguments, bool groupe = false);

// Kills the process group that `process` leads (LanceSous with groupe), and waits for it, at most `ms`.
void ArreteGroupe(QProcess &process, int ms = 5000);

// Gives `chemin`, and everything under it, to `compte`; true without an account.
bool DonneA(const QString &chemin, const std::optional<TCompte> &compte);

// Runs a short command to its end, within `ms`; its exit code, or -1 when it did not end in time or
// could not start. `sortie` gets what it printed.
int Execute(const QString &programme, const QStringList &arguments, QString *sortie = nullptr, int ms = 60000,
            const std::optional<TCompte> &compte = std::nullopt);
