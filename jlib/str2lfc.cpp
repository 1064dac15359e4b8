#include <cstring>

#include "jlib/here.h"
#include "jlib/jmem.h"
#include "jlib/str2dfc.h"
#include "jlib/strfiltr.h"
#include "jlib/textnum.h"

int32_t textToLong(const char* text)
{
    const char* source = text ? text : "";
    const Mem copy(std::strlen(source) + 1, HERE("str2lfc"));
    std::strcpy(copy.get(), source);
    removeChar(copy.get(), ',');
    return parseLong(copy.get());
}
