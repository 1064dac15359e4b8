// The batch regression test: recomputes the cases named in a list file, writes each schedule
// as text pages, compares it with the expected file and writes the summary "mortgage.rep".
#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/mortfunc.h"

class MortTest {
public:
    // Runs the whole test.
    MortTest(const char* listName, int16_t mode);

    void run(const char* listName, int16_t mode);
    void oneCase(const char* caseName, const char* resultName, int16_t mode);
    int16_t readCase(const char* caseName);
    int16_t writeNormalisedCaseFile(const char* fileName);
    // 0 when equal, else the 1-based number of the first line that differs.
    static int32_t compareFiles(std::FILE* result, std::FILE* expected);

    CoreData caseRecord;
    MortFunc calculator{caseRecord};
    uint16_t highestAnniversary;
    int16_t status = 0;
};

inline constexpr const char* kSummaryName = "mortgage.rep";

// Runs the test with the batch run's handlers around it. Mode 0 renders one row per year,
// mode 1 one row per payment.
void runBatchTest(const char* listName, int16_t mode);
