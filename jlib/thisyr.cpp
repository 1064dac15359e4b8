#include "jlib/thisyr.h"

#include <cstdio>
#include <ctime>

#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/sprintfx.h"

namespace {
long long fixedTime = 0;
// One buffer per thread: pages drawn on several threads each format their own note line.
thread_local char dateTimeBuffer[64];

std::tm localNow()
{
    const std::time_t now = fixedTime ? static_cast<std::time_t>(fixedTime) : std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}
}  // namespace

void setFixedTimeForTests(long long secondsSinceEpoch) { fixedTime = secondsSinceEpoch; }

void yearText(char* dest, size_t n)
{
    if (n < 5)
        internalError(41, HERE("thisyr"));
    const std::tm now = localNow();
    boundedFormat(dest, 5, "%4.4d", now.tm_year + 1900);
}

const char* dateTimeText()
{
    const std::tm now = localNow();
    std::snprintf(dateTimeBuffer, sizeof dateTimeBuffer, "%4.4d/%2.2d/%2.2d %2.2d:%2.2d", now.tm_year + 1900,
                  now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min);
    return dateTimeBuffer;
}
