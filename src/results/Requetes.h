// The SELECTs that the tab "Résultats" runs on a table of answers, in the words of each database: every
// identifier quoted by the dialect whatever it holds, the rows in the order of "id" unless the author
// sorts by a column, a column of numbers sorted as numbers, and a large table cut in two halves that
// two connections read at once.
#pragma once

#include "common/Dialecte.h"
#include "results/ColonneExport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A part of the table: the rows whose id lies from De to A, both included.
struct TTranche {
    std::int64_t De = 0;
    std::int64_t A = 0;
};

// The SELECT of `colonnes` of `table` (of its part `tranche`, when given), by increasing id.
std::string RequeteLignes(const TDialecte &d, std::string_view table,
                          const std::vector<std::string> &colonnes,
                          const std::optional<TTranche> &tranche = std::nullopt);

// The least and the greatest id of `table`, in one row.
std::string RequeteEtendueIds(const TDialecte &d, std::string_view table);

// The number of rows of `table`.
std::string RequeteNombreDeLignes(const TDialecte &d, std::string_view table);

// The order the author chose for the table of answers: a column of `Colonnes` (-1: none, by id).
struct TTriReponses {
    int Colonne = -1;
    bool Croissant = true;
};

// What follows ORDER BY: the chosen column (read as a number when it shows numbers), then id to keep
// rows of equal values in the order they came; by id alone when no column is chosen.
std::string OrdreDesReponses(const TDialecte &d, const std::vector<TColonneExport> &colonnes,
                             TTriReponses tri);

// The SELECT of the table of answers: the shown columns in their order, sorted as the author chose.
// `apresUnId`: only the rows after the id bound to its one parameter (the rows that came since).
// `ids`: only the rows whose id lies there (those of the reading the summary comes from). `longueur`:
// each column but "id" cut after that many characters (0: whole).
std::string RequeteReponses(const TDialecte &d, std::string_view table,
                            const std::vector<TColonneExport> &colonnes, TTriReponses tri, bool apresUnId,
                            const std::optional<TTranche> &ids = std::nullopt, size_t longueur = 0);

// A table whose ids span `ids` is read in two halves from this many rows in each.
inline constexpr std::int64_t LignesParMoitieAuMoins = 5000;

// The two halves of the ids `ids`, the first ending where the second begins; none when the span is
// too short to be worth a second connection.
std::optional<std::pair<TTranche, TTranche>> DeuxMoities(TTranche ids);
