#include "jlib/str2dfc.h"

#include <cstdlib>
#include <cstring>

#include "jlib/here.h"
#include "jlib/jmem.h"
#include "jlib/strfiltr.h"

double textToDouble(const char* text)
{
    const char* source = text ? text : "";
    const size_t size = std::strlen(source) + 1;
    const Mem copy(size, HERE("str2dfc"));
    std::memcpy(copy.get(), source, size);
    removeChar(copy.get(), ',');
    return std::strtod(copy.get(), nullptr);
}
