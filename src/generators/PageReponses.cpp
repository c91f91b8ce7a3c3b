#include "generators/PageReponses.h"

#include "common/Dialecte.h"
#include "common/Messages.h"
#include "common/Minuscules.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/PiegeModerne.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Gabarit;

namespace {

using sv = std::string_view;

constexpr std::int64_t Mo = 1 << 20;
constexpr double TailleMaxMo = 2048;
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

// The line that opens a row of the answer table across both columns, with an error in bold.
std::string ligneErreur(sv texte)
{
    return Ligne(R"($formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> )", texte, R"(</td></tr>";)");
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
        if (!simple
            || std::find(ExtensionsExecutees.begin(), ExtensionsExecutees.end(), e)
                   != ExtensionsExecutees.end()) {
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
    std::string t(texte);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return chiffre(c) || c == '.'; })
        || std::count(t.begin(), t.end(), '.') > 1 || t == ".")
        return std::nullopt;
    double mo = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), mo);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !(mo > 0) || mo > TailleMaxMo)
        return std::nullopt;
    const auto octets = static_cast<std::int64_t>(std::llround(mo * static_cast<double>(Mo)));
    return octets > 0 ? std::optional(octets) : std::nullopt;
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

// The indented lines of the item are written as the tabs, then the line as it reads in PHP, two literals
// side by side: not a missing comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
TItemsChamp GenereReponses(const TValeursReponses &v, const std::vector<TChampNomme> &champs)
{
    if (!DossierReponsesValide(v.Dossier))
        return TItemsChamp::Refuse(Messages::ReponsesDossier(v.Dossier));
    if (!TableReponsesValide(v.Table))
        return TItemsChamp::Refuse(Messages::ReponsesTable(v.Table));

    std::vector<TChampNomme> stockes;
    for (const TChampNomme &c : champs)
        if (StockageDe(c.Sorte) != TStockage::Aucun)
            stockes.push_back(c);
    if (stockes.empty())
        return TItemsChamp::Refuse(Messages::ReponsesSansChamp());
    const bool fichiers = std::any_of(stockes.begin(), stockes.end(),
                                      [](const TChampNomme &c) { return c.Sorte == TSorteChamp::Fichier; });
    std::vector<std::string> extensions;
    std::int64_t tailleMax = 0;
    if (fichiers) {
        std::string fautive;
        auto e = ExtensionsPermises(v.Extensions, fautive);
        if (!e)
            return TItemsChamp::Refuse(Messages::ReponsesExtension(fautive));
        extensions = std::move(*e);
        auto t = TailleMaxOctets(v.TailleMax);
        if (!t)
            return TItemsChamp::Refuse(Messages::ReponsesTailleMax(v.TailleMax));
        tailleMax = *t;
    }
    if (std::string refus = defautColonnes(stockes); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));

    const TDialecte &p = DialecteDe(v.Base);
    const bool sqlite = v.Base == TBaseReponses::SQLite;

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

    std::vector<std::string> l{
        std::string(TitreEnregistrement),
        "// Les réponses acceptées vont dans une table, une ligne par envoi: id, recu (date et heure UTC),",
        "// puis une colonne par champ; un champ ajouté plus tard au questionnaire y ajoute sa colonne. Un",
        "// robot qui remplit le champ piège de la page n'est pas enregistré. Un échec ajoute une ligne",
        "// d'erreur au tableau des réponses; sa raison va au journal d'erreurs de PHP, jamais dans la page.",
        Ligne(DebutBase, p.MotPdo, FinReglage),
        Ligne(DebutDossier, EchappeChainePhp(v.Dossier), FinReglage,
              "  // dossier des données, fermé au web"),
        Ligne(DebutTable, EchappeChainePhp(v.Table), FinReglage),
        Ligne(DebutChamps,
              R"(  // nom du champ => "texte", "cases" (valeurs cochées, en JSON) ou "fichier")"),
    };
    for (const TChampNomme &c : stockes)
        l.push_back(Ligne(Tab, "\"", EchappeChainePhp(c.Nom), R"(" => ")", MotStockage(StockageDe(c.Sorte)),
                          R"(",)"));
    l.emplace_back(FinChamps);
    if (fichiers) {
        std::string liste;
        for (const std::string &e : extensions)
            liste += Ligne(liste.empty() ? "" : ", ", "\"", e, "\"");
        l.push_back(Ligne(DebutExtensions, liste, ");  // les fichiers joints permis"));
        l.push_back(Ligne(DebutTailleMax, std::to_string(tailleMax), ";  // octets par fichier joint"));
        l.emplace_back(
            R"($brv_taille_texte = $brv_taille_max>=1048576 ? str_replace(".", ",", round($brv_taille_max/1048576, 1))." Mo")"
            R"( : round($brv_taille_max/1024)." Ko";)");
    }
    l.push_back(Ligne("$brv_q = function ($nom) { return '", p.Guillemet, "'.str_replace('", p.Guillemet,
                      "', '", p.Guillemet, p.Guillemet, "', $nom).'", p.Guillemet,
                      "'; };  // un nom de table ou de colonne"));
    for (sv s : {"$brv_texte = function ($v) {  // une réponse en texte UTF-8 valide, sans caractère nul",
                 "\tif (!is_string($v))", "\t\treturn null;", "\tif (!preg_match('//u', $v))",
                 "\t\t$v = json_decode(json_encode($v, JSON_INVALID_UTF8_SUBSTITUTE));",
                 "\t"
                 R"(return str_replace("\0", "\u{FFFD}", $v);)",
                 "};", R"(if ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && !isset($_POST[")"})
        l.emplace_back(s);
    l.back() += Ligne(NomPiege, R"("])) {)");
    l.push_back("\t// Le formulaire n'est pas arrivé en entier: l'envoi dépasse ce que le serveur accepte.");
    l.push_back("\t$nbErr++;");
    l.push_back(
        Ligne(Tab, ligneErreur("l'envoi est trop volumineux: les réponses n'ont pas été enregistrées.")));
    l.push_back(Ligne(R"(} elseif ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && $_POST[")", NomPiege,
                      R"("]==="") {)"));
    for (sv s : {
             "\t"
             R"($brv_valeurs = array("recu" => gmdate('Y-m-d\TH:i:s\Z'));  // colonne => valeur)",
             "\t$brv_envois = array();  // fichier reçu => nom sous lequel il est gardé",
             "\t$brv_places = array();  // fichiers déjà placés dans le dossier",
             "\t"
             R"($brv_refus = "";  // lignes des fichiers refusés)",
             "\ttry {",
             "\t\t// 1. Une valeur par colonne; un fichier joint doit avoir une extension permise et sa "
             "taille.",
             "\t\tforeach ($brv_champs as $brv_nom => $brv_sorte) {",
             "\t\t\t"
             R"(if ($brv_sorte=="texte") {)",
             "\t\t\t\t$brv_valeurs[$brv_nom] = $brv_texte($_POST[$brv_nom] ?? null);",
             "\t\t\t"
             R"(} elseif ($brv_sorte=="cases") {)",
             "\t\t\t\t$brv_cases = array_map($brv_texte, array_values((array)($_POST[$brv_nom] ?? "
             "array())));",
             "\t\t\t\t$brv_valeurs[$brv_nom] = json_encode($brv_cases, JSON_UNESCAPED_UNICODE | "
             "JSON_UNESCAPED_SLASHES);",
         })
        l.emplace_back(s);
    if (fichiers)
        for (
            sv s : {
                "\t\t\t} else {",
                "\t\t\t\t$brv_f = $_FILES[$brv_nom] ?? null;",
                "\t\t\t\t"
                R"($brv_valeurs += array($brv_nom => null, $brv_nom."_fichier" => null, $brv_nom."_taille" => null);)",
                "\t\t\t\t"
                R"(if (!is_array($brv_f) || !is_int($brv_f["error"]) || $brv_f["error"]==UPLOAD_ERR_NO_FILE))",
                "\t\t\t\t\tcontinue;",
                "\t\t\t\t"
                R"($brv_envoye = $brv_texte(basename($brv_f["name"]));)",
                "\t\t\t\t$brv_extension = strtolower(pathinfo($brv_envoye, PATHINFO_EXTENSION));",
                "\t\t\t\t"
                R"(if ($brv_f["error"]==UPLOAD_ERR_INI_SIZE || $brv_f["error"]==UPLOAD_ERR_FORM_SIZE)",
                "\t\t\t\t\t"
                R"(|| $brv_f["size"]>$brv_taille_max || !in_array($brv_extension, $brv_extensions, true)) {)",
                "\t\t\t\t\t"
                R"($brv_refus = $brv_refus."<tr><td colspan=\"2\"><b>ERREUR:</b> le fichier « ".htmlspecialchars($brv_envoye))",
                "\t\t\t\t\t\t"
                R"(." » n'est pas accepté (".implode(", ", $brv_extensions).", au plus ".$brv_taille_texte.").</td></tr>";)",
                "\t\t\t\t\tcontinue;",
                "\t\t\t\t}",
                "\t\t\t\t"
                R"(if ($brv_f["error"]!=UPLOAD_ERR_OK))",
                "\t\t\t\t\t"
                R"(throw new RuntimeException("fichier joint ".$brv_nom." non reçu, code ".$brv_f["error"]);)",
                "\t\t\t\t"
                R"($brv_garde = bin2hex(random_bytes(16)).".".$brv_extension;)",
                "\t\t\t\t"
                R"($brv_envois[$brv_f["tmp_name"]] = $brv_garde;)",
                "\t\t\t\t$brv_valeurs[$brv_nom] = $brv_envoye;",
                "\t\t\t\t"
                R"($brv_valeurs[$brv_nom."_fichier"] = $brv_garde;)",
                "\t\t\t\t"
                R"($brv_valeurs[$brv_nom."_taille"] = (string)$brv_f["size"];)",
            })
            l.emplace_back(s);
    for (
        sv s : {
            "\t\t\t}",
            "\t\t}",
            "\t\t"
            R"(if ($brv_refus!="") {)",
            "\t\t\t// Rien n'est enregistré: le répondant peut revenir au formulaire et joindre un autre "
            "fichier.",
            "\t\t\t$nbErr++;",
            "\t\t\t$formData=$formData.$brv_refus;",
            "\t\t} else {",
            "\t\t\t// 2. Le dossier des données, fermé au web (Apache; nginx: voir le mode d'emploi), et la "
            "base.",
            "\t\t\tif (!is_dir($brv_dossier) && !@mkdir($brv_dossier, 0700, true) && !is_dir($brv_dossier))",
            "\t\t\t\t"
            R"(throw new RuntimeException("dossier impossible à créer: ".(error_get_last()["message"] ?? ""));)",
        })
        l.emplace_back(s);
    l.push_back(Ligne("\t\t\tforeach (array(\".htaccess\" => ", chaineConstante(Htaccess),
                      R"(, "index.html" => "") as $brv_nom => $brv_contenu))"));
    for (
        sv s : {
            "\t\t\t\t"
            R"(if (!file_exists($brv_dossier."/".$brv_nom) && @file_put_contents($brv_dossier."/".$brv_nom, $brv_contenu)===false))",
            "\t\t\t\t\t"
            R"(throw new RuntimeException("fichier impossible à écrire: ".(error_get_last()["message"] ?? ""));)",
        })
        l.emplace_back(s);
    if (sqlite) {
        // A connection kept from one post to the next by each process of PHP (opening the file and
        // closing it, which writes the log back into it, costs more than the row), for as long as the
        // file stays the same: a database removed or replaced by the author gets a connection of its own.
        for (sv s : {
                 "\t\t\t// La base garde sa connexion d'un envoi à l'autre (l'ouvrir coûte plus que "
                 "d'écrire), tant que",
                 "\t\t\t// son fichier reste le même; les envois simultanés attendent leur tour (WAL, 30 "
                 "secondes au plus).",
                 "\t\t\t// Une réponse enregistrée survit à l'arrêt de PHP; une panne de courant peut perdre "
                 "les toutes",
                 "\t\t\t// dernières (synchronous NORMAL: le disque n'est pas attendu à chaque envoi), "
                 "jamais la base.",
             })
            l.emplace_back(s);
        l.push_back(Ligne("\t\t\t"
                          R"($brv_fichier = $brv_dossier."/)",
                          FichierBase, R"(";)"));
        for (
            sv s : {
                "\t\t\tclearstatcache(true, $brv_fichier);",
                "\t\t\t$brv_inode = @fileinode($brv_fichier);",
                "\t\t\t"
                R"($brv_pdo = new PDO($brv_base.":".$brv_fichier, null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,)",
                "\t\t\t\t"
                R"(PDO::ATTR_TIMEOUT => 30, PDO::ATTR_PERSISTENT => $brv_inode ? "brv-".$brv_inode : false));)",
                "\t\t\t"
                R"($brv_pdo->exec("PRAGMA journal_mode = WAL");)",
                "\t\t\t"
                R"($brv_pdo->exec("PRAGMA synchronous = NORMAL");)",
            })
            l.emplace_back(s);
    } else {
        l.push_back(Ligne("\t\t\t"
                          R"($brv_cnx = @include $brv_dossier."/)",
                          FichierConnexion, R"(";  // dsn, utilisateur, mot_de_passe)"));
        l.push_back("\t\t\tif (!is_array($brv_cnx))");
        l.push_back(Ligne("\t\t\t\t"
                          R"(throw new RuntimeException("réglages de connexion absents: ".$brv_dossier."/)",
                          FichierConnexion, R"(");)"));
        l.push_back(
            "\t\t\t"
            R"($brv_pdo = new PDO($brv_cnx["dsn"], $brv_cnx["utilisateur"], $brv_cnx["mot_de_passe"],)");
        l.push_back("\t\t\t\tarray(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));");
        l.push_back("\t\t\tif ($brv_pdo->getAttribute(PDO::ATTR_DRIVER_NAME)!=$brv_base)");
        l.push_back("\t\t\t\t"
                    R"(throw new RuntimeException("la connexion n'est pas une base ".$brv_base);)");
        l.push_back(
            v.Base == TBaseReponses::MariaDB
                ? "\t\t\t"
                  R"($brv_pdo->exec("SET NAMES utf8mb4, SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'");)"
                : "\t\t\t"
                  R"($brv_pdo->exec("SET client_encoding TO 'UTF8'");)");
    }
    for (
        sv s : {
            "\t\t\t// 3. Les fichiers joints dans le dossier, sous leur nom tiré au hasard.",
            "\t\t\tforeach ($brv_envois as $brv_temporaire => $brv_garde) {",
            "\t\t\t\t"
            R"(if (!@move_uploaded_file($brv_temporaire, $brv_dossier."/".$brv_garde)))",
            "\t\t\t\t\t"
            R"(throw new RuntimeException("fichier joint impossible à placer: ".(error_get_last()["message"] ?? ""));)",
            "\t\t\t\t"
            R"($brv_places[] = $brv_dossier."/".$brv_garde;)",
            "\t\t\t}",
            "\t\t\t// 4. La ligne. Quand la table ou une de ses colonnes manque, elles sont ajoutées dans "
            "l'ordre,",
            "\t\t\t// puis la ligne; un autre envoi peut en faire autant au même instant: seul compte "
            "qu'elles",
            "\t\t\t// soient toutes là ensuite.",
            "\t\t\t$brv_ajout = function () use ($brv_pdo, $brv_q, $brv_table, $brv_valeurs) {",
            "\t\t\t\t"
            R"($brv_pdo->prepare("INSERT INTO ".$brv_q($brv_table)." (".implode(", ", array_map($brv_q, array_keys($brv_valeurs))))",
            "\t\t\t\t\t"
            R"~(.") VALUES (".implode(", ", array_fill(0, count($brv_valeurs), "?")).")")->execute(array_values($brv_valeurs));)~",
            "\t\t\t};",
            "\t\t\ttry {",
            "\t\t\t\t$brv_ajout();",
            "\t\t\t} catch (PDOException $brv_refus_ligne) {",
            "\t\t\t\t$brv_manquantes = function () use ($brv_pdo, $brv_table, $brv_valeurs) {",
        })
        l.emplace_back(s);
    l.push_back(Ligne("\t\t\t\t\t$brv_liste = $brv_pdo->prepare(\"", p.ListeColonnes, "\");"));
    l.push_back("\t\t\t\t\t$brv_liste->execute(array($brv_table));");
    if (p.Casse) {
        l.push_back(
            "\t\t\t\t\t"
            R"($brv_la = array_map("strtolower", $brv_liste->fetchAll(PDO::FETCH_COLUMN));  // sans casse)");
        l.push_back("\t\t\t\t\treturn array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) "
                    "use ($brv_la) {");
        l.push_back("\t\t\t\t\t\treturn !in_array(strtolower($brv_c), $brv_la, true);");
    } else {
        l.push_back("\t\t\t\t\t$brv_la = $brv_liste->fetchAll(PDO::FETCH_COLUMN);");
        l.push_back("\t\t\t\t\treturn array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) "
                    "use ($brv_la) {");
        l.push_back("\t\t\t\t\t\treturn !in_array($brv_c, $brv_la, true);");
    }
    for (sv s : {
             "\t\t\t\t\t}));",
             "\t\t\t\t};",
             "\t\t\t\t// Un autre envoi a pu compléter la table depuis: la ligne est alors ajoutée telle "
             "quelle.",
             "\t\t\t\t$brv_ajouts = $brv_manquantes();",
             "\t\t\t\tif ($brv_ajouts) {",
         })
        l.emplace_back(s);
    l.push_back(
        Ligne("\t\t\t\t\t"
              R"($brv_sql = array("CREATE TABLE IF NOT EXISTS ".$brv_q($brv_table)." (".$brv_q("id")." )",
              p.CleId, ")", p.ApresTable, "\");"));
    for (sv s : {
             "\t\t\t\t\tforeach ($brv_ajouts as $brv_c)",
             "\t\t\t\t\t\t"
             R"($brv_sql[] = "ALTER TABLE ".$brv_q($brv_table)." ADD COLUMN ".$brv_q($brv_c)." TEXT";)",
             "\t\t\t\t\t$brv_echec = null;",
             "\t\t\t\t\tforeach ($brv_sql as $brv_s)",
             "\t\t\t\t\t\ttry { $brv_pdo->exec($brv_s); } catch (PDOException $brv_e) { $brv_echec = $brv_e; "
             "}",
             "\t\t\t\t\tif ($brv_manquantes())",
             "\t\t\t\t\t\t"
             R"(throw $brv_echec ?? new RuntimeException("colonnes absentes de la table");)",
             "\t\t\t\t}",
             "\t\t\t\t$brv_ajout();",
             "\t\t\t}",
         })
        l.emplace_back(s);
    for (sv s : {
             "\t\t}",
             "\t} catch (Throwable $brv_e) {",
             "\t\tforeach ($brv_places as $brv_p)",
             "\t\t\t@unlink($brv_p);",
             "\t\t"
             R"(error_log("Réponses non enregistrées: ".$brv_e->getMessage());)",
             "\t\t$nbErr++;",
         })
        l.emplace_back(s);
    l.push_back(
        Ligne(Tab, Tab, ligneErreur("les réponses n'ont pas pu être enregistrées. Réessayer plus tard.")));
    l.push_back("\t}");
    l.push_back("}");
    r.PHP = Item(l);
    return r;
}

