// Page "4-réponses" without its window: what it refuses, with its line for the message log and no item;
// the trap row and the storing item it writes for each database, read back by the reader of the
// documents; its bytes for each database, with and without a file field, against the stored copies;
// the columns of the table; the connection file of a database server. What the item does on a server:
// ReponsesPhpTest and ReponsesApacheTest.
#include "CopiesStockees.h"
#include "DocumentsDeTest.h"
#include "checks/LectureDocuments.h"
#include "generators/Diagnostic.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using S = TSorteChamp;

// One field of each kind, with what ChampsNommes reads beside: a question the script's strings must
// escape, choices, a real bounded on its left only.
const std::vector<TChampNomme> UnDeChaque = [] {
    std::vector<TChampNomme> c{{"nom", S::Texte}, {"age", S::Entier},    {"taille", S::Reel},
                               {"civ", S::Radio}, {"coul", S::Cases},    {"pays", S::Liste},
                               {"rem", S::Zone},  {"photo", S::Fichier}, {"brv_site", S::Piege}};
    c[0].Question = "Nom<br><small>et \"prénom\" $x</small>";
    c[1].BorneGauche = "18";
    c[2].BorneGauche = "0.5";
    c[3].Choix = {"Mme", "M"};
    c[4].Choix = {"r", "v$", "b\\"};
    c[5].Choix = {"ch", "é l"};
    return c;
}();

TValeursReponses Valeurs(TBaseReponses b = TBaseReponses::SQLite)
{
    return {b, "reponses", "reponses", "pdf, jpg", "10"};
}

std::string debut()
{
    return "Insérer > 4-réponses > ";
}

}  // namespace

// A new data folder's name: "reponses-" and 26 characters of base32, a fresh draw each time, a folder
// the storing item accepts and the check of guessable names lets pass.
TEST(PageReponses, NewDataFolderNamesAreDrawnAndCannotBeGuessed)
{
    std::set<std::string> vus;
    for (int i = 0; i < 20; ++i) {
        const std::string d = DossierReponsesAuHasard();
        ASSERT_EQ(d.size(), 35u) << d;
        EXPECT_TRUE(d.starts_with("reponses-")) << d;
        EXPECT_EQ(d.find_first_not_of("abcdefghijklmnopqrstuvwxyz234567", 9), std::string::npos) << d;
        EXPECT_TRUE(DossierReponsesValide(d)) << d;
        EXPECT_FALSE(DossierReponsesDevinable(d)) << d;
        EXPECT_FALSE(DossierReponsesDevinable("../" + d)) << d;
        vus.insert(d);
    }
    EXPECT_EQ(vus.size(), 20u);  // 130 bits: two equal draws would show a broken source
    // Guessable: words, dates, short or letters-only tokens, base32 one character short, a random
    // name above a plain one. Not guessable: the drawn form even without a digit, a long hex token.
    for (const char *d : {"reponses", "../reponses", "donnees_2026", "reponses-abc234",
                          "reponses-aaaaaaaaaaaaaaaaaaaaaaaaa", "abcdefghijklmnopqrstuvwxyzabcdef",
                          "reponses-abcdefghijklmnopqrstuvwxyz/x", "reponses-ABCDEFGHIJKLMNOPQRSTUVWXYZ"})
        EXPECT_TRUE(DossierReponsesDevinable(d)) << d;
    for (const char *d : {"reponses-abcdefghijklmnopqrstuvwxyz", "x/r-aaaaaaaaaaaaaaaaaaaaaaaaaa",
                          "d_0f3a9c2be4d1178a6c5e0b9d2f4a7c31", "../3f9a0c2be4d1178a6c5e0b9d2f"})
        EXPECT_FALSE(DossierReponsesDevinable(d)) << d;
}

