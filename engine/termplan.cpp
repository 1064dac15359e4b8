#include "engine/termplan.h"

#include <algorithm>
#include <cstdio>

#include "engine/mortcalc.h"
#include "engine/paymentrun.h"
#include "engine/repparam.h"
#include "engine/schedrow.h"
#include "engine/valuelimits.h"
#include "jlib/textstr.h"
#include "resources/textids.h"

namespace {

using namespace TextId;

// A number as the case file writes it back: no trailing zeros ("7.5", "100", "0.125").
std::string shortNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

Outcome planError(const std::string& entry, uint16_t reason)
{
    return Outcome{PlanCannotWork, entry + "; " + messageTexts().text(reason)};
}

// x to the power n (n at least 1) by repeated squaring: the same result as pow to the
// precision of long double, without its cost.
long double wholePower(long double x, int32_t n)
{
    long double result = 1;
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1)
            result *= x;
    return result;
}

}  // namespace

const TermStretch& TermSchedule::stretchOf(int32_t k) const
{
    // The last stretch that starts at or before k (the first starts at payment 1).
    const auto after = std::upper_bound(stretches.begin(), stretches.end(), k,
                                        [](int32_t payment, const TermStretch& s) { return payment < s.from; });
    return after == stretches.begin() ? stretches.front() : *(after - 1);
}

std::string rateChangeText(const RateChange& c)
{
    const TextString& texts = theTexts();
    return std::string(texts.text(KeyRateChange)) + "[" + std::to_string(c.payment) + "] " +
           shortNumber(c.rate * 100) + " " + texts.text(c.newPayment ? WordNewPayment : WordKeepPayment);
}

std::string interestOnlyText(const TermPlan& plan)
{
    return std::string(theTexts().text(KeyInterestOnly)) + " " + std::to_string(plan.interestOnly);
}

std::string extraPaymentText(const TermPlan& plan)
{
    return std::string(theTexts().text(KeyExtraPayment)) + " " + shortNumber(plan.extraPayment) + " " +
           std::to_string(plan.extraFrom);
}

std::string firstDateText(const TermPlan& plan)
{
    return std::string(theTexts().text(KeyFirstPaymentDate)) + " " + planDateText(plan.firstPaymentDate);
}

Outcome checkPlanEntries(const TermPlan& plan)
{
    for (size_t k = 0; k < plan.rateChanges.size(); ++k) {
        const RateChange& c = plan.rateChanges[k];
        if (static_cast<int>(k) >= kMostRateChanges)
            return planError(rateChangeText(c), PlanTooManyChanges);
        if (c.payment < 1)
            return planError(rateChangeText(c), PlanIndexFromOne);
        if (!Limits::kRatePercent.holds(c.rate * 100))
            return planError(rateChangeText(c), PlanRateNotValid);
        for (size_t j = 0; j < k; ++j)
            if (plan.rateChanges[j].payment == c.payment)
                return planError(rateChangeText(c), PlanSameIndex);
    }
    if (plan.interestOnly < 0)
        return planError(interestOnlyText(plan), PlanInterestOnlyCount);
    if (plan.extraFrom < 1)
        return planError(extraPaymentText(plan), PlanIndexFromOne);
    if (!Limits::kAmount.holds(plan.extraPayment))
        return planError(extraPaymentText(plan), PlanAmountNotValid);
    return {};
}

double solvedPayment(double balance, double i, int32_t n)
{
    // The solver's own formula: the annuity factor, and half a cent added before rounding
    // to the cent, so a payment never falls short of the exact one.
    const long double annuity = i == 0 ? static_cast<long double>(n) : (1.0L - 1.0L / wholePower(1.0L + i, n)) / i;
    return MortCalc::roundCents(static_cast<double>(static_cast<long double>(balance) / annuity + 0.005L));
}

