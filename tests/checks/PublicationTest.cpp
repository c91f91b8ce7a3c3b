// The publication check without the network: the addresses it asks for, how it reads the diagnostic's
// JSON and php.ini sizes, and the findings it draws from statuses and diagnostic.
#include "PublicationDeTest.h"
#include "checks/Publication.h"
#include "checks/Textes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Uploads of at most 2 Mo; the data folder beside the script's folder.
TValeursReponses valeurs(TBaseReponses base = TBaseReponses::SQLite)
{
    return {base, "../donnees", "reponses", "txt", "2"};
}

std::vector<std::string> urls(const TPlanPublication &p)
{
    std::vector<std::string> u;
    for (const TSonde &s : p.Sondes)
        u.push_back(s.Url);
    return u;
}

}  // namespace

TEST(Publication, ResolvesAddressesAsABrowserDoes)
{
    const struct {
        const char *base, *relative, *attendu;
    } cas[] = {
        {"https://ex.ch/enquete/f.html", "script.php", "https://ex.ch/enquete/script.php"},
        {"https://ex.ch/enquete/f.html?x=1#y", "./script.php", "https://ex.ch/enquete/script.php"},
        {"https://ex.ch/a/b/f.html", "../../donnees/", "https://ex.ch/donnees/"},
        {"https://ex.ch/a/", "../../../r.php", "https://ex.ch/r.php"},  // never above the root
        {"http://ex.ch", "r.php", "http://ex.ch/r.php"},
        {"http://ex.ch:8080/a/f.html", "/b/./r.php?q=1", "http://ex.ch:8080/b/r.php?q=1"},
        {"https://ex.ch/a/f.html", "//autre.ch/r.php", "https://autre.ch/r.php"},
        {"https://ex.ch/a/f.html", "HTTP://autre.ch/r.php", "HTTP://autre.ch/r.php"},
        {"ftp://ex.ch/a/f.html", "r.php", ""},
        {"https:///f.html", "r.php", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ResoutUrl(c.base, c.relative), c.attendu) << c.base << " + " << c.relative;
}

TEST(Publication, ReadsFlatJsonObjectsOnly)
{
    using M = std::map<std::string, std::string>;
    const struct {
        const char *texte;
        std::optional<M> attendu;
    } cas[] = {
        {R"({"a":"x","b":true,"c":false,"d":null,"e":-1.5e3})",
         M{{"a", "x"}, {"b", "true"}, {"c", "false"}, {"d", ""}, {"e", "-1.5e3"}}},
        {" { } \n", M{}},
        {R"({"q":"\"\\\/\n\u00e9\ud83d\ude00"})", M{{"q", "\"\\/\né\xF0\x9F\x98\x80"}}},
        {R"({"q":"\ud83d"})", M{{"q", "\xEF\xBF\xBD"}}},  // a lone surrogate
        {R"({"a":{"b":1}})", std::nullopt},
        {R"({"a":[1]})", std::nullopt},
        {R"({"a":1} x)", std::nullopt},
        {R"({"a":1,})", std::nullopt},
        {R"({"a" 1})", std::nullopt},
        {R"({"a":"\x"})", std::nullopt},
        {"{\"a\":\"\x01\"}", std::nullopt},
        {R"({"a":"b)", std::nullopt},
        {R"({"a":tru})", std::nullopt},
        {"<!DOCTYPE html><html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cas)
        EXPECT_EQ(LitObjetJson(c.texte), c.attendu) << c.texte;
}

TEST(Publication, ReadsSizesAsPhpIniWritesThem)
{
    const struct {
        const char *texte;
        long long octets;
    } cas[] = {{"2M", 2097152}, {"512k", 524288}, {"1G", 1073741824}, {" 8M ", 8388608}, {"100", 100},
               {"0", 0},        {"", -1},         {"M", -1},          {"2.5M", -1},      {"abc", -1}};
    for (const auto &c : cas)
        EXPECT_EQ(OctetsIni(c.texte), c.octets) << c.texte;
}

