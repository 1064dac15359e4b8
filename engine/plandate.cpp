#include "engine/plandate.h"

#include <cctype>
#include <cstdio>

namespace {

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Reads exactly n digits.
bool digits(const char*& p, int n, int& value)
{
    value = 0;
    for (int k = 0; k < n; ++k, ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
        value = value * 10 + (*p - '0');
    }
    return true;
}

// Whole months added to a year and month (month 1 to 12).
void addMonths(int& year, int& month, int64_t months)
{
    const int64_t index = static_cast<int64_t>(year) * 12 + (month - 1) + months;
    year = static_cast<int>(index / 12);
    month = static_cast<int>(index % 12) + 1;
}

PlanDate clampedDay(int year, int month, int day)
{
    const int last = daysInMonth(year, month);
    return PlanDate{year, month, day < last ? day : last};
}

}  // namespace

int daysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool parsePlanDate(const char* text, PlanDate& date)
{
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    PlanDate d;
    if (!digits(p, 4, d.year) || *p++ != '-' || !digits(p, 2, d.month) || *p++ != '-' || !digits(p, 2, d.day))
        return false;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p != 0 || d.year < kFirstDateYearLow || d.year > kFirstDateYearHigh || d.month < 1 || d.month > 12 ||
        d.day < 1 || d.day > daysInMonth(d.year, d.month))
        return false;
    date = d;
    return true;
}

std::string planDateText(const PlanDate& d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// The civil-calendar day count: years start in March, so the leap day ends a year; an era is
// 400 years of 146097 days.
int64_t dayNumber(const PlanDate& d)
{
    const int64_t y = d.month <= 2 ? d.year - 1 : d.year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t monthFromMarch = d.month > 2 ? d.month - 3 : d.month + 9;
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + d.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

PlanDate dateOfDay(int64_t days)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    PlanDate d;
    d.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    d.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    d.year = static_cast<int>(yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

PlanDate paymentDate(const PlanDate& first, int perYear, int32_t k)
{
    const int64_t n = k > 1 ? k - 1 : 0;  // payments after the first
    switch (perYear) {
    case 12: {
        int year = first.year, month = first.month;
        addMonths(year, month, n);
        return clampedDay(year, month, first.day);
    }
    case 24: {
        int year = first.year, month = first.month;
        addMonths(year, month, n / 2);
        const PlanDate day = clampedDay(year, month, first.day);
        return n % 2 == 0 ? day : dateOfDay(dayNumber(day) + 15);
    }
    case 26:
        return dateOfDay(dayNumber(first) + 14 * n);
    case 52:
        return dateOfDay(dayNumber(first) + 7 * n);
    default:
        return first;
    }
}
