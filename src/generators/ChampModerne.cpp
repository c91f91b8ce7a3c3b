#include "generators/ChampModerne.h"

#include "generators/ChampNumerique.h"
#include "generators/Gabarit.h"

#include <algorithm>

using namespace Gabarit;

namespace Gabarit {

// Targets of at least 24 x 24 CSS pixels (1.5rem), a focus that shows, one column below 600 pixels.
std::string_view StylePage()
{
    return R"(body { margin: 0; padding: 1rem; font-family: sans-serif; line-height: 1.5; color: #1a1a1a; background: #f2f2ff; }
h1 { font-size: 1.5rem; margin: 0 0 1rem; }
.brv-tableau { box-sizing: border-box; max-width: 100%; border: 1px solid #6b6b80; background: #fff; }
.brv-ligne { display: flex; gap: 0.5rem 1rem; margin: 0; padding: 0.75rem; border: 0; border-top: 1px solid #c8c8d8; min-width: 0; }
.brv-ligne:first-child { border-top: 0; }
.brv-libelle { float: left; flex: 0 0 auto; box-sizing: border-box; padding: 0; text-align: right; }
.brv-valeur { flex: 1 1 0; min-width: 0; }
.brv-choix { display: flex; align-items: center; gap: 0.5rem; min-height: 2rem; }
input, select, textarea { font: inherit; max-width: 100%; box-sizing: border-box; min-height: 2rem; }
input[type=checkbox], input[type=radio] { width: 1.5rem; height: 1.5rem; min-height: 0; margin: 0; flex: none; }
input[type=number] { width: 10em; }
input[type=submit] { padding: 0.25rem 1rem; }
:focus-visible { outline: 3px solid #1a4fd6; outline-offset: 2px; }
.brv-etoile { color: #a00000; }
.brv-masque { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }
.brv-note { margin: 0 0 1rem; }
form:not(:has([required])) .brv-note { display: none; }
@media (max-width: 600px) {
  .brv-ligne { display: block; }
  .brv-libelle { width: 100% !important; margin-bottom: 0.25rem; text-align: left; font-weight: bold; }
  div.brv-libelle:empty { display: none; }
  .brv-valeur { clear: both; }
})";
}

std::string_view StyleReponses()
{
    return R"(body { margin: 0; padding: 1rem; font-family: sans-serif; line-height: 1.5; color: #1a1a1a; background: #f2f2ff; }
h1 { font-size: 1.5rem; margin: 0 0 1rem; }
h2 { font-size: 1.25rem; }
.brv-donnees { max-width: 100%; border-collapse: collapse; background: #fff; }
.brv-donnees td { padding: 0.5rem; border: 1px solid #6b6b80; vertical-align: top; overflow-wrap: anywhere; }
@media (max-width: 600px) {
  .brv-donnees, .brv-donnees tbody, .brv-donnees tr, .brv-donnees td { display: block; width: auto !important; }
  .brv-donnees td:first-child { text-align: left !important; font-weight: bold; border-bottom: 0; }
})";
}

}  // namespace Gabarit

std::optional<std::int64_t> NombreLargeur(std::string_view texte)
{
    const auto n = EntierSigne32(texte);
    if (!n)
        return std::nullopt;
    return *n;
}

std::int64_t PourcentModerne(std::string_view premiereColonne)
{
    return std::clamp<std::int64_t>(NombreLargeur(premiereColonne).value_or(RepliEdForm3), 0, 100);
}

namespace {

std::string styleLargeur(std::string_view premiereColonne)
{
    return Ligne(std::to_string(PourcentModerne(premiereColonne)), R"(%;">)");
}

}  // namespace

std::string LibelleModerne(std::string_view premiereColonne, std::string_view id,
                           std::string_view designation, bool obligatoire)
{
    return Ligne(DebutLigneModerne, DebutLabelModerne, id, R"(" style="width: )",
                 styleLargeur(premiereColonne), designation, obligatoire ? Etoile : "", "</label>");
}

std::string LegendeModerne(std::string_view premiereColonne, std::string_view attributs,
                           std::string_view designation, bool obligatoire, bool texteObligatoire)
{
    return Ligne(DebutGroupeModerne, attributs, ">", DebutLegendeModerne, styleLargeur(premiereColonne),
                 designation, obligatoire ? Etoile : "",
                 obligatoire && texteObligatoire ? R"(<span class="brv-masque"> (obligatoire)</span>)" : "",
                 "</legend>");
}
