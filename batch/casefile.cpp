#include "batch/casefile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/mortcalc.h"
#include "engine/payfreq.h"
#include "engine/repparam.h"
#include "jlib/detail.h"
#include "jlib/file.h"
#include "jlib/strfiltr.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {

using namespace TextId;

constexpr int kLineSize = 256;     // at most 255 characters a line
constexpr size_t kKeywordSize = 64;  // a keyword has at most 63 characters

// The keywords a line may start with, in the order the values are checked.
enum Field { kRateField, kYearsField, kPerYearField, kFurtherField, kCompoundingField, kPrincipalField,
             kPaymentField, kFieldCount };
constexpr uint16_t kFieldKeyword[kFieldCount] = {KeyRate, KeyYears, KeyPaymentsPerYear, KeyFurtherPayments,
                                                 KeyCompoundingPerYear, KeyPrincipal, KeyPayment};

// A refusal: the message shown with its detail, and returned with its code.
CaseRefusal refuse(int code, uint16_t id, const std::string& detail, unsigned style = kBoxOk)
{
    const TextString& texts = theTexts();
    texts.messageBox(id, 59, detail.empty() ? nullptr : detail.c_str(), style);
    CaseRefusal r;
    r.code = code;
    r.message = texts.text(id);
    if (!detail.empty())
        r.message += ": " + detail;
    return r;
}

// A number as the whole of text (blanks around it allowed): an optional sign, digits with
// the thousands separators the form accepts (',' among the digits before the point), an
// optional decimal part and an optional decimal exponent. Nothing else: no "nan", "inf",
// hexadecimal or trailing text.
bool parseNumber(const char* text, double& value)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    std::string plain;
    const char* p = text;
    if (*p == '+' || *p == '-')
        plain += *p++;
    int digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)) || (*p == ',' && digits > 0); ++p)
        if (*p != ',') {
            plain += *p;
            ++digits;
        }
    if (*p == '.') {
        plain += *p++;
        for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
            plain += *p;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E') {
        plain += *p++;
        if (*p == '+' || *p == '-')
            plain += *p++;
        int exponentDigits = 0;
        for (; std::isdigit(static_cast<unsigned char>(*p)); ++p, ++exponentDigits)
            plain += *p;
        if (exponentDigits == 0)
            return false;
    }
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p != 0)
        return false;
    value = std::strtod(plain.c_str(), nullptr);
    return std::isfinite(value);
}

// A whole number (no decimal part, no exponent) as the whole of text.
bool parseWhole(const char* text, long long& value)
{
    double x = 0;
    if (!parseNumber(text, x) || std::strpbrk(text, ".eE"))
        return false;
    if (x > 1e15 || x < -1e15) {
        value = x > 0 ? INT32_MAX : INT32_MIN;  // far outside every field's range
        return true;
    }
    value = static_cast<long long>(x);
    return true;
}

// The rule a field's value breaks (the text id of its message), or 0.
uint16_t brokenRule(Field field, double value, CaseUse use)
{
    const int maxYears = reportSettings().maxYears;
    switch (field) {
    case kRateField:
        return value >= 0 && value <= kLargestRatePercent ? 0 : RateNotValid;
    case kYearsField:
        return value >= 0 && value <= maxYears ? 0 : YearsNotValid;
    case kPerYearField:
        // Only a whole number within the 16-bit field can name a frequency; the test comes
        // before the conversion, which is undefined for values beyond int.
        return value == std::floor(value) && value >= 0 && value <= INT16_MAX &&
                       PaymentFrequencies::valid(static_cast<int>(value))
                   ? 0
                   : PaymentsPerYearNotValid;
    case kFurtherField:
        return value >= 0 && value <= INT16_MAX ? 0 : FurtherPaymentsNotValid;
    case kCompoundingField:
        return value >= 1 && value <= INT16_MAX ? 0 : CompoundingNotValid;
    case kPrincipalField:
    case kPaymentField:
        if (!(value >= 0 && value <= kLargestAmount))
            return AmountNotValid;
        return use == CaseUse::Batch && value == 0 ? AmountNotPositive : 0;
    default:
        return 0;
    }
}

// The years' message names the maximum the parameters set.
std::string withLimit(uint16_t id, const std::string& detail)
{
    if (id != YearsNotValid)
        return detail;
    return detail + " (" + theTexts().text(Maximum) + " " + std::to_string(reportSettings().maxYears) + ")";
}

// The exit code of a rule's message: the id itself.
int ruleCode(uint16_t id) { return id; }

