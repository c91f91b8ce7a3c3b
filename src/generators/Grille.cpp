#include "generators/Grille.h"

#include "generators/Echappements.h"
#include "generators/Gabarit.h"

std::string ListeValeurs(const std::vector<TChoix> &grille)
{
    std::string liste;
    for (const TChoix &c : grille)
        if (Utilisee(c))
            liste += Gabarit::Ligne(R"(  ")", EchappeCommentaire(c.Valeur), R"(")");
    return liste;
}
