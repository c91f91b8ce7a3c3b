#include "checks/ReglagesRelus.h"

#include "checks/LectureDocuments.h"
#include "generators/Echappements.h"
#include "generators/Fragments.h"
#include "generators/LigneRemplie.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using sv = std::string_view;

constexpr std::int64_t Mo = 1 << 20;

// A whole number as the script writes it; empty for anything else.
std::string nombre(const std::optional<TValeursLigne> &v, sv nom)
{
    if (!v)
        return {};
    const auto t = v->find(nom);
    if (t == v->end())
        return {};
    std::int64_t n = 0;
    const std::string &s = t->second;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && n >= 0 ? std::to_string(n) : std::string();
}

std::string mo(const std::string &octets)
{
    return octets.empty() || octets == "0" ? std::string() : TexteMo(std::stoll(octets));
}

}  // namespace

std::string TexteMo(std::int64_t octets)
{
    if (octets % Mo == 0)
        return std::to_string(octets / Mo);
    const double x = static_cast<double>(octets) / static_cast<double>(Mo);
    std::string t;
    for (int chiffres = 1; chiffres <= 15; ++chiffres) {
        std::array<char, 64> tampon{};
        const auto ecrit = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x,
                                         std::chars_format::fixed, chiffres);
        t.assign(tampon.data(), ecrit.ptr);
        double relu = 0;
        const auto lu = std::from_chars(t.data(), t.data() + t.size(), relu);
        if (lu.ec == std::errc() && std::llround(relu * static_cast<double>(Mo)) == octets)
            break;
    }
    while (t.ends_with('0'))
        t.pop_back();
    if (t.ends_with('.'))
        t.pop_back();
    for (char &c : t)
        if (c == '.')
            c = ',';
    return t;
}

std::optional<TValeursReponses> ReglagesDuScript(const TItemList &page, const TItemList &script)
{
    const std::vector<TEnregistrementLu> lus = EnregistrementsReponses(script);
    if (lus.empty())
        return std::nullopt;
    const TEnregistrementLu &e = lus.front();
    TValeursReponses v;
    v.Base = e.Base;
    v.Dossier = e.Dossier;
    v.Table = e.Table;
    for (const std::string &x : e.Extensions)
        v.Extensions += (v.Extensions.empty() ? "" : ", ") + x;
    v.TailleMax = e.Extensions.empty() ? std::string() : mo(std::to_string(e.TailleMax));
    v.TailleBase.clear();
    v.ParMinute.clear();
    v.TailleTexte.clear();
    v.TailleZone.clear();
    v.TailleEnvoi.clear();
    v.MessageMerci.clear();
    v.MessageFerme.clear();  // unless the script closes its collection

    const std::vector<TChampEnvoye> champs = ChampsEnvoyes(page);
    const std::vector<int> portes = PortesReponses(script);
    for (const TLigneDoc &l : LignesDocument(script)) {
        if (l.Item == e.Item) {
            if (auto b =
                    nombre(LigneRemplie(Fragments::Enregistrement, "taille_base", l.Texte), "taille_base");
                !b.empty())
                v.TailleBase = mo(b);
            else if (auto p =
                         nombre(LigneRemplie(Fragments::Enregistrement, "par_minute", l.Texte), "par_minute");
                     !p.empty())
                v.ParMinute = p;
            else if (auto m = LigneRemplie(Fragments::Enregistrement, "merci", l.Texte))
                v.MessageMerci = DesechappeChainePhp(m->at("merci"));
            else if (auto f = LigneRemplie(Fragments::Collecte, "fermeture", l.Texte))
                v.Fermeture = DesechappeChainePhp(f->at("fermeture"));
            else if (auto m = nombre(LigneRemplie(Fragments::Collecte, "maximum", l.Texte), "maximum");
                     !m.empty())
                v.NombreMaximum = m == "0" ? std::string() : m;
            else if (auto t = LigneRemplie(Fragments::Collecte, "message_ferme", l.Texte))
                v.MessageFerme = DesechappeChainePhp(t->at("message_ferme"));
        } else if (!portes.empty() && l.Item == portes.front()) {
            if (auto n = nombre(LigneRemplie(Fragments::Porte, "envoi_max", l.Texte), "envoi_max");
                !n.empty()) {
                v.TailleEnvoi = n;
                continue;
            }
            // The longest answer of each field: a text area's is the page's second setting.
            const auto forme = LigneRemplie(Fragments::Forme, "longueur", l.Texte);
            const std::string longueur = nombre(forme, "longueur");
            if (longueur.empty() || forme->at("forme") == MotStockage(TStockage::Fichier))
                continue;
            const std::string nom = DesechappeChainePhp(forme->at("nom"));
            bool zone = false;
            for (const TChampEnvoye &c : champs)
                zone = zone || (c.Nom == nom && c.Sorte == TSorteChamp::Zone);
            (zone ? v.TailleZone : v.TailleTexte) = longueur;
        }
    }
    return v;
}

std::optional<TConnexion> ConnexionDuFichier(sv contenu, TBaseReponses base)
{
    TConnexion c;
    c.Base = base;
    std::optional<std::string> dsn;
    bool utilisateur = false;
    for (size_t debut = 0; debut < contenu.size();) {
        const auto fin = std::min(contenu.find('\n', debut), contenu.size());
        const sv ligne = contenu.substr(debut, fin - debut);
        debut = fin + 1;
        if (auto d = LigneRemplie(Fragments::FichierConnexion, "dsn", ligne))
            dsn = DesechappeChainePhp(d->at("dsn"));
        else if (auto u = LigneRemplie(Fragments::FichierConnexion, "utilisateur", ligne)) {
            c.Utilisateur = DesechappeChainePhp(u->at("utilisateur"));
            utilisateur = true;
        }
    }
    const TDialecte &d = DialecteDe(base);
    const std::string debutDsn = std::string(d.MotPdo) + ":";
    if (!dsn || !utilisateur || !dsn->starts_with(debutDsn))
        return std::nullopt;
    sv reste = sv(*dsn).substr(debutDsn.size());
    if (!d.SuiteDsn.empty() && reste.ends_with(d.SuiteDsn))
        reste.remove_suffix(d.SuiteDsn.size());
    // host=...;port=...;dbname=...: none of the three holds ";" (GenereConnexion refuses it).
    while (!reste.empty()) {
        const auto fin = std::min(reste.find(';'), reste.size());
        const sv piece = reste.substr(0, fin);
        reste.remove_prefix(std::min(fin + 1, reste.size()));
        const auto egal = piece.find('=');
        if (egal == sv::npos)
            return std::nullopt;
        const sv cle = piece.substr(0, egal), valeur = piece.substr(egal + 1);
        if (cle == "host")
            c.Hote = valeur;
        else if (cle == "port")
            c.Port = valeur;
        else if (cle == "dbname")
            c.Nom = valeur;
        else
            return std::nullopt;
    }
    if (c.Hote.empty() || c.Nom.empty())
        return std::nullopt;
    return c;
}