TEST(PageReponses, DataFoldersAndTablesThatCannotWorkAreRefused)
{
    for (const char *d : {"reponses", "../reponses", "../../donnees_x", "a/b-c/d.e", "_r", "r.2026"}) {
        SCOPED_TRACE(d);
        TValeursReponses v = Valeurs();
        v.Dossier = d;
        EXPECT_EQ(GenereReponses(v, UnDeChaque).Refus, "") << d;
    }
    // The folder of the script or above it (its .htaccess would close the site), absolute paths, paths
    // that climb back, hidden or odd names, characters a PHP string or a URL would change.
    for (const char *d : {"", ".", "..", "../..", "/var/reponses", "a/../b", "a//b", "a/", "./a", ".cache",
                          "a\\b", "c:x", "a b", "r$x", "r\"", "rép"}) {
        SCOPED_TRACE(d);
        TValeursReponses v = Valeurs();
        v.Dossier = d;
        const TItemsChamp r = GenereReponses(v, UnDeChaque);
        EXPECT_EQ(r.Refus,
                  debut() + "le dossier des données « " + d
                      + " » ne convient pas. Entrer un chemin relatif au script, fait de noms (lettres "
                        "sans accent, chiffres, « _ », « - », « . », pas de « . » en premier) séparés "
                        "par « / », par exemple « reponses », ou « ../reponses » hors du dossier du site.");
        EXPECT_EQ(r.HTML + r.PHP, "");
    }
    for (const std::string &t :
         std::vector<std::string>{"reponses", "_t", "Enquete_2026", std::string(63, 'a')})
        EXPECT_EQ(GenereReponses({TBaseReponses::SQLite, "reponses", t, "pdf", "1"}, UnDeChaque).Refus, "")
            << t;
    for (const std::string &t : std::vector<std::string>{"", "2026", "ma table", "t-1", "t\"", "t`",
                                                         "réponses", std::string(64, 'a')})
        EXPECT_NE(GenereReponses({TBaseReponses::SQLite, "reponses", t, "pdf", "1"}, UnDeChaque)
                      .Refus.find("le nom de table « " + t + " » ne convient pas"),
                  std::string::npos)
            << t;
}

// The longest answers: whole numbers of characters, blanks allowed between digits; each setting goes to
// the gate, and one that cannot work refuses the item.
TEST(PageReponses, LongestAnswersOfTheGate)
{
    EXPECT_EQ(LongueurReponse("1"), 1);
    EXPECT_EQ(LongueurReponse(" 10 000 "), 10000);
    EXPECT_EQ(LongueurReponse("100000000"), LongueurMax);
    for (const char *t : {"", " ", "0", "-5", "1.5", "1e4", "dix", "100000001", "99999999999999999999999"})
        EXPECT_FALSE(LongueurReponse(t)) << t;

    TValeursReponses v = Valeurs();
    v.TailleTexte = "250";
    v.TailleZone = "5 000";
    v.TailleEnvoi = "9000";
    const std::string porte = GenereReponses(v, UnDeChaque).Porte;
    for (const char *ligne : {"\t\"age\" => array(\"texte\", 250, \"age\"),\n",
                              "\t\"coul\" => array(\"cases\", 250, \"coul\"),\n",
                              "\t\"rem\" => array(\"texte\", 5000, \"rem\"),\n",
                              "\t\"photo\" => array(\"fichier\", 0, \"photo\"),\n", "$brv_envoi_max = 9000;"})
        EXPECT_NE(porte.find(ligne), std::string::npos) << ligne;
    EXPECT_EQ(porte.find("brv_site"), std::string::npos);  // the trap field is not checked there

    // Fields written by hand under a name with "[]": a list that sends several values, several files.
    std::vector<TChampNomme> aLaMain{{"choix", S::Liste}, {"fichiers", S::Fichier}};
    aLaMain[0].Tableau = aLaMain[1].Tableau = true;
    const std::string autre = GenereReponses(v, aLaMain).Porte;
    EXPECT_NE(autre.find("\t\"choix\" => array(\"cases\", 250, \"choix\"),\n"), std::string::npos);
    EXPECT_EQ(autre.find("fichiers"), std::string::npos);

    for (std::string TValeursReponses::*r :
         {&TValeursReponses::TailleTexte, &TValeursReponses::TailleZone, &TValeursReponses::TailleEnvoi}) {
        TValeursReponses faux = v;
        faux.*r = "0";
        EXPECT_EQ(GenereReponses(faux, UnDeChaque).Refus,
                  debut()
                      + "la longueur « 0 » ne convient pas. Entrer un nombre entier de caractères, de 1 à "
                        "100 000 000 (par exemple 10000).");
    }
}

