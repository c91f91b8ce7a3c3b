#include "results/EcritureCSV.h"

#include "results/Valeurs.h"

#include <charconv>

namespace {

// The text handed to the output at a time.
constexpr size_t TailleBloc = size_t{1} << 16;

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

// The shortest writing of x that reads back as x, with a decimal comma; nothing when x cannot be
// written (a buffer of 64 bytes holds any double).
std::string nombre(double x)
{
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x);
    if (r.ec != std::errc())
        return {};
    return virgule(std::string(tampon, r.ptr));
}

// Appends the cell `v` to `s` as the file holds it.
void ajouteCellule(std::string &s, std::string_view v, bool colonneDeNombres)
{
    if (EstNombreSimple(v)) {
        const size_t debut = s.size();
        s += v;
        for (size_t i = debut; i < s.size(); ++i)
            if (s[i] == '.')
                s[i] = ',';
        return;
    }
    if (colonneDeNombres)
        if (const auto x = LisNombre(v)) {
            s += nombre(*x);
            return;
        }
    const std::string_view debut = commenceCommeUneFormule(v) ? DebutNeutralise : std::string_view();
    if (v.find_first_of(";\"\n\r") == std::string_view::npos) {
        s.append(debut).append(v);
        return;
    }
    s.append(1, '"').append(debut);
    for (size_t i = 0; i < v.size();) {
        const size_t guillemet = v.find('"', i);
        const size_t fin = guillemet == std::string_view::npos ? v.size() : guillemet + 1;
        s.append(v.substr(i, fin - i));
        if (guillemet != std::string_view::npos)
            s += '"';
        i = fin;
    }
    s += '"';
}

}  // namespace

std::string CelluleCSV(std::string_view v, bool colonneDeNombres)
{
    std::string s;
    ajouteCellule(s, v, colonneDeNombres);
    return s;
}

TEcritureCSV::TEcritureCSV(std::vector<TColonneExport> colonnes, std::vector<TQuestionTable> questions,
                           TSortie sortie)
    : colonnes_(std::move(colonnes)), questions_(std::move(questions)), sortie_(std::move(sortie))
{
    texte_ = "\xEF\xBB\xBF";
    for (size_t i = 0; i < colonnes_.size(); ++i) {
        if (i > 0)
            texte_ += ';';
        ajouteCellule(texte_, colonnes_[i].Entete, false);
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
        // A text as stored, without a copy: it may be long.
        if (c.Forme == TFormeCellule::Texte || c.Forme == TFormeCellule::Nombre)
            ajouteCellule(texte_, cellule.Texte(), c.Forme == TFormeCellule::Nombre);
        else
            ajouteCellule(texte_, TexteCellule(c, questions_, cellule), false);
    }
    texte_ += "\r\n";
    donne(false);
}

void TEcritureCSV::donne(bool tout)
{
    if (!sortie_ || (!tout && texte_.size() < TailleBloc))
        return;
    if (!echec_ && !sortie_(texte_))
        echec_ = true;
    texte_.clear();
}

bool TEcritureCSV::Termine()
{
    donne(true);
    return !echec_;
}
