#include "engine/ratesolve.h"

#include <cmath>

long double exactPayment(double principal, double rate, long payments, int compoundingPerYear, int paymentsPerYear)
{
    const long double P = principal;
    if (rate == 0)
        return P / payments;
    const long double i =
        std::pow(1.0L + static_cast<long double>(rate) / compoundingPerYear,
                 static_cast<long double>(compoundingPerYear) / paymentsPerYear) - 1.0L;
    // P i / (1 - (1 + i)^-n), with expm1/log1p so small rates lose no digits.
    const long double growth = -std::expm1(-static_cast<long double>(payments) * std::log1p(i));
    return P * i / growth;
}

RateSolution solveRate(double principal, double payment, long payments, int compoundingPerYear, int paymentsPerYear)
{
    RateSolution s;
    if (!(principal > 0) || !(payment > 0) || payments < 1 || compoundingPerYear < 1 || paymentsPerYear < 1) {
        s.failure = RateFailure::MissingTerms;
        return s;
    }
    const long double target = static_cast<long double>(payment) - 0.0025L;
    const auto excess = [&](double rate) {
        return exactPayment(principal, rate, payments, compoundingPerYear, paymentsPerYear) - target;
    };
    // The exact payment grows with the rate: the root lies inside the bracket when the
    // payment at rate 0 is below the target and the payment at the highest rate above it.
    if (!(excess(0) < 0)) {
        s.failure = RateFailure::PaymentTooSmall;
        return s;
    }
    if (!(excess(kHighestSolvedRate) > 0)) {
        s.failure = RateFailure::PaymentTooLarge;
        return s;
    }
    double low = 0, high = kHighestSolvedRate;
    // 1e-10 as a fraction is 1e-8 percent; 34 halvings of the bracket reach it.
    while (high - low > 1e-10) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        if (excess(middle) < 0)
            low = middle;
        else
            high = middle;
    }
    s.rate = low + (high - low) / 2;
    return s;
}
