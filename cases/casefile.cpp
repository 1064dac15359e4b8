#include "cases/casefile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "cases/costlines.h"
#include "cases/termlines.h"
#include "engine/payfreq.h"
#include "engine/valuelimits.h"
#include "jlib/commanum.h"
#include "jlib/detail.h"
#include "jlib/file.h"
#include "jlib/textnum.h"
#include "jlib/textstr.h"
#include "jlib/utf8.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {

using namespace TextId;

constexpr size_t kLineLimit = 255;  // at most 255 characters a line, without its end
constexpr size_t kKeywordSize = 64;  // a keyword has at most 63 characters

// The keywords a line may start with, in the order the values are checked.
enum Field { kRateField, kYearsField, kPerYearField, kFurtherField, kCompoundingField, kPrincipalField,
             kPaymentField, kFieldCount };
constexpr uint16_t kFieldKeyword[kFieldCount] = {KeyRate, KeyYears, KeyPaymentsPerYear, KeyFurtherPayments,
                                                 KeyCompoundingPerYear, KeyPrincipal, KeyPayment};

// A refusal: the message with its detail and the exit code, which rides along only where it
// is not the text id.
Outcome refuse(int code, uint16_t id, const std::string& detail)
{
    return Outcome{id, detail, 0, code == id ? 0 : code};
}

// A number as the whole of text (blanks around it allowed): an optional sign, digits with
// the thousands separators the form writes, an optional decimal part and an optional
// decimal exponent. Nothing else: no "nan", "inf", hexadecimal, NUL byte or trailing text.
// A negative zero is read as zero.
bool parseNumber(const std::string& text, double& value)
{
    if (text.find('\0') != std::string::npos)
        return false;
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    std::string plain;
    if (*p == '+' || *p == '-')
        plain += *p++;
    std::string wholePart;
    for (; std::isdigit(static_cast<unsigned char>(*p)) || (*p == ',' && !wholePart.empty()); ++p)
        wholePart += *p;
    if (!separatorsInGroups(wholePart.c_str()))
        return false;
    int digits = 0;
    for (const char c : wholePart)
        if (c != ',') {
            plain += c;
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
    if (value == 0)
        value = 0;  // "-0" is zero, written back without its sign
    return std::isfinite(value);
}

// A whole number (no decimal part, no exponent) as the whole of text.
bool parseWhole(const std::string& text, long long& value)
{
    double x = 0;
    if (!parseNumber(text, x) || text.find_first_of(".eE") != std::string::npos)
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
    switch (field) {
    case kRateField:
        return Limits::kRatePercent.holds(value) ? 0 : RateNotValid;
    case kYearsField:
        return yearsLimit().holds(value) ? 0 : YearsNotValid;
    case kPerYearField:
        // Only a whole number within the 16-bit field can name a frequency; the test comes
        // before the conversion, which is undefined for values beyond int.
        return value == std::floor(value) && Limits::kPaymentsPerYear.holds(value) &&
                       PaymentFrequencies::valid(static_cast<int>(value))
                   ? 0
                   : PaymentsPerYearNotValid;
    case kFurtherField:
        return Limits::kFurtherPayments.holds(value) ? 0 : FurtherPaymentsNotValid;
    case kCompoundingField:
        return Limits::kCompounding.holds(value) ? 0 : CompoundingNotValid;
    case kPrincipalField:
    case kPaymentField:
        if (!Limits::kAmount.holds(value))
            return AmountNotValid;
        return use == CaseUse::Batch && value == 0 ? AmountNotPositive : 0;
    default:
        return 0;
    }
}

// The years' message names the maximum the parameters set; a long line is cut further so
// that the message holds the maximum too.
std::string withLimit(uint16_t id, const std::string& detail)
{
    if (id != YearsNotValid)
        return detail;
    constexpr size_t kRoom = 150;
    const std::string line = detail.size() > kRoom ? detail.substr(0, kRoom) + "..." : detail;
    return line + " (" + messageTexts().text(Maximum) + " " + std::to_string(static_cast<int>(yearsLimit().most)) + ")";
}

// The exit code of a rule's message: the id itself.
int ruleCode(uint16_t id) { return id; }

}  // namespace