// What the storing item checks a real against: a side whose bound is no number that reel_entre reads is
// unbounded, and there the item holds the answer inside -1e15..1e15.
TEST(PageReponses, UnboundedSidesOfARealField)
{
    const struct {
        const char *gauche, *droite, *drapeaux;
    } cas[] = {{"", "", "array(true, true)"},
               {"0.5", "", "array(false, true)"},
               {" -1e3 ", "+5", "array(false, false)"},
               {"abc", "1.5x", "array(true, true)"},
               {"inf", "1e999", "array(true, true)"}};
    for (const auto &c : cas) {
        std::vector<TChampNomme> champs{{"poids", S::Reel}};
        champs[0].BorneGauche = c.gauche;
        champs[0].BorneDroite = c.droite;
        const std::string item = GenereReponses(Valeurs(), champs).PHP;
        EXPECT_NE(item.find(std::string("\"sans_borne\" => ") + c.drapeaux), std::string::npos)
            << c.gauche << " .. " << c.droite;
    }
}

TEST(PageReponses, ExtensionsAndSizeOfUploads)
{
    std::string fautive;
    EXPECT_EQ(ExtensionsPermises(" PDF, .jpg;png  txt,pdf ", fautive),
              (std::vector<std::string>{"pdf", "jpg", "png", "txt"}));
    // What a web server runs, what a browser runs from the site's origin, what the system runs, and
    // what is no plain extension.
    for (const char *e :
         {"php", "PHP5",  ".phtml", "phar", "php9", "phpx", "phtm",  "htaccess", "cgi",        "html",
          "HTM", "xhtml", "svg",    "xml",  "js",   "shtm", "shtml", "stm",      "hta",        "jar",
          "exe", "bat",   "cmd",    "com",  "msi",  "sh",   "g*",    "tar.gz",   "abcdefghijk"}) {
        SCOPED_TRACE(e);
        EXPECT_FALSE(ExtensionsPermises(std::string("pdf, ") + e + " jpg", fautive));
        EXPECT_EQ(fautive, e);
    }
    // Documents, images without SVG, archives, sound and video; a name that only begins as a
    // refused one.
    const std::vector<std::string> inertes{"pdf",  "odt",  "docx", "csv", "jpg", "png", "webp", "zip",
                                           "7z",   "gz",   "mp3",  "ogg", "wav", "mp4", "webm", "shx",
                                           "jpeg", "xlsx", "json", "md",  "txt", "phy"};
    std::string liste;
    for (const std::string &e : inertes)
        liste += e + ", ";
    EXPECT_EQ(ExtensionsPermises(liste, fautive), inertes);
    EXPECT_FALSE(ExtensionsPermises(" , ", fautive));
    EXPECT_EQ(fautive, "");

    EXPECT_EQ(TailleMaxOctets("10"), 10 * 1048576);
    EXPECT_EQ(TailleMaxOctets("0,5"), 524288);
    EXPECT_EQ(TailleMaxOctets("2048"), 2048LL * 1048576);
    for (const char *t : {"", "0", "-1", "2049", "1e3", "1,2,3", "dix", ".", "0.0000001"})
        EXPECT_FALSE(TailleMaxOctets(t)) << t;

    // Refused only where the questionnaire has a file field.
    TValeursReponses v = Valeurs();
    v.Extensions = "pdf, php";
    EXPECT_EQ(GenereReponses(v, UnDeChaque).Refus,
              debut()
                  + "« php » ne peut pas être une extension permise: ce n'est pas une extension de fichier "
                    "(lettres et chiffres, 10 au plus), ou le fichier serait exécuté par le serveur web, un "
                    "navigateur ou le système (page web, SVG, script, programme). La retirer de la liste: "
                    "permettre des documents, des images sans SVG, des archives, du son ou de la vidéo.");
    v.Extensions = "";
    EXPECT_NE(GenereReponses(v, UnDeChaque).Refus.find("aucune extension de fichier joint n'est permise"),
              std::string::npos);
    v = Valeurs();
    v.TailleMax = "0";
    EXPECT_NE(GenereReponses(v, UnDeChaque).Refus.find("la taille maximale « 0 » ne convient pas"),
              std::string::npos);
    v.Extensions = "php";
    EXPECT_EQ(GenereReponses(v, {{"nom", S::Texte}}).Refus, "");
}