// From the address of the page or of its folder: the page, the script of the form's action, the
// questionnaire's folder, the data folder and what it holds for the database, the script's copies.
TEST(Publication, PlansEveryAddressFromTheDocuments)
{
    TDocuments d;
    QuestionnairePublie(d, valeurs());
    for (const char *adresse : {" https://ex.ch/enquete/f.html ", "https://ex.ch/enquete/"}) {
        const TPlanPublication p = PlanPublication(adresse, "f.html", d.ItemHTML(), d.ItemPHP());
        EXPECT_EQ(p.Refus, "");
        EXPECT_EQ(p.EmpreinteCle, EmpreinteDeTest);
        EXPECT_EQ(p.Dossier, "../donnees");
        EXPECT_EQ(
            urls(p),
            (std::vector<std::string>{
                "https://ex.ch/enquete/f.html", "https://ex.ch/enquete/script.php", "https://ex.ch/enquete/",
                "https://ex.ch/donnees/", "https://ex.ch/donnees/reponses.sqlite",
                "https://ex.ch/donnees/reponses.sqlite-wal", "https://ex.ch/donnees/connexion.php",
                "https://ex.ch/enquete/script.php.copy", "https://ex.ch/enquete/script.php.previous"}));
    }
    // A page that is its folder's index is served at the folder's address too; a server database has
    // no file; a stored file's name is asked for when it is a plain random name.
    TDocuments m;
    QuestionnairePublie(m, valeurs(TBaseReponses::MariaDB));
    TPlanPublication p = PlanPublication("http://ex.ch/q/index.html", "", m.ItemHTML(), m.ItemPHP());
    AjouteFichierJoint(p, {{"fichier_joint", "../../etc/passwd"}});
    AjouteFichierJoint(p, {{"fichier_joint", "0123456789abcdef0123456789abcdef.txt"}});
    EXPECT_EQ(urls(p), (std::vector<std::string>{
                           "http://ex.ch/q/index.html", "http://ex.ch/q/script.php", "http://ex.ch/donnees/",
                           "http://ex.ch/donnees/connexion.php", "http://ex.ch/q/script.php.copy",
                           "http://ex.ch/q/script.php.previous",
                           "http://ex.ch/donnees/0123456789abcdef0123456789abcdef.txt"}));
    // A data folder that climbs above the site's root has no address: nothing of it is asked for.
    p = PlanPublication("http://ex.ch/f.html", "", m.ItemHTML(), m.ItemPHP());
    AjouteFichierJoint(p, {{"fichier_joint", "0123456789abcdef0123456789abcdef.txt"}});
    EXPECT_EQ(p.Dossier, "../donnees");
    EXPECT_EQ(urls(p),
              (std::vector<std::string>{"http://ex.ch/f.html", "http://ex.ch/script.php", "http://ex.ch/",
                                        "http://ex.ch/script.php.copy", "http://ex.ch/script.php.previous"}));
}

TEST(Publication, RefusesAnAddressItCannotUse)
{
    TDocuments d;
    QuestionnairePublie(d, valeurs());
    for (const char *adresse : {"", "ex.ch/enquete/f.html", "ftp://ex.ch/f.html", "https://"})
        EXPECT_EQ(PlanPublication(adresse, "f.html", d.ItemHTML(), d.ItemPHP()).Refus,
                  Textes::PublicationAdresse(adresse).Defaut)
            << adresse;
    TDocuments sansFormulaire;
    const TPlanPublication p =
        PlanPublication("https://ex.ch/f.html", "", sansFormulaire.ItemHTML(), sansFormulaire.ItemPHP());
    EXPECT_EQ(p.Refus, Textes::PublicationSansFormulaire().Defaut);
    EXPECT_EQ(ConstatsPublication(p, {}, sansFormulaire.ItemPHP()).size(), 1u);
}

