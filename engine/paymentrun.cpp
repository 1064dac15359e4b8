#include "engine/paymentrun.h"

#include <algorithm>

#include "engine/mortdata.h"

// Kept out of line, free of calls, so that its amounts stay in registers.
[[gnu::noinline]] int32_t runPayments(PaymentRun& run, int32_t k, int32_t end, double i, double pay, int F,
                                      const int32_t* anniversary)
{
    double previous = run.previous, interestSoFar = run.interestSoFar;
    double yearInterest = run.yearInterest, yearPrincipal = run.yearPrincipal, largest = run.largest;
    long year = run.year;
    int untilYearEnd = run.untilYearEnd;
    int32_t last = 0;
    double* balance = run.rows[0];
    double* principalPart = run.rows[1];
    double* interestPart = run.rows[2];
    double* accumulated = run.rows[3];
    for (; k <= end && last == 0; ++k) {
        const double interest = previous * i;
        interestPart[k] = interest;
        yearInterest += interest;
        yearPrincipal += pay - interest;
        double b = previous + interest - pay;
        if (--untilYearEnd == 0) {
            largest = std::max({largest, yearInterest, yearPrincipal});
            yearInterest = yearPrincipal = 0;
            untilYearEnd = F;
            // Lump sums exist for the ends of years 1 to 99 only.
            if (++year < MORTGAGE_DATA::kAnniversaries)
                b -= static_cast<double>(anniversary[year]);
        }
        if (!(b > 0)) {
            b = 0;
            last = k;
        }
        balance[k] = b;
        previous = b;
        principalPart[k] = pay - interest;
        interestSoFar += interest;
        accumulated[k] = interestSoFar;
    }
    run.previous = previous;
    run.interestSoFar = interestSoFar;
    run.yearInterest = yearInterest;
    run.yearPrincipal = yearPrincipal;
    run.largest = largest;
    run.year = year;
    run.untilYearEnd = untilYearEnd;
    run.last = last;
    return k;
}
