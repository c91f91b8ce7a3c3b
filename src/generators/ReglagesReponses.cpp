#include "generators/ReglagesReponses.h"

#include "common/Messages.h"
#include "common/Minuscules.h"
#include "generators/PageReponses.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <utility>

namespace {

using sv = std::string_view;

constexpr std::int64_t Mo = 1 << 20;
constexpr double TailleMaxMo = 2048;
constexpr double TailleBaseMaxMo = 1048576;
constexpr int ParMinuteMax = 100000;
constexpr size_t LongueurColonne = 63;  // PostgreSQL cuts longer names; MariaDB keeps 64 characters
constexpr size_t LongueurExtension = 10;

// Extensions that a web server runs, or reads as its own settings: never allowed for uploaded files,
// even though the data folder refuses every request.
constexpr std::array<sv, 21> ExtensionsExecutees{"php", "php3", "php4", "php5", "php7",  "php8",     "phtml",
                                                 "pht", "phps", "phar", "inc",  "cgi",   "fcgi",     "pl",
                                                 "py",  "asp",  "aspx", "jsp",  "shtml", "htaccess", "ini"};

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool lettreAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Extensions that run when the file is opened: a browser runs the page, image or script from the
// origin of the site that serves it (its data folder is served where the host ignores .htaccess), the
// respondent's or the author's system runs the program. Any extension beginning as one of
// PrefixesExecutes is refused too (php7, shtm, phtm, ...).
constexpr std::array<sv, 29> ExtensionsActives{"html", "htm",  "xhtml", "xht", "stm", "svg",   "svgz", "xml",
                                               "xsl",  "xslt", "js",    "mjs", "mht", "mhtml", "swf",  "hta",
                                               "jar",  "exe",  "bat",   "cmd", "com", "msi",   "sh",   "vbs",
                                               "vbe",  "wsf",  "ps1",   "scr", "pif"};
constexpr std::array<sv, 3> PrefixesExecutes{"php", "phtm", "shtm"};

bool extensionExecutee(sv e)
{
    auto dans = [e](const auto &liste) { return std::find(liste.begin(), liste.end(), e) != liste.end(); };
    return dans(ExtensionsExecutees) || dans(ExtensionsActives)
           || std::any_of(PrefixesExecutes.begin(), PrefixesExecutes.end(),
                          [e](sv p) { return e.starts_with(p); });
}

// A number of Mo typed with a decimal point or comma, in bytes; nullopt unless above 0 and at most
// `plafondMo`.
std::optional<std::int64_t> octetsDeMo(sv texte, double plafondMo)
{
    std::string t(texte);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return chiffre(c) || c == '.'; })
        || std::count(t.begin(), t.end(), '.') > 1 || t == ".")
        return std::nullopt;
    double mo = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), mo);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !(mo > 0) || mo > plafondMo)
        return std::nullopt;
    const auto octets = static_cast<std::int64_t>(std::llround(mo * static_cast<double>(Mo)));
    return octets > 0 ? std::optional(octets) : std::nullopt;
}

// Whether `s` is well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF).
bool Utf8Valide(sv s)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned min = 0, v = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
            n = 1, min = 0x80, v = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            n = 2, min = 0x800, v = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            n = 3, min = 0x10000, v = c & 0x07;
        else
            return false;
        if (i + n >= s.size())
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            v = (v << 6) | (d & 0x3F);
        }
        if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// The columns of one field: its name, and for a file the name it is kept under and its size; none for
// a field that is not stored.
std::vector<std::string> colonnesDuChamp(const TChampNomme &c)
{
    switch (StockageDe(c.Sorte)) {
    case TStockage::Aucun: return {};
    case TStockage::Fichier: return {c.Nom, c.Nom + "_fichier", c.Nom + "_taille"};
    case TStockage::Texte:
    case TStockage::Cases: break;
    }
    return {c.Nom};
}

// The first fault of the columns of the fields, as the line that refuses them; empty when none.
std::string defautColonnes(const std::vector<TChampNomme> &champs)
{
    struct Prise {
        std::string cle;    // lower-cased
        std::string nom;    // the column
        std::string champ;  // its field; empty for id and recu
    };
    std::vector<Prise> prises{{"id", "id", ""}, {"recu", "recu", ""}};
    for (const TChampNomme &c : champs) {
        for (const std::string &col : colonnesDuChamp(c)) {
            if (col.size() > LongueurColonne || !Utf8Valide(col))
                return Messages::ReponsesColonneInvalide(c.Nom, col);
            const std::string cle = EnMinuscules(col);
            const auto p =
                std::find_if(prises.begin(), prises.end(), [&](const Prise &x) { return x.cle == cle; });
            if (p != prises.end())
                return Messages::ReponsesColonneEnDouble(c.Nom, col, p->nom, p->champ);
            prises.push_back({cle, col, c.Nom});
        }
    }
    return {};
}

}  // namespace

