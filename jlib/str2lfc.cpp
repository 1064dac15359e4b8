#include <string>

#include "jlib/str2dfc.h"
#include "jlib/strfiltr.h"
#include "jlib/textnum.h"

int32_t textToLong(const char* text)
{
    std::string copy = text ? text : "";
    removeChar(copy.data(), ',');
    return parseLong(copy.c_str());
}
