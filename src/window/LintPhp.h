// php -l on the script as it would be saved, without holding the window: php runs as a process whose
// end comes through its signals. The bytes go through php's standard input: no file is written and
// nothing from the documents reaches the command line.
#pragma once

#include "checks/Regles.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QProcess;
class QTimer;

// The time php gets to answer before it is stopped.
inline constexpr int DelaiLintPhp = 10000;  // ms

class TLintPhp : public QObject {
    Q_OBJECT
public:
    // What php answered; nullopt when php could not be run at all. A php that has not answered within
    // the time given is stopped, and the answer says it did not end.
    using TSuite = std::function<void(const std::optional<TSortieLint> &)>;

    explicit TLintPhp(QObject *parent = nullptr);
    // A php still running is stopped; its answer never comes.
    ~TLintPhp() override;

    // Runs php -l on `contenu` and calls `suite` with the answer, once: later, or at once when php cannot
    // be started. A check under way is dropped first, its `suite` never called.
    void Lance(const QString &php, const std::string &contenu, TSuite suite, int delai = DelaiLintPhp);
    void Abandonne();
    bool EnCours() const { return process_ != nullptr; }

private:
    void termine(const std::optional<TSortieLint> &sortie);

    QProcess *process_ = nullptr;
    QTimer *delai_;
    TSuite suite_;
};
