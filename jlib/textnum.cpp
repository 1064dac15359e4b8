#include "jlib/textnum.h"

#include <cstdint>
#include <cstdlib>

int32_t parseLong(const char* text, const char** end)
{
    char* stop = nullptr;
    const long value = std::strtol(text, &stop, 10);
    if (end)
        *end = stop;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
