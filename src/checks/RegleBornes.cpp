// The bounds of the number fields as the generated range check reads them. The page "3-text" refuses the
// bounds this rule reports; it finds them in documents made elsewhere or edited by hand.
#include "checks/ChainePhp.h"
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"
#include "generators/Echappements.h"
#include "generators/LectureBorne.h"

#include <algorithm>

namespace {

// A bound written so that it breaks its string: the rule of the strings tells it, and the check never runs.
bool casse(const std::string &ecrite)
{
    const auto defauts = DefautsChainePhp(ecrite, '"');
    return std::any_of(defauts.begin(), defauts.end(), [](const TDefautChaine &d) {
        return d.Genre == TGenreDefautChaine::Guillemet || d.Genre == TGenreDefautChaine::BarreFinale
               || d.Genre == TGenreDefautChaine::EchappementCasse;
    });
}

}  // namespace

TConstats RegleBornes(const TItemList &script)
{
    TConstats c;
    auto ajoute = [&](const TBornesLues &b, Textes::TTexte t) {
        c.push_back({TDocument::ScriptPHP, b.Item, b.Ligne, std::move(t.Defaut), std::move(t.Remede)});
    };
    for (const TBornesLues &b : Bornes(script)) {
        if (casse(b.Gauche) || casse(b.Droite))
            continue;
        // The bounds as the function receives them: \" \\ \$ are one character each.
        const std::string gauche = DesechappeChainePhp(b.Gauche);
        const std::string droite = DesechappeChainePhp(b.Droite);
        const TBorne g = LitBorne(gauche, b.Reel);
        const TBorne d = LitBorne(droite, b.Reel);
        if (g.Lecture == TLectureBorne::NombreSuivi && d.Lecture == TLectureBorne::Nombre)
            ajoute(b, Textes::BorneIgnoreAussiDroite(gauche, droite, b.Reel, BorneAvecPoint(gauche, b.Reel)));
        else if (BorneIgnoree(g))
            ajoute(b, Textes::BornePasNombre(Textes::BorneInferieure, gauche, b.Reel,
                                             BorneAvecPoint(gauche, b.Reel)));
        if (BorneIgnoree(d))
            ajoute(b, Textes::BornePasNombre(Textes::BorneSuperieure, droite, b.Reel,
                                             BorneAvecPoint(droite, b.Reel)));
        if (g.Lecture == TLectureBorne::Nombre && d.Lecture == TLectureBorne::Nombre && g.Valeur > d.Valeur)
            ajoute(b, Textes::BornesInversees(gauche, droite));
    }
    return c;
}
