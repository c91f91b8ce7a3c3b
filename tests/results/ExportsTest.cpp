// The exports of the fixture's answers (ReponsesDeTest.h): the CSV parsed back cell by cell, the XLSX
// read back by a real reader (openpyxl; the test is skipped without it).
#include "FichiersDeTest.h"
#include "LectureCSV.h"
#include "ReponsesDeTest.h"

#include "results/EcritureCSV.h"
#include "results/EcritureXLSX.h"
#include "results/Textes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using Tableau = TTableauCSV;

struct Export {
    TPlanTable plan;
    std::vector<TQuestionTable> questions;
    std::vector<TColonneExport> colonnes;
    TResume resume;
};

Export exporte(const std::vector<std::string> &noms, const std::vector<TQuestion> &documents,
               const std::vector<TLigneDeTest> &lignes)
{
    Export e;
    e.plan = PlanTable(noms, documents);
    e.resume = ResumeDe(noms, documents, lignes, &e.questions);
    e.colonnes = ColonnesExport(e.plan, e.questions);
    return e;
}

TEST(EcritureCSV, HeadersLabelsAndCellsAsASpreadsheetReadsThem)
{
    const Export e = exporte(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    TEcritureCSV csv(e.colonnes, e.questions);
    for (const TLigneDeTest &l : LignesDuQuestionnaire())
        csv.Ligne(Cellules(l));
    const std::string &t = csv.Texte();
    ASSERT_TRUE(t.starts_with("\xEF\xBB\xBF"));
    const Tableau lu = LisCSV(std::string_view(t).substr(3));
    const Tableau attendu{
        {"N°", "Reçue le (UTC)", "Votre nom", "Âge", "Lecture préférée", "Couleurs", "Photo",
         "Photo (fichier enregistré)", "Photo (taille en octets)"},
        {"1", "2026-03-01 08:00:00", "Zoé", "18", "Bandes dessinées", "Rouge, Bleu", "moi.jpg", "a1.jpg",
         "1000"},
        {"2", "2026-03-01 09:30:00", "", "30", "Romans", "Rouge", "", "", ""},
        {"3", "2026-03-02 10:00:00", "\xE2\x80\x8B=1+1", "42", "Bandes dessinées", "", "", "", ""},
        {"4", "2026-03-02 11:00:00", "", "25", "bof", "Vert, Rouge, Bleu", "chat.png", "b2.png", "3000"},
        {"5", "2026-03-03 12:15:00", "Élodie; \"Lo\"", "", "", "Rouge", "", "", ""},
    };
    EXPECT_EQ(lu, attendu);
}

// A cell, whether its column holds numbers, and what the file holds.
TEST(CelluleCSV, HostileTextsAreNeutralisedAndNumbersStayNumbers)
{
    const std::tuple<const char *, bool, const char *> cas[] = {
        {"=SOMME(A1:A9)", false, "\xE2\x80\x8B=SOMME(A1:A9)"},
        {"+33 6 12", false, "\xE2\x80\x8B+33 6 12"},
        {"-cmd|' /C calc'!A0", false, "\xE2\x80\x8B-cmd|' /C calc'!A0"},
        {"@SUM(1)", false, "\xE2\x80\x8B@SUM(1)"},
        {"\t=1", false, "\xE2\x80\x8B\t=1"},
        {"\r=1", false, "\"\xE2\x80\x8B\r=1\""},
        {"=1;2", false, "\"\xE2\x80\x8B=1;2\""},
        {"-2", false, "-2"},
        {"12.5", false, "12,5"},
        {"-0.25", true, "-0,25"},
        {"+5", true, "5"},
        {" 1e3", true, "1000"},
        {"+5", false, "\xE2\x80\x8B+5"},
        {"007", false, "007"},
        {"Crème brûlée", false, "Crème brûlée"},
        {"dit \"oui\"", false, "\"dit \"\"oui\"\"\""},
        {"deux\nlignes", false, "\"deux\nlignes\""},
        {"", false, ""},
    };
    for (const auto &[valeur, nombres, attendu] : cas)
        EXPECT_EQ(CelluleCSV(valeur, nombres), attendu) << valeur;
}

// The cells of every sheet of an XLSX file, as openpyxl reads them: one line per row, the cells separated by
// a tab, each as type:value (n: a number, s: a text, d: a date and time).
std::optional<std::vector<std::string>> litXLSX(const std::string &chemin, const DossierTemporaire &d)
{
    const std::string script = d / "lit.py";
    EcritFichier(script, R"(import sys, datetime
try:
    import openpyxl
except ImportError:
    sys.exit(3)
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("#" + ws.title)
    for row in ws.iter_rows(values_only=True):
        cells = []
        for v in row:
            if v is None: cells.append("")
            elif isinstance(v, bool): cells.append("b:" + str(v))
            elif isinstance(v, (int, float)): cells.append("n:" + repr(float(v)))
            elif isinstance(v, datetime.datetime): cells.append("d:" + v.isoformat())
            else: cells.append("s:" + str(v).replace("\n", "\\n"))
        print("\t".join(cells).rstrip("\t"))
)");
    const std::string sortie = d / "sortie.txt";
    // Debian's python3, which python3-openpyxl serves, before any other on the path.
    const char *python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const int r = std::system(
        (std::string(python) + " '" + script + "' '" + chemin + "' > '" + sortie + "' 2>&1").c_str());
    if (WEXITSTATUS(r) == 3)
        return std::nullopt;
    std::vector<std::string> lignes;
    std::string tout = LitFichier(sortie).value_or("");
    for (size_t debut = 0; debut < tout.size();) {
        size_t fin = tout.find('\n', debut);
        if (fin == std::string::npos)
            fin = tout.size();
        lignes.push_back(tout.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

TEST(EcritureXLSX, ARealReaderFindsTheSameValuesNumbersAsNumbers)
{
    DossierTemporaire d;
    const Export e = exporte(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    TEcritureXLSX x(e.colonnes, e.questions);
    ASSERT_TRUE(x.Pret());
    for (const TLigneDeTest &l : LignesDuQuestionnaire())
        x.Ligne(Cellules(l));
    const std::string chemin = d / "réponses.xlsx";
    ASSERT_FALSE(x.Termine(e.resume, chemin).Echec());
    const auto lu = litXLSX(chemin, d);
    if (!lu)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::vector<std::string> reponses(lu->begin(), lu->begin() + 7);
    EXPECT_EQ(reponses,
              (std::vector<std::string>{
                  "#Réponses",
                  "s:N°\ts:Reçue le (UTC)\ts:Votre nom\ts:Âge\ts:Lecture préférée\ts:Couleurs\ts:Photo\t"
                  "s:Photo (fichier enregistré)\ts:Photo (taille en octets)",
                  "n:1.0\td:2026-03-01T08:00:00\ts:Zoé\tn:18.0\ts:Bandes dessinées\ts:Rouge, Bleu\t"
                  "s:moi.jpg\ts:a1.jpg\tn:1000.0",
                  "n:2.0\td:2026-03-01T09:30:00\t\tn:30.0\ts:Romans\ts:Rouge",
                  "n:3.0\td:2026-03-02T10:00:00\ts:=1+1\tn:42.0\ts:Bandes dessinées",
                  "n:4.0\td:2026-03-02T11:00:00\t\tn:25.0\ts:bof\ts:Vert, Rouge, Bleu\ts:chat.png\t"
                  "s:b2.png\tn:3000.0",
                  "n:5.0\td:2026-03-03T12:15:00\ts:Élodie; \"Lo\"\t\t\ts:Rouge",
              }));
    // The summary: the choices of "Lecture préférée" with their counts and shares, and the figures of "Âge".
    auto contient = [&](const std::string &ligne) {
        return std::find(lu->begin(), lu->end(), ligne) != lu->end();
    };
    EXPECT_TRUE(contient("#Synthèse"));
    EXPECT_TRUE(contient("s:Bandes dessinées\tn:2.0\tn:0.4"));
    EXPECT_TRUE(contient("s:bof\tn:1.0\tn:0.2"));
    EXPECT_TRUE(contient("s:Rouge\tn:4.0\tn:0.8"));
    EXPECT_TRUE(contient("s:Médiane\tn:27.5"));
    EXPECT_TRUE(contient("s:Moyenne\tn:28.75"));
    EXPECT_TRUE(contient("s:=1+1"));
}

TEST(EcritureXLSX, AMissingFolderIsAFailureNotACrash)
{
    DossierTemporaire d;
    const Export e = exporte(ColonnesDuQuestionnaire(), QuestionsDuQuestionnaire(), LignesDuQuestionnaire());
    TEcritureXLSX x(e.colonnes, e.questions);
    EXPECT_TRUE(x.Termine(e.resume, d / "absent/r.xlsx").Echec());
}

}  // namespace

// A text that a cell cannot hold is cut so that, with the mark, it fills the cell, counted in the units
// of UTF-16 (a character beyond U+FFFF takes two, and is never split); bytes that are no UTF-8 become
// U+FFFD.
TEST(TexteXLSX, CutAtTheCellsLengthWithItsMarkAndValidUtf8)
{
    const auto unites = [](const std::string &s) {
        size_t n = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if ((c & 0xC0) != 0x80)
                n += c >= 0xF0 ? 2 : 1;
        }
        return n;
    };
    const std::string marque(TextesResultats::MarqueCoupe);
    struct Cas {
        std::string texte;
        bool coupe;
    };
    const Cas cas[] = {
        {std::string(LongueurCelluleXLSX, 'a'), false},
        {std::string(LongueurCelluleXLSX + 1, 'a'), true},
        {std::string(100'000'000, 'b'), true},
        {std::string(LongueurCelluleXLSX - 2, 'a') + "\xF0\x9F\x98\x80", false},
        {std::string(LongueurCelluleXLSX - 1, 'a') + "\xF0\x9F\x98\x80", true},
    };
    for (const Cas &c : cas) {
        bool coupe = false;
        const std::string s = TexteXLSX(c.texte, coupe);
        EXPECT_EQ(coupe, c.coupe) << c.texte.size();
        EXPECT_LE(unites(s), LongueurCelluleXLSX);
        if (c.coupe) {
            EXPECT_TRUE(s.ends_with(marque));
            EXPECT_EQ(unites(s), LongueurCelluleXLSX);
        } else {
            EXPECT_EQ(s, c.texte);
        }
    }
    bool coupe = true;
    EXPECT_EQ(TexteXLSX("a\xFF"
                        "b\xEF\xBF\xBE"
                        "c\xED\xA0\x80",
                        coupe),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_FALSE(coupe);
}
