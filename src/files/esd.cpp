#include "files/esd.h"

#include "files/TamponEcriture.h"

#include <memory>
#include <utility>

namespace esd {

namespace {

TTamponEcriture &tampon1()
{
    static TTamponEcriture tampon;
    return tampon;
}

std::unique_ptr<TLecteurDocument> &lecteur()
{
    static auto l = std::make_unique<TLecteurDocument>();
    return l;
}

}  // namespace

void OuvreEcrit1()
{
    tampon1().Ouvre();
}

void Ecris1(std::string_view Ligne)
{
    tampon1().Ecris(Ligne);
}

bool FermeEcrit1(const std::string &NomFichier)
{
    return !tampon1().Ferme(NomFichier).Echec();
}

bool OuvreLect(const std::string &N)
{
    return lecteur()->Ouvre(N);
}

bool LisStr(std::string &S)
{
    return lecteur()->Lis(S);
}

bool FermeLect()
{
    return lecteur()->Ferme();
}

TRaison RaisonLect()
{
    return lecteur()->Raison();
}

void UtiliseLectureBloc(LectureBloc lecture)
{
    lecteur() = std::make_unique<TLecteurDocument>(std::move(lecture));
}

}  // namespace esd