double fieldValue(const MORTGAGE_DATA& d, Field f)
{
    switch (f) {
    case kRateField: return d.rate * 100;
    case kYearsField: return d.years;
    case kPerYearField: return d.paymentsPerYear;
    case kFurtherField: return d.furtherPayments;
    case kCompoundingField: return d.compoundingPerYear;
    case kPrincipalField: return d.principal;
    case kPaymentField: return d.payment;
    default: return 0;
    }
}

// "Keyword value" for a value that did not come from a line of the file.
std::string valueDetail(Field f, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s %.17g", theTexts().text(kFieldKeyword[f]), value);
    return text;
}

// The checks of the whole record: each value by its rule, the further payments against the
// payments of a year, the anniversary payments. lines[f] is the file's line of field f, or
// empty when the value did not come from the file.
CaseRefusal checkRecord(const MORTGAGE_DATA& d, CaseUse use, const std::string* lines)
{
    for (int f = 0; f < kFieldCount; ++f) {
        const Field field = static_cast<Field>(f);
        const double value = fieldValue(d, field);
        if (const uint16_t id = brokenRule(field, value, use))
            return refuse(ruleCode(id), id,
                          withLimit(id, lines && !lines[f].empty() ? lines[f] : valueDetail(field, value)));
        if (field == kFurtherField && d.furtherPayments >= d.paymentsPerYear)
            return refuse(ruleCode(FurtherPaymentsNotValid), FurtherPaymentsNotValid,
                          lines && !lines[f].empty() ? lines[f] : valueDetail(field, value));
    }
    for (int k = 1; k < MORTGAGE_DATA::kAnniversaries; ++k)
        if (d.anniversary[k] < 0 || d.anniversary[k] > kLargestAmount) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "%s[%2.2d] %ld", theTexts().text(KeyAnniversary), k,
                          static_cast<long>(d.anniversary[k]));
            return refuse(ruleCode(AmountNotValid), AmountNotValid, detail);
        }
    return {};
}

// The first word of a line: a letter or '_' followed by letters, digits and '_'. Empty when
// the line starts otherwise. Returns the position after the word.
const char* keywordOf(const char* line, std::string& word)
{
    const char* p = skipBlanks(line);
    word.clear();
    if (!(std::isalpha(static_cast<unsigned char>(*p)) || *p == '_'))
        return line;
    while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_')
        word += *p++;
    return p;
}

}  // namespace

CaseRefusal checkCaseValues(const MORTGAGE_DATA& record, CaseUse use) { return checkRecord(record, use, nullptr); }