Outcome decimalsRefusal(const std::string& text, bool rate, const std::string& shown)
{
    const ValueLimit& limit = rate ? Limits::kRatePercent : Limits::kAmount;
    if (decimalsGiven(text.c_str()) <= limit.decimals)
        return {};
    return refuse(ruleCode(rate ? RateNotValid : AmountNotValid), TooManyDecimals,
                  shown + " (" + messageTexts().text(MostDecimalsAccepted) + " " + std::to_string(limit.decimals) + ")");
}

namespace {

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

// "Keyword value" for a value that did not come from a line of the file: a value of the
// default values file (the built-in defaults are all within the rules), which is named.
std::string valueDetail(Field f, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s %.17g", theTexts().text(kFieldKeyword[f]), value);
    const MortgageDefaultData* defaults = theDefaultData();
    return pathDetail(defaults && defaults->fileName ? defaults->fileName : "mortgage.v") + ": " + text;
}

// How a refusal shows a line of the case file: its number and its text.
std::string shownLine(long number, const std::string& line)
{
    return std::string(messageTexts().text(Line)) + " " + std::to_string(number) + ": " + lineDetail(line);
}

// The line each field came from, kept as read and shown only when a refusal names it.
struct FieldLines {
    std::string text[kFieldCount];
    long number[kFieldCount] = {};  // 0: the value did not come from the file

    std::string shown(int f) const { return shownLine(number[f], text[f]); }
};

// The client and agent texts of a record, each with the label a refusal names it by.
template <class Text>
struct RecordText {
    Text* text;
    uint16_t label;
};
template <class Record>
auto recordTexts(Record& d)
{
    using Text = std::remove_reference_t<decltype(d.clientTitle[0])>;
    return std::array<RecordText<Text>, 6>{{{d.clientTitle, KeyClientTitle},
                                            {d.clientFirstName, KeyClientFirstName},
                                            {d.clientLastName, KeyClientLastName},
                                            {d.agentFirstName, ShowAgentFirst},
                                            {d.agentLastName, ShowAgentLast},
                                            {d.agentCompany, ShowCompany}}};
}

// The checks of the whole record: each value by its rule, the further payments against the
// payments of a year, the anniversary payments. A field with a line in lines is shown by
// that line, any other by its value.
Outcome checkRecord(const MORTGAGE_DATA& d, CaseUse use, const FieldLines* lines)
{
    for (int f = 0; f < kFieldCount; ++f) {
        const Field field = static_cast<Field>(f);
        const double value = fieldValue(d, field);
        if (const uint16_t id = brokenRule(field, value, use))
            return refuse(ruleCode(id), id,
                          withLimit(id, lines && lines->number[f] != 0 ? lines->shown(f) : valueDetail(field, value)));
        if (field == kFurtherField && d.furtherPayments >= d.paymentsPerYear)
            return refuse(ruleCode(FurtherPaymentsNotValid), FurtherPaymentsNotValid,
                          lines && lines->number[f] != 0 ? lines->shown(f) : valueDetail(field, value));
    }
    // The texts a case file did not give come from the default values file: UTF-8 without
    // control characters, as a case file's own.
    for (const auto& t : recordTexts(d))
        if (const TextFlaw flaw = textFlaw(t.text); flaw != TextFlaw::None) {
            const MortgageDefaultData* defaults = theDefaultData();
            return refuse(TextTooLong, static_cast<uint16_t>(textFlawId(flaw)),
                          pathDetail(defaults && defaults->fileName ? defaults->fileName : "mortgage.v") + ": " +
                              messageTexts().text(t.label));
        }
    for (int k = 1; k < MORTGAGE_DATA::kAnniversaries; ++k)
        if (!Limits::kAnniversaryAmount.holds(d.anniversary[k])) {
            // Amounts read from the case file were checked as they were read: this one is
            // from the default values file.
            char detail[96];
            std::snprintf(detail, sizeof detail, "%s[%2.2d] %ld", theTexts().text(KeyAnniversary), k,
                          static_cast<long>(d.anniversary[k]));
            const MortgageDefaultData* defaults = theDefaultData();
            return refuse(ruleCode(AmountNotValid), AmountNotValid,
                          pathDetail(defaults && defaults->fileName ? defaults->fileName : "mortgage.v") + ": " +
                              detail);
        }
    return {};
}

// One line of a case file, without its line end ("\n", "\r\n" or a lone "\r", as files
// from any system end their lines). False at the end of the file. A line of more than
// kLineLimit characters sets tooLong and is not read further.
bool readCaseLine(std::FILE* f, std::string& line, bool& tooLong)
{
    // The stream is this reader's own, so its characters are taken without the stream's lock.
    line.clear();
    tooLong = false;
    int c = getc_unlocked(f);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(f)) {
        if (c == '\r') {
            const int next = getc_unlocked(f);
            if (next != '\n' && next != EOF)
                std::ungetc(next, f);
            break;
        }
        if (line.size() == kLineLimit) {
            tooLong = true;
            break;
        }
        line += static_cast<char>(c);
    }
    return true;
}

