// The reading thread of the tab "Résultats": it opens its own connection on the source, reads every
// row, makes the summary and writes the CSV and XLSX exports, while the window keeps painting. One job
// at a time: a new one, or Arrete(), stops the one under way, whose result is then dropped. Results
// and the share read come back to the window's thread through the callbacks given with each job.
#pragma once

#include "results/ColonneExport.h"
#include "results/PlanTable.h"
#include "results/Resume.h"
#include "window/SourceReponses.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// What a reading gives the window: the plan of the table, its questions, the columns shown and
// exported, and the summary.
struct TLecture {
    QString Table;
    TPlanTable Plan;
    std::vector<TQuestionTable> Questions;
    std::vector<TColonneExport> Colonnes;
    TResume Resume;
};

struct TRaison;

// The system's own words for a failed export, or "?" for a failure of the program's own.
QString TexteSysteme(const TRaison &r);

class TTravailResultats : public QObject {
    Q_OBJECT
public:
    explicit TTravailResultats(QObject *parent = nullptr);
    ~TTravailResultats() override;

    using TProgression = std::function<void(int pourcent)>;
    using TEchec = std::function<void(const QString &phrase)>;

    // Starts the thread on a source; its connection opens with the first job, with this password.
    void Demarre(const TSourceReponses &source, const QString &motDePasse);
    // Stops the job under way, closes the connection and ends the thread.
    void Arrete();
    bool EnCours() const { return enCours_; }

    // Reads and summarises the table; `questions` are those of the documents (none when unknown).
    void Lis(const QString &table, std::vector<TQuestion> questions, TProgression progression,
             std::function<void(std::shared_ptr<const TLecture>)> fini, TEchec echec);

    enum class TFormat { CSV, XLSX };
    // Reads the table again and writes it, in the order of id, to the file `nom`.
    void Exporte(std::shared_ptr<const TLecture> lecture, TFormat format, const QString &nom,
                 TProgression progression, std::function<void()> fini, TEchec echec);

private:
    // Runs `travail` in the thread with the connection open; its result comes back through `retour`.
    void poste(std::function<void(const std::atomic<bool> &arret, const QString &connexion)> travail);
    TProgression versFenetre(TProgression p, int generation);
    bool litEnDeux(const QSqlDatabase &db, const QString &table, const TPlanTable &plan,
                   TCumulReponses &cumul, const std::atomic<bool> &arret, const TProgression &progres,
                   QString &detail) const;

    QThread *fil_ = nullptr;
    QObject *contexte_ = nullptr;  // lives in the thread: what jobs are posted to
    QString connexion_;
    TSourceReponses source_;  // without its password: the second half of a file opens with none
    std::shared_ptr<std::atomic<bool>> arret_;
    int generation_ = 0;
    bool enCours_ = false;
};
