// One libFuzzer target; FUZZ_HARNESS names the reader it drives.
#include <cstddef>
#include <cstdint>

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzHarness harness = [] {
        fuzzSetUp(VRNW_RUNDIR "/morttxte.t");
        return fuzzHarness(FUZZ_HARNESS);
    }();
    harness(data, size);
    return 0;
}
