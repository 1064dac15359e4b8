#include "jlib/str2dfc.h"

#include <cstdlib>
#include <cstring>

#include "jlib/here.h"
#include "jlib/jmem.h"
#include "jlib/strfiltr.h"

double textToDouble(const char* text)
{
    const char* source = text ? text : "";
    const Mem copy(std::strlen(source) + 1, HERE("str2dfc"));
    std::strcpy(copy.get(), source);
    removeChar(copy.get(), ',');
    return std::strtod(copy.get(), nullptr);
}