// The size of the database and the answers per minute from one address: refused where the script
// could not use them, written into the item where it can.
TEST(PageReponses, LimitsOfTheDatabaseAndOfEachAddress)
{
    EXPECT_EQ(TailleBaseOctets("1024"), 1073741824);
    EXPECT_EQ(TailleBaseOctets("0,01"), 10486);
    EXPECT_EQ(TailleBaseOctets("1048576"), 1099511627776);
    for (const char *t : {"", "0", "-5", "1048577", "1 Go", "1e3", "0.0000001"})
        EXPECT_FALSE(TailleBaseOctets(t)) << t;
    EXPECT_EQ(ReponsesParMinute("0"), 0);
    EXPECT_EQ(ReponsesParMinute("60"), 60);
    EXPECT_EQ(ReponsesParMinute("100000"), 100000);
    for (const char *n : {"", "-1", "+5", " 60", "60 ", "1,5", "100001", "99999999999", "x"})
        EXPECT_FALSE(ReponsesParMinute(n)) << n;

    struct Cas {
        const char *taille, *parMinute, *table;
        std::string refus;  // the start of the line; empty: accepted
    } cas[] = {
        {"1024", "60", "reponses", ""},
        {"0,5", "0", "reponses", ""},
        {"0", "60", "reponses", "la taille maximale de la base « 0 » ne convient pas."},
        {"1024", "-1", "reponses", "le nombre de réponses par minute « -1 » ne convient pas."},
        {"1024", "60", "brv_adresses", "le nom de table « brv_adresses » est celui de la table où le script"},
        {"1024", "60", "BRV_Adresses", "le nom de table « BRV_Adresses » est celui de la table où le script"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.refus);
        TValeursReponses v = Valeurs(TBaseReponses::MariaDB);
        v.TailleBase = c.taille;
        v.ParMinute = c.parMinute;
        v.Table = c.table;
        const TItemsChamp r = GenereReponses(v, UnDeChaque);
        if (!c.refus.empty()) {
            EXPECT_EQ(r.Refus.rfind(debut() + c.refus, 0), 0u) << r.Refus;
            EXPECT_EQ(r.HTML + r.PHP, "");
            continue;
        }
        ASSERT_EQ(r.Refus, "");
        EXPECT_NE(r.PHP.find("\n$brv_taille_base = " + std::to_string(*TailleBaseOctets(c.taille)) + ";"),
                  std::string::npos);
        EXPECT_NE(r.PHP.find("\n$brv_par_minute = " + std::string(c.parMinute) + ";"), std::string::npos);
    }
    // The defaults of the values: 1 Go, 60 a minute.
    const std::string item = GenereReponses(Valeurs(), UnDeChaque).PHP;
    EXPECT_NE(item.find("$brv_taille_base = 1073741824;"), std::string::npos);
    EXPECT_NE(item.find("$brv_par_minute = 60;"), std::string::npos);
}

