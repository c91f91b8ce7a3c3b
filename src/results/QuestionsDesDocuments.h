// The questions of the questionnaire as the two documents describe them: each field's name, its
// designation, its kind and, for a choice, the value and label of each choice, in the order of the form.
#pragma once

#include "items/ItemList.h"
#include "results/Question.h"

#include <string>
#include <vector>

// The fields of the page as the reader of the documents finds them (ChampsQuestionnaire), the trap field
// left out, one question per name (the first field of a name, as the storing item keeps one column per
// name). The designation is the label the respondent reads beside the field, or the field's name when
// the page gives none (a field written by hand). A text field checked as an integer or a real number is
// a number; radio buttons and a drop-down list are a choice of one value, each choice with the text
// shown beside it (an option without a value sends its text); a text area is a text.
std::vector<TQuestion> QuestionsDesDocuments(const TItemList &page, const TItemList &script);

// The title of the questionnaire, as the page's title element gives it (without the words that the
// page adds after it), its character references decoded; empty when the page has none.
std::string TitreQuestionnaire(const TItemList &page);
