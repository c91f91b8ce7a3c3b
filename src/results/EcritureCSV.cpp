#include "results/EcritureCSV.h"

#include "results/Valeurs.h"

#include <charconv>

namespace {

bool commenceCommeUneFormule(std::string_view v)
{
    if (v.empty())
        return false;
    switch (v.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r': return true;
    default: return false;
    }
}

std::string virgule(std::string s)
{
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

// The shortest writing of x that reads back as x, with a decimal comma.
std::string nombre(double x)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
    return virgule(std::string(tampon, r.ptr));
}

}  // namespace

std::string CelluleCSV(std::string_view v, bool colonneDeNombres)
{
    if (EstNombreSimple(v))
        return virgule(std::string(v));
    if (colonneDeNombres)
        if (const auto x = LisNombre(v))
            return nombre(*x);
    std::string s;
    if (commenceCommeUneFormule(v))
        s += '\'';
    s += v;
    if (s.find_first_of(";\"\n\r") == std::string::npos)
        return s;
    std::string cite = "\"";
    for (char c : s) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    cite += '"';
    return cite;
}

TEcritureCSV::TEcritureCSV(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions)
    : colonnes_(std::move(colonnes)), questions_(std::move(questions))
{
    texte_ = "\xEF\xBB\xBF";
    for (size_t i = 0; i < colonnes_.size(); ++i) {
        if (i > 0)
            texte_ += ';';
        texte_ += CelluleCSV(colonnes_[i].Entete, false);
    }
    texte_ += "\r\n";
}

void TEcritureCSV::Ligne(std::span<const TCellule> ligne)
{
    for (size_t i = 0; i < colonnes_.size(); ++i) {
        if (i > 0)
            texte_ += ';';
        const TColonneExport &c = colonnes_[i];
        if (c.Colonne < 0 || static_cast<size_t>(c.Colonne) >= ligne.size())
            continue;
        const TCellule cellule = ligne[static_cast<size_t>(c.Colonne)];
        if (cellule.Nulle())
            continue;
        texte_ += CelluleCSV(TexteCellule(c, questions_, cellule), c.Forme == TFormeCellule::Nombre);
    }
    texte_ += "\r\n";
}
