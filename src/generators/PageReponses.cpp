#include "generators/PageReponses.h"

#include "common/Dialecte.h"
#include "generators/Echappements.h"
#include "generators/Fragments.h"
#include "generators/Gabarit.h"
#include "generators/PiegeModerne.h"
#include "generators/Remplit.h"

using namespace Gabarit;

namespace {

using sv = std::string_view;

// A constant text as a PHP double-quoted string: its line breaks and tabs as \n and \t.
std::string chaineConstante(sv texte)
{
    std::string s = "\"";
    for (char c : EchappeChainePhp(texte)) {
        if (c == '\n')
            s += "\\n";
        else if (c == '\t')
            s += "\\t";
        else
            s += c;
    }
    return s + "\"";
}

// The fields to store and how each is kept, a line each.
std::string lignesChamps(const std::vector<TChampNomme> &champs)
{
    std::string s;
    for (const TChampNomme &c : champs) {
        if (!s.empty())
            s += '\n';
        s += Remplit(Fragments::Champ,
                     {{"nom", EchappeChainePhp(c.Nom)}, {"sorte", MotStockage(StockageDe(c.Sorte))}});
    }
    return s;
}

// The extensions and the size an uploaded file may have; nothing without a file field.
std::string reglagesFichiers(const TReglagesReponses &r)
{
    if (r.Extensions.empty())
        return {};
    std::string liste;
    for (const std::string &e : r.Extensions)
        liste += Ligne(liste.empty() ? "" : ", ", "\"", EchappeChainePhp(e), "\"");
    return Remplit(Fragments::FichiersReglages,
                   {{"extensions", liste}, {"taille_max", std::to_string(r.TailleMax)}});
}

// How the item reaches its database: the file of the data folder, or a server through the connection
// file that the page writes there.
std::string connexion(const TDialecte &d)
{
    if (d.Base == TBaseReponses::SQLite)
        return Remplit(Fragments::ConnexionSqlite, {{"fichier_base", EchappeChainePhp(FichierBase)}});
    return Remplit(Fragments::ConnexionServeur, {{"fichier_connexion", EchappeChainePhp(FichierConnexion)},
                                                 {"session", EchappeChainePhp(d.SessionEcriture)}});
}

}  // namespace

TItemsChamp GenereReponses(const TValeursReponses &v, const std::vector<TChampNomme> &champs)
{
    TReglagesReponses reglages = VerifieReglages(v, champs);
    if (!reglages.Refus.empty())
        return TItemsChamp::Refuse(std::move(reglages.Refus));
    const TDialecte &d = DialecteDe(v.Base);

    TItemsChamp r;
    // Off the screen rather than hidden, which robots notice; out of the order of the Tab key and of
    // what screen readers read, and never filled in by the browser.
    r.HTML = Item({
        R"(<tr aria-hidden="true" style="position: absolute; left: -10000px; width: 1px; height: 1px;)"
        R"( overflow: hidden;"><td>Laisser ce champ vide</td>)",
        Ligne(R"(<td><input type="text" name=")", NomPiege,
              R"(" autocomplete="off" tabindex="-1" value=""></td></tr>)"),
    });
    if (v.Page == TSortePage::Moderne)
        r.HTML = PiegeModerne();

    // Every value inside a double-quoted string of PHP is escaped for it, constants included.
    r.PHP = Remplit(
        Fragments::Enregistrement,
        {
            {"base", EchappeChainePhp(d.MotPdo)},
            {"dossier", EchappeChainePhp(v.Dossier)},
            {"table", EchappeChainePhp(v.Table)},
            {"champs", lignesChamps(reglages.Champs)},
            {"reglages_fichiers", reglagesFichiers(reglages)},
            {"guillemet", d.Guillemet},  // inside single quotes: ` or "
            {"piege", EchappeChainePhp(NomPiege)},
            {"fichier", reglages.Extensions.empty() ? sv() : Fragments::FichierValeurs},
            {"htaccess", chaineConstante(Htaccess)},
            {"connexion", connexion(d)},
            // SQLite: the connection closed once the row is in, and the file checked again.
            {"fermeture", d.Base == TBaseReponses::SQLite ? Fragments::FermetureSqlite : sv()},
            {"liste_colonnes", EchappeChainePhp(d.ListeColonnes)},
            {"colonnes_presentes", d.Casse ? Fragments::ColonnesSansCasse : Fragments::ColonnesExactes},
            {"cle_id", EchappeChainePhp(d.CleId)},
            {"apres_table", EchappeChainePhp(d.ApresTable)},
        });
    return r;
}
