// Integer parsing like the C library's strtol/atol on a platform whose long has 32 bits:
// a value beyond that range is clamped to its limit, so every input has a defined result.
#pragma once

#include <cstdint>

int32_t parseLong(const char* text, const char** end = nullptr);
