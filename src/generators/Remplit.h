// How a fragment of src/generators/gabarits becomes generated text: each placeholder {{name}} in it gets
// the value given for its name. The generator escapes the values for the place they land in; Remplit
// puts them in as they are, in one pass, so that a value that holds "{{" is never read as a placeholder.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct TValeurFragment {
    std::string_view Nom;  // the placeholder's name, between {{ and }}
    std::string_view Valeur;
};

// The fragment with its placeholders filled. A placeholder alone on its line after blanks takes lines:
// each line of the value (a fragment filled before, most often) is indented by those blanks, an empty
// line of it left empty, and an empty value takes the placeholder's line away. Anywhere else the value
// goes in as it is. A placeholder may appear several times.
//
// Throws std::logic_error, a fault of the generator that its tests catch: a placeholder without a value,
// a value whose name is in no placeholder, a name given twice, a "{{" without its name and "}}".
std::string Remplit(std::string_view fragment, std::initializer_list<TValeurFragment> valeurs);