namespace {

// A site where all is well: the page and the script answer, nothing else is served, PHP has what the
// questionnaire needs and may write its data folder.
struct Site {
    std::map<std::string, int> statuts;  // by the end of the address; 404 for the others
    std::map<std::string, std::string> diagnostic{
        {"demande", "\"diagnostic\""},
        {"script", "\"aaaa\""},
        {"php", "\"8.2.7\""},
        {"pdo", "\"sqlite,mysql\""},
        {"upload_max_filesize", "\"2M\""},
        {"post_max_size", "\"8M\""},
        {"max_file_uploads", "\"20\""},
        {"file_uploads", "true"},
        {"fuseau", "\"Europe/Zurich\""},
        {"mail", "true"},
        {"compte", "\"www-data\""},
        {"compte_sur", "true"},
        {"dossier_existe", "true"},
        {"dossier_ecriture", "true"},
        {"dossier_proprietaire", "\"www-data\""},
        {"dossier_mode", "\"700\""},
        {"parent_proprietaire", "\"root\""},
        {"parent_mode", "\"755\""},
    };
    int statutDiagnostic = 200;
    bool cleConnue = true;
    std::string corps;  // replaces the diagnostic's JSON when set

    TReponsesPublication reponses(const TPlanPublication &p) const
    {
        TReponsesPublication r;
        for (const TSonde &s : p.Sondes) {
            int statut = s.Servie() ? 200 : 404;
            for (const auto &[fin, st] : statuts)
                if (s.Url.ends_with(fin))
                    statut = st;
            r.Statuts.push_back(statut);
        }
        r.Diagnostic = "{";
        for (const auto &[cle, v] : diagnostic)
            r.Diagnostic += (r.Diagnostic.size() > 1 ? "," : "") + ("\"" + cle + "\":") + v;
        r.Diagnostic += "}";
        if (!corps.empty())
            r.Diagnostic = corps;
        r.StatutDiagnostic = statutDiagnostic;
        r.CleConnue = cleConnue;
        r.EmpreinteScript = "aaaa";
        return r;
    }
};

struct CasConstats {
    const char *nom;
    void (*change)(Site &);
    std::vector<Textes::TTexte> attendus;  // before the line that says what the server runs
    bool serveur = true;                   // that line comes last
};

const std::string Page = "https://ex.ch/enquete/f.html";

class Constats : public testing::TestWithParam<CasConstats> {};

}  // namespace

TEST_P(Constats, SaysWhatIsWrongAndWhatToDo)
{
    const CasConstats &c = GetParam();
    TDocuments d;
    QuestionnairePublie(d, valeurs());
    Site site;
    c.change(site);
    TPlanPublication p = PlanPublication(Page, "", d.ItemHTML(), d.ItemPHP());
    const std::vector<TConstat> constats = ConstatsPublication(p, site.reponses(p), d.ItemPHP());
    std::vector<std::string> defauts, remedes;
    for (const TConstat &k : constats) {
        defauts.push_back(k.Defaut);
        remedes.push_back(k.Remede);
    }
    std::vector<std::string> attendus, remedesAttendus;
    for (const Textes::TTexte &t : c.attendus) {
        attendus.push_back(t.Defaut);
        remedesAttendus.push_back(t.Remede);
    }
    if (c.serveur) {
        ASSERT_FALSE(defauts.empty());
        EXPECT_TRUE(defauts.back().starts_with("Le serveur: PHP 8.2.7, pilotes PDO « ")
                    && defauts.back().find("», compte « www-data », fuseau horaire « Europe/Zurich », "
                                           "upload_max_filesize ")
                           != std::string::npos)
            << defauts.back();
        defauts.pop_back();
        remedes.pop_back();
    }
    EXPECT_EQ(defauts, attendus);
    EXPECT_EQ(remedes, remedesAttendus);
}

