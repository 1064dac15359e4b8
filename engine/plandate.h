// Calendar dates of payments: a first payment date and the date of every later payment by
// the payment frequency.
//
//   12 a year  the same day of each month, clamped to the month's last day (Jan 31 gives
//              Feb 28 or 29, then Mar 31 again)
//   24 a year  that day of each month (clamped likewise) and 15 days after it
//   26, 52     every 14 or 7 days
#pragma once

#include <cstdint>
#include <string>

struct PlanDate {
    int year = 0;  // 0: no date
    int month = 0;
    int day = 0;

    bool given() const { return year != 0; }
    friend bool operator==(const PlanDate&, const PlanDate&) = default;
};

// The years a first payment date may lie in.
inline constexpr int kFirstDateYearLow = 1900;
inline constexpr int kFirstDateYearHigh = 2199;

// "YYYY-MM-DD" as the whole of text (blanks around it allowed), a real calendar day within
// the years above. Returns false otherwise.
bool parsePlanDate(const char* text, PlanDate& date);

// "YYYY-MM-DD".
std::string planDateText(const PlanDate& date);

int daysInMonth(int year, int month);

// Days since 1970-01-01 and back (proleptic Gregorian calendar).
int64_t dayNumber(const PlanDate& date);
PlanDate dateOfDay(int64_t days);

// The date of payment k (1 for the first) of a schedule with paymentsPerYear payments a year
// whose first payment falls on first.
PlanDate paymentDate(const PlanDate& first, int paymentsPerYear, int32_t k);
