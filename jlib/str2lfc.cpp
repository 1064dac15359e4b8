#include <cstring>

#include "jlib/here.h"
#include "jlib/jmem.h"
#include "jlib/str2dfc.h"
#include "jlib/strfiltr.h"
#include "jlib/textnum.h"

int32_t textToLong(const char* text)
{
    const char* source = text ? text : "";
    const size_t size = std::strlen(source) + 1;
    const Mem copy(size, HERE("str2lfc"));
    std::memcpy(copy.get(), source, size);
    removeChar(copy.get(), ',');
    return parseLong(copy.get());
}