INSTANTIATE_TEST_SUITE_P(
    Publication, Constats,
    testing::Values(
        CasConstats{"AllWell", [](Site &) {}, {}},
        CasConstats{"PageAndScriptMissing",
                    [](Site &s) {
                        s.statuts = {{"f.html", 404}, {"script.php", 0}};
                    },
                    {Textes::PublicationNonServie(false, Page, 404),
                     Textes::PublicationNonServie(true, "https://ex.ch/enquete/script.php", 0)}},
        // A host that ignores the data folder's .htaccess and lists folders serves everything.
        CasConstats{"EverythingServed",
                    [](Site &s) {
                        s.statuts = {{"/", 200},     {".sqlite", 200},  {"-wal", 200}, {"connexion.php", 200},
                                     {".copy", 200}, {".previous", 200}};
                    },
                    {Textes::PublicationExposee(2, "https://ex.ch/enquete/"),
                     Textes::PublicationExposee(3, "https://ex.ch/donnees/"),
                     Textes::PublicationExposee(4, "https://ex.ch/donnees/reponses.sqlite"),
                     Textes::PublicationExposee(5, "https://ex.ch/donnees/reponses.sqlite-wal"),
                     Textes::PublicationExposee(6, "https://ex.ch/donnees/connexion.php"),
                     Textes::PublicationExposee(8, "https://ex.ch/enquete/script.php.copy"),
                     Textes::PublicationExposee(9, "https://ex.ch/enquete/script.php.previous")}},
        CasConstats{"AnotherScript",
                    [](Site &s) { s.diagnostic["script"] = "\"bbbb\""; },
                    {Textes::PublicationAutreScript()}},
        // A wrong key, an older script: the normal answer page, no diagnostic.
        CasConstats{"NoDiagnostic",
                    [](Site &s) { s.corps = "<!DOCTYPE html><html>"; },
                    {Textes::PublicationDiagnosticMuet(200)},
                    false},
        CasConstats{"DiagnosticRefused",
                    [](Site &s) { s.statutDiagnostic = 500; },
                    {Textes::PublicationDiagnosticMuet(500)},
                    false},
        CasConstats{"KeyNotOnThisComputer",
                    [](Site &s) { s.cleConnue = false; },
                    {Textes::PublicationCleAbsente()},
                    false},
        CasConstats{"NoDriver",
                    [](Site &s) { s.diagnostic["pdo"] = "\"sqlite2,mysql\""; },
                    {Textes::PublicationPilote("sqlite", "sqlite2,mysql")}},
        // Debian's Apache: www-data may not create the folder in a parent that root owns.
        CasConstats{"FolderCannotBeMade",
                    [](Site &s) {
                        s.diagnostic["dossier_existe"] = "false";
                        s.diagnostic["dossier_ecriture"] = "false";
                    },
                    {Textes::PublicationDossier("www-data", true, "../donnees", false, "root", "755")}},
        CasConstats{"FolderNotWritable",
                    [](Site &s) {
                        s.diagnostic["dossier_ecriture"] = "false";
                        s.diagnostic["dossier_proprietaire"] = "\"root\"";
                        s.diagnostic["dossier_mode"] = "\"755\"";
                        s.diagnostic["compte_sur"] = "false";
                    },
                    {Textes::PublicationDossier("www-data", false, "../donnees", true, "root", "755")}},
        // Uploads of 2 Mo: refused by smaller limits, or no upload at all.
        CasConstats{"LimitsTooSmall",
                    [](Site &s) {
                        s.diagnostic["upload_max_filesize"] = "\"1M\"";
                        s.diagnostic["post_max_size"] = "\"2047K\"";
                        s.diagnostic["max_file_uploads"] = "\"0\"";
                        s.diagnostic["file_uploads"] = "false";
                    },
                    {Textes::PublicationEnvoisFermes(),
                     Textes::PublicationLimite("upload_max_filesize", "1M", 2097152),
                     Textes::PublicationLimite("post_max_size", "2047K", 2097152),
                     Textes::PublicationLimite("max_file_uploads", "0", 1)}}),
    [](const testing::TestParamInfo<CasConstats> &info) { return std::string(info.param.nom); });

// The findings name the fix in words the author types.
TEST(Publication, TheFolderFindingSaysWhatToType)
{
    EXPECT_NE(Textes::PublicationDossier("www-data", true, "../donnees", false, "root", "755")
                  .Remede.find("mkdir ../donnees && chown www-data ../donnees"),
              std::string::npos);
    EXPECT_NE(Textes::PublicationDossier("www-data", true, "mes données", true, "root", "755")
                  .Remede.find("chown www-data 'mes données'"),
              std::string::npos);
}
