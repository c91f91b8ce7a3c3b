// What the rows of a modern page share (SortePage.h): the style sheets of the page and of the script's
// answer page, the widths of the author's table as the style sheet takes them, the label of a field
// with the mark of a required question, and the attributes of a required field.
//
// A row of a modern page: a label (or, for a group of boxes or buttons, a fieldset and its legend) in
// the first column, whose width is the author's first-column width, and the field in the second:
//   <div class="brv-ligne"><label class="brv-libelle" for="nom" style="width: 60%;">Nom</label>
//   <div class="brv-valeur"><input type="text" id="nom" name="nom" size="44" value=""></div></div>
// Below 600 pixels the style sheet stacks the two columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Gabarit {

// The classes of the style sheet that the rows are made of.
inline constexpr std::string_view DebutLigneModerne = R"(<div class="brv-ligne">)";
inline constexpr std::string_view DebutGroupeModerne = R"(<fieldset class="brv-ligne")";
inline constexpr std::string_view DebutLabelModerne = R"(<label class="brv-libelle" for=")";
inline constexpr std::string_view DebutLegendeModerne = R"(<legend class="brv-libelle" style="width: )";
inline constexpr std::string_view DebutValeurModerne = R"(<div class="brv-valeur">)";
inline constexpr std::string_view FinValeurModerne = "</div></div>";
inline constexpr std::string_view FinGroupeModerne = "</div></fieldset>";
inline constexpr std::string_view DebutChoixModerne = R"(<div class="brv-choix">)";
// The mark of a required question, after its designation in the label or the legend; the note at the
// top of the form explains it.
inline constexpr std::string_view Etoile = R"(<span class="brv-etoile" aria-hidden="true"> *</span>)";
// The attributes of a required field.
inline constexpr std::string_view AttributsObligatoire = R"( required aria-required="true")";

// The style sheet of the modern page, its lines between <style> and </style>, and that of its script's
// answer page, which the script writes inside a PHP string (it holds no ", \ or $).
std::string_view StylePage();
std::string_view StyleReponses();

}  // namespace Gabarit

// A width typed into a numeric field of page "2-form", as the style sheet takes it: its number (the
// text may be "0800" or "$320"), or nothing when the text is not a number.
std::optional<std::int64_t> NombreLargeur(std::string_view texte);

// The first-column width of a row, in percent: the number of the text, within 0 to 100; 35, the
// fallback of EdForm3, when the text is no number.
std::int64_t PourcentModerne(std::string_view premiereColonne);

// The opening of a row: its div, the label tied to the field `id`, the designation as typed and the
// mark of a required question. The field follows on the next line, in DebutValeurModerne.
std::string LibelleModerne(std::string_view premiereColonne, std::string_view id,
                           std::string_view designation, bool obligatoire);

// The opening of a group of boxes or buttons: the fieldset, with `attributs` after its class, and the
// designation as its legend. A required group of check boxes, which no attribute can mark, says so in
// words for screen readers (texteObligatoire).
std::string LegendeModerne(std::string_view premiereColonne, std::string_view attributs,
                           std::string_view designation, bool obligatoire, bool texteObligatoire);
