#include "results/EcritureXLSX.h"

#include "files/EcritureSure.h"
#include "results/Synthese.h"
#include "results/Textes.h"
#include "results/Valeurs.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

// The longest text a cell holds, in characters (the format's limit, which the library enforces).
constexpr size_t LongueurMax = 32767;

// `t` cut after its first LongueurMax characters (UTF-8), so that the cell takes it.
std::string coupe(std::string_view t)
{
    size_t caracteres = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && caracteres++ == LongueurMax)
            return std::string(t.substr(0, i));
    }
    return std::string(t);
}

// "2026-05-04T10:11:12Z" as a date and time; false for any other text.
bool instant(std::string_view v, lxw_datetime &d)
{
    if (v.size() != 20 || v[4] != '-' || v[7] != '-' || v[10] != 'T' || v[13] != ':' || v[16] != ':'
        || v[19] != 'Z')
        return false;
    auto n = [&](size_t debut, size_t longueur) {
        return std::atoi(std::string(v.substr(debut, longueur)).c_str());
    };
    d = {n(0, 4), n(5, 2), n(8, 2), n(11, 2), n(14, 2), static_cast<double>(n(17, 2))};
    return d.year >= 1900 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour < 24;
}

}  // namespace

struct TEcritureXLSX::Classeur {
    std::string temporaire;
    lxw_workbook *classeur = nullptr;
    lxw_worksheet *reponses = nullptr;
    lxw_worksheet *synthese = nullptr;
    lxw_format *gras = nullptr;
    lxw_format *date = nullptr;
    lxw_format *pourcent = nullptr;
    lxw_format *titre = nullptr;

    ~Classeur()
    {
        if (classeur)
            workbook_close(classeur);
        if (!temporaire.empty())
            ::unlink(temporaire.c_str());
    }
};

TEcritureXLSX::TEcritureXLSX(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions)
    : c_(std::make_unique<Classeur>()), colonnes_(std::move(colonnes)), questions_(std::move(questions))
{
    std::string modele = (std::filesystem::temp_directory_path() / "brovanel-xlsx-XXXXXX").string();
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return;
    ::close(fd);
    c_->temporaire = modele;
    // Rows go to the file as they come: a table of any length takes little memory.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    c_->classeur = workbook_new_opt(modele.c_str(), &options);
    if (!c_->classeur)
        return;
    c_->reponses =
        workbook_add_worksheet(c_->classeur, std::string(TextesResultats::FeuilleReponses).c_str());
    c_->synthese =
        workbook_add_worksheet(c_->classeur, std::string(TextesResultats::FeuilleSynthese).c_str());
    c_->gras = workbook_add_format(c_->classeur);
    format_set_bold(c_->gras);
    c_->titre = workbook_add_format(c_->classeur);
    format_set_bold(c_->titre);
    format_set_font_size(c_->titre, 13);
    c_->date = workbook_add_format(c_->classeur);
    format_set_num_format(c_->date, "yyyy-mm-dd hh:mm:ss");
    c_->pourcent = workbook_add_format(c_->classeur);
    format_set_num_format(c_->pourcent, "0.0%");

    for (size_t i = 0; i < colonnes_.size(); ++i) {
        const auto col = static_cast<lxw_col_t>(i);
        worksheet_write_string(c_->reponses, 0, col, coupe(colonnes_[i].Entete).c_str(), c_->gras);
        const double largeur = colonnes_[i].Forme == TFormeCellule::Instant ? 20
                               : colonnes_[i].Colonne == 0                  ? 8
                                                                            : 18;
        worksheet_set_column(c_->reponses, col, col, largeur, nullptr);
    }
    worksheet_freeze_panes(c_->reponses, 1, 0);
    worksheet_set_column(c_->synthese, 0, 0, 40, nullptr);
    worksheet_set_column(c_->synthese, 1, 2, 14, nullptr);
}

TEcritureXLSX::~TEcritureXLSX() = default;

bool TEcritureXLSX::Pret() const
{
    return c_->classeur && c_->reponses && c_->synthese;
}

