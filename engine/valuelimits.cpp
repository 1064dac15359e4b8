#include "engine/valuelimits.h"

#include <cstring>

#include "engine/repparam.h"

ValueLimit yearsLimit() { return {0, static_cast<double>(reportSettings().maxYears), 0}; }

std::string largestText(const ValueLimit& limit)
{
    char text[40];
    amountText(text, limit.most, sizeof text, limit.decimals);
    if (char* point = std::strchr(text, '.')) {
        char* end = point + std::strlen(point);
        while (end > point + 1 && end[-1] == '0')
            --end;
        if (end == point + 1)
            end = point;  // no decimals left: no point either
        *end = '\0';
    }
    return text;
}
