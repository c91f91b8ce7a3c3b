#include "generators/PiegeModerne.h"

#include "generators/Gabarit.h"
#include "generators/PageReponses.h"

using namespace Gabarit;

std::string PiegeModerne()
{
    // Off the screen rather than hidden, which robots notice.
    return Item({
        Ligne(R"(<div aria-hidden="true" style="position: absolute; left: -10000px; width: 1px; height: 1px;)"
              R"( overflow: hidden;"><label for=")",
              NomPiege, R"(">Laisser ce champ vide</label>)"),
        Ligne(R"(<input type="text" id=")", NomPiege, R"(" name=")", NomPiege,
              R"(" autocomplete="off" tabindex="-1" value=""></div>)"),
    });
}
