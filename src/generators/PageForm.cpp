#include "generators/PageForm.h"

#include "common/Messages.h"
#include "generators/ChampModerne.h"
#include "generators/ChampNumerique.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"

#include <algorithm>

using namespace Gabarit;

namespace {

// The author's table width, as the style sheet takes it: in pixels, and never wider than the screen.
std::string largeurTableau(std::string_view texte)
{
    return std::to_string(std::max<std::int64_t>(NombreLargeur(texte).value_or(RepliEdForm2), 0));
}

TItemsBloc FormModerne(const TValeursForm &v)
{
    const std::string largeur = largeurTableau(v.LargeurTableau);
    TItemsBloc b;
    b.TeteHTML = Item({
        Ligne(DebutForm, EchappeAttribut(v.Action), FinForm),
        R"(<p class="brv-note">Les questions marquées d'un astérisque (<span class="brv-etoile">*</span>))"
        " sont obligatoires.</p>",
        Ligne(R"(<div class="brv-tableau" style="width: )", largeur, R"(px;">)"),
    });
    b.QueueHTML = Item({
        Ligne(DebutLigneModerne, R"(<div class="brv-libelle" style="width: )",
              std::to_string(PourcentModerne(v.PremiereColonne)), R"(%;"></div>)"),
        Ligne(DebutBoutonEnvoiModerne, EchappeAttribut(v.TexteBouton), FinBoutonEnvoiModerne),
        "</div></form>",
    });
    b.TetePHP = Item({
        Ligne(DebutActionScript, EchappeCommentaireLigne(v.Action), FinActionScript),
        R"($formData=$formData."<h2>Données</h2>)",
        Ligne(R"(<table class=\"brv-donnees\" style=\"width: )", largeur, R"(px;\">";)"),
    });
    b.QueuePHP = R"($formData=$formData."</table>";)";
    return b;
}

}  // namespace

TItemsBloc GenereForm(const TValeursForm &v)
{
    if (v.Action.empty())
        return TItemsBloc::Refuse(Messages::ActionVide());
    if (v.Page == TSortePage::Moderne)
        return FormModerne(v);

    TItemsBloc b;
    // "style =" with its blank, as pages saved before have it.
    b.TeteHTML = Item({
        Ligne(DebutForm, EchappeAttribut(v.Action), FinForm),
        Ligne(R"(<table style ="width: )", EchappeAttribut(v.LargeurTableau),
              R"(px;" border="1" cellpadding="4" cellspacing="0">)"),
    });
    b.QueueHTML = Item({
        Ligne(R"(<tr><td  style="width: )", EchappeAttribut(v.PremiereColonne), R"(%;"><br></td>)"),
        Ligne(DebutBoutonEnvoi, EchappeAttribut(v.TexteBouton), FinBoutonEnvoi),
    });
    // The action in a // comment; lines 2 and 3 are one PHP string.
    b.TetePHP = Item({
        Ligne(DebutActionScript, EchappeCommentaireLigne(v.Action), FinActionScript),
        R"($formData=$formData."<p><b>Données</b></p>)",
        Ligne(R"(<table style =\"width: )", EchappeChainePhp(v.LargeurTableau),
              R"(px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";)"),
    });
    b.QueuePHP = R"($formData=$formData."</table>";)";
    return b;
}
