#include "files/SuiviFichiers.h"

#include "files/ContenuRecuperation.h"

bool TSuiviFichiers::Modifie(TDocument d) const
{
    return versions_[i(d)] != etat_.Fichiers[i(d)].Version;
}

bool TSuiviFichiers::Modifie() const
{
    return Modifie(TDocument::PageHTML) || Modifie(TDocument::ScriptPHP);
}

TPasFichiers TSuiviFichiers::Pas(bool html, bool php)
{
    TPasFichiers p;
    const bool change[2] = {html, php};
    for (std::size_t d = 0; d < 2; ++d) {
        p.Avant[d] = versions_[d];
        p.Apres[d] = change[d] ? prochaine_++ : versions_[d];
    }
    return p;
}

TPasFichiers TSuiviFichiers::Pas(bool html, bool php, const TEtatFichiers &avant, TEtatFichiers apres)
{
    TPasFichiers p = Pas(html, php);
    for (std::size_t d = 0; d < 2; ++d)
        if (apres.Fichiers[d].Version == VersionDeLEtape)
            apres.Fichiers[d].Version = p.Apres[d];
    p.EtatAvant = avant;
    p.EtatApres = std::move(apres);
    return p;
}

void TSuiviFichiers::Refait(const TPasFichiers &p)
{
    versions_[0] = p.Apres[0];
    versions_[1] = p.Apres[1];
    if (p.EtatApres)
        etat_ = *p.EtatApres;
}

void TSuiviFichiers::Annule(const TPasFichiers &p)
{
    versions_[0] = p.Avant[0];
    versions_[1] = p.Avant[1];
    if (p.EtatAvant)
        etat_ = *p.EtatAvant;
}

TEtatFichiers TSuiviFichiers::Ouvert(TDocument d, const std::string &chemin, bool complet) const
{
    return Ouvert(etat_, d, chemin, complet);
}

TEtatFichiers TSuiviFichiers::Ouvert(TEtatFichiers e, TDocument d, const std::string &chemin, bool complet)
{
    e.Enregistrer = complet;
    e.LuEnPartie[i(d)] = !complet;
    e.Fichiers[i(d)] = complet ? TFichierConnu{chemin, VersionDeLEtape} : TFichierConnu{{}, VersionAucune};
    return e;
}

void TSuiviFichiers::NonLu(TDocument d)
{
    etat_.LuEnPartie[i(d)] = true;
    etat_.Enregistrer = false;
}

void TSuiviFichiers::Enregistre(TDocument d, const std::string &chemin)
{
    etat_.Fichiers[i(d)] = {chemin, versions_[i(d)]};
}

void TSuiviFichiers::Garde(TEtatRecuperation &r) const
{
    r.Enregistrer = etat_.Enregistrer;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        TDocumentRecupere &doc = r.Document(d);
        doc.Ouvert = Chemin(d);
        doc.Modifie = Modifie(d);
        doc.EnPartie = etat_.LuEnPartie[i(d)];
    }
}

// A document that had unsaved changes has them again; one that had none is as its file.
TEtatFichiers TSuiviFichiers::Reprise(const TEtatRecuperation &r) const
{
    TEtatFichiers e;
    e.Enregistrer = r.Enregistrer;
    for (TDocument d : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const TDocumentRecupere &doc = r.Document(d);
        e.Fichiers[i(d)] = {doc.Ouvert, doc.Modifie ? VersionAucune : VersionDeLEtape};
        e.LuEnPartie[i(d)] = doc.EnPartie;
    }
    return e;
}
