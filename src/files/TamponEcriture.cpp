#include "files/TamponEcriture.h"

#include "files/EcritureSure.h"

namespace esd {

void TTamponEcriture::Ouvre()
{
    tampon_.clear();
    vide_ = true;
}

void TTamponEcriture::Ecris(std::string_view ligne)
{
    if (!vide_)
        tampon_ += '\r';
    tampon_ += ligne;
    vide_ = false;
}

TRaison TTamponEcriture::Ferme(const std::string &nom)
{
    TRaison r = RemplaceFichier(nom, tampon_);
    if (!r.Echec())
        Ouvre();
    return r;
}

}  // namespace esd
