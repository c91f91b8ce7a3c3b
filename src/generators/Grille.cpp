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

std::string TableauLibelles(const std::vector<TChoix> &grille)
{
    std::string s = "array(";
    bool premier = true;
    for (const TChoix &c : grille)
        if (Utilisee(c)) {
            s += Gabarit::Ligne(premier ? "" : ", ", "\"", EchappeChainePhp(c.Valeur), R"(" => ")",
                                EchappeChainePhp(c.Designation), "\"");
            premier = false;
        }
    return s + ")";
}
