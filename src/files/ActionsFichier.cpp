#include "files/ActionsFichier.h"

#include "files/ContenuDocument.h"
#include "files/EcritureSure.h"
#include "files/esd.h"

#include <new>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

std::string CheminFichier(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    if (!chemin.empty() && chemin.back() != '/')
        chemin += '/';
    chemin += nom;
    return chemin;
}

namespace {

// Removes the earlier ".copy" (a link there is removed, not followed).
TAncienneCopie retireAncienneCopie(const std::string &copie)
{
    struct stat st;
    if (::lstat(copie.c_str(), &st) != 0)
        return TAncienneCopie::Aucune;
    return ::unlink(copie.c_str()) == 0 ? TAncienneCopie::Supprimee : TAncienneCopie::Restee;
}

bool enregistre(const TItemList &D, TDocument d, const std::string &P, bool sous, const Journal &msg)
{
    const TEcriture e =
        EcritDocument(D, P, [&] { msg(sous ? Messages::EnregistreSous(d, P) : Messages::Enregistre(d, P)); });
    if (e.Echec()) {
        msg(sous ? Messages::EnregistreSousEchec(d, P) : Messages::EnregistreEchec(d, P));
        msg(Messages::RaisonEnregistrement(d, sous, e.Raison));
        return false;
    }
    if (e.RaisonCopie.Echec())
        msg(Messages::CopieEchec(d, sous, P + ".copy", e.RaisonCopie, e.AncienneCopie));
    return true;
}

}  // namespace

TEcriture EcritDocument(const TItemList &D, const std::string &P, const std::function<void()> &siEcrit)
{
    // Nothing is copied for a save that cannot be made: the ".previous" of an earlier save stays.
    TEcriture e;
    bool existe = false;
    e.Raison = ExamineCible(P, existe);
    if (e.Echec())
        return e;
    if (existe)
        if (TRaison r = CopieFichier(P, P + ".previous"); r.Echec()) {
            e.Raison = TRaison::Etape(TCause::CopiePrevious, r);
            return e;
        }
    e.Raison = RemplaceFichier(P, ContenuDocument(D));
    if (e.Echec())
        return e;
    if (siEcrit)
        siEcrit();
    const std::string copie = P + ".copy";
    e.RaisonCopie = CopieFichier(P, copie);
    if (e.RaisonCopie.Echec())
        e.AncienneCopie = retireAncienneCopie(copie);
    return e;
}

bool EnregistreDocumentSous(const TItemList &D, TDocument d, std::string_view dossier, std::string_view nom,
                            const Journal &msg)
{
    return enregistre(D, d, CheminFichier(dossier, nom), true, msg);
}

bool EnregistreDocument(const TItemList &D, TDocument d, const std::string &P, const Journal &msg)
{
    return enregistre(D, d, P, false, msg);
}

TOuverture OuvreDocument(TItemList &D, const std::string &P)
{
    if (!esd::OuvreLect(P))
        return {TOuverture::NonOuvert, esd::RaisonLect()};
    D.Vide();
    long items = 0;
    try {
        std::string S;
        while (esd::LisStr(S)) {
            ++items;
            D.Insere(std::move(S));
        }
    } catch (const std::bad_alloc &) {
        // An item longer than memory allows: the items before it stay, as after a read error.
        (void)esd::FermeLect();
        D.Monte();
        return {TOuverture::ErreurLecture, TRaison::De(TCause::MemoireInsuffisante)};
    }
    D.Monte();
    if (!esd::FermeLect())
        return {TOuverture::ErreurLecture, esd::RaisonLect()};
    if (items > TailleMax)
        return {TOuverture::Coupee, {}, items};
    return {TOuverture::Complete, {}};
}

std::string LigneOuverture(const TOuverture &o, TDocument d, const TItemList &D, std::string_view P)
{
    switch (o.Etat) {
    case TOuverture::NonOuvert: return Messages::OuvertureEchec(d, P, o.Raison);
    case TOuverture::ErreurLecture: return Messages::OuvertureInterrompue(d, P, D.Taille(), o.Raison);
    case TOuverture::Coupee: return Messages::OuvertureCoupee(d, P, D.Taille(), o.ItemsFichier);
    case TOuverture::Complete: break;
    }
    return {};
}
