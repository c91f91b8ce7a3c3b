// The reading thread of the tab "Résultats": on a connection of its own, it reads every row, makes the
// summary and writes the CSV and XLSX exports, and while the trial is followed it looks at its file
// every PeriodeSuivi milliseconds and, once the file changed, copies it and counts the rows of the new
// copy, so that the window keeps painting. A reading of a server is one snapshot of its rows. One job at a
// time: a new one, or Arrete(), stops the one under way, whose result is then dropped. Results, counts and
// the share read come back to the window's thread through the callbacks given.
#pragma once

#include "results/Lecture.h"
#include "window/resultats/ConnexionReponses.h"
#include "window/resultats/SourceReponses.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QThread;
struct TRaison;

// The system's own words for a failed export, or a word of the program's own for its own failures.
QString TexteSysteme(const TRaison &r);

enum class TFormatExport { CSV, XLSX };

class TTravailResultats : public QObject {
    Q_OBJECT
public:
    explicit TTravailResultats(QObject *parent = nullptr);
    ~TTravailResultats() override;

    using TProgression = std::function<void(int pourcent)>;
    using TEchec = std::function<void(const QString &phrase)>;

    // How often the rows of the followed table are counted, in milliseconds.
    static constexpr int PeriodeSuivi = 500;

    // Starts the thread on the connection `connexion` (open or not: a reading then says it is closed),
    // which it takes and ends.
    void Demarre(std::unique_ptr<TConnexionReponses> connexion);
    // Stops the job under way, ends the connection and the thread.
    void Arrete();
    bool EnCours() const { return enCours_; }

    // Reads and summarises the table; `questions` are those of the documents (none when unknown).
    void Lis(const QString &table, std::vector<TQuestion> questions, TProgression progression,
             std::function<void(std::shared_ptr<const TLecture>)> fini, TEchec echec);

    // Reads the rows of the reading again and writes them, in the order of id, to the file `nom`;
    // `fini` gets the number of texts cut to fit their cells (XLSX).
    void Exporte(std::shared_ptr<const TLecture> lecture, TFormatExport format, const QString &nom,
                 TProgression progression, std::function<void(std::uint64_t coupees)> fini, TEchec echec);

    // The file of a SQLite source, copied again once it changed, and the rows of `table` in that copy.
    using TSuivi = std::function<void(std::shared_ptr<const TCopieSqlite> copie, qint64 lignes)>;
    // Looks at the file of the source every PeriodeSuivi milliseconds, between the jobs, and gives
    // `suivi` each new copy whose number of rows differs from the one before, until Arrete() or the
    // next Suis().
    void Suis(const QString &table, TSuivi suivi);

signals:
    // The share read by the job `generation`, from the reading thread.
    void Avance(int generation, int pourcent);

private:
    // Runs `travail` in the thread; its result comes back through the callbacks it was given.
    void poste(std::function<void(const std::atomic<bool> &arret)> travail);
    TProgression versFenetre(TProgression p, int generation);
    bool litEnDeux(const std::string &table, const TPlanTable &plan, TCumulReponses &cumul,
                   const std::atomic<bool> &arret, const TProgression &progres,
                   const std::optional<TTranche> &ids, std::string &detail) const;

    QThread *fil_ = nullptr;
    QObject *contexte_ = nullptr;  // lives in the thread: what jobs are posted to
    // Belongs to the thread once started; ended by it in Arrete().
    std::unique_ptr<TConnexionReponses> connexion_;
    TSourceReponses source_;  // without any password: the second half of a file opens with none
    std::shared_ptr<std::atomic<bool>> arret_;
    TProgression progression_;  // of the job under way
    int generation_ = 0;
    int session_ = 0;  // one per Demarre() and per Suis(): a count of a table no longer followed is dropped
    bool enCours_ = false;
};
