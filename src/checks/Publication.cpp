#include "checks/Publication.h"

#include "checks/LectureDocuments.h"
#include "checks/Textes.h"
#include "common/Dialecte.h"
#include "common/PointCode.h"
#include "generators/Diagnostic.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

using sv = std::string_view;

bool commencePar(sv s, sv debut)
{
    if (s.size() < debut.size())
        return false;
    for (size_t i = 0; i < debut.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != debut[i])
            return false;
    return true;
}

// The scheme and host of an address ("https://exemple.ch"), and its path without query and fragment.
struct TUrl {
    std::string Origine;
    std::string Chemin;
};

std::optional<TUrl> decoupe(sv url)
{
    const size_t schema = url.find("://");
    if (schema == sv::npos || !(commencePar(url, "http://") || commencePar(url, "https://")))
        return std::nullopt;
    const size_t chemin = url.find_first_of("/?#", schema + 3);
    TUrl u{std::string(url.substr(0, chemin)), "/"};
    if (u.Origine.size() <= schema + 3)
        return std::nullopt;
    if (chemin != sv::npos && url[chemin] == '/')
        u.Chemin = std::string(url.substr(chemin, url.find_first_of("?#", chemin) - chemin));
    return u;
}

// A path with its "." and ".." segments resolved; a ".." at the root stays at the root.
std::string normalise(sv chemin)
{
    std::vector<std::string> segments;
    size_t debut = 1;
    while (debut <= chemin.size()) {
        size_t fin = chemin.find('/', debut);
        if (fin == sv::npos)
            fin = chemin.size();
        const sv s = chemin.substr(debut, fin - debut);
        const bool dernier = fin == chemin.size();
        if (s == "..") {
            if (!segments.empty())
                segments.pop_back();
            if (dernier)
                segments.emplace_back();
        } else if (s == ".") {
            if (dernier)
                segments.emplace_back();
        } else {
            segments.emplace_back(s);
        }
        debut = fin + 1;
    }
    std::string r;
    for (const std::string &s : segments)
        r += "/" + s;
    return r.empty() ? "/" : r;
}

// Whether `relatif`, a folder path taken from the folder `chemin` of a URL, climbs above the root of the
// site: then nothing of it has an address.
bool horsDuSite(sv chemin, sv relatif)
{
    int profondeur = static_cast<int>(std::count(chemin.begin(), chemin.end(), '/')) - 1;
    size_t debut = 0;
    while (debut <= relatif.size()) {
        const size_t fin = std::min(relatif.find('/', debut), relatif.size());
        const sv s = relatif.substr(debut, fin - debut);
        if (s == "..")
            --profondeur;
        else if (!s.empty() && s != ".")
            ++profondeur;
        if (profondeur < 0)
            return true;
        debut = fin + 1;
    }
    return false;
}

std::string dossierDe(const std::string &url)
{
    return url.substr(0, url.find_last_of('/') + 1);
}

std::string nomDe(const std::string &url)
{
    return url.substr(url.find_last_of('/') + 1);
}