bool isBlank(char c) { return c != 0 && std::isspace(static_cast<unsigned char>(c)); }

// What a line holds: nothing (blank, or a comment starting with '#'), or a keyword (a letter
// or '_' followed by letters, digits and '_') and the rest after it. Anything else is no
// line of a case file.
enum class LineKind { Nothing, Keyword, Unknown };
LineKind splitLine(const std::string& line, std::string& word, std::string& rest)
{
    size_t k = 0;
    while (k < line.size() && isBlank(line[k]))
        ++k;
    word.clear();
    if (k == line.size() || line[k] == '#')
        return LineKind::Nothing;
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    if (!letter(line[k]))
        return LineKind::Unknown;
    while (k < line.size() && (letter(line[k]) || std::isdigit(static_cast<unsigned char>(line[k]))))
        word += line[k++];
    rest = line.substr(k);
    return LineKind::Keyword;
}

bool allBlank(const std::string& text)
{
    for (const char c : text)
        if (!isBlank(c))
            return false;
    return true;
}

}  // namespace

bool readCaseNumber(const std::string& text, double& value) { return parseNumber(text, value); }

Outcome checkCaseValues(const MORTGAGE_DATA& record, CaseUse use) { return checkRecord(record, use, nullptr); }

namespace {
// The client's title and names: the rest of the line without the blanks around it, refused
// when longer than the record's field.
char* clientField(const std::string& word, MORTGAGE_DATA& d, size_t& size)
{
    size = 0;
    if (isTextOfEither(word, KeyClientTitle))
        return size = sizeof d.clientTitle, d.clientTitle;
    if (isTextOfEither(word, KeyClientFirstName))
        return size = sizeof d.clientFirstName, d.clientFirstName;
    if (isTextOfEither(word, KeyClientLastName))
        return size = sizeof d.clientLastName, d.clientLastName;
    return nullptr;
}

// lineNumber becomes the number of a refused line, 0 when the whole case is refused.
Outcome readCaseLines(const char* fileName, MORTGAGE_DATA& d, uint16_t& highestAnniversary, CaseUse use,
                      TermPlan* plan, int& lineNumber)
{
    if (plan)
        *plan = TermPlan{};
    const TextString& texts = theTexts();
    File file(fileName, "rt");
    int caseCount = 0;
    FieldLines lines;
    PlanLinesSeen planLines;
    bool given[kFieldCount] = {};
    std::string line;
    bool tooLong = false;
    for (long number = 1; readCaseLine(file.stream(), line, tooLong); ++number) {
        lineNumber = static_cast<int>(number);
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);  // the byte-order mark some editors put before UTF-8 text
        // Every refusal names the line by its number and shows it.
        const auto shown = [&] { return shownLine(number, line); };
        if (tooLong)
            return refuse(3, CaseLineTooLong, shown());
        std::string word, rest;
        const LineKind kind = splitLine(line, word, rest);
        if (kind == LineKind::Nothing)
            continue;
        if (kind == LineKind::Unknown || word.size() >= kKeywordSize)
            return refuse(2, WrongKeyword, shown());
        if (isTextOfEither(word, KeyMortgage)) {
            if (!allBlank(rest))
                return refuse(2, WrongKeyword, shown());
            highestAnniversary = 0;
            if (++caseCount >= 2) {
                texts.messageBox(MoreThanOneCase, WarningCaption, nullptr, kBoxTaskModal | kBoxIconExclamation);
                break;
            }
            continue;
        }
        if (caseCount == 0)
            return refuse(3, KeywordMissing, texts.text(KeyMortgage));

        int field = -1;
        for (int f = 0; f < kFieldCount; ++f)
            if (isTextOfEither(word, kFieldKeyword[f]))
                field = f;
        if (field >= 0) {
            double value = 0;
            long long whole = 0;
            const bool isAmount = field == kRateField || field == kPrincipalField || field == kPaymentField;
            if (isAmount ? !parseNumber(rest, value) : !parseWhole(rest, whole))
                return refuse(29, WrongNumber, shown());
            if (!isAmount)
                value = static_cast<double>(whole);
            // Each value within its rule before it is stored, so nothing wraps in its field.
            if (const uint16_t id = brokenRule(static_cast<Field>(field), value, use))
                return refuse(ruleCode(id), id, withLimit(id, shown()));
            if (isAmount)
                if (Outcome r = decimalsRefusal(rest, field == kRateField, shown()))
                    return r;
            switch (field) {
            case kRateField: d.rate = value / 100; break;
            case kYearsField: d.years = static_cast<int16_t>(whole); break;
            case kPerYearField: d.paymentsPerYear = static_cast<int16_t>(whole); break;
            case kFurtherField: d.furtherPayments = static_cast<int16_t>(whole); break;
            case kCompoundingField: d.compoundingPerYear = static_cast<int16_t>(whole); break;
            case kPrincipalField: d.principal = value; break;
            case kPaymentField: d.payment = value; break;
            }
            lines.text[field] = line;
            lines.number[field] = number;
            given[field] = true;
        } else if (isTextOfEither(word, KeyAnniversary)) {
            // "Anniversary[N] AMOUNT": the bracket follows the keyword (blanks between them
            // are taken, as they always were), the index is a whole number closed by its
            // bracket; "Anniversary junk[3]", "[3 5000" and "[3x5000" are no index.
            const size_t bracket = rest.find_first_not_of(" \t\f\v");
            if (bracket == std::string::npos || rest[bracket] != '[' || rest.find('\0') != std::string::npos)
                return refuse(2, WrongKeyword, shown());
            const char* index = rest.c_str() + bracket + 1;
            char* end = nullptr;
            const long k = std::strtol(index, &end, 10);
            if (end == index || isBlank(*index) || *end != ']')
                return refuse(2, WrongKeyword, shown());
            if (!Limits::kAnniversaryYear.holds(static_cast<double>(k)))
                return refuse(9, AnniversaryYearRange, "");
            const char* amount = end + 1;  // past the closing bracket
            double value = 0;
            if (!parseNumber(amount, value))
                return refuse(29, WrongNumber, shown());
            // An amount within the largest amount that has cents is told so (204), not as
            // too large: the record keeps anniversary payments in whole currency units.
            if (!Limits::kAmount.holds(value))
                return refuse(ruleCode(AmountNotValid), AmountNotValid, shown());
            if (value != std::floor(value))
                return refuse(ruleCode(AnniversaryNotWhole), AnniversaryNotWhole, shown());
            d.anniversary[k] = static_cast<int32_t>(value);
            if (k > highestAnniversary)
                highestAnniversary = static_cast<uint16_t>(k);
        } else if (size_t size = 0; char* field = clientField(word, d, size)) {
            std::string value = rest;
            while (!value.empty() && isBlank(value.back()))
                value.pop_back();
            value.erase(0, std::min(value.find_first_not_of(" \t\f\v"), value.size()));
            if (value.size() >= size)
                return refuse(TextTooLong, TextTooLong, shown());
            // Texts are UTF-8 without control characters: they are drawn on the report and
            // shown on terminals (an escape there would move the cursor).
            if (const TextFlaw flaw = textFlaw(value); flaw != TextFlaw::None)
                return refuse(TextTooLong, static_cast<uint16_t>(textFlawId(flaw)), shown());
            std::memcpy(field, value.c_str(), value.size() + 1);
        } else if (plan && isPlanKeyword(word)) {
            if (Outcome r = readPlanLine(word, rest, shown(), *plan, parseNumber, &planLines))
                return r;
        } else if (use == CaseUse::Defaults && (isPlanKeyword(word) || isCostKeyword(word))) {
            // A known keyword, but the values a new mortgage starts from hold no plan.
            return refuse(2, DefaultsTakeNoPlan, shown());
        } else if (plan && isCostKeyword(word)) {
            if (Outcome r = readCostLine(word, rest, shown(), plan->costs, parseNumber))
                return r;
        } else {
            return refuse(2, WrongKeyword, shown());
        }
    }
    lineNumber = 0;  // what follows concerns the whole case
    if (caseCount == 0)
        return refuse(3, KeywordMissing, texts.text(KeyMortgage));
    if (use == CaseUse::Batch)
        for (Field f : {kRateField, kYearsField, kPrincipalField, kPaymentField})
            if (!given[f])
                return refuse(ruleCode(ValueMissing), ValueMissing, texts.text(kFieldKeyword[f]));
    if (Outcome r = checkRecord(d, use, &lines); r || !plan)
        return r;
    return checkCostLines(d, *plan);
}
}  // namespace

