// The batch regression test: recomputes the cases named in a list file, writes each schedule
// as text pages, compares it with the expected file and writes the summary "mortgage.rep".
#pragma once

#include <cstdint>

// Mode 0 renders one row per year, mode 1 one row per payment.
void runBatchTest(const char* listName, int16_t mode);
