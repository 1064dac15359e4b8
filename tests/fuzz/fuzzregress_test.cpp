// Replays every input under tests/data/fuzz/<reader>/ through the reader's fuzz harness: the
// hostile edge cases each reader must survive (offsets past the text block, counts larger than
// the file, lines longer than the buffer, indexes of many digits, absurd parameters) and any
// input a fuzzer once failed on. Each must end in a documented way; under the sanitizer build
// a stray read or write fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryStoredInputEndsCleanly)
{
    const fs::path root = fs::path(VRNW_SOURCE_DIR) / "tests/data/fuzz";
    int replayed = 0;
    for (const char* reader : {"texttable", "defaults", "parameters", "casefile", "report", "numbers"}) {
        const FuzzHarness harness = fuzzHarness(reader);
        ASSERT_NE(nullptr, harness) << reader;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / reader)) {
            if (entry.path().filename().string()[0] == '.')
                continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            harness(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    fuzzSetUp(VRNW_RUNDIR "/morttxte.t");
    return RUN_ALL_TESTS();
}
