// The mortgage form's values as texts: how a typed number is read and checked against the
// program's limits, and the messages that refuse one (naming the field, the value and the
// limit). The anniversary payments are checked with the same rules.
#pragma once

#include <cstdint>
#include <string>

#include "platform/msgbox.h"

struct MortgageDlgXfer;

// The style of the form's messages.
inline constexpr unsigned kFormBoxStyle = kBoxTaskModal | kBoxIconExclamation;

// "message: what value (limitWords limit)" as an error box.
void refuseValue(uint16_t message, const char* what, const char* value, uint16_t limitWords, const std::string& limit);
// "Wrong number: what value" as an error box: a thousands separator out of place ("7,5"
// would otherwise be read as 75).
void refuseWrongNumber(const char* what, const char* value);

// Decimals of a number text that matter: those after the point, less trailing zeros.
int decimalsOf(const char* text);
// A whole number of digits (separators skipped); false when it exceeds limit.
bool wholeNumber(const char* text, long long limit, long long& value);
// An amount, or an interest in percent, within the program's largest one.
bool amountFits(double x);
bool rateFits(double percent);
// A value from outside the form, for a message.
std::string valueText(double x);

// Checks the form's texts in the order of its fields: whole numbers against their largest
// value, the years against the parameters' maximum, further payments below the payments of
// one year (paymentsPerYear when no frequency is chosen), the amounts' separators, decimals
// and size. The first refusal is shown and its control id returned; 0 when all fit.
int refusedField(const MortgageDlgXfer& xfer, int16_t paymentsPerYear);