Outcome readCaseFile(const char* fileName, MORTGAGE_DATA& d, uint16_t& highestAnniversary, CaseUse use,
                     TermPlan* plan)
{
    int lineNumber = 0;
    Outcome r = readCaseLines(fileName, d, highestAnniversary, use, plan, lineNumber);
    if (r)
        r.line = lineNumber;
    return r;
}

double rateAsWritten(double rate)
{
    // The percent with the six decimals of writeNormalisedCase, read as readCaseFile reads it.
    char text[kFixedTextSize];
    plainFixedText(text, rate * 100, sizeof text, 6);
    return std::strtod(text, nullptr) / 100;
}

void writeNormalisedCase(std::FILE* out, const MORTGAGE_DATA& d, uint16_t highestAnniversary)
{
    const TextString& texts = theTexts();
    std::fprintf(out, "%s\n", texts.text(KeyMortgage));
    // "+ 0.0" makes a negative zero (from "mortgage.v") plain zero: "Rate 0.000000".
    // Amounts with printf's "%f" (six decimals), written by plainFixedText: the same bytes.
    char number[kFixedTextSize];
    plainFixedText(number, d.rate * 100 + 0.0, sizeof number, 6);
    std::fprintf(out, "%s %s\n", texts.text(KeyRate), number);
    std::fprintf(out, "%s %d\n", texts.text(KeyYears), d.years);
    std::fprintf(out, "%s %d\n", texts.text(KeyFurtherPayments), d.furtherPayments);
    std::fprintf(out, "%s %d\n", texts.text(KeyPaymentsPerYear), d.paymentsPerYear);
    std::fprintf(out, "%s %d\n", texts.text(KeyCompoundingPerYear), d.compoundingPerYear);
    plainFixedText(number, d.payment + 0.0, sizeof number, 6);
    std::fprintf(out, "%s %s\n", texts.text(KeyPayment), number);
    plainFixedText(number, d.principal + 0.0, sizeof number, 6);
    std::fprintf(out, "%s %s\n", texts.text(KeyPrincipal), number);
    const int last = highestAnniversary < 99 ? highestAnniversary : 99;
    for (int k = 1; k <= last; ++k)
        std::fprintf(out, "%s[%2.2d] %ld\n", texts.text(KeyAnniversary), k, static_cast<long>(d.anniversary[k]));
}

Outcome blankRefusedTexts(MORTGAGE_DATA& record)
{
    Outcome first;
    for (const auto& t : recordTexts(record))
        if (const TextFlaw flaw = textFlaw(t.text); flaw != TextFlaw::None) {
            if (!first)
                first = {static_cast<uint16_t>(textFlawId(flaw)), messageTexts().text(t.label)};
            t.text[0] = 0;
        }
    return first;
}
