#include "files/ActionsFichier.h"

#include "files/ContenuDocument.h"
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

TRaison EcritDocument(const TItemList &D, const std::string &P, const std::function<void()> &siEcrit)
{
    // A copy that fails is not reported: the write goes on.
    if (FichierExiste(P))
        (void)CopieFichier(P, P + ".previous");
    if (TRaison r = RemplaceFichier(P, ContenuDocument(D)); r.Echec())
        return r;
    if (siEcrit)
        siEcrit();
    (void)CopieFichier(P, P + ".copy");
    return {};
}

bool EnregistreDocumentSous(const TItemList &D, TDocument d, std::string_view dossier, std::string_view nom,
                            const Journal &msg)
{
    const std::string P = CheminFichier(dossier, nom);
    const TRaison r = EcritDocument(D, P, [&] { msg(Messages::EnregistreSous(d, P)); });
    if (!r.Echec())
        return true;
    msg(Messages::EnregistreSousEchec(d, P));
    msg(Messages::RaisonEnregistrement(d, true, r));
    return false;
}

bool EnregistreDocument(const TItemList &D, TDocument d, const std::string &P, const Journal &msg)
{
    const TRaison r = EcritDocument(D, P, [&] { msg(Messages::Enregistre(d, P)); });
    if (!r.Echec())
        return true;
    msg(Messages::EnregistreEchec(d, P));
    msg(Messages::RaisonEnregistrement(d, false, r));
    return false;
}

TOuverture OuvreDocument(TItemList &D, const std::string &P)
{
    if (!esd::OuvreLect(P))
        return {TOuverture::NonOuvert, esd::RaisonLect()};
    D.Vide();
    std::string S;
    while (esd::LisStr(S))
        D.Insere(std::move(S));
    D.Monte();
    if (esd::FermeLect())
        return {TOuverture::Complete, {}};
    return {TOuverture::ErreurLecture, esd::RaisonLect()};
}

std::string LigneOuverture(const TOuverture &o, TDocument d, const TItemList &D, std::string_view P)
{
    switch (o.Etat) {
    case TOuverture::NonOuvert: return Messages::OuvertureEchec(d, P, o.Raison);
    case TOuverture::ErreurLecture: return Messages::OuvertureInterrompue(d, P, D.Taille(), o.Raison);
    case TOuverture::Complete: break;
    }
    return {};
}
