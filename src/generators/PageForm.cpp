#include "generators/PageForm.h"

#include "common/Messages.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"

using namespace Gabarit;

TItemsBloc GenereForm(const TValeursForm &v)
{
    if (v.Action.empty())
        return TItemsBloc::Refuse(Messages::ActionVide());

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
