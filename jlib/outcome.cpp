#include "jlib/outcome.h"

#include "jlib/textstr.h"

std::string outcomeText(const Outcome& outcome)
{
    std::string text = theTexts().text(outcome.id);
    if (!outcome.detail.empty())
        text += ": " + outcome.detail;
    return text;
}

int showOutcome(const Outcome& outcome, unsigned style)
{
    if (!outcome)
        return 0;
    return theTexts().errorBox(outcome.id, outcome.detail, style);
}
