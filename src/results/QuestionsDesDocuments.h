// The questions of the questionnaire as the two documents describe them: each field's name, its
// designation, its kind and, for a choice, the value and label of each choice, in the order of the form.
#pragma once

#include "items/ItemList.h"
#include "results/Question.h"

#include <vector>

// None yet: the tab "Résultats" then takes its questions from the columns of the table of answers. The
// reader of the documents (checks/LectureDocuments.h) is to give them here.
std::vector<TQuestion> QuestionsDesDocuments(const TItemList &page, const TItemList &script);
