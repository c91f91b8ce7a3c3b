#include "files/ActionsFichier.h"

#include "files/EcritureSure.h"
#include "files/esd.h"

#include <utility>

std::string CheminFichier(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    if (!chemin.empty() && chemin.back() != '/')
        chemin += '/';
    chemin += nom;
    return chemin;
}

bool EcritDocument(const TItemList &D, const std::string &P, const std::function<void()> &siEcrit)
{
    if (FichierExiste(P))
        CopieFichier(P, P + ".previous");
    esd::OuvreEcrit1();
    for (int i = 1; i <= D.Taille; ++i)
        esd::Ecris1(D.Ln[i]);
    if (!esd::FermeEcrit1(P))
        return false;
    if (siEcrit)
        siEcrit();
    CopieFichier(P, P + ".copy");
    return true;
}

bool EnregistreDocumentSous(const TItemList &D, Messages::Document d, std::string_view dossier,
                            std::string_view nom, const Journal &msg)
{
    const std::string P = CheminFichier(dossier, nom);
    if (EcritDocument(D, P, [&] { msg(Messages::EnregistreSous(d, P)); }))
        return true;
    msg(Messages::EnregistreSousEchec(d, P));
    return false;
}

bool EnregistreDocument(const TItemList &D, Messages::Document d, const std::string &P, const Journal &msg)
{
    if (EcritDocument(D, P, [&] { msg(Messages::Enregistre(d, P)); }))
        return true;
    msg(Messages::EnregistreEchec(d, P));
    return false;
}

Ouverture OuvreDocument(TItemList &D, const std::string &P)
{
    if (!esd::OuvreLect(P))
        return Ouverture::NonOuvert;
    D.Vide();
    std::string S;
    while (esd::LisStr(S))
        D.Insere(std::move(S));
    D.Monte();
    return esd::FermeLect() ? Ouverture::Complete : Ouverture::ErreurLecture;
}
