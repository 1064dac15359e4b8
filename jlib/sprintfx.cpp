#include "jlib/sprintfx.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "jlib/here.h"
#include "jlib/interr.h"

char* boundedCopy(char* dest, const char* src, size_t n)
{
    if (n == 0)
        return dest;
    std::strncpy(dest, src ? src : "", n);
    dest[n - 1] = 0;
    return dest;
}

int boundedFormat(char* dest, size_t n, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(dest, n + 1, format, args);
    va_end(args);
    if (written < 0 || static_cast<size_t>(written) >= n)
        internalError(10, HERE("sprintfx"));
    return written;
}
