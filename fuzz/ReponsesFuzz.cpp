// Fuzz target of the answers' figures and exports. For any bytes, taken as a number, texts and rows of
// a table of answers (cells null or any bytes):
// - a number is written with digits, a comma, a sign and an exponent only, and reads back;
// - the summary of the rows, its figures and headers, are valid UTF-8 wherever the cells were;
// - the CSV of the rows holds no cell that a spreadsheet would take for a formula, and every row has
//   as many cells as the header;
// - a text cut for an XLSX cell is valid UTF-8 and fits the cell; the workbook of the rows is written.
#include "LectureCSV.h"
#include "results/ColonneExport.h"
#include "results/EcritureCSV.h"
#include "results/EcritureXLSX.h"
#include "results/PlanTable.h"
#include "results/Resume.h"
#include "results/Synthese.h"
#include "results/Valeurs.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

void Exige(bool condition, const char *quoi)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", quoi);
        std::abort();
    }
}

bool Utf8Valide(std::string_view t)
{
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

size_t LongueurUtf16(std::string_view t)
{
    size_t n = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c & 0xC0) != 0x80)
            n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

void Nombre(FuzzedDataProvider &d)
{
    const double x = d.ConsumeFloatingPoint<double>();
    const int decimales = d.ConsumeIntegralInRange(0, 6);
    const std::string s = EcritNombre(x, decimales);
    Exige(s.size() < 40, "a number is written short");
    Exige(s.find_first_not_of("0123456789,-+E") == std::string::npos, "a number is written in digits");
    Exige(std::isfinite(x) == !s.empty(), "a finite number is written, no other");
    if (!s.empty()) {
        std::string point = s;
        for (char &c : point)
            if (c == ',')
                c = '.';
        // Rounded to four digits, the largest doubles are written above the largest: 1,798E+308.
        Exige(LisNombre(point).has_value() || std::fabs(x) > 1.797e308, "a number written reads back");
    }
}

const std::vector<TQuestion> Questions{
    {"nom", "Nom", TGenreQuestion::Texte, {}},
    {"age", "Âge", TGenreQuestion::Nombre, {}},
    {"choix", "Choix", TGenreQuestion::ChoixUnique, {{"a", "Un"}, {"b", "=Deux"}}},
    {"cases", "Cases", TGenreQuestion::CasesACocher, {{"r", "Rouge"}, {"v", "+Vert"}}},
    {"photo", "Photo", TGenreQuestion::Fichier, {}},
};
const std::vector<std::string> Colonnes{"id",    "recu",  "nom",           "age",          "choix",
                                        "cases", "photo", "photo_fichier", "photo_taille", "autre"};

void Table(FuzzedDataProvider &d)
{
    std::vector<std::vector<std::optional<std::string>>> lignes;
    bool toutUtf8 = true;
    const int n = d.ConsumeIntegralInRange(0, 12);
    for (int l = 0; l < n; ++l) {
        std::vector<std::optional<std::string>> ligne;
        for (size_t c = 0; c < Colonnes.size(); ++c) {
            if (d.ConsumeBool()) {
                ligne.emplace_back();
                continue;
            }
            std::string v = d.ConsumeRandomLengthString(300);
            toutUtf8 = toutUtf8 && Utf8Valide(v);
            ligne.emplace_back(std::move(v));
        }
        lignes.push_back(std::move(ligne));
    }
    auto cellules = [](const std::vector<std::optional<std::string>> &l) {
        std::vector<TCellule> c;
        for (const auto &v : l)
            c.push_back(v ? TCellule{v->data(), v->size()} : TCellule{});
        return c;
    };

    const TPlanTable plan = PlanTable(Colonnes, Questions);
    TCumulReponses cumul(plan.Collectes);
    for (const auto &l : lignes)
        cumul.Ajoute(cellules(l));
    const std::vector<TQuestionTable> questions = QuestionsDeLaTable(plan, cumul.Profils());
    for (int c : ColonnesATextesARelire(questions, cumul)) {
        TTextes textes;
        for (const auto &l : lignes)
            if (const auto &v = l[static_cast<size_t>(c)]; v && !v->empty())
                textes.Ajoute(*v);
        cumul.RemplaceTextes(static_cast<size_t>(c), std::move(textes));
    }
    const TResume resume = Resume(plan, questions, std::move(cumul));
    for (const TResumeQuestion &q : resume.Questions) {
        const TSyntheseQuestion s = Synthese(q, resume.Nombre);
        if (toutUtf8) {
            Exige(Utf8Valide(Entete(s)), "a header of the summary is valid UTF-8");
            for (const auto *chiffres : {&s.Chiffres, &s.Classes})
                for (const TChiffre &c : *chiffres)
                    Exige(Utf8Valide(TexteValeur(c)) && Utf8Valide(TextePart(c)), "a figure is valid UTF-8");
        }
    }

    const std::vector<TColonneExport> colonnes =
        AvecUneColonneParCase(ColonnesExport(plan, questions), resume);
    TEcritureCSV csv(colonnes, questions);
    for (const auto &l : lignes)
        csv.Ligne(cellules(l));
    const auto lu = LisCSV(std::string_view(csv.Texte()).substr(3));
    Exige(lu.size() == lignes.size() + 1, "one row of the CSV per answer, and the header");
    for (const auto &ligne : lu) {
        Exige(ligne.size() == colonnes.size(), "every row of the CSV has a cell per column");
        for (const std::string &cellule : ligne) {
            if (cellule.empty())
                continue;
            const char c = cellule[0];
            Exige(c != '=' && c != '+' && c != '@' && c != '\t' && c != '\r', "no CSV cell starts a formula");
            if (c == '-') {
                std::string point = cellule;
                for (char &x : point)
                    if (x == ',')
                        x = '.';
                Exige(LisNombre(point).has_value(), "a CSV cell that starts with a minus is a number");
            }
        }
    }

    // A workbook costs a temporary file and a zip: one input in eight writes one.
    if (d.ConsumeIntegralInRange(0, 7) != 0)
        return;
    char modele[] = "/tmp/brovanel-fuzz-XXXXXX";
    const int fd = ::mkstemp(modele);
    Exige(fd >= 0, "a temporary file");
    ::close(fd);
    {
        TEcritureXLSX xlsx(colonnes, questions);
        Exige(xlsx.Pret(), "the workbook starts");
        for (const auto &l : lignes)
            xlsx.Ligne(cellules(l));
        Exige(!xlsx.Termine(resume, modele).Echec(), "the workbook is written");
    }
    ::unlink(modele);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    FuzzedDataProvider d(donnees, taille);
    Nombre(d);
    const std::string texte = d.ConsumeRandomLengthString(70000);
    bool coupe = false;
    const std::string xlsx = TexteXLSX(texte, coupe);
    Exige(Utf8Valide(xlsx), "an XLSX cell is valid UTF-8");
    Exige(LongueurUtf16(xlsx) <= LongueurCelluleXLSX, "an XLSX cell fits");
    Exige(!coupe || LongueurUtf16(texte) > LongueurCelluleXLSX, "only a text too long for a cell is cut");
    (void)LisTableauJson(texte);
    (void)EcritInstant(texte);
    Table(d);
    return 0;
}
