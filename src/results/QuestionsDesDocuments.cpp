#include "results/QuestionsDesDocuments.h"

std::vector<TQuestion> QuestionsDesDocuments(const TItemList & /*page*/, const TItemList & /*script*/)
{
    return {};
}