// One text column per field, three for a file, none for the trap; names a database cannot tell apart
// are refused with the field that clashes.
TEST(PageReponses, ColumnsOfTheTable)
{
    EXPECT_EQ(ColonnesReponses(UnDeChaque),
              (std::vector<std::string>{"id", "recu", "nom", "age", "taille", "civ", "coul", "pays", "rem",
                                        "photo", "photo_fichier", "photo_taille"}));
    const std::string longue(56, 'n');
    struct Cas {
        std::vector<TChampNomme> champs;
        std::string refus;  // empty: accepted
    } cas[] = {
        {{{"id", S::Texte}},
         "le champ « id » donnerait la colonne « id », qui est celle du numéro de chaque réponse"},
        {{{"Recu", S::Radio}},
         "le champ « Recu » donnerait la colonne « Recu », qui est celle de la date de chaque réponse"},
        {{{"nom", S::Texte}, {"Nom", S::Zone}},
         "le champ « Nom » donnerait la colonne « Nom », qui se confond avec la colonne « nom » du champ « "
         "nom »"},
        {{{"photo", S::Fichier}, {"photo_taille", S::Texte}},
         "le champ « photo_taille » donnerait la colonne « photo_taille », qui se confond avec la colonne « "
         "photo_taille » du champ « photo »"},
        {{{longue, S::Fichier}},
         "le champ « " + longue + " » ne peut pas donner la colonne « " + longue + "_fichier »"},
        {{{longue, S::Texte}}, ""},
        {{{"identite", S::Texte}, {"nom", S::Texte}, {"brv_site", S::Piege}}, ""},
        {{{"brv_site", S::Piege}}, "la page n'a aucun champ à enregistrer."},
        {{}, "la page n'a aucun champ à enregistrer."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.refus);
        const TItemsChamp r = GenereReponses(Valeurs(), c.champs);
        if (c.refus.empty())
            EXPECT_EQ(r.Refus, "");
        else
            EXPECT_EQ(r.Refus.rfind(debut() + c.refus, 0), 0u) << r.Refus;
    }
}

TEST(PageReponses, TheTrapRowIsOffTheScreenAndOutOfReach)
{
    const TItemsChamp r = GenereReponses(Valeurs(), UnDeChaque);
    ASSERT_EQ(r.Refus, "");
    EXPECT_EQ(
        r.HTML,
        R"(<tr aria-hidden="true" style="position: absolute; left: -10000px; width: 1px; height: 1px;)"
        R"( overflow: hidden;"><td>Laisser ce champ vide</td>)"
        "\n"
        R"(<td><input type="text" name="brv_site" autocomplete="off" tabindex="-1" value=""></td></tr>)");
}