void TEcritureXLSX::Ligne(std::span<const TCellule> ligne)
{
    if (!Pret())
        return;
    for (size_t i = 0; i < colonnes_.size(); ++i) {
        const TColonneExport &c = colonnes_[i];
        if (c.Colonne < 0 || static_cast<size_t>(c.Colonne) >= ligne.size())
            continue;
        const TCellule cellule = ligne[static_cast<size_t>(c.Colonne)];
        if (cellule.Nulle())
            continue;
        const auto col = static_cast<lxw_col_t>(i);
        if (c.Forme == TFormeCellule::Nombre) {
            if (const auto x = LisNombre(cellule.Texte())) {
                worksheet_write_number(c_->reponses, ligne_, col, *x, nullptr);
                continue;
            }
        }
        if (c.Forme == TFormeCellule::Instant) {
            lxw_datetime d{};
            if (instant(cellule.Texte(), d)) {
                worksheet_write_datetime(c_->reponses, ligne_, col, &d, c_->date);
                continue;
            }
        }
        const std::string texte = coupe(TexteCellule(c, questions_, cellule));
        if (!texte.empty())
            worksheet_write_string(c_->reponses, ligne_, col, texte.c_str(), nullptr);
    }
    ++ligne_;
}

TRaison TEcritureXLSX::Termine(const TResume &r, const std::string &nom)
{
    if (!Pret())
        return TRaison::Systeme(errno ? errno : EIO);
    namespace T = TextesResultats;
    lxw_worksheet *s = c_->synthese;
    lxw_row_t l = 0;
    auto texte = [&](lxw_col_t col, std::string_view t, lxw_format *f = nullptr) {
        worksheet_write_string(s, l, col, coupe(t).c_str(), f);
    };
    auto nombre = [&](lxw_col_t col, double x, lxw_format *f = nullptr) {
        worksheet_write_number(s, l, col, x, f);
    };

    texte(0, T::Bilan(r.Nombre, EcritInstant(r.Premiere), EcritInstant(r.Derniere)), c_->titre);
    l += 2;
    // The figures of each question as the tab shows them, numbers kept as numbers; below a text or a
    // file, each of its answers.
    auto lignes = [&](const std::vector<TChiffre> &chiffres, bool parts) {
        for (const TChiffre &c : chiffres) {
            texte(0, c.Libelle);
            nombre(1, c.Valeur);
            if (parts)
                nombre(2, c.Proportion, c_->pourcent);
            ++l;
        }
    };
    for (const TResumeQuestion &q : r.Questions) {
        const TSyntheseQuestion s = Synthese(q, r.Nombre);
        texte(0, s.Designation, c_->titre);
        texte(1, s.Genre);
        ++l;
        switch (q.Question.Genre) {
        case TGenreQuestion::ChoixUnique:
        case TGenreQuestion::CasesACocher:
            texte(0, s.EnteteLibelles, c_->gras);
            texte(1, T::Nombre, c_->gras);
            texte(2, T::Pourcentage, c_->gras);
            ++l;
            lignes(s.Chiffres, true);
            break;
        case TGenreQuestion::Nombre:
            lignes(s.Chiffres, false);
            if (!s.Classes.empty()) {
                texte(0, T::Classe, c_->gras);
                texte(1, T::Nombre, c_->gras);
                ++l;
                lignes(s.Classes, false);
            }
            break;
        case TGenreQuestion::Texte:
        case TGenreQuestion::Fichier:
            texte(0, s.Compte);
            ++l;
            for (size_t i = 0; i < q.Textes.Taille(); ++i) {
                texte(0, q.Textes[i]);
                ++l;
            }
            break;
        }
        if (!s.Illisibles.empty()) {
            texte(0, s.Illisibles);
            ++l;
        }
        ++l;
    }

    const lxw_error e = workbook_close(c_->classeur);
    c_->classeur = nullptr;
    if (e != LXW_NO_ERROR)
        return TRaison::Systeme(e == LXW_ERROR_CREATING_XLSX_FILE ? EACCES : EIO);
    std::ifstream f(c_->temporaire, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f.good() && !f.eof())
        return TRaison::Systeme(EIO);
    return RemplaceFichier(nom, octets);
}
