// What a piece of the page says once a browser has read it: its character references decoded, and for
// the text of an element its tags taken out. The reader of the documents gives the designations and the
// choices of the fields this way, as the respondent reads them and as the browser sends the values.
#pragma once

#include <string>
#include <string_view>

// The character references of `html` decoded: "&amp;", "&quot;", "&eacute;", "&#233;", "&#xE9;"... A
// reference the decoder does not know, or an "&" that starts none, stays as it is.
std::string DesechappeHtml(std::string_view html);

// The text of an element: every tag taken out ("<br>" gives a blank, so that two lines stay two words),
// blanks run together, the references decoded, blanks at both ends dropped.
std::string TexteHtml(std::string_view html);
