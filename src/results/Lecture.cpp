#include "results/Lecture.h"

#include "results/Textes.h"

namespace T = TextesResultats;

namespace {

TIssueLecture echec(std::string phrase)
{
    return {TIssueLecture::TEtat::Echouee, nullptr, std::move(phrase)};
}

TIssueLecture arret()
{
    return {TIssueLecture::TEtat::Arretee, nullptr, {}};
}

}  // namespace

TLecture LectureSansLignes(std::string table, std::vector<std::string> colonnes,
                           const std::vector<TQuestion> &documents)
{
    TLecture l;
    l.Table = std::move(table);
    l.Plan = PlanTable(std::move(colonnes), documents);
    l.Questions = QuestionsDeLaTable(l.Plan, {});
    l.Colonnes = ColonnesExport(l.Plan, l.Questions);
    return l;
}

std::vector<TColonneExport> ColonnesDesFichiers(const TLecture &l)
{
    return AvecUneColonneParCase(l.Colonnes, l.Resume);
}

TIssueLecture LisReponses(std::string table, std::vector<std::string> colonnes,
                          const std::vector<TQuestion> &documents, const TBalayage &balaye,
                          const TParcoursLignes &relis, std::optional<TTranche> ids)
{
    auto l = std::make_shared<TLecture>();
    l->Table = std::move(table);
    l->Ids = ids;
    l->Plan = PlanTable(std::move(colonnes), documents);
    if (!EstTableDeReponses(l->Plan.Colonnes))
        return echec(T::TableChangee(T::SansIdNiRecu));

    TCumulReponses cumul(l->Plan.Collectes);
    std::string detail;
    if (!balaye(l->Plan, cumul, detail))
        return detail.empty() ? arret() : echec(T::LectureEchouee(detail));
    l->Questions = QuestionsDeLaTable(l->Plan, cumul.Profils());

    // The texts the scan passed over, read again in one pass over their columns.
    const std::vector<int> aRelire = ColonnesATextesARelire(l->Questions, cumul);
    if (!aRelire.empty()) {
        std::vector<std::string> noms;
        for (int c : aRelire)
            noms.push_back(l->Plan.Colonnes[static_cast<size_t>(c)]);
        std::vector<TTextes> textes(aRelire.size());
        const bool relus = relis(
            noms,
            [&textes](std::span<const TCellule> ligne) {
                for (size_t i = 0; i < ligne.size() && i < textes.size(); ++i)
                    if (!ligne[i].Nulle() && ligne[i].Taille > 0)
                        textes[i].Ajoute(ligne[i].Texte());
            },
            detail);
        if (!relus)
            return detail.empty() ? arret() : echec(T::LectureEchouee(detail));
        for (size_t i = 0; i < aRelire.size(); ++i)
            cumul.RemplaceTextes(static_cast<size_t>(aRelire[i]), std::move(textes[i]));
    }
    l->Colonnes = ColonnesExport(l->Plan, l->Questions);
    l->Resume = Resume(l->Plan, l->Questions, std::move(cumul));
    return {TIssueLecture::TEtat::Lue, std::move(l), {}};
}