std::vector<std::string> ColonnesReponses(const std::vector<TChampNomme> &champs)
{
    std::vector<std::string> colonnes{"id", "recu"};
    for (const TChampNomme &c : champs)
        for (std::string &col : colonnesDuChamp(c))
            colonnes.push_back(std::move(col));
    return colonnes;
}

std::optional<std::vector<std::string>> ExtensionsPermises(std::string_view texte, std::string &fautive)
{
    std::vector<std::string> extensions;
    size_t i = 0;
    while (i < texte.size()) {
        const auto debut = texte.find_first_not_of(", ;\t", i);
        if (debut == sv::npos)
            break;
        const auto fin = std::min(texte.find_first_of(", ;\t", debut), texte.size());
        const sv mot = texte.substr(debut, fin - debut);
        i = fin;
        std::string e = EnMinuscules(mot.starts_with('.') ? mot.substr(1) : mot);
        const bool simple =
            !e.empty() && e.size() <= LongueurExtension
            && std::all_of(e.begin(), e.end(), [](char c) { return lettreAscii(c) || chiffre(c); });
        if (!simple || extensionExecutee(e)) {
            fautive = std::string(mot);
            return std::nullopt;
        }
        if (std::find(extensions.begin(), extensions.end(), e) == extensions.end())
            extensions.push_back(std::move(e));
    }
    if (extensions.empty()) {
        fautive.clear();
        return std::nullopt;
    }
    return extensions;
}

std::optional<std::int64_t> TailleMaxOctets(std::string_view texte)
{
    return octetsDeMo(texte, TailleMaxMo);
}

std::optional<std::int64_t> TailleBaseOctets(std::string_view texte)
{
    return octetsDeMo(texte, TailleBaseMaxMo);
}

std::optional<int> ReponsesParMinute(std::string_view texte)
{
    int n = -1;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    if (texte.empty() || !chiffre(texte[0]) || r.ec != std::errc() || r.ptr != texte.data() + texte.size()
        || n > ParMinuteMax)
        return std::nullopt;
    return n;
}

namespace {

// A whole number typed with or without blanks between its digits, from 1 to `plafond`.
std::optional<std::int64_t> entierPositif(std::string_view texte, std::int64_t plafond)
{
    std::int64_t n = 0;
    bool chiffres = false;
    for (char c : texte) {
        if (c == ' ')
            continue;
        if (!chiffre(c) || n > plafond)
            return std::nullopt;
        n = n * 10 + (c - '0');
        chiffres = true;
    }
    if (!chiffres || n < 1 || n > plafond)
        return std::nullopt;
    return n;
}

}  // namespace

