#include "engine/mortcalc.h"
#include "engine/paymentrun.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdint>
#include <string>

#include "engine/repparam.h"
#include "engine/valuelimits.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {

// A floor or ceiling result as a whole number: truncation toward zero, limited to a range
// that no sum below can overflow (NaN gives 0), so no value makes a conversion undefined.
long long toWhole(long double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 1e12L)
        return 1000000000000LL;
    if (x <= -1e12L)
        return -1000000000000LL;
    return static_cast<long long>(x);
}

// A value stored in a 16-bit field of the record, clamped to the field's range.
int16_t toInt16(long long x) { return static_cast<int16_t>(x > INT16_MAX ? INT16_MAX : x < INT16_MIN ? INT16_MIN : x); }

// The period of a number of payments (real): whole years and the further payments, a
// started payment counting whole. Returns the period in years.
double setPeriod(MORTGAGE_DATA& d, long double payments)
{
    const int F = d.paymentsPerYear;
    const double T = static_cast<double>(payments / F);
    long long years = toWhole(std::floor(static_cast<long double>(T)));
    long long further = toWhole(std::ceil((static_cast<long double>(T) - years) * F));
    if (further >= F) {
        years += 1;
        further -= F;
    }
    d.years = toInt16(years);
    d.furtherPayments = toInt16(further);
    return T;
}

// The box styles of the solver's messages: the inputs' checks ask for attention, the
// solver's and the schedule's own answers are plain.
constexpr unsigned kInputStyle = kBoxTaskModal | kBoxIconExclamation;
constexpr unsigned kAnswerStyle = kBoxOk;
// The exit code of a mortgage the solver or the schedule refuses.
constexpr int kNotSolved = 46;

Outcome refused(uint16_t id, std::string detail = {}) { return Outcome{id, std::move(detail), 0, kNotSolved}; }

// "Maximum N years", the detail of the messages of a period beyond the parameters' maximum.
std::string yearsMaximumDetail()
{
    char detail[128];
    std::snprintf(detail, sizeof detail, "%s %d %s", messageTexts().text(TextId::Maximum),
                  static_cast<int>(yearsLimit().most), messageTexts().text(TextId::YearsUnit));
    return detail;
}

}  // namespace

Outcome MortCalc::yearsOverMaximum() { return refused(TextId::PeriodExceedsMaximum, yearsMaximumDetail()); }

void MortCalc::showYearsOverMaximum() { showOutcome(yearsOverMaximum(), kInputStyle); }

double MortCalc::roundCents(double x)
{
    const long double hundred = 100.0f;
    const long double half = 0.5f;
    if (x > 0)
        return static_cast<double>(std::floor(static_cast<long double>(x) * hundred + half) / hundred);
    return static_cast<double>(-std::floor(-static_cast<long double>(x) * hundred + half) / hundred);
}

double MortCalc::periodicRate(const MORTGAGE_DATA& d)
{
    const long double base = 1.0L + static_cast<long double>(d.rate) / d.compoundingPerYear;
    const long double exponent = static_cast<long double>(d.compoundingPerYear) / d.paymentsPerYear;
    return static_cast<double>(std::pow(base, exponent) - 1.0L);
}

Outcome MortCalc::checkInputs() const
{
    const MORTGAGE_DATA& d = record;
    if (d.compoundingPerYear == 0) 
        return refused(TextId::CompoundingZero);
    if (d.paymentsPerYear == 0) 
        return refused(TextId::PaymentsPerYearZero);
    if (d.rate == 0) 
        return refused(TextId::RateZero);
    if (d.years > yearsLimit().most)
        return yearsOverMaximum();
    const bool payment = d.payment != 0;
    const bool principal = d.principal != 0;
    const bool period = d.years != 0 || d.furtherPayments != 0;
    if (!((payment || (principal && period)) && (principal || (period && payment)))) 
        return refused(TextId::MissingData);
    return {};
}

int MortCalc::validate()
{
    const Outcome outcome = checkInputs();
    showOutcome(outcome, kInputStyle);
    return outcome ? 0 : 1;
}

