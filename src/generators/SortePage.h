// The two kinds of page the generators write. The classic page is HTML 4.01 in a layout table, as the
// program has always written it. The modern page is HTML of today for every respondent: a viewport for
// phones, a built-in style sheet (one column on a narrow screen, the author's widths on a wide one),
// every field tied to its label, groups of boxes and buttons in a fieldset, numbers as number inputs,
// required questions marked; and its script shows the labels of the chosen values and reads every
// answer with its shape.
//
// The kind of a document is the kind of its page head: each generator is given it, read from the
// page's first item, so that a reopened document goes on as it began.
#pragma once

#include "items/ItemList.h"

#include <string>
#include <string_view>

enum class TSortePage { Classique, Moderne };  // RBPageClassique, RBPageModerne

namespace Gabarit {

// The first line of the page head, and of the script head, of a modern document.
inline constexpr std::string_view DocTypeModerne = "<!DOCTYPE html>";
// The line after it, around the language of the page.
inline constexpr std::string_view DebutLangue = R"(<html lang=")";
inline constexpr std::string_view FinLangue = R"(">)";

}  // namespace Gabarit

// The kind of a page whose first item is `premierItem`: modern when its first line is the doctype of a
// modern page, classic otherwise (an empty page, a page written by hand, a classic head).
TSortePage SorteDuPremierItem(std::string_view premierItem);

// The kind of the page, from its first item.
TSortePage SorteDePage(const TItemList &page);

// The language of a modern page, as its second line holds it; empty for any other page.
std::string LangueDePage(const TItemList &page);

// Whether `langue` can be the language of the page: a language tag as in "fr", "de", "fr-CH" or
// "gsw-CH": two or three letters, then subtags of one to eight letters or digits after a "-".
bool LangueValide(std::string_view langue);
