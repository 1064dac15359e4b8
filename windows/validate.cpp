#include "windows/validate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {
constexpr unsigned kStyle = kBoxTaskModal | kBoxIconExclamation;
constexpr char kDecimalPoint = '.';
constexpr char kThousands = ',';

// After leading blanks, a sign may stand only in front.
bool signOnlyInFront(const std::string& text, char sign)
{
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return true;
    const size_t first = text.find(sign, start);
    return first == std::string::npos || first == start;
}
}  // namespace

NumericValidator::NumericValidator(int16_t decimals, int16_t separator, int sign)
    : FilterValidator("0-9"), decimals_(decimals), separator_(separator)
{
    const char extra[] = {decimals != 0 ? kDecimalPoint : '\0', '\0'};
    addToSet(extra);
    if (separator == 1)
        addToSet(",");
    if (sign == 1)
        addToSet("+");
    if (sign == 2)
        addToSet("-");
}

void NumericValidator::error()
{
    theTexts().errorBox(TextId::InputNotValid, field, kStyle);
}

bool NumericValidator::isValidInput(std::string& text, bool)
{
    if (!filterAccepts(text.c_str()))
        return false;
    if (inSet('-') && !signOnlyInFront(text, '-'))
        return false;
    if (inSet('+') && !signOnlyInFront(text, '+'))
        return false;
    if (inSet(kDecimalPoint)) {
        const size_t first = text.find(kDecimalPoint);
        if (first != std::string::npos && text.find(kDecimalPoint, first + 1) != std::string::npos)
            return false;
    }
    return true;
}

bool NumericValidator::isValid(const char* text) { return filterAccepts(text); }

RangeValidatorDouble::RangeValidatorDouble(double minimum, double maximum, int16_t decimals, int16_t separator,
                                           int sign)
    : NumericValidator(decimals, separator, sign), minimum_(minimum), maximum_(maximum)
{
}

bool RangeValidatorDouble::isValid(const char* text)
{
    if (!NumericValidator::isValid(text))
        return false;
    const double value = std::strtod(text, nullptr);
    return minimum_ <= value && value <= maximum_;
}

void RangeValidatorDouble::error()
{
    const TextString& texts = theTexts();
    char detail[255];
    std::snprintf(detail, sizeof detail, "%.60s\n%s: %f, %s: %f", field.c_str(), texts.text(TextId::Minimum), minimum_,
                  texts.text(TextId::Maximum), maximum_);
    texts.errorBox(TextId::InputNotValid, detail, kStyle);
}

RangeValidatorLong::RangeValidatorLong(int32_t minimum, int32_t maximum, int16_t decimals, int16_t separator, int sign)
    : NumericValidator(decimals, separator, sign), minimum_(minimum), maximum_(maximum)
{
}

bool RangeValidatorLong::isValid(const char* text)
{
    if (!NumericValidator::isValid(text))
        return false;
    const long value = std::strtol(text, nullptr, 10);
    return minimum_ <= value && value <= maximum_;
}

void RangeValidatorLong::error()
{
    const TextString& texts = theTexts();
    char detail[255];
    std::snprintf(detail, sizeof detail, "%.60s\n%s: %ld, %s: %ld", field.c_str(), texts.text(TextId::Minimum),
                  static_cast<long>(minimum_),
                  texts.text(TextId::Maximum), static_cast<long>(maximum_));
    texts.errorBox(TextId::InputNotValid, detail, kStyle);
}
