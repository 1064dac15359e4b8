#include "jlib/str2dfc.h"

#include <cstdlib>
#include <string>

#include "jlib/strfiltr.h"

double textToDouble(const char* text)
{
    std::string copy = text ? text : "";
    removeChar(copy.data(), ',');
    return std::strtod(copy.c_str(), nullptr);
}
