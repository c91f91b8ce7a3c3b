#include "generators/LignesChamp.h"

#include "generators/Echappements.h"
#include "generators/Gabarit.h"

#include <cmath>

std::int64_t TailleChamp(int tableau, int colonne, int facteur)
{
    // Every operand is a double before any operation: (tableau - 16) * facteur would overflow an int.
    const double x = (1.0 - colonne / 100.0) * ((double(tableau) - 16.0) * facteur) / 585.0;
    // Halves to even, written out rather than left to the floating-point environment.
    double n = std::floor(x);
    const double reste = x - n;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(n, 2.0) != 0.0))
        n += 1.0;
    return static_cast<std::int64_t>(n);
}

namespace Gabarit {

std::string Echappee(std::string_view argument)
{
    return Ligne("htmlspecialchars(", argument, ")");
}

std::string VariableEchappee(std::string_view nom)
{
    return Echappee(Ligne("$", nom));
}

std::string CelluleLibelle(std::string_view largeur, std::string_view designation)
{
    return Ligne(DebutCelluleLibelle, EchappeAttribut(largeur), FinLargeurLibelle, designation);
}

std::string LigneLecture(std::string_view nom)
{
    return Ligne("$", nom, MilieuLecture, nom, FinLecture);
}

std::string OuvertureLigneDonnees(std::string_view largeur, std::string_view designation)
{
    return Ligne(DebutLigneDonnees, EchappeChainePhp(largeur), ApresLargeurDonnees,
                 EchappeChainePhp(designation));
}

std::string FermetureValeur(std::string_view valeurEchappee)
{
    return Ligne(EntreCellules, R"(".)", valeurEchappee, R"(."</td></tr>";)");
}

std::string LigneObligatoire(std::string_view largeur, std::string_view designation)
{
    return Ligne(OuvertureLigneDonnees(largeur, designation), EntreCellules,
                 "<b>ERREUR:</b> pas de réponse à la question « ", EchappeChainePhp(designation),
                 R"( », qui est obligatoire.</td></tr>";)");
}

std::vector<std::string> SaufSansReponse(bool obligatoire, std::string_view vide, std::string_view largeur,
                                         std::string_view designation, std::vector<std::string> lignes)
{
    if (!obligatoire)
        return lignes;
    std::vector<std::string> l{Ligne("if (", vide, ") {"), Ligne(Tab, "$nbErr++;"),
                               Ligne(Tab, LigneObligatoire(largeur, designation)), "} else {"};
    for (std::string &x : lignes)
        l.push_back(Ligne(Tab, x));
    l.emplace_back("}");
    return l;
}

}  // namespace Gabarit
