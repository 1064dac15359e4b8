#include "batch/morttest.h"

#include <cstdio>

#include "platform/progexit.h"

void runBatchTest(const char*, int16_t)
{
    std::fprintf(stderr, "vrnw: the batch test is not built yet\n");
    endProgram(1);
}