// The settings of the item read back as they were given, for each database; the code that differs
// from one to the other: how names are quoted, where the connection comes from.
TEST(PageReponses, TheStoringItemReadsBackForEachDatabase)
{
    const struct {
        TBaseReponses base;
        const char *guillemet;
        const char *connexion;
        const char *id;
    } bases[] = {
        {TBaseReponses::SQLite, R"(return '"'.str_replace('"', '""', $nom).'"'; })",
         R"($brv_fichier = $brv_dossier."/reponses.sqlite";)", "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {TBaseReponses::MariaDB, "return '`'.str_replace('`', '``', $nom).'`'; }",
         R"(@include $brv_dossier."/connexion.php")",
         "BIGINT AUTO_INCREMENT PRIMARY KEY) DEFAULT CHARSET=utf8mb4"},
        {TBaseReponses::PostgreSQL, R"(return '"'.str_replace('"', '""', $nom).'"'; })",
         R"(@include $brv_dossier."/connexion.php")", "BIGSERIAL PRIMARY KEY"},
    };
    for (const auto &b : bases) {
        SCOPED_TRACE(std::string(DialecteDe(b.base).MotPdo));
        TDocuments d;
        QuestionnairePropre(d);
        const TItemsChamp r = GenereReponses({b.base, "../données", "Enquete_1", "txt, PDF", "0,5"},
                                             ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        ASSERT_NE(r.Refus.find("« ../données »"), std::string::npos);  // accents refused in the folder
        d << GenereReponses({b.base, "../donnees", "Enquete_1", "txt, PDF", "0,5"},
                            ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
        const std::string &item = d.ItemPHP().Ln(d.ItemPHP().Pt() - 1);
        EXPECT_EQ(item.rfind("// ---- Enregistrement des réponses ----\n", 0), 0u);
        EXPECT_NE(item.find(b.guillemet), std::string::npos);
        EXPECT_NE(item.find(b.connexion), std::string::npos);
        EXPECT_NE(item.find(b.id), std::string::npos);
        EXPECT_EQ(item.find('\r'), std::string::npos);

        const auto lus = EnregistrementsReponses(d.ItemPHP());
        ASSERT_EQ(lus.size(), 1u);
        const TEnregistrementLu &e = lus[0];
        EXPECT_TRUE(e.Complet);
        EXPECT_EQ(e.Item, d.ItemPHP().Pt() - 1);
        EXPECT_EQ(e.Base, b.base);
        EXPECT_EQ(e.Dossier, "../donnees");
        EXPECT_EQ(e.Table, "Enquete_1");
        EXPECT_EQ(e.Extensions, (std::vector<std::string>{"txt", "pdf"}));
        EXPECT_EQ(e.TailleMax, 524288);
        std::vector<std::string> noms;
        std::vector<TStockage> stockages;
        for (const TChampNomme &c : e.Champs) {
            noms.push_back(c.Nom);
            stockages.push_back(StockageDe(c.Sorte));
        }
        EXPECT_EQ(noms, (std::vector<std::string>{"nom", "age", "enfants", "taille", "coul", "civ", "pays",
                                                  "rem", "photo"}));
        EXPECT_EQ(stockages[4], TStockage::Cases);
        EXPECT_EQ(stockages[8], TStockage::Fichier);
        EXPECT_EQ(stockages[1], TStockage::Texte);
    }
}

// The closing of the collection: a date and time of the calendar, a whole number of answers from 1; one
// that cannot work refuses the item, and neither set leaves the item without any of it.
TEST(PageReponses, ClosingDateAndMostAnswers)
{
    const std::pair<const char *, const char *> dates[] = {{"2027-06-30 18:00", "2027-06-30 18:00"},
                                                           {" 2028-02-29 00:00\t", "2028-02-29 00:00"},
                                                           {"2000-02-29 23:59", "2000-02-29 23:59"},
                                                           {"1900-01-01 00:00", nullptr},
                                                           {"2027-02-29 12:00", nullptr},
                                                           {"2100-02-29 12:00", nullptr},
                                                           {"2027-04-31 12:00", nullptr},
                                                           {"2027-13-01 12:00", nullptr},
                                                           {"2027-06-30 24:00", nullptr},
                                                           {"2027-06-30 18:60", nullptr},
                                                           {"2027-06-30", nullptr},
                                                           {"2027-06-30T18:00", nullptr},
                                                           {"30/06/2027 18:00", nullptr},
                                                           {"2027-6-30 18:00", nullptr},
                                                           {"", nullptr}};
    for (const auto &[texte, date] : dates) {
        const auto d = DateFermeture(texte);
        EXPECT_EQ(d.value_or("refusée"), date ? date : "refusée") << texte;
    }
    EXPECT_EQ(NombreMaximum("1"), 1);
    EXPECT_EQ(NombreMaximum(" 1 000 "), 1000);
    EXPECT_EQ(NombreMaximum("1000000000"), NombreMaximumPlafond);
    for (const char *n : {"", " ", "0", "-1", "+5", "1,5", "1e3", "1000000001", "99999999999999999999", "x"})
        EXPECT_FALSE(NombreMaximum(n)) << n;

    struct Cas {
        const char *date, *maximum;
        std::string refus;  // the start of the line; empty: accepted
    } cas[] = {
        {"", "", ""},
        {"2027-06-30 18:00", "", ""},
        {"", "50", ""},
        {"2027-06-31 18:00", "50", "la date de fermeture « 2027-06-31 18:00 » ne convient pas."},
        {"2027-06-30 18:00", "0", "le nombre maximum de réponses « 0 » ne convient pas."},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::string(c.date) + " / " + c.maximum);
        TValeursReponses v = Valeurs(TBaseReponses::PostgreSQL);
        v.Fermeture = c.date;
        v.NombreMaximum = c.maximum;
        v.MessageFerme = "Fini\nmerci";
        const TItemsChamp r = GenereReponses(v, UnDeChaque);
        if (!c.refus.empty()) {
            EXPECT_EQ(r.Refus.rfind(debut() + c.refus, 0), 0u) << r.Refus;
            EXPECT_EQ(r.HTML + r.PHP, "");
            continue;
        }
        ASSERT_EQ(r.Refus, "");
        const bool ferme = *c.date || *c.maximum;
        EXPECT_EQ(r.PHP.find("$brv_maximum") != std::string::npos, ferme);
        if (!ferme) {  // the sentence alone changes nothing
            EXPECT_EQ(r.PHP, GenereReponses(Valeurs(TBaseReponses::PostgreSQL), UnDeChaque).PHP);
        } else {
            EXPECT_NE(r.PHP.find(std::string("\n$brv_fermeture = \"") + c.date + "\";"), std::string::npos);
            EXPECT_NE(r.PHP.find(std::string("\n$brv_maximum = ") + (*c.maximum ? c.maximum : "0") + ";"),
                      std::string::npos);
            // The sentence stays on its line.
            EXPECT_NE(r.PHP.find("\n$brv_message_ferme = \"Fini merci\";"), std::string::npos);
        }
    }
}

