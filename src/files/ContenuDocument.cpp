#include "files/ContenuDocument.h"

#include "files/TamponEcriture.h"

std::string ContenuDocument(const TItemList &L)
{
    esd::TTamponEcriture tampon;
    tampon.Ouvre();
    for (int i = 1; i <= L.Taille(); ++i)
        tampon.Ecris(L.Ln(i));
    return tampon.Contenu();
}
