// The reading of a table of answers, from its columns to its summary, without the database:
//   plan      the columns of the table and the questions of the documents (PlanTable)
//   scan      every row once, each column keeping what its question needs (TCumulReponses)
//   profiles  the kind of each column that no document describes, from its values
//   texts     the texts that the scan passed over while a column looked like numbers, read again
//   columns   what the table of answers shows and the exports write, in the order of the form
//   summary   the figures of each question
// The rows come through the functions given: the tab reads them through its connections, in two halves
// at once for a large file; the tests hand in rows of their own.
#pragma once

#include "results/ColonneExport.h"
#include "results/PlanTable.h"
#include "results/Requetes.h"
#include "results/Resume.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a reading gives the tab: the plan of the table, its questions, the columns shown and exported,
// and the summary.
struct TLecture {
    std::string Table;
    // The ids of the rows read (none: every row of the table): the table of answers and the exports
    // read these rows again, and no row added since.
    std::optional<TTranche> Ids;
    TPlanTable Plan;
    std::vector<TQuestionTable> Questions;
    std::vector<TColonneExport> Colonnes;
    TResume Resume;
};

// The table before any row is read, for the table of answers to show at once: the questions of the
// documents under their designations, the other columns as texts.
TLecture LectureSansLignes(std::string table, std::vector<std::string> colonnes,
                           const std::vector<TQuestion> &documents);

// Each reading reports: true when every row was read; false with the reason in `detail` when the
// reading failed, false with an empty `detail` when it was stopped.
using TLigneLue = std::function<void(std::span<const TCellule>)>;
// Hands each row of `colonnes`, in this order, to `ligne`, by increasing id.
using TParcoursLignes = std::function<bool(const std::vector<std::string> &colonnes, const TLigneLue &ligne,
                                           std::string &detail)>;
// Scans every row of the plan's columns into `cumul`.
using TBalayage = std::function<bool(const TPlanTable &plan, TCumulReponses &cumul, std::string &detail)>;

struct TIssueLecture {
    enum class TEtat { Lue, Arretee, Echouee };
    TEtat Etat = TEtat::Arretee;
    std::shared_ptr<const TLecture> Lecture;  // Lue
    std::string Phrase;                       // Echouee: what the tab says, in one sentence
};

// The columns of the exported files: those of the table, with one column per box after that of each
// check-box group.
std::vector<TColonneExport> ColonnesDesFichiers(const TLecture &l);

// Reads the table `table` of columns `colonnes` from the plan to the summary. `documents`: the
// questions of the documents (none when they are not known). `ids`: the ids of the rows that the
// functions given read.
TIssueLecture LisReponses(std::string table, std::vector<std::string> colonnes,
                          const std::vector<TQuestion> &documents, const TBalayage &balaye,
                          const TParcoursLignes &relis, std::optional<TTranche> ids = std::nullopt);