// The storing item as the script holds it, for each database, with a file field and without one, and
// its gate, are the stored copies (the item's bytes and one LF). Settings and field names differ from case to
// case: a field name that the script's strings must escape, a data folder outside the site.
TEST(PageReponses, TheStoringItemIsThatOfTheStoredCopy)
{
    const std::vector<TChampNomme> sansFichier{
        {"nom", S::Texte}, {"coul", S::Cases}, {"r\\e\"m$x", S::Zone}, {"brv_site", S::Piege}};
    const struct {
        TValeursReponses valeurs;
        const std::vector<TChampNomme> &champs;
        const char *copie;
    } cas[] = {
        {{TBaseReponses::SQLite, "reponses", "reponses", "pdf, jpg", "10"},
         UnDeChaque,
         "enregistrement-sqlite.php"},
        {{TBaseReponses::SQLite, "../donnees", "Enquete_1", "", ""},
         sansFichier,
         "enregistrement-sqlite-sans-fichier.php"},
        {{TBaseReponses::MariaDB, "../donnees", "Enquete_1", "txt, .PDF", "0,5"},
         UnDeChaque,
         "enregistrement-mysql.php"},
        {{TBaseReponses::MariaDB, "reponses", "reponses", "", ""},
         sansFichier,
         "enregistrement-mysql-sans-fichier.php"},
        {{TBaseReponses::PostgreSQL, "a/b-c/d.e", "_t", "txt", "2048"},
         UnDeChaque,
         "enregistrement-pgsql.php"},
        {{TBaseReponses::PostgreSQL, "reponses", "reponses", "", ""},
         sansFichier,
         "enregistrement-pgsql-sans-fichier.php"},
        {[] {
             TValeursReponses v{TBaseReponses::MariaDB, "reponses", "reponses", "", ""};
             v.Fermeture = "2027-06-30 18:00";
             v.NombreMaximum = "50";
             v.MessageFerme = "Fini: \"merci\" à $tous \\o/";
             return v;
         }(),
         sansFichier, "enregistrement-mysql-collecte.php"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.copie);
        const TItemsChamp r = GenereReponses(c.valeurs, c.champs);
        ASSERT_EQ(r.Refus, "");
        const std::string attendu = LisCopie(c.copie);
        const std::string obtenu = r.PHP + "\n";
        GardeCopie(c.copie, obtenu);
        EXPECT_TRUE(obtenu == attendu) << Ecart(attendu, obtenu);
    }
    // The gate, the same for every database.
    const std::string attendu = LisCopie("porte.php");
    const std::string obtenu = GenereReponses(cas[0].valeurs, cas[0].champs).Porte + "\n";
    GardeCopie("porte.php", obtenu);
    EXPECT_TRUE(obtenu == attendu) << Ecart(attendu, obtenu);
}

// The program's requests item for a data folder whose name PHP must read escaped, and what a reader
// finds of its key's fingerprint; no item for a fingerprint of another shape.
TEST(PageReponses, TheRequestsItemIsThatOfTheStoredCopy)
{
    const std::string empreinte = "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9";
    const std::string item =
        GenereDiagnostic({TBaseReponses::PostgreSQL, "../don\"n$ees", "reponses", "", ""}, empreinte);
    const std::string attendu = LisCopie("diagnostic.php");
    EXPECT_TRUE(item + "\n" == attendu) << Ecart(attendu, item + "\n");
    EXPECT_EQ(EmpreinteCleDe(item), empreinte);
    for (const std::string &autre :
         {empreinte.substr(1), empreinte + "0", std::string(64, 'A'), std::string(64, 'g')})
        EXPECT_EQ(GenereDiagnostic({}, autre), "") << autre;
    EXPECT_EQ(
        EmpreinteCleDe(GenereReponses({TBaseReponses::SQLite, "r", "r", "", ""}, {{"nom", S::Texte}}).PHP),
        "");
}

