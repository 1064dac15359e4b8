#include "batch/casefile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "jlib/detail.h"
#include "jlib/file.h"
#include "jlib/strfiltr.h"
#include "jlib/textnum.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"

namespace {

// Keyword text ids.
constexpr uint16_t kCase = 133, kRate = 122, kYears = 162, kFurther = 142, kPerYear = 139, kCompounding = 115,
                   kPrincipal = 146, kPayment = 141, kAnniversary = 94;

constexpr int kLineSize = 256;  // at most 255 characters a line

// strtod's result cut to a 32-bit integer; values beyond the range are clamped.
int32_t truncateToInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

int16_t toField(const char* text) { return static_cast<int16_t>(parseLong(text)); }

[[noreturn]] void stop(uint16_t id, const char* detail, unsigned style, int code)
{
    theTexts().messageBox(id, 59, detail, style);
    endProgram(code);
}

}  // namespace

void readCaseFile(const char* fileName, MORTGAGE_DATA& d, uint16_t& highestAnniversary)
{
    const TextString& texts = theTexts();
    File file(fileName, "rt");
    int caseCount = 0;
    char line[kLineSize];
    while (readTextLine(file.stream(), line, kLineSize)) {
        if (!std::strchr(line, '\n') && !std::feof(file.stream()))
            stop(171, lineDetail(line).c_str(), kBoxOk, 3);
        char word[64] = "";
        const char* rest = firstWord(line, word, sizeof word);
        if (*word == 0)
            continue;  // no word, or one too long for a keyword (already reported)
        if (std::strcmp(word, texts.text(kCase)) == 0) {
            highestAnniversary = 0;
            if (++caseCount >= 2) {
                texts.messageBox(89, 77, nullptr, kBoxTaskModal | kBoxIconExclamation);
                break;
            }
            continue;
        }
        if (caseCount == 0)
            stop(26, texts.text(kCase), kBoxTaskModal | kBoxIconExclamation, 3);
        if (std::strcmp(word, texts.text(kRate)) == 0)
            d.rate = std::strtod(rest, nullptr) / 100;
        else if (std::strcmp(word, texts.text(kYears)) == 0)
            d.years = toField(rest);
        else if (std::strcmp(word, texts.text(kFurther)) == 0)
            d.furtherPayments = toField(rest);
        else if (std::strcmp(word, texts.text(kPerYear)) == 0)
            d.paymentsPerYear = toField(rest);
        else if (std::strcmp(word, texts.text(kCompounding)) == 0)
            d.compoundingPerYear = toField(rest);
        else if (std::strcmp(word, texts.text(kPrincipal)) == 0)
            d.principal = std::strtod(rest, nullptr);
        else if (std::strcmp(word, texts.text(kPayment)) == 0)
            d.payment = std::strtod(rest, nullptr);
        else if (std::strcmp(word, texts.text(kAnniversary)) == 0) {
            const char* bracket = std::strchr(rest, '[');
            if (!bracket)
                stop(25, lineDetail(line).c_str(), kBoxOk, 2);
            const char* end = nullptr;
            const int32_t k = parseLong(bracket + 1, &end);
            if (k < 1 || k > 99)
                stop(80, nullptr, kBoxOk, 9);
            // The amount starts one character after the index (past its closing bracket),
            // but never beyond the end of the line.
            const char* amount = *end ? end + 1 : end;
            d.anniversary[k] = truncateToInt32(std::strtod(amount, nullptr));
            if (k > highestAnniversary)
                highestAnniversary = static_cast<uint16_t>(k);
        } else {
            stop(25, lineDetail(line).c_str(), kBoxOk, 2);
        }
    }
}

void writeNormalisedCase(std::FILE* out, const MORTGAGE_DATA& d, uint16_t highestAnniversary)
{
    const TextString& texts = theTexts();
    std::fprintf(out, "%s\n", texts.text(kCase));
    std::fprintf(out, "%s %f\n", texts.text(kRate), d.rate * 100);
    std::fprintf(out, "%s %d\n", texts.text(kYears), d.years);
    std::fprintf(out, "%s %d\n", texts.text(kFurther), d.furtherPayments);
    std::fprintf(out, "%s %d\n", texts.text(kPerYear), d.paymentsPerYear);
    std::fprintf(out, "%s %d\n", texts.text(kCompounding), d.compoundingPerYear);
    std::fprintf(out, "%s %f\n", texts.text(kPayment), d.payment);
    std::fprintf(out, "%s %f\n", texts.text(kPrincipal), d.principal);
    const int last = highestAnniversary < 99 ? highestAnniversary : 99;
    for (int k = 1; k <= last; ++k)
        std::fprintf(out, "%s[%2.2d] %ld\n", texts.text(kAnniversary), k, static_cast<long>(d.anniversary[k]));
}
