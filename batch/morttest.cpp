#include "batch/morttest.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "batch/casefile.h"
#include "engine/repparam.h"
#include "jlib/aborting.h"
#include "jlib/chars.h"
#include "jlib/detail.h"
#include "jlib/file.h"
#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"

namespace {
constexpr int kListLineSize = 255;  // at most 254 characters before the line end
constexpr int kCompareLineSize = 255;
}  // namespace

MortTest::MortTest(const char* listName, int16_t mode)
    : highestAnniversary(static_cast<uint16_t>(reportSettings().maxYears + 1))
{
    run(listName, mode);
}

void MortTest::run(const char* listName, int16_t mode)
{
    if (status != 0)
        return;
    const TextString& texts = theTexts();
    File list(listName, "rt");
    File summary(kSummaryName, "wt");
    std::FILE* rep = summary.stream();
    std::fprintf(rep, "%s %s\n\n", texts.text(147), dateTimeText());

    char line[kListLineSize];
    while (readTextLine(list.stream(), line, kListLineSize)) {
        char* end = std::strchr(line, '\n');
        if (!end) {
            texts.messageBox(23, 59, lineDetail(line).c_str(), kBoxOk);
            endProgram(3);
        }
        *end = 0;
        const char* caseName = line;
        Chars resultName(caseName);
        stripDirectory(resultName);
        changeExtension(resultName, "out");
        Chars expectedName(resultName);
        changeExtension(expectedName, "std");

        std::fprintf(rep, "%s %s - ", texts.text(56), caseName);
        oneCase(caseName, resultName.text(), mode);

        File result(resultName.text(), "rt");
        File expected(expectedName.text(), "rt");
        const int32_t differs = compareFiles(result.stream(), expected.stream());
        if (differs == 0)
            std::fprintf(rep, "%s\n", texts.text(65));
        else
            std::fprintf(rep, "%s %ld\n", texts.text(57), static_cast<long>(differs));
    }
}

void MortTest::oneCase(const char* caseName, const char* resultName, int16_t mode)
{
    if (status == 0) {
        caseRecord = *theDefaultData();
        readCase(caseName);
        calculator.clear();
        calculator.Render(mode);
        status = calculator.status;
        if (status == 0) {
            calculator.WritePages(resultName);
            status = calculator.status;
        }
    }
    // A case that was not computed must not be judged on a result file left by an earlier
    // run: that file is removed, so its comparison reports the missing result.
    if (status != 0)
        std::remove(resultName);
}

int16_t MortTest::readCase(const char* caseName)
{
    if (status != 0)
        return 0;
    readCaseFile(caseName, caseRecord, highestAnniversary);
    Chars normalised(caseName);
    if (normalised.status() != 0) {
        status = 27;
        theTexts().messageBox(27, 59, nullptr, kBoxOk);
        return 0;
    }
    changeExtension(normalised, "dat");
    return writeNormalisedCaseFile(normalised.text());
}

int16_t MortTest::writeNormalisedCaseFile(const char* fileName)
{
    File out(fileName, "wt");
    writeNormalisedCase(out.stream(), caseRecord, highestAnniversary);
    return 0;
}

int32_t MortTest::compareFiles(std::FILE* result, std::FILE* expected)
{
    char a[kCompareLineSize], b[kCompareLineSize];
    for (int32_t line = 1;; ++line) {
        if (!readTextLine(result, a, kCompareLineSize))
            return readTextLine(expected, b, kCompareLineSize) ? line : 0;
        if (!readTextLine(expected, b, kCompareLineSize))
            return line;
        if (!std::strchr(a, '\n') || !std::strchr(b, '\n') || std::strcmp(a, b) != 0)
            return line;
    }
}

void runBatchTest(const char* listName, int16_t mode)
{
    const unsigned style = kBoxTaskModal | kBoxIconExclamation;
    try {
        MortTest test(listName, mode);
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), style);
        endProgram(41);
    } catch (const ProgramExit&) {
        throw;
    } catch (const std::bad_alloc& e) {
        showError(theTexts(), 27, 59, style, "%s %d", e.what(), 0);
    } catch (const std::exception& e) {
        showError(theTexts(), 38, 59, style, "%s", e.what());
    } catch (...) {
        internalError(38, HERE("morttest"));
    }
}
