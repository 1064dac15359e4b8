#include "platform/qt/waits.h"

#include <cstdlib>

namespace {
unsigned fromEnvironment(const char* name, unsigned standard)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return standard;
    char* end = nullptr;
    const unsigned long v = std::strtoul(value, &end, 10);
    return (*end == '\0' && v <= 60000) ? static_cast<unsigned>(v) : standard;
}
}  // namespace

unsigned splashHoldMs() { return fromEnvironment("VRNW_SPLASH_MS", 2000); }
unsigned linePauseMs() { return fromEnvironment("VRNW_PAUSE_MS", 30); }
