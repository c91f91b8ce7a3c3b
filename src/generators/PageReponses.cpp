#include "generators/PageReponses.h"

#include "common/Dialecte.h"
#include "generators/Echappements.h"
#include "generators/Fragments.h"
#include "generators/Gabarit.h"
#include "generators/PiegeModerne.h"
#include "generators/Remplit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Gabarit;

namespace {

using sv = std::string_view;

// What the respondent reads when PHP dropped a post larger than post_max_size, nothing of it received.
constexpr sv TropGros = "les réponses sont trop volumineuses pour être reçues et n'ont pas été enregistrées: "
                        "envoyer un fichier plus petit.";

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

// The question of a field in an error row: as the page shows it, or its name.
std::string question(const TChampNomme &c)
{
    return EchappeChainePhp(c.Question.empty() ? EchappeAttribut(c.Nom) : c.Question);
}

// Whether a bound of a range check, as the script holds it, is a number that reel_entre reads: it then
// sets that side of the range.
bool borne(const std::string &b)
{
    constexpr sv blancs = " \t\n\r\v\f";
    sv t(b);
    t.remove_prefix(std::min(t.find_first_not_of(blancs), t.size()));
    t.remove_suffix(t.size() - std::min(t.find_last_not_of(blancs) + 1, t.size()));
    if (t.starts_with('+'))
        t.remove_prefix(1);
    double x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(x);
}

// The shape and longest answer of each field, for the gate, a line each.
std::string lignesFormes(const TReglagesReponses &r)
{
    std::string s;
    for (const TChampNomme &c : r.Champs) {
        const TStockage st = StockageDe(c.Sorte);
        // A field written by hand under a name with "[]" sends an array: several files are not checked
        // here, other values as the values of a check-box group.
        if (c.Tableau && st == TStockage::Fichier)
            continue;
        const std::int64_t longueur = st == TStockage::Fichier       ? 0
                                      : c.Sorte == TSorteChamp::Zone ? r.TailleZone
                                                                     : r.TailleTexte;
        s += Ligne(s.empty() ? "" : "\n",
                   Remplit(Fragments::Forme, {{"nom", EchappeChainePhp(c.Nom)},
                                              {"forme", MotStockage(c.Tableau ? TStockage::Cases : st)},
                                              {"longueur", std::to_string(longueur)},
                                              {"question", question(c)}}));
    }
    return s;
}

// What the storing item checks a choice or a number against, a line for each such field.
std::string lignesControles(const std::vector<TChampNomme> &champs)
{
    std::string s;
    for (const TChampNomme &c : champs) {
        std::string regle;
        switch (c.Sorte) {
        case TSorteChamp::Radio:
        case TSorteChamp::Liste:
        case TSorteChamp::Cases:
            regle = ", \"choix\" => array(";
            for (size_t i = 0; i < c.Choix.size(); ++i)
                regle += Ligne(i ? ", " : "", "\"", EchappeChainePhp(c.Choix[i]), "\"");
            regle += ")";
            break;
        case TSorteChamp::Entier: regle = ", \"nombre\" => \"entier\""; break;
        case TSorteChamp::Reel:
            regle = Ligne(", \"nombre\" => \"reel\", \"sans_borne\" => array(",
                          borne(c.BorneGauche) ? "false" : "true", ", ",
                          borne(c.BorneDroite) ? "false" : "true", ")");
            break;
        default: continue;
        }
        s += Ligne(s.empty() ? "" : "\n",
                   Remplit(Fragments::Controle,
                           {{"nom", EchappeChainePhp(c.Nom)}, {"question", question(c)}, {"regle", regle}}));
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

// How the item measures the database: the SQLite files, or the server's figures for the table.
std::string taille(const TDialecte &d)
{
    if (d.Base == TBaseReponses::SQLite)
        return std::string(Fragments::TailleSqlite);
    return Remplit(Fragments::TailleServeur, {{"taille_table", EchappeChainePhp(d.TailleTable)}});
}

// How the item closes the collection, a date or a most answers set: its settings, its checks, and the
// lock under which it counts the rows (a transaction on SQLite, a lock of the server otherwise). All
// empty when neither is set, which leaves the item as it was.
struct Collecte {
    std::string reglages, fermee, maximum, fin, repond;
};

Collecte collecte(const TReglagesReponses &r, const TDialecte &d)
{
    if (r.Fermeture.empty() && r.Maximum == 0)
        return {};
    const sv verrou = d.Base == TBaseReponses::SQLite    ? Fragments::VerrouSqlite
                      : d.Base == TBaseReponses::MariaDB ? Fragments::VerrouMariadb
                                                         : Fragments::VerrouPostgresql;
    return {Remplit(Fragments::Collecte, {{"fermeture", EchappeChainePhp(r.Fermeture)},
                                          {"maximum", std::to_string(r.Maximum)},
                                          {"message_ferme", EchappeChainePhp(r.MessageFerme)}}),
            std::string(Fragments::Fermee), Remplit(Fragments::Maximum, {{"verrou", verrou}}),
            std::string(Fragments::MaximumFin), std::string(Fragments::RepondFerme)};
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

    const Collecte c = collecte(reglages, d);
    // Every value inside a double-quoted string of PHP is escaped for it, constants included.
    r.PHP = Remplit(
        Fragments::Enregistrement,
        {
            {"base", EchappeChainePhp(d.MotPdo)},
            {"dossier", EchappeChainePhp(v.Dossier)},
            {"table", EchappeChainePhp(v.Table)},
            {"champs", lignesChamps(reglages.Champs)},
            {"reglages_fichiers", reglagesFichiers(reglages)},
            {"controles", lignesControles(reglages.Champs)},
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
            {"taille_base", std::to_string(reglages.TailleBase)},
            {"par_minute", std::to_string(reglages.ParMinute)},
            {"merci", EchappeChainePhp(v.MessageMerci)},
            {"trop_gros", EchappeChainePhp(TropGros)},
            {"taille", taille(d)},
            {"collecte", c.reglages},
            {"fermee", c.fermee},
            {"maximum", c.maximum},
            {"maximum_fin", c.fin},
            {"repond_ferme", c.repond},
            {"debit", Remplit(Fragments::Debit, {{"fichier_cle", EchappeChainePhp(FichierCle)},
                                                 {"table_adresses", EchappeChainePhp(TableAdresses)}})},
        });
    r.Porte = Remplit(Fragments::Porte, {{"formes", lignesFormes(reglages)},
                                         {"envoi_max", std::to_string(reglages.TailleEnvoi)},
                                         {"trop_gros", EchappeChainePhp(TropGros)}});
    return r;
}
