#include "results/QuestionsDesDocuments.h"

#include "checks/LectureDocuments.h"
#include "checks/TexteHtml.h"

#include <optional>
#include <set>
#include <string>

namespace {

std::optional<TGenreQuestion> genreDe(TSorteChamp s)
{
    switch (s) {
    case TSorteChamp::Texte:
    case TSorteChamp::Zone: return TGenreQuestion::Texte;
    case TSorteChamp::Entier:
    case TSorteChamp::Reel: return TGenreQuestion::Nombre;
    case TSorteChamp::Radio:
    case TSorteChamp::Liste: return TGenreQuestion::ChoixUnique;
    case TSorteChamp::Cases: return TGenreQuestion::CasesACocher;
    case TSorteChamp::Fichier: return TGenreQuestion::Fichier;
    case TSorteChamp::Piege: break;
    }
    return std::nullopt;
}

}  // namespace

std::vector<TQuestion> QuestionsDesDocuments(const TItemList &page, const TItemList &script)
{
    std::vector<TQuestion> questions;
    std::set<std::string> noms;
    for (TChampEnvoye &c : ChampsQuestionnaire(page, script)) {
        const auto genre = genreDe(c.Sorte);
        if (!genre || !noms.insert(c.Nom).second)
            continue;
        TQuestion q;
        q.Designation = c.DesignationTexte.empty() ? c.Nom : std::move(c.DesignationTexte);
        q.Nom = std::move(c.Nom);
        q.Genre = *genre;
        if (q.Genre == TGenreQuestion::ChoixUnique || q.Genre == TGenreQuestion::CasesACocher)
            for (TChoixLu &x : c.Choix)
                q.Choix.push_back({std::move(x.Valeur), std::move(x.Designation)});
        questions.push_back(std::move(q));
    }
    return questions;
}

std::string TitreQuestionnaire(const TItemList &page)
{
    // "<title>Enquête - Formulaire HTML</title>", as the page "1-html" writes it.
    constexpr std::string_view Suite = " - Formulaire HTML";
    for (const TLigneDoc &l : LignesDocument(page)) {
        const size_t debut = l.Texte.find("<title>");
        if (debut == std::string_view::npos)
            continue;
        std::string_view titre = l.Texte.substr(debut + 7);
        titre = titre.substr(0, titre.find("</title>"));
        if (titre.ends_with(Suite))
            titre.remove_suffix(Suite.size());
        return TexteHtml(titre);
    }
    return {};
}
