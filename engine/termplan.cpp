#include "engine/termplan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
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

EngineError planError(const std::string& entry, uint16_t reason)
{
    return EngineError{PlanCannotWork, entry + "; " + theTexts().text(reason)};
}

// Interest of an interest-only payment, up to the next cent (a cent's rounding noise below
// a whole cent does not count).
double interestOnlyPayment(double interest) { return std::ceil(interest * 100 - 1e-7) / 100; }

}  // namespace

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

EngineError checkPlanEntries(const TermPlan& plan)
{
    for (size_t k = 0; k < plan.rateChanges.size(); ++k) {
        const RateChange& c = plan.rateChanges[k];
        if (static_cast<int>(k) >= kMostRateChanges)
            return planError(rateChangeText(c), PlanTooManyChanges);
        if (c.payment < 1)
            return planError(rateChangeText(c), PlanIndexFromOne);
        if (!(c.rate >= 0 && c.rate * 100 <= kLargestRatePercent))
            return planError(rateChangeText(c), PlanRateNotValid);
        for (size_t j = 0; j < k; ++j)
            if (plan.rateChanges[j].payment == c.payment)
                return planError(rateChangeText(c), PlanSameIndex);
    }
    if (plan.interestOnly < 0)
        return planError(interestOnlyText(plan), PlanIndexFromOne);
    if (plan.extraFrom < 1)
        return planError(extraPaymentText(plan), PlanIndexFromOne);
    if (!(plan.extraPayment >= 0 && plan.extraPayment <= kLargestAmount))
        return planError(extraPaymentText(plan), PlanAmountNotValid);
    return {};
}

double solvedPayment(double balance, double i, int32_t n)
{
    // The solver's own formula: the annuity factor, and half a cent added before rounding
    // to the cent, so a payment never falls short of the exact one.
    const long double annuity = i == 0 ? static_cast<long double>(n)
                                       : (1.0L - std::pow(1.0L + i, static_cast<long double>(-n))) / i;
    return MortCalc::roundCents(static_cast<double>(static_cast<long double>(balance) / annuity + 0.005L));
}