std::optional<std::string> DateFermeture(std::string_view texte)
{
    constexpr sv blancs = " \t";
    texte.remove_prefix(std::min(texte.find_first_not_of(blancs), texte.size()));
    texte.remove_suffix(texte.size() - std::min(texte.find_last_not_of(blancs) + 1, texte.size()));
    constexpr sv forme = "0000-00-00 00:00";
    if (texte.size() != forme.size())
        return std::nullopt;
    for (size_t i = 0; i < forme.size(); ++i)
        if (forme[i] == '0' ? !chiffre(texte[i]) : texte[i] != forme[i])
            return std::nullopt;
    auto valeur = [texte](size_t debut, size_t n) {
        int x = 0;
        for (size_t i = debut; i < debut + n; ++i)
            x = x * 10 + (texte[i] - '0');
        return x;
    };
    const int annee = valeur(0, 4), mois = valeur(5, 2), jour = valeur(8, 2);
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    constexpr std::array<int, 12> jours{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (annee < 1970 || mois < 1 || mois > 12 || jour < 1
        || jour > jours[size_t(mois - 1)] + (mois == 2 && bissextile ? 1 : 0) || valeur(11, 2) > 23
        || valeur(14, 2) > 59)
        return std::nullopt;
    return std::string(texte);
}

std::optional<std::int64_t> NombreMaximum(std::string_view texte)
{
    return entierPositif(texte, NombreMaximumPlafond);
}

std::optional<std::int64_t> LongueurReponse(std::string_view texte)
{
    return entierPositif(texte, LongueurMax);
}

bool DossierReponsesValide(std::string_view dossier)
{
    if (dossier.empty() || dossier.size() > 255)
        return false;
    bool nom = false;  // a name seen: no ".." after it
    size_t i = 0;
    for (;;) {
        const auto fin = std::min(dossier.find('/', i), dossier.size());
        const sv pas = dossier.substr(i, fin - i);
        if (pas == "..") {
            if (nom)
                return false;
        } else {
            if (pas.empty() || pas.starts_with('.') || pas.size() > 100)
                return false;
            if (!std::all_of(pas.begin(), pas.end(), [](char c) {
                    return lettreAscii(c) || chiffre(c) || c == '_' || c == '-' || c == '.';
                }))
                return false;
            nom = true;
        }
        if (fin == dossier.size())
            return nom;
        i = fin + 1;
    }
}

bool TableReponsesValide(std::string_view table)
{
    return !table.empty() && table.size() <= LongueurColonne && (lettreAscii(table[0]) || table[0] == '_')
           && std::all_of(table.begin(), table.end(),
                          [](char c) { return lettreAscii(c) || chiffre(c) || c == '_'; });
}

TReglagesReponses VerifieReglages(const TValeursReponses &v, const std::vector<TChampNomme> &champs)
{
    TReglagesReponses r;
    if (!DossierReponsesValide(v.Dossier)) {
        r.Refus = Messages::ReponsesDossier(v.Dossier);
        return r;
    }
    if (!TableReponsesValide(v.Table)) {
        r.Refus = Messages::ReponsesTable(v.Table);
        return r;
    }
    if (EnMinuscules(v.Table) == Gabarit::TableAdresses) {
        r.Refus = Messages::ReponsesTableReservee(v.Table);
        return r;
    }
    const auto tailleBase = TailleBaseOctets(v.TailleBase);
    if (!tailleBase) {
        r.Refus = Messages::ReponsesTailleBase(v.TailleBase);
        return r;
    }
    r.TailleBase = *tailleBase;
    const auto parMinute = ReponsesParMinute(v.ParMinute);
    if (!parMinute) {
        r.Refus = Messages::ReponsesParMinute(v.ParMinute);
        return r;
    }
    r.ParMinute = *parMinute;
    const std::pair<const std::string &, std::int64_t &> longueurs[] = {
        {v.TailleTexte, r.TailleTexte}, {v.TailleZone, r.TailleZone}, {v.TailleEnvoi, r.TailleEnvoi}};
    for (const auto &[texte, longueur] : longueurs) {
        const auto n = LongueurReponse(texte);
        if (!n) {
            r.Refus = Messages::ReponsesLongueur(texte);
            return r;
        }
        longueur = *n;
    }
    if (!v.Fermeture.empty()) {
        auto f = DateFermeture(v.Fermeture);
        if (!f) {
            r.Refus = Messages::ReponsesFermeture(v.Fermeture);
            return r;
        }
        r.Fermeture = std::move(*f);
    }
    if (!v.NombreMaximum.empty()) {
        const auto m = NombreMaximum(v.NombreMaximum);
        if (!m) {
            r.Refus = Messages::ReponsesNombreMaximum(v.NombreMaximum);
            return r;
        }
        r.Maximum = *m;
    }
    // One line in the script: a line break typed into the sentence reads as a blank.
    r.MessageFerme = v.MessageFerme.empty() ? std::string(MessageFermeDefaut) : v.MessageFerme;
    std::replace_if(
        r.MessageFerme.begin(), r.MessageFerme.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    for (const TChampNomme &c : champs)
        if (StockageDe(c.Sorte) != TStockage::Aucun)
            r.Champs.push_back(c);
    if (r.Champs.empty()) {
        r.Refus = Messages::ReponsesSansChamp();
        return r;
    }
    const bool fichiers = std::any_of(r.Champs.begin(), r.Champs.end(),
                                      [](const TChampNomme &c) { return c.Sorte == TSorteChamp::Fichier; });
    if (fichiers) {
        std::string fautive;
        auto e = ExtensionsPermises(v.Extensions, fautive);
        if (!e) {
            r.Refus = Messages::ReponsesExtension(fautive);
            return r;
        }
        r.Extensions = std::move(*e);
        auto t = TailleMaxOctets(v.TailleMax);
        if (!t) {
            r.Refus = Messages::ReponsesTailleMax(v.TailleMax);
            return r;
        }
        r.TailleMax = *t;
    }
    r.Refus = defautColonnes(r.Champs);
    return r;
}

std::string DossierReponsesAuHasard()
{
    constexpr sv base32 = "abcdefghijklmnopqrstuvwxyz234567";
    std::random_device hasard;
    std::string nom = "reponses-";
    // 32 divides 2^32: each character is drawn evenly.
    for (int i = 0; i < 26; ++i)
        nom += base32[hasard() % base32.size()];
    return nom;
}

bool DossierReponsesDevinable(std::string_view dossier)
{
    const sv nom = dossier.substr(dossier.rfind('/') == sv::npos ? 0 : dossier.rfind('/') + 1);
    const auto base32 = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '2' && c <= '7'); };
    if (nom.size() >= 27 && nom[nom.size() - 27] == '-' && std::all_of(nom.end() - 26, nom.end(), base32))
        return false;
    size_t suite = 0;
    bool lettre = false, chiffre = false;
    for (char c : nom) {
        const bool estChiffre = c >= '0' && c <= '9';
        const bool estLettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!estChiffre && !estLettre) {
            suite = 0;
            lettre = chiffre = false;
            continue;
        }
        ++suite;
        lettre = lettre || estLettre;
        chiffre = chiffre || estChiffre;
        if (suite >= 26 && lettre && chiffre)
            return false;
    }
    return true;
}
