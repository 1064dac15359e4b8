// The batch regression test: recomputes the cases named in a list file, writes each schedule
// as text pages, compares it with the expected file and writes the summary "mortgage.rep".
// Every case gets one complete summary line (OK, different at line n, or why it was not
// compared) and the run goes on with the next case.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>

#include "cases/casefile.h"
#include "engine/mortfunc.h"
#include "jlib/replfile.h"

class MortTest {
public:
    // Runs the whole test.
    MortTest(const char* listName, int16_t mode);

    void run(const char* listName, int16_t mode);
    // Reads, computes and writes one case; the refusal when it could not be computed or
    // written (its message already shown). expected: the identity of the case's expected
    // file as the run found it at its start, or none when it was not there.
    Outcome oneCase(const char* caseName, const char* resultName, int16_t mode, const FileIdentity* expected);
    // Reads the case and writes its normalised file.
    // normalisedPlace: the look at the normalised file's name its check made.
    Outcome readCase(const char* caseName, const char* normalisedName, const OutputPlace& normalisedPlace);
    Outcome writeNormalisedCaseFile(const char* fileName, const OutputPlace& place);
    // Refuses (message 191) an output that is the same file as an input of the run: a case
    // file of the list, the list, the case's expected file (expected, when there is one),
    // the summary or a start-up file.
    // place: the look at the output (lookAtOutput).
    Outcome outputClash(const char* output, const OutputPlace& place, const FileIdentity* expected) const;

    CoreData caseRecord;
    TermPlan casePlan;  // the case's changes of terms (empty when it gives none)
    MortFunc calculator{caseRecord};
    uint16_t highestAnniversary;
    int16_t status = 0;      // of the current case
    int exitCode = 0;        // 0, or the code of the first case that was not compared
    const char* listName_ = nullptr;
    std::set<FileIdentity> inputs_;  // every case file the list names, the list, the start-up files
};

inline constexpr const char* kSummaryName = "mortgage.rep";

// Runs the test with the batch run's handlers around it and returns the exit code: 0 when
// every case was compared (equal or not), else the code of the first failure. Mode 0
// renders one row per year, mode 1 one row per payment. A second run in the same folder
// while one runs ends at once with message 190 (exit 190).
int runBatchTest(const char* listName, int16_t mode);