// A JSON string from its opening quote; nullopt when it is malformed.
std::optional<std::string> chaineJson(sv t, size_t &i)
{
    std::string s;
    for (++i; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            ++i;
            return s;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return std::nullopt;
        if (c != '\\') {
            s += c;
            continue;
        }
        if (++i >= t.size())
            return std::nullopt;
        switch (t[i]) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
            auto hex = [&](size_t p, unsigned &v) {
                return p + 4 <= t.size()
                       && std::from_chars(t.data() + p, t.data() + p + 4, v, 16).ptr == t.data() + p + 4;
            };
            unsigned cp = 0;
            if (!hex(i + 1, cp))
                return std::nullopt;
            i += 4;
            if (cp >= 0xD800 && cp < 0xDC00) {
                unsigned bas = 0;
                if (i + 2 < t.size() && t[i + 1] == '\\' && t[i + 2] == 'u' && hex(i + 3, bas)
                    && bas >= 0xDC00 && bas < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (bas - 0xDC00);
                    i += 6;
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp < 0xE000) {
                cp = 0xFFFD;
            }
            AjoutePointCode(s, cp);
            break;
        }
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

void blancs(sv t, size_t &i)
{
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
        ++i;
}

std::string valeur(const std::map<std::string, std::string> &m, const std::string &cle)
{
    const auto i = m.find(cle);
    return i == m.end() ? std::string() : i->second;
}

TConstat constat(TDocument d, std::string ligne, Textes::TTexte t)
{
    return {d, 0, std::move(ligne), std::move(t.Defaut), std::move(t.Remede)};
}

}  // namespace

std::string ResoutUrl(std::string_view base, std::string_view relative)
{
    if (commencePar(relative, "http://") || commencePar(relative, "https://"))
        return std::string(relative);
    const std::optional<TUrl> b = decoupe(base);
    if (!b)
        return {};
    if (relative.starts_with("//"))
        return b->Origine.substr(0, b->Origine.find("://") + 1) + std::string(relative);
    const sv reste = relative.substr(0, relative.find_first_of("?#"));
    const std::string suite(relative.substr(reste.size()));
    if (relative.starts_with('/'))
        return b->Origine + normalise(reste) + suite;
    return b->Origine + normalise(dossierDe(b->Chemin) + std::string(reste)) + suite;
}

std::optional<std::map<std::string, std::string>> LitObjetJson(std::string_view t)
{
    std::map<std::string, std::string> m;
    size_t i = 0;
    blancs(t, i);
    if (i >= t.size() || t[i] != '{')
        return std::nullopt;
    ++i;
    blancs(t, i);
    if (i < t.size() && t[i] == '}') {
        ++i;
    } else {
        for (;;) {
            blancs(t, i);
            if (i >= t.size() || t[i] != '"')
                return std::nullopt;
            std::optional<std::string> cle = chaineJson(t, i);
            blancs(t, i);
            if (!cle || i >= t.size() || t[i] != ':')
                return std::nullopt;
            ++i;
            blancs(t, i);
            if (i >= t.size())
                return std::nullopt;
            std::string v;
            if (t[i] == '"') {
                std::optional<std::string> s = chaineJson(t, i);
                if (!s)
                    return std::nullopt;
                v = std::move(*s);
            } else if (t.substr(i).starts_with("true")) {
                v = "true";
                i += 4;
            } else if (t.substr(i).starts_with("false")) {
                v = "false";
                i += 5;
            } else if (t.substr(i).starts_with("null")) {
                i += 4;
            } else {
                const size_t debut = i;
                while (i < t.size() && std::string_view("+-.0123456789eE").find(t[i]) != sv::npos)
                    ++i;
                double x = 0;
                if (i == debut || std::from_chars(t.data() + debut, t.data() + i, x).ptr != t.data() + i)
                    return std::nullopt;
                v = std::string(t.substr(debut, i - debut));
            }
            m[std::move(*cle)] = std::move(v);
            blancs(t, i);
            if (i < t.size() && t[i] == ',') {
                ++i;
                continue;
            }
            if (i < t.size() && t[i] == '}') {
                ++i;
                break;
            }
            return std::nullopt;
        }
    }
    blancs(t, i);
    if (i != t.size())
        return std::nullopt;
    return m;
}

long long OctetsIni(std::string_view v)
{
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
        v.remove_suffix(1);
    if (v.empty())
        return -1;
    long long facteur = 1;
    switch (std::tolower(static_cast<unsigned char>(v.back()))) {
    case 'k': facteur = 1024; break;
    case 'm': facteur = 1024LL * 1024; break;
    case 'g': facteur = 1024LL * 1024 * 1024; break;
    default: break;
    }
    if (facteur != 1)
        v.remove_suffix(1);
    long long n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return -1;
    return n * facteur;
}

TPlanPublication PlanPublication(std::string_view adresse, std::string_view nomPage, const TItemList &page,
                                 const TItemList &script)
{
    TPlanPublication plan;
    std::string a(adresse);
    while (!a.empty() && std::isspace(static_cast<unsigned char>(a.back())))
        a.pop_back();
    a.erase(0, std::min(a.find_first_not_of(" \t"), a.size()));
    std::optional<TUrl> u = decoupe(a);
    if (!u) {
        plan.Refus = Textes::PublicationAdresse(adresse).Defaut;
        return plan;
    }
    std::string urlPage = u->Origine + u->Chemin;
    if (urlPage.ends_with('/'))
        urlPage += nomPage;
    const std::optional<TValeurLigne> action = ActionPage(page);
    if (!action || action->Valeur.empty()) {
        plan.Refus = Textes::PublicationSansFormulaire().Defaut;
        return plan;
    }
    plan.UrlScript = ResoutUrl(urlPage, action->Valeur);
    if (plan.UrlScript.empty()) {
        plan.Refus = Textes::PublicationAdresse(adresse).Defaut;
        return plan;
    }
    plan.Sondes.push_back({TSorteSonde::Page, urlPage});
    plan.Sondes.push_back({TSorteSonde::Script, plan.UrlScript});
    // The folder's own address serves the page when the page is its index.
    const std::string nom = nomDe(urlPage);
    if (!nom.empty() && !nom.starts_with("index."))
        plan.Sondes.push_back({TSorteSonde::DossierQuestionnaire, dossierDe(urlPage)});
    if (script.Taille() >= 1)
        plan.EmpreinteCle = EmpreinteCleDe(script.Ln(1));
    const std::vector<TEnregistrementLu> e = EnregistrementsReponses(script);
    if (!e.empty() && !e.front().Dossier.empty())
        plan.Dossier = e.front().Dossier;
    // A data folder that climbs out of the site has no address to ask for.
    const std::optional<TUrl> urlScript = decoupe(plan.UrlScript);
    if (!plan.Dossier.empty() && urlScript && !horsDuSite(dossierDe(urlScript->Chemin), plan.Dossier)) {
        const std::string donnees = ResoutUrl(plan.UrlScript, plan.Dossier + "/");
        plan.Sondes.push_back({TSorteSonde::DossierDonnees, donnees});
        if (e.front().Base == TBaseReponses::SQLite) {
            plan.Sondes.push_back({TSorteSonde::Base, donnees + std::string(Gabarit::FichierBase)});
            plan.Sondes.push_back(
                {TSorteSonde::JournalBase, donnees + std::string(Gabarit::FichierBase) + "-wal"});
        }
        plan.Sondes.push_back({TSorteSonde::Connexion, donnees + std::string(Gabarit::FichierConnexion)});
    }
    plan.Sondes.push_back({TSorteSonde::CopieScript, plan.UrlScript + ".copy"});
    plan.Sondes.push_back({TSorteSonde::PrecedentScript, plan.UrlScript + ".previous"});
    return plan;
}

void AjouteFichierJoint(TPlanPublication &plan, const std::map<std::string, std::string> &diagnostic)
{
    const std::string nom = valeur(diagnostic, "fichier_joint");
    // A random name as the storing item makes it: never a path.
    const bool sur = !nom.empty() && nom.size() <= 64 && std::all_of(nom.begin(), nom.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.';
    });
    if (!sur || plan.Dossier.empty())
        return;
    const auto donnees = std::find_if(plan.Sondes.begin(), plan.Sondes.end(),
                                      [](const TSonde &s) { return s.Sorte == TSorteSonde::DossierDonnees; });
    if (donnees != plan.Sondes.end())
        plan.Sondes.push_back({TSorteSonde::FichierJoint, donnees->Url + nom});
}