namespace {
// The client's title and names: the rest of the line without the blanks around it, refused
// when longer than the record's field.
char* clientField(const std::string& word, MORTGAGE_DATA& d, size_t& size)
{
    const TextString& texts = theTexts();
    size = 0;
    if (word == texts.text(KeyClientTitle))
        return size = sizeof d.clientTitle, d.clientTitle;
    if (word == texts.text(KeyClientFirstName))
        return size = sizeof d.clientFirstName, d.clientFirstName;
    if (word == texts.text(KeyClientLastName))
        return size = sizeof d.clientLastName, d.clientLastName;
    return nullptr;
}

CaseRefusal readCaseLines(const char* fileName, MORTGAGE_DATA& d, uint16_t& highestAnniversary, CaseUse use,
                          int& lineNumber)
{
    const TextString& texts = theTexts();
    File file(fileName, "rt");
    int caseCount = 0;
    std::string lines[kFieldCount];
    bool given[kFieldCount] = {};
    char line[kLineSize];
    while (readTextLine(file.stream(), line, kLineSize)) {
        ++lineNumber;
        if (!std::strchr(line, '\n') && !std::feof(file.stream()))
            return refuse(3, CaseLineTooLong, lineDetail(line));
        std::string word;
        const char* rest = keywordOf(line, word);
        if (word.empty())
            continue;  // no word: a comment or a blank line
        const std::string shown = lineDetail(line);
        if (word.size() >= kKeywordSize)
            return refuse(2, WrongKeyword, shown);
        if (word == texts.text(KeyMortgage)) {
            highestAnniversary = 0;
            if (++caseCount >= 2) {
                texts.messageBox(MoreThanOneCase, 77, nullptr, kBoxTaskModal | kBoxIconExclamation);
                break;
            }
            continue;
        }
        if (caseCount == 0)
            return refuse(3, KeywordMissing, texts.text(KeyMortgage), kBoxTaskModal | kBoxIconExclamation);

        int field = -1;
        for (int f = 0; f < kFieldCount; ++f)
            if (word == texts.text(kFieldKeyword[f]))
                field = f;
        if (field >= 0) {
            double value = 0;
            long long whole = 0;
            const bool isAmount = field == kRateField || field == kPrincipalField || field == kPaymentField;
            if (isAmount ? !parseNumber(rest, value) : !parseWhole(rest, whole))
                return refuse(29, WrongNumber, shown);
            if (!isAmount)
                value = static_cast<double>(whole);
            // Each value within its rule before it is stored, so nothing wraps in its field.
            if (const uint16_t id = brokenRule(static_cast<Field>(field), value, use))
                return refuse(ruleCode(id), id, withLimit(id, shown));
            switch (field) {
            case kRateField: d.rate = value / 100; break;
            case kYearsField: d.years = static_cast<int16_t>(whole); break;
            case kPerYearField: d.paymentsPerYear = static_cast<int16_t>(whole); break;
            case kFurtherField: d.furtherPayments = static_cast<int16_t>(whole); break;
            case kCompoundingField: d.compoundingPerYear = static_cast<int16_t>(whole); break;
            case kPrincipalField: d.principal = value; break;
            case kPaymentField: d.payment = value; break;
            }
            lines[field] = shown;
            given[field] = true;
        } else if (word == texts.text(KeyAnniversary)) {
            const char* bracket = std::strchr(rest, '[');
            if (!bracket)
                return refuse(2, WrongKeyword, shown);
            char* end = nullptr;
            const long k = std::strtol(bracket + 1, &end, 10);
            if (k < 1 || k > 99)
                return refuse(9, AnniversaryYearRange, "");
            // The amount starts one character after the index (past its closing bracket),
            // but never beyond the end of the line.
            const char* amount = *end ? end + 1 : end;
            double value = 0;
            if (!parseNumber(amount, value))
                return refuse(29, WrongNumber, shown);
            if (!(value >= 0 && value <= kLargestAmount))
                return refuse(ruleCode(AmountNotValid), AmountNotValid, shown);
            d.anniversary[k] = static_cast<int32_t>(value);  // whole currency units
            if (k > highestAnniversary)
                highestAnniversary = static_cast<uint16_t>(k);
        } else if (size_t size = 0; char* field = clientField(word, d, size)) {
            std::string value = skipBlanks(rest);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
                value.pop_back();
            if (value.size() >= size)
                return refuse(TextTooLong, TextTooLong, shown);
            std::memcpy(field, value.c_str(), value.size() + 1);
        } else {
            return refuse(2, WrongKeyword, shown);
        }
    }
    lineNumber = 0;  // what follows concerns the whole case
    if (caseCount == 0)
        return refuse(3, KeywordMissing, texts.text(KeyMortgage), kBoxTaskModal | kBoxIconExclamation);
    if (use == CaseUse::Batch)
        for (Field f : {kRateField, kYearsField, kPrincipalField, kPaymentField})
            if (!given[f])
                return refuse(ruleCode(ValueMissing), ValueMissing, texts.text(kFieldKeyword[f]));
    return checkRecord(d, use, lines);
}
}  // namespace

CaseRefusal readCaseFile(const char* fileName, MORTGAGE_DATA& d, uint16_t& highestAnniversary, CaseUse use)
{
    int lineNumber = 0;
    CaseRefusal r = readCaseLines(fileName, d, highestAnniversary, use, lineNumber);
    if (r)
        r.line = lineNumber;
    return r;
}

void writeNormalisedCase(std::FILE* out, const MORTGAGE_DATA& d, uint16_t highestAnniversary)
{
    const TextString& texts = theTexts();
    std::fprintf(out, "%s\n", texts.text(KeyMortgage));
    std::fprintf(out, "%s %f\n", texts.text(KeyRate), d.rate * 100);
    std::fprintf(out, "%s %d\n", texts.text(KeyYears), d.years);
    std::fprintf(out, "%s %d\n", texts.text(KeyFurtherPayments), d.furtherPayments);
    std::fprintf(out, "%s %d\n", texts.text(KeyPaymentsPerYear), d.paymentsPerYear);
    std::fprintf(out, "%s %d\n", texts.text(KeyCompoundingPerYear), d.compoundingPerYear);
    std::fprintf(out, "%s %f\n", texts.text(KeyPayment), d.payment);
    std::fprintf(out, "%s %f\n", texts.text(KeyPrincipal), d.principal);
    const int last = highestAnniversary < 99 ? highestAnniversary : 99;
    for (int k = 1; k <= last; ++k)
        std::fprintf(out, "%s[%2.2d] %ld\n", texts.text(KeyAnniversary), k, static_cast<long>(d.anniversary[k]));
}
