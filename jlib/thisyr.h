// Year and date-time texts of the local time now.
#pragma once

#include <cstddef>

// Writes the year as "%4.4d" into dest (n at least 5).
void yearText(char* dest, size_t n);

// "%4.4d/%2.2d/%2.2d %2.2d:%2.2d" of now, in a buffer of the calling thread that each of its calls
// overwrites.
const char* dateTimeText();

// Tests may fix the clock: a non-zero value is used as "now" (seconds since the epoch).
void setFixedTimeForTests(long long secondsSinceEpoch);
