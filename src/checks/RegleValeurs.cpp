// Values typed by the author that break or change what the documents say: inside the script's strings,
// inside the page's attributes, inside the comment that lists the values of a choice field.
#include "checks/ChainePhp.h"
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"

namespace {

TConstat constat(TDocument d, int item, const std::string &ligne, Textes::TTexte t)
{
    return {d, item, ligne, std::move(t.Defaut), std::move(t.Remede)};
}

Textes::TTexte texte(const TDefautChaine &d, std::string_view quoi, std::string_view valeur, bool estBorne)
{
    switch (d.Genre) {
    case TGenreDefautChaine::Guillemet: return Textes::GuillemetChaine(quoi, valeur, estBorne);
    case TGenreDefautChaine::BarreFinale: return Textes::BarreFinale(quoi, valeur, estBorne);
    case TGenreDefautChaine::Echappement: return Textes::Echappement(quoi, d.Sequence);
    case TGenreDefautChaine::EchappementCasse: return Textes::EchappementCasse(quoi, d.Sequence);
    case TGenreDefautChaine::Variable: break;
    }
    return Textes::Variable(quoi, d.Sequence);
}

void verifieChaine(TConstats &c, int item, const std::string &ligne, std::string_view quoi,
                   std::string_view valeur, char suivant, bool estBorne)
{
    for (const TDefautChaine &d : DefautsChainePhp(valeur, suivant))
        c.push_back(constat(TDocument::ScriptPHP, item, ligne, texte(d, quoi, valeur, estBorne)));
}

}  // namespace

TConstats RegleChainesPhp(const TItemList &script)
{
    TConstats c;
    for (const TValeurLigne &t : TitresScript(script))
        verifieChaine(c, t.Item, t.Ligne, Textes::Titre, t.Valeur, t.Suivant, false);
    for (const TValeurLigne &d : DesignationsScript(script))
        verifieChaine(c, d.Item, d.Ligne, Textes::Designation, d.Valeur, d.Suivant, false);
    for (const TBornesLues &b : Bornes(script)) {
        verifieChaine(c, b.Item, b.Ligne, Textes::BorneInferieure, b.Gauche, '"', true);
        verifieChaine(c, b.Item, b.Ligne, Textes::BorneSuperieure, b.Droite, '"', true);
    }
    return c;
}

TConstats RegleAttributsPage(const TItemList &page)
{
    TConstats c;
    for (const TAttributPage &a : AttributsPage(page))
        if (!a.Entier)
            c.push_back(constat(TDocument::PageHTML, a.Item, a.Ligne, Textes::GuillemetAttribut(a.Quoi)));
    return c;
}

TConstats RegleCommentairesChoix(const TItemList &script)
{
    TConstats c;
    for (const TValeurLigne &v : CommentairesCoupes(script))
        c.push_back(constat(TDocument::ScriptPHP, v.Item, v.Ligne, Textes::FinCommentaire(v.Ligne)));
    return c;
}