Outcome computeTermSchedule(CoreData& d, const TermPlan& plan, int32_t& scheduleLength, TermSchedule& t)
{
    if (Outcome e = checkPlanEntries(plan))
        return e;
    const int F = d.paymentsPerYear;
    const int32_t period = static_cast<int32_t>(d.years) * F + d.furtherPayments;
    if (plan.interestOnly > 0 && plan.interestOnly >= period)
        return planError(interestOnlyText(plan), PlanInterestOnlyWholePeriod);
    // The latest final payment: the end of the parameters' maximum years (or of the period,
    // when its further payments reach into the year after them). Room for the rows: the
    // record's years + 1 as without a plan, or up to that payment when the plan pays off
    // later; never beyond what the 16-bit vectors hold.
    const int maxYears = std::max<int>(d.years, reportSettings().maxYears);
    const int32_t limit = static_cast<int32_t>(
        std::min<long>(std::max<long>(static_cast<long>(maxYears) * F, period), kMaxSchedulePayments));
    const int32_t room = static_cast<int32_t>(
        std::min<long>(std::max<long>(limit, (static_cast<long>(d.years) + 1) * F), kMaxSchedulePayments));

    // Rate changes in payment order (the plan keeps the order given).
    std::vector<const RateChange*> changes;
    changes.reserve(plan.rateChanges.size());
    for (const RateChange& c : plan.rateChanges)
        changes.push_back(&c);
    std::stable_sort(changes.begin(), changes.end(),
                     [](const RateChange* a, const RateChange* b) { return a->payment < b->payment; });

    t.stretches.clear();
    t.finalPayment = 0;
    // The four vectors get the slots of the schedule without a plan, (years + 1) × F, and the
    // loop writes into them directly; a plan that pays off later moves on into the work rows,
    // which become the vectors when the final payment is known.
    Jvect<double>* vectors[4] = {&d.balance, &d.principalPart, &d.interestPart, &d.accumulatedInterest};
    const int32_t base = std::min<int32_t>((d.years + 1) * F, room);
    for (Jvect<double>* v : vectors) {
        v->resize(0);
        if (const int16_t status = v->resize(static_cast<uint16_t>(base + 1)))
            return Outcome{static_cast<uint16_t>(status), {}};
    }
    double* balance = d.balance.data();
    double* principalPart = d.principalPart.data();
    double* interestPart = d.interestPart.data();
    double* accumulated = d.accumulatedInterest.data();
    bool inWork = false;

    // The periodic rate of an annual rate by the record's compounding rule, each rate's once.
    MORTGAGE_DATA current = d;
    std::vector<std::pair<double, double>> periodicRates;
    const auto periodicRateOf = [&current, &periodicRates](double rate) {
        for (const auto& [annual, periodic] : periodicRates)
            if (annual == rate) {
                current.rate = rate;
                return periodic;
            }
        current.rate = rate;
        periodicRates.emplace_back(rate, MortCalc::periodicRate(current));
        return periodicRates.back().second;
    };
    double i = periodicRateOf(d.rate);
    double payment = d.payment;
    double previous = d.principal;
    balance[0] = previous;
    size_t nextChange = 0;
    const RateChange* inForce = nullptr;
    int32_t last = 0;
    PaymentRun run;
    run.previous = previous;
    run.largest = previous;
    run.untilYearEnd = F;

    // The schedule runs in stretches of equal terms: each starts where a change applies (a
    // rate change, the end of the interest-only payments, the first extra payment, the move
    // into the work rows) and pays the same amount throughout, except interest-only payments,
    // which follow the interest one by one.
    std::vector<TermStretch>& stretches = t.stretches;
    for (int32_t k = 1; k <= limit && last == 0;) {
        if (k > base && !inWork) {
            for (int v = 0; v < 4; ++v) {
                t.work[v].resize(static_cast<size_t>(room) + 1);
                std::copy_n(vectors[v]->data(), base + 1, t.work[v].data());
            }
            balance = t.work[0].data();
            principalPart = t.work[1].data();
            interestPart = t.work[2].data();
            accumulated = t.work[3].data();
            inWork = true;
        }
        bool solveAgain = plan.interestOnly > 0 && k == plan.interestOnly + 1;
        for (; nextChange < changes.size() && changes[nextChange]->payment == k; ++nextChange) {
            inForce = changes[nextChange];
            i = periodicRateOf(inForce->rate);
            solveAgain = solveAgain || (inForce->newPayment && k > plan.interestOnly);
        }
        if (solveAgain) {
            const int32_t remaining = period - (k - 1);
            if (remaining < 1)
                return planError(rateChangeText(*inForce), PlanNoPaymentsRemain);
            payment = solvedPayment(previous, i, remaining);
        }
        const double extra = k >= plan.extraFrom ? plan.extraPayment : 0;
        run.rows = {balance, principalPart, interestPart, accumulated};
        if (k <= plan.interestOnly) {
            // The interest is charged and paid to the cent: the balance stays.
            stretches.push_back({k, current.rate, interestOnlyPayment(run, i), extra});
            k = runInterestOnlyPayment(run, k, i, extra, F, d.anniversary);
        } else {
            // Within a stretch the balance only falls, so a payment that covers the first
            // interest covers every one after it.
            if (!(payment + extra > previous * i)) {
                if (inForce)
                    return planError(rateChangeText(*inForce), PlanInterestNotCovered);
                return Outcome{PaymentBelowFirstInterest, {}};
            }
            int32_t end = limit;
            if (nextChange < changes.size())
                end = std::min(end, changes[nextChange]->payment - 1);
            if (k < plan.extraFrom)
                end = std::min(end, plan.extraFrom - 1);
            if (!inWork)
                end = std::min(end, base);
            stretches.push_back({k, current.rate, payment, extra});
            k = runPayments(run, k, end, i, payment + extra, F, d.anniversary);
        }
        previous = run.previous;
        last = run.last;
    }
    const double interestSoFar = run.interestSoFar;
    double largest = std::max({run.largest, run.yearInterest, run.yearPrincipal});
    // The loan ends where it ends without a plan: at the first balance below half a cent. The
    // run goes on to pay such a residue; that payment stays in the vectors, as it does in a
    // schedule without a plan, but no row shows it. The balance never rises, so the first such
    // balance is found from the end.
    const int32_t ran = last ? last : limit;
    int32_t ends = 0;
    for (int32_t k = ran; k >= 1 && balance[k] < kResidueNotOwed; --k)
        ends = k;
    if (ends == 0) {
        // The rate change in force at the limit keeps a payment that does not pay the loan
        // off in time (without one the payments are solved for the period, which they pay).
        const std::string maximum = std::string(" (") + messageTexts().text(Maximum) + " " +
                                    std::to_string(maxYears) + " " + messageTexts().text(YearsUnit) + ")";
        const std::string reason = messageTexts().text(PlanNotPaidOff) + maximum;
        return Outcome{PlanCannotWork, inForce ? rateChangeText(*inForce) + "; " + reason : reason};
    }
    for (const RateChange* c : changes)
        if (c->payment > ends)
            return planError(rateChangeText(*c), PlanPastEnd);
    if (plan.extraPayment > 0 && plan.extraFrom > ends)
        return planError(extraPaymentText(plan), PlanPastEnd);
    largest = std::max(largest, interestSoFar);
    if (!(MortCalc::roundCents(largest) <= Limits::kAmount.most))
        return Outcome{ScheduleAmountTooLarge, {}};

    // The slots: whole years, at least the record's years + 1 as without a plan.
    const int32_t years = std::max<int32_t>(d.years + 1, (ran + F - 1) / F);
    const int32_t slots = std::min<int32_t>(years * F, room);
    scheduleLength = slots;
    if (inWork)
        for (int v = 0; v < 4; ++v) {
            vectors[v]->resize(0);
            if (const int16_t status = vectors[v]->resize(static_cast<uint16_t>(slots + 1)))
                return Outcome{static_cast<uint16_t>(status), {}};
            std::copy_n(t.work[v].data(), ran + 1, vectors[v]->data());
        }
    t.finalPayment = ends;
    return {};
}

void writePlanLines(std::FILE* out, const TermPlan& plan)
{
    for (const RateChange& c : plan.rateChanges)
        std::fprintf(out, "%s\n", rateChangeText(c).c_str());
    if (plan.interestOnly > 0)
        std::fprintf(out, "%s\n", interestOnlyText(plan).c_str());
    if (plan.extraPayment > 0)
        std::fprintf(out, "%s\n", extraPaymentText(plan).c_str());
    if (plan.firstPaymentDate.given())
        std::fprintf(out, "%s\n", firstDateText(plan).c_str());
    std::fputs(costLinesText(plan.costs).c_str(), out);
}
