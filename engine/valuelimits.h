// The limits of the values a mortgage and the report parameters take: each with its least
// and its largest value, the most decimals a typed value may have, and why. The case reader,
// the mortgage form and its anniversary dialog, vrnw-params, the Margins dialog, the solver,
// the schedule and the report read them here, so a value has one rule wherever it is entered.
#pragma once

#include <cstdint>
#include <string>

#include "jlib/commanum.h"

struct ValueLimit {
    double least;
    double most;
    int decimals;  // the most decimals a value may have
    // Within the limit; false for NaN.
    constexpr bool holds(double x) const { return x >= least && x <= most; }
};

namespace Limits {

// Principal, payment, extra payment, a solved amount and every amount of a schedule: the
// money text of the largest, "99,999,999.99", fills the 13-character columns of the text
// schedule and the report exactly.
inline constexpr ValueLimit kAmount{0, 99999999.99, 2};

// An anniversary payment: the record keeps whole currency units (32-bit), within kAmount.
inline constexpr ValueLimit kAnniversaryAmount{0, 99999999, 0};

// The year of an anniversary payment: the record holds years 1 to 99 (entry 0 is unused).
inline constexpr ValueLimit kAnniversaryYear{1, 99, 0};

// The annual interest rate in percent: no mortgage charges more than its principal a year,
// and the form shows the rate with at most kRateDecimals decimals, reading back what it shows.
inline constexpr ValueLimit kRatePercent{0, 100, kRateDecimals};

// Compounding times per year: at least once (the periodic rate divides by it), at most what
// the record's 16-bit field holds. The form takes 0 and leaves it to the solver's message.
inline constexpr ValueLimit kCompounding{1, INT16_MAX, 0};

// Further payments beyond the whole years: the record's 16-bit field; besides, fewer than
// the payments of a year (more belong to the years).
inline constexpr ValueLimit kFurtherPayments{0, INT16_MAX, 0};

// Payments per year: the record's 16-bit field; only the values of PaymentFrequencies
// (engine/payfreq.h) name a frequency.
inline constexpr ValueLimit kPaymentsPerYear{0, INT16_MAX, 0};

// Report margins in regular characters (left, right) or lines (top, bottom): typed as at most
// kMarginDigits decimal digits (the fields hold 19 characters); a larger value counts as the
// largest the 16-bit parameter holds. Left and right together must leave the table its room
// besides (marginRoom, pages/mortpage.h).
inline constexpr ValueLimit kMargin{0, INT16_MAX, 0};
inline constexpr int kMarginDigits = 19;

}  // namespace Limits

// Whole years: 0 to the maximum period of the report parameters (50 unless "mortgage.p" says
// otherwise), the longest schedule the program makes.
ValueLimit yearsLimit();

// The largest value of a limit as the program writes it: thousands separators, the limit's
// decimals without trailing zeros ("99,999,999.99", "100", "32,767").
std::string largestText(const ValueLimit& limit);
