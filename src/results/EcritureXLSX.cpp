#include "results/EcritureXLSX.h"

#include "files/EcritureSure.h"
#include "results/Synthese.h"
#include "results/Textes.h"
#include "results/Valeurs.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

// `t` as a cell holds it, when whether it was cut does not matter (headers, the summary sheet).
std::string texteCellule(std::string_view t)
{
    bool coupe = false;
    return TexteXLSX(t, coupe);
}

// The length of the valid character at t[i] (0 when the byte there begins none), and its code point.
size_t caractereUtf8(std::string_view t, size_t i, std::uint32_t &point)
{
    const auto octet = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = octet(i);
    if (c < 0x80) {
        point = c;
        return 1;
    }
    size_t n = 0;
    unsigned char bas = 0x80, haut = 0xBF;  // the bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        point = c & 0x0F;
        bas = c == 0xE0 ? 0xA0 : 0x80;
        haut = c == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        point = c & 0x07;
        bas = c == 0xF0 ? 0x90 : 0x80;
        haut = c == 0xF4 ? 0x8F : 0xBF;  // up to U+10FFFF
    } else {
        return 0;
    }
    if (i + n > t.size() || octet(i + 1) < bas || octet(i + 1) > haut)
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (octet(i + k) & 0x3F);
    }
    return n;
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

std::string TexteXLSX(std::string_view t, bool &coupe)
{
    static constexpr std::string_view Remplacement = "\xEF\xBF\xBD";  // U+FFFD
    // The mark's characters lie below U+10000: one unit each.
    const auto unitesMarque = static_cast<size_t>(
        std::count_if(TextesResultats::MarqueCoupe.begin(), TextesResultats::MarqueCoupe.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    std::string s;
    s.reserve(std::min(t.size(), LongueurCelluleXLSX * 4));
    size_t unites = 0;
    size_t finSiCoupe = std::string::npos;  // where the text stops when it is cut, before the mark
    coupe = false;
    for (size_t i = 0; i < t.size();) {
        std::uint32_t point = 0;
        const size_t n = caractereUtf8(t, i, point);
        const bool valide = n > 0 && point != 0xFFFE && point != 0xFFFF;
        const size_t u = valide && point >= 0x10000 ? 2 : 1;
        if (finSiCoupe == std::string::npos && unites + u > LongueurCelluleXLSX - unitesMarque)
            finSiCoupe = s.size();
        unites += u;
        if (unites > LongueurCelluleXLSX) {
            coupe = true;
            s.resize(finSiCoupe);
            return s.append(TextesResultats::MarqueCoupe);
        }
        s.append(valide ? t.substr(i, n) : Remplacement);
        i += n > 0 ? n : 1;  // a non-character whole, any other byte alone
    }
    return s;
}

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
        worksheet_write_string(c_->reponses, 0, col, texteCellule(colonnes_[i].Entete).c_str(), c_->gras);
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
        if (c.Forme == TFormeCellule::Case) {
            const std::string coche = TexteCellule(c, questions_, cellule);
            if (!coche.empty())
                worksheet_write_number(c_->reponses, ligne_, col, coche == "1" ? 1 : 0, nullptr);
            continue;
        }
        bool coupe = false;
        // A text as stored, without a copy: it may be long.
        const std::string texte = c.Forme == TFormeCellule::Texte || c.Forme == TFormeCellule::Nombre
                                      ? TexteXLSX(cellule.Texte(), coupe)
                                      : TexteXLSX(TexteCellule(c, questions_, cellule), coupe);
        coupees_ += coupe ? 1 : 0;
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
        worksheet_write_string(s, l, col, texteCellule(t).c_str(), f);
    };
    // A figure that is no finite number (none should be) is left out: the format has no place for it.
    auto nombre = [&](lxw_col_t col, double x, lxw_format *f = nullptr) {
        if (std::isfinite(x))
            worksheet_write_number(s, l, col, x, f);
    };

    texte(0, T::Bilan(r.Nombre, EcritInstant(r.Premiere), EcritInstant(r.Derniere)), c_->titre);
    ++l;
    if (coupees_ > 0) {
        texte(0, T::CellulesCoupees(coupees_));
        ++l;
    }
    ++l;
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
    // The workbook goes to its place a block at a time: it may be large.
    std::ifstream f(c_->temporaire, std::ios::binary);
    if (!f)
        return TRaison::Systeme(EIO);
    TEcritureSure sortie(nom);
    std::vector<char> tampon(size_t{1} << 16);
    while (!sortie.Raison().Echec() && f) {
        f.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
        sortie.Ecris(std::string_view(tampon.data(), static_cast<size_t>(f.gcount())));
    }
    if (!f.eof())
        return sortie.Raison().Echec() ? sortie.Raison() : TRaison::Systeme(EIO);
    return sortie.Termine();
}
