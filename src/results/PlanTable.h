// The table of answers as the tab "Résultats" reads it: which column holds the key, the time received
// and each question, and what the scan keeps of each column. The questions come from the documents
// where they are known; a column that none describes gets its question from its values, once scanned.
#pragma once

#include "results/Cumul.h"
#include "results/Question.h"

#include <string>
#include <vector>

// A question and the columns that hold its answers (-1: none).
struct TQuestionTable {
    TQuestion Question;
    int Colonne = -1;
    int ColonneFichier = -1;  // a file upload: the stored name
    int ColonneTaille = -1;   // a file upload: the size in bytes
};

struct TPlanTable {
    std::vector<std::string> Colonnes;  // the columns of the table, in order
    int ColonneId = -1;
    int ColonneRecu = -1;
    std::vector<TCollecte> Collectes;       // what the scan keeps of each column
    std::vector<TQuestionTable> Questions;  // the questions of the documents found in the table
};

// Whether the columns make a table of answers: it has the columns id and recu.
bool EstTableDeReponses(const std::vector<std::string> &colonnes);

// The plan of a table with the columns `colonnes`, for the questions of the documents (none when the
// documents are not known). A question of the documents without its column in the table is left out.
TPlanTable PlanTable(std::vector<std::string> colonnes, const std::vector<TQuestion> &questionsDesDocuments);

// Every question of the table, in the order of the form: those of the plan in the order of the
// documents, and one per other column from what the scan found in it, after the question of the plan
// whose column comes last before it (first when none does).
std::vector<TQuestionTable> QuestionsDeLaTable(const TPlanTable &plan,
                                               const std::vector<TProfilColonne> &profils);

// The columns whose texts the summary shows but the scan did not keep whole: a text (or a file's name)
// of unknown kind whose first values looked like numbers. Their texts are to be read again
// (TCumulReponses::RemplaceTextes) before the summary.
std::vector<int> ColonnesATextesARelire(const std::vector<TQuestionTable> &questions,
                                        const TCumulReponses &cumul);