TEST(PageReponses, AnItemWithoutUploadsOrEditedByHand)
{
    TDocuments d;
    d << GenereHtml({"T", {}}) << GenereForm({"s.php", "800", "60", "OK"})
      << GenereText(Chaine("Nom", "nom"), Largeurs);
    d << GenereReponses(Valeurs(), ChampsNommes(ChampsEnvoyes(d.ItemHTML())));
    const std::string item = d.ItemPHP().Ln(d.ItemPHP().Pt() - 1);
    EXPECT_EQ(item.find("$brv_extensions"), std::string::npos);
    EXPECT_EQ(item.find("$_FILES"), std::string::npos);
    auto lus = EnregistrementsReponses(d.ItemPHP());
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_TRUE(lus[0].Complet);
    EXPECT_TRUE(lus[0].Extensions.empty());
    EXPECT_EQ(lus[0].TailleMax, 0);

    // Its table line taken out by hand: the rest is read, and the item says it is not complete.
    std::string sans = item;
    sans.erase(sans.find("$brv_table"),
               sans.find('\n', sans.find("$brv_table")) - sans.find("$brv_table") + 1);
    RemplaceItem(d, TDocument::ScriptPHP, lus[0].Item, sans);
    lus = EnregistrementsReponses(d.ItemPHP());
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_FALSE(lus[0].Complet);
    EXPECT_EQ(lus[0].Dossier, "reponses");
    ASSERT_EQ(lus[0].Champs.size(), 1u);
}

TEST(PageReponses, ConnectionFile)
{
    TConnexion c{TBaseReponses::MariaDB, "db.exemple.ch", "3307", "enquete_1", "jean", R"(p"a\s$x ?> 'é)"};
    TFichierConnexion f = GenereConnexion(c);
    ASSERT_EQ(f.Refus, "");
    EXPECT_EQ(f.Contenu,
              "<?php\n"
              "// La connexion à la base des réponses, que lit le script du questionnaire. Ce fichier\n"
              "// contient un mot de passe: il reste dans le dossier des données, que le web ne sert pas.\n"
              "return array(\n"
              "\t\"dsn\" => \"mysql:host=db.exemple.ch;port=3307;dbname=enquete_1;charset=utf8mb4\",\n"
              "\t\"utilisateur\" => \"jean\",\n"
              "\t\"mot_de_passe\" => \"p\\\"a\\\\s\\$x ?> 'é\",\n"
              ");\n");
    c = {TBaseReponses::PostgreSQL, "127.0.0.1", "", "enquete", "jean", ""};
    EXPECT_NE(GenereConnexion(c).Contenu.find(R"("dsn" => "pgsql:host=127.0.0.1;dbname=enquete",)"),
              std::string::npos);
    c.Hote = "h;dbname=autre";
    EXPECT_EQ(GenereConnexion(c).Refus,
              debut()
                  + "l'hôte « h;dbname=autre » ne convient pas. Entrer un nom d'hôte ou une "
                    "adresse (par exemple « localhost » ou « 127.0.0.1 »).");
    c.Hote = "localhost";
    for (const char *p : {"0", "65536", "x", "-1", " 5432"}) {
        c.Port = p;
        EXPECT_NE(GenereConnexion(c).Refus.find("le port « "), std::string::npos) << p;
    }
    c.Port = "";
    c.Nom = "a;b";
    EXPECT_NE(GenereConnexion(c).Refus.find("le nom de base « a;b »"), std::string::npos);
    c.Nom = "b";
    c.Utilisateur = "";
    EXPECT_EQ(GenereConnexion(c).Refus,
              debut() + "l'utilisateur de la base ne peut pas être une chaîne vide.");
}
