#include "window/resultats/LectureReponses.h"

#include "window/Utf8.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The ids run from `premier` to `dernier`: the share read is guessed from the id of the row, which
// spares counting the rows first.
struct TEtendue {
    double premier = 0;
    double dernier = 0;

    int Pourcent(double id) const
    {
        if (dernier <= premier)
            return 0;
        return static_cast<int>(std::clamp(100.0 * (id - premier) / (dernier - premier), 0.0, 100.0));
    }
};

int indexId(const std::vector<std::string> &colonnes)
{
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (colonnes[i] == "id")
            return static_cast<int>(i);
    return -1;
}

bool litSqlite(sqlite3 *base, const std::string &sql, size_t n, int id, const TEtendue &e,
               const std::function<void(std::span<const TCellule>)> &ligne, const std::atomic<bool> &arret,
               const std::function<void(int)> &progression, std::string &detail)
{
    sqlite3_stmt *requete = nullptr;
    if (sqlite3_prepare_v2(base, sql.data(), static_cast<int>(sql.size()), &requete, nullptr) != SQLITE_OK) {
        detail = sqlite3_errmsg(base);
        sqlite3_finalize(requete);
        return false;
    }
    std::vector<TCellule> cellules(n);
    int pourcent = -1;
    int etat = SQLITE_ROW;
    for (size_t lignes = 0; (etat = sqlite3_step(requete)) == SQLITE_ROW; ++lignes) {
        for (size_t i = 0; i < n; ++i) {
            const int c = static_cast<int>(i);
            const auto *octets = reinterpret_cast<const char *>(sqlite3_column_text(requete, c));
            cellules[i] = {octets, octets ? static_cast<size_t>(sqlite3_column_bytes(requete, c)) : 0};
        }
        ligne(cellules);
        if ((lignes & 1023) == 0) {
            if (arret.load(std::memory_order_relaxed))
                break;
            if (id >= 0) {
                const int p = e.Pourcent(sqlite3_column_double(requete, id));
                if (p != pourcent && progression)
                    progression(pourcent = p);
            }
        }
    }
    if (etat != SQLITE_ROW && etat != SQLITE_DONE)
        detail = sqlite3_errmsg(base);
    sqlite3_finalize(requete);
    return etat == SQLITE_DONE;
}

}  // namespace

namespace {

enum class Etendue { Lue, Vide, Illisible };

Etendue etendue(const QSqlDatabase &db, const TDialecte &d, const std::string &table, TTranche &ids)
{
    QSqlQuery q(db);
    if (!q.exec(Q(RequeteEtendueIds(d, table))) || !q.next())
        return Etendue::Illisible;
    if (q.value(0).isNull())
        return Etendue::Vide;
    bool de = false, a = false;
    ids = {q.value(0).toLongLong(&de), q.value(1).toLongLong(&a)};
    return de && a ? Etendue::Lue : Etendue::Illisible;
}

}  // namespace

bool EtendueDesIds(const QSqlDatabase &db, const TDialecte &d, const std::string &table, TTranche &ids)
{
    return etendue(db, d, table, ids) == Etendue::Lue;
}

std::optional<TTranche> IdsDeLaLecture(const QSqlDatabase &db, const TDialecte &d, const std::string &table)
{
    TTranche ids;
    switch (etendue(db, d, table, ids)) {
    case Etendue::Lue: return ids;
    case Etendue::Vide: return TTranche{1, 0};
    case Etendue::Illisible: break;
    }
    return std::nullopt;
}

bool LitLignes(const QSqlDatabase &db, const TDialecte &d, const std::string &table,
               const std::vector<std::string> &colonnes,
               const std::function<void(std::span<const TCellule>)> &ligne, const std::atomic<bool> &arret,
               const std::function<void(int)> &progression, std::string &detail,
               const std::optional<TTranche> &tranche)
{
    const std::string sql = RequeteLignes(d, table, colonnes, tranche);
    TTranche ids;  // what the share read is reckoned on, when someone follows it
    if (tranche)
        ids = *tranche;
    else if (progression)
        EtendueDesIds(db, d, table, ids);
    const TEtendue e{static_cast<double>(ids.De), static_cast<double>(ids.A)};
    const int id = indexId(colonnes);
    const size_t n = colonnes.size();

    const QVariant poignee = db.driver()->handle();
    if (poignee.isValid() && qstrcmp(poignee.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *base = *static_cast<sqlite3 *const *>(poignee.constData()))
            return litSqlite(base, sql, n, id, e, ligne, arret, progression, detail);
    }

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(Q(sql))) {
        detail = U8(q.lastError().text().trimmed());
        return false;
    }
    std::vector<QByteArray> octets(n);
    std::vector<TCellule> cellules(n);
    int pourcent = -1;
    for (size_t lignes = 0; q.next(); ++lignes) {
        for (size_t i = 0; i < n; ++i) {
            const QVariant v = q.value(static_cast<int>(i));
            if (v.isNull()) {
                cellules[i] = {};
                continue;
            }
            octets[i] = v.toString().toUtf8();
            cellules[i] = {octets[i].constData(), static_cast<size_t>(octets[i].size())};
        }
        ligne(cellules);
        if ((lignes & 255) == 0) {
            if (arret.load(std::memory_order_relaxed))
                return false;
            if (id >= 0) {
                const int p = e.Pourcent(q.value(id).toDouble());
                if (p != pourcent && progression)
                    progression(pourcent = p);
            }
        }
    }
    if (q.lastError().isValid()) {
        detail = U8(q.lastError().text().trimmed());
        return false;
    }
    return !arret.load();
}