EngineError computeTermSchedule(CoreData& d, const TermPlan& plan, int32_t& scheduleLength, TermSchedule& t)
{
    if (EngineError e = checkPlanEntries(plan))
        return e;
    const int F = d.paymentsPerYear;
    const int32_t period = static_cast<int32_t>(d.years) * F + d.furtherPayments;
    if (plan.interestOnly > 0 && plan.interestOnly >= period)
        return planError(interestOnlyText(plan), PlanInterestOnlyWholePeriod);
    // Room for the plan: the record's years + 1 as without a plan, or up to the maximum years
    // + 1 when the plan pays off later; never beyond what the 16-bit vectors hold.
    const int maxYears = std::max<int>(d.years, reportSettings().maxYears);
    const int32_t room = static_cast<int32_t>(std::min<long>((static_cast<long>(maxYears) + 1) * F, kMaxSchedulePayments));

    // Rate changes in payment order (the plan keeps the order given).
    std::vector<const RateChange*> changes;
    changes.reserve(plan.rateChanges.size());
    for (const RateChange& c : plan.rateChanges)
        changes.push_back(&c);
    std::stable_sort(changes.begin(), changes.end(),
                     [](const RateChange* a, const RateChange* b) { return a->payment < b->payment; });

    for (std::vector<double>* v : {&t.annualRate, &t.payment, &t.extra, &t.work[0], &t.work[1], &t.work[2], &t.work[3]})
        v->assign(static_cast<size_t>(room) + 1, 0.0);
    double* balance = t.work[0].data();
    double* principalPart = t.work[1].data();
    double* interestPart = t.work[2].data();
    double* accumulated = t.work[3].data();

    MORTGAGE_DATA current = d;  // the rate in force, for the periodic rate by the record's rule
    double i = MortCalc::periodicRate(current);
    double payment = d.payment;
    double previous = d.principal;
    double interestSoFar = 0;
    balance[0] = previous;
    size_t nextChange = 0;
    const RateChange* inForce = nullptr;
    int32_t last = 0;
    long year = 0;
    int untilYearEnd = F;
    double yearInterest = 0, yearPrincipal = 0, largest = previous;
    for (int32_t k = 1; k <= room && last == 0; ++k) {
        bool solveAgain = plan.interestOnly > 0 && k == plan.interestOnly + 1;
        for (; nextChange < changes.size() && changes[nextChange]->payment == k; ++nextChange) {
            inForce = changes[nextChange];
            current.rate = inForce->rate;
            i = MortCalc::periodicRate(current);
            solveAgain = solveAgain || (inForce->newPayment && k > plan.interestOnly);
        }
        if (solveAgain) {
            const int32_t remaining = period - (k - 1);
            if (remaining < 1)
                return planError(rateChangeText(*inForce), PlanNoPaymentsRemain);
            payment = solvedPayment(previous, i, remaining);
        }
        const double interest = previous * i;
        const double regular = k <= plan.interestOnly ? interestOnlyPayment(interest) : payment;
        const double extra = k >= plan.extraFrom ? plan.extraPayment : 0;
        if (k > plan.interestOnly && !(regular + extra > interest)) {
            if (inForce)
                return planError(rateChangeText(*inForce), PlanInterestNotCovered);
            return EngineError{84, {}};
        }
        double b = previous + interest - regular - extra;
        yearInterest += interest;
        yearPrincipal += regular + extra - interest;
        if (--untilYearEnd == 0) {
            largest = std::max({largest, yearInterest, yearPrincipal});
            yearInterest = yearPrincipal = 0;
            untilYearEnd = F;
            if (++year < MORTGAGE_DATA::kAnniversaries)
                b -= static_cast<double>(d.anniversary[year]);
        }
        if (!(b > 0)) {
            b = 0;
            last = k;
        }
        balance[k] = b;
        interestPart[k] = interest;
        principalPart[k] = regular + extra - interest;
        interestSoFar += interest;
        accumulated[k] = interestSoFar;
        t.annualRate[k] = current.rate;
        t.payment[k] = regular;
        t.extra[k] = extra;
        previous = b;
    }
    if (last == 0)
        return EngineError{PlanCannotWork, std::string(theTexts().text(PlanNotPaidOff)) + " (" +
                                               theTexts().text(Maximum) + " " + std::to_string(maxYears) + " " +
                                               theTexts().text(YearsUnit) + ")"};
    for (const RateChange* c : changes)
        if (c->payment > last)
            return planError(rateChangeText(*c), PlanPastEnd);
    if (plan.extraPayment > 0 && plan.extraFrom > last)
        return planError(extraPaymentText(plan), PlanPastEnd);
    largest = std::max({largest, yearInterest, yearPrincipal, interestSoFar});
    if (!(MortCalc::roundCents(largest) <= kLargestAmount))
        return EngineError{ScheduleAmountTooLarge, {}};

    // The slots: whole years, at least the record's years + 1 as without a plan.
    const int32_t years = std::max<int32_t>(d.years + 1, (last + F - 1) / F);
    const int32_t slots = std::min<int32_t>(years * F, room);
    scheduleLength = slots;
    Jvect<double>* vectors[4] = {&d.balance, &d.principalPart, &d.interestPart, &d.accumulatedInterest};
    for (int v = 0; v < 4; ++v) {
        vectors[v]->resize(0);
        if (const int16_t status = vectors[v]->resize(static_cast<uint16_t>(slots + 1)))
            return EngineError{static_cast<uint16_t>(status), {}};
        std::copy_n(t.work[v].data(), slots + 1, vectors[v]->data());
    }
    for (std::vector<double>* v : {&t.annualRate, &t.payment, &t.extra})
        v->resize(static_cast<size_t>(slots) + 1);
    t.finalPayment = last;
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
}
