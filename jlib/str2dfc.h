// Text to number with thousands separators removed: "1,234.50" gives 1234.5.
#pragma once

#include <cstdint>

double textToDouble(const char* text);
int32_t textToLong(const char* text);