// NOLINTEND(bugprone-suspicious-missing-comma)

TFichierConnexion GenereConnexion(const TConnexion &c)
{
    auto refuse = [](std::string m) {
        TFichierConnexion f;
        f.Refus = std::move(m);
        return f;
    };
    // Host, port and database go into the DSN, whose pieces ";" separates and "=" splits.
    const bool hote =
        !c.Hote.empty() && c.Hote.size() <= 255 && std::all_of(c.Hote.begin(), c.Hote.end(), [](char x) {
            return lettreAscii(x) || chiffre(x) || x == '.' || x == '-' || x == '_' || x == ':' || x == '['
                   || x == ']';
        });
    if (!hote)
        return refuse(Messages::ConnexionHote(c.Hote));
    int port = 0;
    if (!c.Port.empty()) {
        const auto r = std::from_chars(c.Port.data(), c.Port.data() + c.Port.size(), port);
        if (r.ec != std::errc() || r.ptr != c.Port.data() + c.Port.size() || port < 1 || port > 65535
            || !chiffre(c.Port[0]))
            return refuse(Messages::ConnexionPort(c.Port));
    }
    if (c.Nom.empty() || c.Nom.size() > 64 || !std::all_of(c.Nom.begin(), c.Nom.end(), [](char x) {
            return lettreAscii(x) || chiffre(x) || x == '_' || x == '-' || x == '$';
        }))
        return refuse(Messages::ConnexionBase(c.Nom));
    if (c.Utilisateur.empty() || c.Utilisateur.find('\0') != std::string::npos)
        return refuse(Messages::ConnexionUtilisateur());

    const bool mariadb = c.Base == TBaseReponses::MariaDB;
    std::string dsn = Ligne(DialecteDe(c.Base).MotPdo, ":host=", c.Hote);
    if (port > 0)
        dsn += Ligne(";port=", c.Port);
    dsn += Ligne(";dbname=", c.Nom);
    if (mariadb)
        dsn += ";charset=utf8mb4";

    TFichierConnexion f;
    f.Contenu = Item({
        "<?php",
        "// La connexion à la base des réponses, que lit le script du questionnaire. Ce fichier",
        "// contient un mot de passe: il reste dans le dossier des données, que le web ne sert pas.",
        "return array(",
        Ligne(Tab, R"("dsn" => ")", EchappeChainePhp(dsn), R"(",)"),
        Ligne(Tab, R"("utilisateur" => ")", EchappeChainePhp(c.Utilisateur), R"(",)"),
        Ligne(Tab, R"("mot_de_passe" => ")", EchappeChainePhp(c.MotDePasse), R"(",)"),
        ");",
        "",
    });
    return f;
}
