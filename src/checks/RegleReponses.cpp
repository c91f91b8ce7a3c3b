// The storing item of the answers: one, before the end of the script, storing every field of the page,
// with its trap field in the page; and what a host that ignores .htaccess would serve of the answers.
#include "checks/LectureDocuments.h"
#include "checks/PlaceFormulaire.h"
#include "checks/Regles.h"
#include "checks/Textes.h"
#include "generators/ReglagesReponses.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

TConstats RegleEnregistrement(const TItemList &page, const TItemList &script)
{
    TConstats c;
    auto ajoute = [&](TDocument d, int item, const std::string &ligne, Textes::TTexte t) {
        c.push_back({d, item, ligne, std::move(t.Defaut), std::move(t.Remede)});
    };
    const std::vector<TEnregistrementLu> lus = EnregistrementsReponses(script);
    if (lus.empty())
        return c;
    const TEnregistrementLu &e = lus.front();
    for (size_t i = 1; i < lus.size(); ++i)
        ajoute(TDocument::ScriptPHP, lus[i].Item, lus[i].Ligne, Textes::EnregistrementEnDouble(e.Item));
    const int fin = ItemFinScript(script);
    for (const TEnregistrementLu &x : lus)
        if (fin > 0 && x.Item > fin)
            ajoute(TDocument::ScriptPHP, x.Item, x.Ligne, Textes::EnregistrementApresFin(fin));

    const std::vector<TChampEnvoye> champs = ChampsEnvoyes(page);
    auto stocke = [&](const std::string &nom) {
        return std::any_of(e.Champs.begin(), e.Champs.end(),
                           [&](const TChampNomme &x) { return x.Nom == nom; });
    };
    bool piege = false;
    for (const TChampEnvoye &f : champs) {
        if (f.Sorte == TSorteChamp::Piege)
            piege = true;
        else if (!stocke(f.Nom) && !HorsFormulaire(PlaceChamp(page, f.Item)))  // that is its own finding
            ajoute(TDocument::PageHTML, f.Item, f.Ligne, Textes::ChampNonEnregistre(f.Nom));
    }
    if (!piege)
        ajoute(TDocument::ScriptPHP, e.Item, e.Ligne, Textes::PiegeAbsent());
    for (const TChampNomme &x : e.Champs)
        if (std::none_of(champs.begin(), champs.end(), [&](const TChampEnvoye &f) { return f.Nom == x.Nom; }))
            ajoute(TDocument::ScriptPHP, e.Item, e.Ligne, Textes::NomEnregistreSansChamp(x.Nom));
    for (const TBornesLues &b : Bornes(script))
        if (b.Item > e.Item && stocke(b.Nom))
            ajoute(TDocument::ScriptPHP, b.Item, b.Ligne, Textes::ControleApresEnregistrement(b.Nom));
    return c;
}

TConstats RegleDossierPublie(const TItemList &script)
{
    TConstats c;
    for (const TEnregistrementLu &e : EnregistrementsReponses(script))
        if (!e.Dossier.starts_with("../") && DossierReponsesDevinable(e.Dossier)) {
            Textes::TTexte t = Textes::DossierDevinable(e.Dossier);
            c.push_back({TDocument::ScriptPHP, e.Item, e.Ligne, std::move(t.Defaut), std::move(t.Remede)});
        }
    return c;
}

TConstats RegleCopiesSurete(const std::string &page, const std::string &script)
{
    TConstats c;
    for (auto [d, fichier] :
         {std::pair{TDocument::PageHTML, &page}, std::pair{TDocument::ScriptPHP, &script}}) {
        if (fichier->empty())
            continue;
        for (const char *suffixe : {".copy", ".previous"}) {
            const std::filesystem::path copie = std::filesystem::path(*fichier + suffixe);
            std::error_code ec;
            if (!std::filesystem::exists(copie, ec))
                continue;
            Textes::TTexte t = Textes::CopieSurete(copie.filename().string(), d == TDocument::ScriptPHP);
            c.push_back({d, 0, {}, std::move(t.Defaut), std::move(t.Remede)});
        }
    }
    return c;
}