Outcome MortCalc::solveMissing()
{
    if (Outcome outcome = checkInputs())
        return outcome;
    MORTGAGE_DATA& d = record;
    const int maxYears = static_cast<int>(yearsLimit().most);
    const int F = d.paymentsPerYear;

    double T = static_cast<double>(static_cast<long double>(d.furtherPayments) / F + d.years);
    const double i = periodicRate(d);
    const long n = static_cast<long>(F) * d.years + d.furtherPayments;
    const double dn = static_cast<double>(std::pow(1.0L + i, static_cast<long double>(-n)));
    const double v = static_cast<double>(1.0L / (1.0L + i));
    const double g = static_cast<double>((1.0L + i) * (1.0L - v));

    if (i >= 0 && i < kSmallestPlainRate) {
        // 1 - d and 1 - v lose their digits to cancellation when i is tiny (their error
        // grows as 1e-16 / i): the annuity factor and the period come from log1p and expm1,
        // which stay exact down to a zero rate, where they are n and P / PMT.
        const long double li = std::log1p(static_cast<long double>(i));
        const long double a = i == 0 ? static_cast<long double>(n) : -std::expm1(-n * li) / i;
        if (d.payment == 0) {
            d.payment = roundCents(static_cast<double>(static_cast<long double>(d.principal) / a + 0.005L));
        } else if (d.principal == 0) {
            d.principal = roundCents(static_cast<double>(static_cast<long double>(d.payment) * a));
        } else {
            if (static_cast<long double>(d.principal) * i >= d.payment)
                return refused(TextId::PaymentBelowInterest);
            const long double ratio = static_cast<long double>(d.principal) / d.payment;
            const long double payments = i == 0 ? ratio : -std::log1p(-ratio * i) / li;
            T = setPeriod(d, payments);
        }
    } else if (d.payment == 0) {
        const double a = static_cast<double>((1.0L - dn) / g);
        const double x = static_cast<double>(static_cast<long double>(d.principal) / a + 0.005L);
        d.payment = roundCents(x);
    } else if (d.principal == 0) {
        const double x = static_cast<double>(static_cast<long double>(d.payment) * (1.0L - dn) / (1.0L + i) / (1.0L - v));
        d.principal = roundCents(x);
    } else {
        if (static_cast<long double>(d.principal) * i >= d.payment)
            return refused(TextId::PaymentBelowInterest);
        const long double nPrime = std::log(1.0L - (static_cast<long double>(d.principal) / d.payment) * g) /
                                   std::log(1.0L + static_cast<long double>(i));
        T = setPeriod(d, -nPrime);
    }
    // A solved amount beyond what every output can show is refused like a wrong input.
    for (const auto& [value, keyword] : {std::pair{d.payment, TextId::KeyPayment}, std::pair{d.principal, TextId::KeyPrincipal}})
        if (!(roundCents(value) <= Limits::kAmount.most)) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "%s %.2f", theTexts().text(keyword), value);
            return refused(TextId::AmountNotValid, detail);
        }
    if (maxYears >= T)
        return {};
    return refused(TextId::PeriodOverMaximum, yearsMaximumDetail());
}

int16_t MortCalc::solve()
{
    if (status != 0)
        return status;
    if (!validate())
        return kNotSolved;
    const Outcome outcome = solveMissing();
    showOutcome(outcome, kAnswerStyle);
    return outcome ? static_cast<int16_t>(outcome.exitCode()) : 0;
}

Outcome MortCalc::buildSchedule()
{
    CoreData& d = record;
    const int F = d.paymentsPerYear;
    const long N = (static_cast<long>(d.years) + 1) * F;

    // Counts the vectors cannot hold end here with a message instead of wrapping around.
    if (F <= 0 || d.years < 0)
        return refused(TextId::DataNotValid);
    if (N > kMaxSchedulePayments)
        return refused(TextId::PeriodOverMaximum);
    if (plan && plan->changesSchedule()) {
        Outcome outcome = computeTermSchedule(d, *plan, scheduleLength, terms);
        if (outcome)
            outcome.code = kNotSolved;
        return outcome;
    }
    scheduleLength = static_cast<int32_t>(N);
    const uint16_t slots = static_cast<uint16_t>(N + 1);
    for (Jvect<double>* v : {&d.balance, &d.principalPart, &d.interestPart, &d.accumulatedInterest}) {
        v->resize(0);
        if (v->resize(slots) != 0)
            return Outcome{TextId::NotEnoughMemory, {}, 0, v->status()};
    }

    const double i = periodicRate(d);
    if (d.principal * i >= d.payment)
        return refused(TextId::PaymentBelowFirstInterest);
    // Every index below lies in 0 .. N, inside the N + 1 slots just allocated.
    double* balance = d.balance.data();
    double* interestPart = d.interestPart.data();
    double* principalPart = d.principalPart.data();
    double* accumulated = d.accumulatedInterest.data();
    const double payment = d.payment;
    // The whole schedule is one run on equal terms. The largest amount a row of either
    // schedule shows: a year's interest and principal (the parts of a payment are never
    // larger), the interest so far, the principal.
    balance[0] = d.principal;
    PaymentRun run;
    run.previous = d.principal;
    run.largest = d.principal;
    run.untilYearEnd = F;
    run.rows = {balance, principalPart, interestPart, accumulated};
    runPayments(run, 1, static_cast<int32_t>(N), i, payment, F, d.anniversary);
    const double largest = std::max({run.largest, run.yearInterest, run.yearPrincipal, run.interestSoFar});
    if (!(roundCents(largest) <= Limits::kAmount.most))
        return refused(TextId::ScheduleAmountTooLarge);
    return {};
}

int16_t MortCalc::ComputeSchedule()
{
    if (status != 0)
        return status;
    if (const Outcome outcome = buildSchedule()) {
        showOutcome(outcome, kAnswerStyle);
        status = static_cast<int16_t>(outcome.exitCode());
    }
    return status;
}
