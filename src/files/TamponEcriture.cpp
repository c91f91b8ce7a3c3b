#include "files/TamponEcriture.h"

#include "files/EcritureSure.h"

namespace esd {

void TamponEcriture::Ouvre()
{
    tampon_.clear();
    vide_ = true;
}

void TamponEcriture::Ecris(std::string_view ligne)
{
    if (!vide_)
        tampon_ += '\r';
    tampon_ += ligne;
    vide_ = false;
}

bool TamponEcriture::Ferme(const std::string &nom)
{
    if (!RemplaceFichier(nom, tampon_))
        return false;
    Ouvre();
    return true;
}

}  // namespace esd