std::vector<TConstat> ConstatsPublication(const TPlanPublication &plan, const TReponsesPublication &r,
                                          const TItemList &script)
{
    std::vector<TConstat> c;
    if (!plan.Refus.empty()) {
        c.push_back({TDocument::PageHTML, 0, {}, plan.Refus, {}});
        return c;
    }
    for (size_t i = 0; i < plan.Sondes.size(); ++i) {
        const TSonde &s = plan.Sondes[i];
        const int statut = i < r.Statuts.size() ? r.Statuts[i] : 0;
        const TDocument d = s.Sorte == TSorteSonde::Page || s.Sorte == TSorteSonde::DossierQuestionnaire
                                ? TDocument::PageHTML
                                : TDocument::ScriptPHP;
        if (s.Servie() && statut != 200)
            c.push_back(constat(d, s.Url,
                                Textes::PublicationNonServie(s.Sorte == TSorteSonde::Script, s.Url, statut)));
        else if (!s.Servie() && statut == 200)
            c.push_back(constat(d, s.Url, Textes::PublicationExposee(static_cast<int>(s.Sorte), s.Url)));
    }
    if (plan.Dossier.empty())
        return c;
    if (plan.EmpreinteCle.empty()) {
        c.push_back(constat(TDocument::ScriptPHP, {}, Textes::PublicationSansDemandes()));
        return c;
    }
    if (!r.CleConnue) {
        c.push_back(constat(TDocument::ScriptPHP, {}, Textes::PublicationCleAbsente()));
        return c;
    }
    const auto lu = r.StatutDiagnostic == 200 ? LitObjetJson(r.Diagnostic) : std::nullopt;
    if (!lu || valeur(*lu, "demande") != Gabarit::DemandeDiagnostic) {
        c.push_back(constat(TDocument::ScriptPHP, plan.UrlScript,
                            Textes::PublicationDiagnosticMuet(r.StatutDiagnostic)));
        return c;
    }
    const auto &m = *lu;
    if (valeur(m, "script") != r.EmpreinteScript)
        c.push_back(constat(TDocument::ScriptPHP, plan.UrlScript, Textes::PublicationAutreScript()));

    const std::vector<TEnregistrementLu> e = EnregistrementsReponses(script);
    const std::string mot(DialecteDe(e.empty() ? TBaseReponses::SQLite : e.front().Base).MotPdo);
    const std::string pilotes = valeur(m, "pdo");
    bool pilote = false;
    for (size_t debut = 0; debut <= pilotes.size();) {
        const size_t fin = std::min(pilotes.find(',', debut), pilotes.size());
        pilote = pilote || pilotes.substr(debut, fin - debut) == mot;
        debut = fin + 1;
    }
    if (!pilote)
        c.push_back(constat(TDocument::ScriptPHP, {}, Textes::PublicationPilote(mot, pilotes)));

    if (valeur(m, "dossier_ecriture") != "true") {
        const bool existe = valeur(m, "dossier_existe") == "true";
        c.push_back(constat(TDocument::ScriptPHP, plan.Dossier,
                            Textes::PublicationDossier(
                                valeur(m, "compte"), valeur(m, "compte_sur") == "true", plan.Dossier, existe,
                                valeur(m, existe ? "dossier_proprietaire" : "parent_proprietaire"),
                                valeur(m, existe ? "dossier_mode" : "parent_mode"))));
    }

    // The uploads the page allows: each file at most TailleMax, all of them in one post.
    long long fichiers = 0;
    if (!e.empty())
        for (const TChampNomme &ch : e.front().Champs)
            fichiers += StockageDe(ch.Sorte) == TStockage::Fichier ? 1 : 0;
    if (fichiers > 0) {
        const long long taille = e.front().TailleMax;
        if (valeur(m, "file_uploads") != "true")
            c.push_back(constat(TDocument::ScriptPHP, {}, Textes::PublicationEnvoisFermes()));
        const struct {
            const char *reglage;
            long long besoin;
        } limites[] = {{"upload_max_filesize", taille}, {"post_max_size", taille * fichiers}};
        for (const auto &l : limites) {
            const std::string v = valeur(m, l.reglage);
            const long long octets = OctetsIni(v);
            // 0 means no limit for post_max_size.
            if (octets >= 0 && !(octets == 0 && std::string_view(l.reglage) == "post_max_size")
                && octets < l.besoin)
                c.push_back(
                    constat(TDocument::ScriptPHP, {}, Textes::PublicationLimite(l.reglage, v, l.besoin)));
        }
        const std::string n = valeur(m, "max_file_uploads");
        const long long max = OctetsIni(n);
        if (max >= 0 && max < fichiers)
            c.push_back(constat(TDocument::ScriptPHP, {},
                                Textes::PublicationLimite("max_file_uploads", n, fichiers)));
    }

    const std::string limites = "upload_max_filesize " + valeur(m, "upload_max_filesize") + ", post_max_size "
                                + valeur(m, "post_max_size") + ", max_file_uploads "
                                + valeur(m, "max_file_uploads");
    c.push_back(
        constat(TDocument::ScriptPHP, {},
                Textes::PublicationServeur(valeur(m, "php"), pilotes, valeur(m, "compte"),
                                           valeur(m, "fuseau"), limites, valeur(m, "mail") == "true")));
    return c;
}
