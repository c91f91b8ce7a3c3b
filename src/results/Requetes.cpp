#include "results/Requetes.h"

namespace {

std::string champs(const TDialecte &d, const std::vector<std::string> &colonnes)
{
    std::string s;
    for (const std::string &c : colonnes) {
        if (!s.empty())
            s += ", ";
        s += Identifiant(d, c);
    }
    return s;
}

}  // namespace

std::string RequeteLignes(const TDialecte &d, std::string_view table,
                          const std::vector<std::string> &colonnes, const std::optional<TTranche> &tranche)
{
    const std::string id = Identifiant(d, "id");
    std::string s = "SELECT " + champs(d, colonnes) + " FROM " + Identifiant(d, table);
    if (tranche)
        s +=
            " WHERE " + id + " BETWEEN " + std::to_string(tranche->De) + " AND " + std::to_string(tranche->A);
    return s + " ORDER BY " + id;
}

std::string RequeteEtendueIds(const TDialecte &d, std::string_view table)
{
    const std::string id = Identifiant(d, "id");
    return "SELECT MIN(" + id + "), MAX(" + id + ") FROM " + Identifiant(d, table);
}

std::string RequeteNombreDeLignes(const TDialecte &d, std::string_view table)
{
    return "SELECT COUNT(*) FROM " + Identifiant(d, table);
}

std::string OrdreDesReponses(const TDialecte &d, const std::vector<TColonneExport> &colonnes,
                             TTriReponses tri)
{
    const std::string id = Identifiant(d, "id");
    const std::string sens = tri.Croissant ? " ASC" : " DESC";
    if (tri.Colonne < 0 || static_cast<size_t>(tri.Colonne) >= colonnes.size())
        return id + sens;
    const TColonneExport &c = colonnes[static_cast<size_t>(tri.Colonne)];
    std::string cle = Identifiant(d, c.Nom);
    // The key is stored as a number already; every other number is a text read as one.
    if (c.Forme == TFormeCellule::Nombre && c.Nom != "id")
        cle = CleNumerique(d, cle);
    return cle + sens + ", " + id;
}

std::string RequeteReponses(const TDialecte &d, std::string_view table,
                            const std::vector<TColonneExport> &colonnes, TTriReponses tri, bool apresUnId,
                            const std::optional<TTranche> &ids, size_t longueur)
{
    const std::string id = Identifiant(d, "id");
    std::string s = "SELECT ";
    for (size_t i = 0; i < colonnes.size(); ++i) {
        if (i > 0)
            s += ", ";
        const std::string c = Identifiant(d, colonnes[i].Nom);
        s += longueur > 0 && colonnes[i].Nom != "id" ? DebutDeTexte(d, c, longueur) : c;
    }
    s += " FROM " + Identifiant(d, table);
    std::string conditions;
    if (apresUnId)
        conditions = id + " > ?";
    if (ids)
        conditions += (conditions.empty() ? "" : " AND ") + id + " BETWEEN " + std::to_string(ids->De)
                      + " AND " + std::to_string(ids->A);
    if (!conditions.empty())
        s += " WHERE " + conditions;
    return s + " ORDER BY " + OrdreDesReponses(d, colonnes, tri);
}

std::optional<std::pair<TTranche, TTranche>> DeuxMoities(TTranche ids)
{
    // In unsigned arithmetic: the span of ids from the least to the greatest 64-bit integer fits.
    const auto etendue = static_cast<std::uint64_t>(ids.A) - static_cast<std::uint64_t>(ids.De);
    if (ids.A < ids.De || etendue < static_cast<std::uint64_t>(2 * LignesParMoitieAuMoins))
        return std::nullopt;
    const auto fin = static_cast<std::int64_t>(static_cast<std::uint64_t>(ids.De) + etendue / 2);
    return std::pair{TTranche{ids.De, fin}, TTranche{fin + 1, ids.A}};
}
