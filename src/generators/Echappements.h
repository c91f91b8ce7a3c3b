// How a text typed by the author is written where it lands in the documents, so that it reaches the
// respondent as typed and breaks nothing around it. Each function escapes for its one place and for
// nothing else: a text without the characters it names comes out unchanged, byte for byte.
//
// Where each value goes:
// - a double-quoted PHP string of the script (the title, designations, widths and bounds that the
//   script's lines quote): EchappeChainePhp;
// - an HTML attribute value between double quotes in the page (a preset value, a choice's value, the
//   form's action, widths, the submit caption, the rows of a text area): EchappeAttribut;
// - the PHP block comment that lists a choice field's values: EchappeCommentaire;
// - the PHP line comment that repeats the form's action in the script: EchappeCommentaireLigne.
// The text of an element (a title, a designation, an introduction, a choice's text, a text area's
// content) is written as typed: authors put <br> and other mark-up there on purpose.
// A variable name needs no escaping: the field pages accept only names that make a PHP variable.
#pragma once

#include <string>
#include <string_view>

// \ as \\, " as \" and $ as \$: PHP then shows the text as typed, with no variable put in its place.
std::string EchappeChainePhp(std::string_view texte);

// " as &quot;: the browser shows and sends the text as typed.
std::string EchappeAttribut(std::string_view texte);

// */ as "* /": the comment ends where the template ends it.
std::string EchappeCommentaire(std::string_view texte);

// ?> as "? >": in a // comment, ?> would end the PHP code and send the rest of the script as text.
std::string EchappeCommentaireLigne(std::string_view texte);

// What PHP shows of a double-quoted string's content for the escapes that EchappeChainePhp writes: \\,
// \" and \$ each give their second character; every other character, other backslashes included,
// stays as it is.
std::string DesechappeChainePhp(std::string_view ecrit);

// &quot; read back as ", as the browser reads it in an attribute.
std::string DesechappeAttribut(std::string_view ecrit);
