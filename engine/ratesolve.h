// The annual rate of a mortgage from its principal, payment and period, with its compounding
// and payment frequencies: found by bisection inside a fixed bracket, so it always ends.
#pragma once

#include <cstdint>

// Rates searched: from 0 to this annual rate (100 %, as a fraction).
inline constexpr double kHighestSolvedRate = 1.0;

enum class RateFailure {
    None,
    MissingTerms,     // no principal, no payment, no period or a frequency not above 0
    PaymentTooSmall,  // the payment does not repay the principal even without interest
    PaymentTooLarge,  // the payment needs an annual rate above kHighestSolvedRate
};

struct RateSolution {
    RateFailure failure = RateFailure::None;
    double rate = 0;  // annual rate as a fraction, within 1e-8 (10^-6 percent)
};

// The payment per period that exactly repays principal in payments payments at annual rate
// rate (unrounded; principal / payments at rate 0).
long double exactPayment(double principal, double rate, long payments, int compoundingPerYear, int paymentsPerYear);

// The annual rate at which the exact payment is payment - 0.0025: the middle of the payments
// that round to payment to the nearest cent and that the payment solver, which rounds up to
// the next cent, gives back as payment.
RateSolution solveRate(double principal, double payment, long payments, int compoundingPerYear,
                       int paymentsPerYear);
