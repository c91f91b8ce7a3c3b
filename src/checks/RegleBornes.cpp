// The bounds of the number fields as the generated range check reads them.
#include "checks/LectureBorne.h"
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"

namespace {

bool ignoree(const TBorne &b)
{
    return b.Lecture == TLectureBorne::PasUnNombre || b.Lecture == TLectureBorne::NombreSuivi;
}

// A real typed with a decimal comma, as French writes it, written with a point; empty when that does
// not make a number either.
std::string avecPoint(const std::string &borne, bool reel)
{
    if (!reel || borne.find(',') == std::string::npos)
        return {};
    std::string s = borne;
    for (char &c : s)
        if (c == ',')
            c = '.';
    return LitBorne(s, true).Lecture == TLectureBorne::Nombre ? s : std::string();
}

}  // namespace

TConstats RegleBornes(const TItemList &script)
{
    TConstats c;
    auto ajoute = [&](const TBornesLues &b, Textes::TTexte t) {
        c.push_back({TDocument::ScriptPHP, b.Item, b.Ligne, std::move(t.Defaut), std::move(t.Remede)});
    };
    for (const TBornesLues &b : Bornes(script)) {
        // A bound that breaks the string is told by the rule of the strings: the check never runs.
        auto casse = [](const std::string &s) {
            return s.find('"') != std::string::npos || s.ends_with('\\');
        };
        if (casse(b.Gauche) || casse(b.Droite))
            continue;
        const TBorne g = LitBorne(b.Gauche, b.Reel);
        const TBorne d = LitBorne(b.Droite, b.Reel);
        if (g.Lecture == TLectureBorne::NombreSuivi && d.Lecture == TLectureBorne::Nombre)
            ajoute(b,
                   Textes::BorneIgnoreAussiDroite(b.Gauche, b.Droite, b.Reel, avecPoint(b.Gauche, b.Reel)));
        else if (ignoree(g))
            ajoute(b, Textes::BornePasNombre(Textes::BorneInferieure, b.Gauche, b.Reel,
                                             avecPoint(b.Gauche, b.Reel)));
        if (ignoree(d))
            ajoute(b, Textes::BornePasNombre(Textes::BorneSuperieure, b.Droite, b.Reel,
                                             avecPoint(b.Droite, b.Reel)));
        if (g.Lecture == TLectureBorne::Nombre && d.Lecture == TLectureBorne::Nombre && g.Valeur > d.Valeur)
            ajoute(b, Textes::BornesInversees(b.Gauche, b.Droite));
    }
    return c;
}
