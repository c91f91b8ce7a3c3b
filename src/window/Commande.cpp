#include "window/Commande.h"

#include <utility>

TCommande::TCommande(TDocuments &documents, TSuiviFichiers &suivi, TEtape e, TPasFichiers pas,
                     const QString &texte, TMontre montre)
    : QUndoCommand(texte), documents_(documents), suivi_(suivi), e_(std::move(e)), pas_(std::move(pas)),
      montre_(std::move(montre))
{
}

void TCommande::Noms(const TNoms &avant, const TNoms &apres)
{
    nomsAvant_ = avant;
    nomsApres_ = apres;
}

void TCommande::redo()
{
    if (!premiere_)
        documents_.Refait(e_);
    suivi_.Refait(pas_);
    if (!premiere_)
        montre_(e_, nomsApres_ ? &*nomsApres_ : nullptr);
    premiere_ = false;
}

void TCommande::undo()
{
    documents_.Annule(e_);
    suivi_.Annule(pas_);
    montre_(e_, nomsAvant_ ? &*nomsAvant_ : nullptr);
}
