// The form's action: the address the browser sends the answers to, which must name the saved script.
#include "checks/LectureDocuments.h"
#include "checks/Regles.h"
#include "checks/Textes.h"
#include "generators/Echappements.h"

namespace {

using sv = std::string_view;

// The file name at the end of a path or URL, without its query or fragment.
sv nomDeFichier(sv chemin)
{
    chemin = chemin.substr(0, chemin.find_first_of("?#"));
    const auto barre = chemin.rfind('/');
    return barre == sv::npos ? chemin : chemin.substr(barre + 1);
}

}  // namespace

TConstats RegleAction(const TItemList &page, const TItemList &script, const TNomsScript &noms)
{
    TConstats c;
    auto ajoute = [&](TDocument d, const TValeurLigne &v, Textes::TTexte t) {
        c.push_back({d, v.Item, v.Ligne, std::move(t.Defaut), std::move(t.Remede)});
    };
    if (const auto action = ActionPage(page)) {
        const std::string &a = action->Valeur;
        if (a.find('"') != std::string::npos)
            ajoute(TDocument::PageHTML, *action, Textes::ActionGuillemet(a));
        if (a.find('\\') != std::string::npos)
            ajoute(TDocument::PageHTML, *action, Textes::ActionBarreInverse(a));
        // The address the browser reads from the attribute, &quot; as ".
        const std::string url = DesechappeAttribut(a);
        const sv fichier = nomDeFichier(url);
        if (!noms.Ouvert.empty() && nomDeFichier(noms.Ouvert) != fichier)
            ajoute(TDocument::PageHTML, *action,
                   Textes::ActionAutreScript(url, nomDeFichier(noms.Ouvert), false));
        if (!noms.EnregistrerSous.empty() && nomDeFichier(noms.EnregistrerSous) != fichier)
            ajoute(TDocument::PageHTML, *action,
                   Textes::ActionAutreScript(url, nomDeFichier(noms.EnregistrerSous), true));
    }
    for (const TValeurLigne &v : ActionsScript(script))
        if (v.Valeur.find("?>") != std::string::npos)
            ajoute(TDocument::ScriptPHP, v, Textes::ActionFinPhp(v.Valeur));
    return c;
}
