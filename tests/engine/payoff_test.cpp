// Totals, payoff, the solved rate and accelerated payments, checked against figures computed
// here by plain loops over the textbook recurrences and against payments recomputed outside
// the program (the annuity formula in decimal arithmetic, see the rate test).
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "cases/casefile.h"
#include "engine/accelerated.h"
#include "engine/mortcalc.h"
#include "engine/payoff.h"
#include "engine/ratesolve.h"
#include "engine/schedrow.h"
#include "engine/schedrows.h"
#include "tests/engine/enginetest.h"

namespace {

MORTGAGE_DATA terms(double principal, double ratePercent, int compounding, int perYear, int years, double payment)
{
    return MortgageBuilder()
        .principal(principal)
        .rate(ratePercent / 100)
        .compoundingPerYear(compounding)
        .paymentsPerYear(perYear)
        .years(years)
        .payment(payment)
        .build();
}

// The mortgage paid down payment by payment with lump sums at year ends; no program code.
struct LoopTotals {
    int payments = 0;
    double interest = 0;
    double paid = 0;
    double lumpSums = 0;
    double finalPayment = 0;
};
LoopTotals independentLoop(const MORTGAGE_DATA& d)
{
    const double i = std::pow(1 + d.rate / d.compoundingPerYear, double(d.compoundingPerYear) / d.paymentsPerYear) - 1;
    LoopTotals t;
    double balance = d.principal;
    while (balance > 0 && t.payments < 100000) {
        ++t.payments;
        const double interest = balance * i;
        t.interest += interest;
        double owed = balance + interest;
        const double regular = std::min(owed, d.payment);
        owed -= regular;
        double lump = 0;
        if (t.payments % d.paymentsPerYear == 0 && t.payments / d.paymentsPerYear < 100)
            lump = std::min(owed, double(d.anniversary[t.payments / d.paymentsPerYear]));
        owed -= lump;
        t.paid += regular + lump;
        t.lumpSums += lump;
        t.finalPayment = regular;
        balance = owed;
    }
    return t;
}

class PayoffTest : public EngineTest {};

TEST_F(PayoffTest, TotalsOfAnExampleCaseMatchAnIndependentLoop)
{
    // examples/cases/anniversary_yearly.cas: 5,000 at each of the first ten anniversaries.
    MORTGAGE_DATA d = terms(200000, 5.5, 2, 12, 25, 1220.79);
    for (int year = 1; year <= 10; ++year)
        d.anniversary[year] = 5000;
    PayoffSummary s;
    ASSERT_FALSE(payoffSummary(d, s));
    const LoopTotals with = independentLoop(d);
    MORTGAGE_DATA plain = d;
    for (int32_t& a : plain.anniversary)
        a = 0;
    const LoopTotals without = independentLoop(plain);

    EXPECT_TRUE(s.paidOff);
    EXPECT_EQ(with.payments, s.payments);
    EXPECT_EQ((with.payments - 1) / 12 + 1, s.year);
    EXPECT_EQ((with.payments - 1) % 12 + 1, s.paymentInYear);
    EXPECT_NEAR(with.interest, s.totalInterest, 0.005);
    EXPECT_NEAR(with.paid, s.totalPaid, 0.005);
    EXPECT_NEAR(50000, s.totalAnniversary, 1e-9);
    EXPECT_NEAR(with.finalPayment, s.finalPayment, 0.005);
    EXPECT_NEAR(without.interest, s.interestWithoutAnniversary, 0.005);
    EXPECT_NEAR(without.interest - with.interest, s.interestSaved, 0.01);
    // Everything paid is the principal and its interest.
    EXPECT_NEAR(d.principal + s.totalInterest, s.totalPaid, 0.005);
}

TEST_F(PayoffTest, PeriodSolvedFromAGivenPaymentEndsWithASmallFinalPayment)
{
    // 100,000 at 13.25 % compounded monthly, paying 1,125.75: 360.10 payments (recomputed
    // outside the program: n = -ln(1 - P i / payment) / ln(1 + i), i = 13.25 % / 12, gives 360.097).
    CoreData d;
    static_cast<MORTGAGE_DATA&>(d) = terms(100000, 13.25, 12, 12, 0, 1125.75);
    MortCalc calc(d);
    ASSERT_EQ(0, calc.solve());
    EXPECT_EQ(30, d.years);
    EXPECT_EQ(1, d.furtherPayments);
    PayoffSummary s;
    ASSERT_FALSE(payoffSummary(d, s));
    EXPECT_EQ(361, s.payments);
    EXPECT_EQ(31, s.year);
    EXPECT_EQ(1, s.paymentInYear);
    EXPECT_NEAR(independentLoop(d).finalPayment, s.finalPayment, 0.005);
    EXPECT_GT(s.finalPayment, 0);
    EXPECT_LT(s.finalPayment, 0.2 * d.payment);
    EXPECT_DOUBLE_EQ(1125.75, s.fullPayment);
}

TEST_F(PayoffTest, RowsShowTheAnniversaryPaymentOnlyAsFarAsItIsNeeded)
{
    CoreData d;
    static_cast<MORTGAGE_DATA&>(d) = terms(1200, 12, 12, 12, 1, 100);
    d.anniversary[1] = 300;
    ASSERT_EQ(0, MortCalc(d).ComputeSchedule());
    const std::vector<PaymentRow> rows = scheduleRows(d);
    ASSERT_EQ(12u, rows.size());
    EXPECT_NEAR(83.94, rows.back().anniversary, 0.005);
    EXPECT_NEAR(183.94, rows.back().paid, 0.005);
    // The schedule vectors keep the full payment in the final row; the rows do too for the
    // regular part, as only the lump sum was more than needed.
    EXPECT_NEAR(100 - rows.back().interest, rows.back().principal, 1e-9);
}

TEST_F(PayoffTest, FinalPaymentIsTheRegularPartWhenAnAnniversaryPaymentFallsOnTheFinalRow)
{
    // examples/cases/anniversary_ends_early.cas: the 40,000 of year 10 pays the loan off.
    MORTGAGE_DATA d = terms(150000, 6, 2, 12, 20, 1068.29);
    d.anniversary[5] = 50000;
    d.anniversary[10] = 40000;
    PayoffSummary s;
    ASSERT_FALSE(payoffSummary(d, s));
    const LoopTotals loop = independentLoop(d);
    EXPECT_EQ(120, s.payments);
    EXPECT_NEAR(1068.29, s.finalPayment, 1e-9);       // the regular payment, due in full
    EXPECT_NEAR(loop.finalPayment, s.finalPayment, 0.005);
    EXPECT_NEAR(29348.22, s.finalAnniversary, 0.005);  // what the anniversary payment still had to pay
    EXPECT_NEAR(loop.lumpSums, s.totalAnniversary, 0.005);
    EXPECT_NEAR(d.principal + s.totalInterest, s.totalPaid, 0.005);
}

// The exports end where the text schedule and the report end: at the first balance below
// half a cent. The final row pays what is owed, so no row of zeros follows and the payments
// repay the principal exactly.
TEST_F(PayoffTest, RowsEndAtTheFirstBalanceBelowHalfACent)
{
    struct Case {
        MORTGAGE_DATA terms;
        int payments;
    };
    Case cases[] = {
        {terms(0, 8.807, 12, 12, 1, 36.36), 12},        // principal solved: a residue of 1e-5 after payment 12
        {terms(100000, 13.25, 12, 12, 0, 1125.75), 361},  // period solved: a small final payment
        {terms(1200, 12, 12, 12, 1, 100), 12},           // an anniversary payment ends it
    };
    cases[2].terms.anniversary[1] = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payments);
        CoreData d;
        static_cast<MORTGAGE_DATA&>(d) = c.terms;
        MortCalc calc(d);
        ASSERT_EQ(0, calc.solve());
        ASSERT_EQ(0, calc.ComputeSchedule());
        int32_t end = 1;
        while (!scheduleRow(d, end, end, false).ended)
            ++end;
        const std::vector<PaymentRow> rows = scheduleRows(d);
        ASSERT_EQ(static_cast<size_t>(c.payments), rows.size());
        EXPECT_EQ(end, rows.back().number);
        EXPECT_EQ(0, rows.back().balance);
        EXPECT_GE(rows.back().paid, 0.005);
        double repaid = 0;
        for (const PaymentRow& r : rows)
            repaid += r.principal + r.anniversary;
        EXPECT_NEAR(d.principal, repaid, 1e-6);
        PayoffSummary s;
        ASSERT_FALSE(payoffSummary(d, s));
        EXPECT_TRUE(s.paidOff);
        EXPECT_EQ(c.payments, s.payments);
        EXPECT_NEAR(d.principal + s.totalInterest, s.totalPaid, 1e-6);
    }
}

// No publication is recorded for these payments: each is an independent recomputation of the
// annuity payment P i / (1 - (1 + i)^-n) with i = (1 + rate / compounding)^(compounding /
// payments per year) - 1, in 50-digit decimal arithmetic (Python's decimal module), rounded
// to the nearest cent.
TEST_F(PayoffTest, RateSolvedFromRecomputedPaymentsGivesThePaymentBack)
{
    struct Case {
        double principal, payment, ratePercent;
        int compounding, perYear, years;
        double within;  // percentage points
    };
    const Case cases[] = {
        {85000, 818.15, 11, 2, 12, 25, 0.0001},  // 11 % compounded twice a year: 818.1498
        {100000, 894.49, 10, 2, 12, 25, 0.001},
        {350000, 2035.62, 5, 2, 12, 25, 0.001},
        {250000, 1789.80, 7.25, 2, 12, 25, 0.001},
        {100000, 1125.75, 13.25, 12, 12, 30, 0.01},  // 1,125.77 for 360 payments: 1,125.75 takes 360.10
        {60000, 280.12, 4, 12, 26, 10, 0.001},
    };
    for (const Case& c : cases) {
        const RateSolution s = solveRate(c.principal, c.payment, long(c.perYear) * c.years, c.compounding, c.perYear);
        ASSERT_EQ(RateFailure::None, s.failure) << c.payment;
        EXPECT_NEAR(c.ratePercent, s.rate * 100, c.within) << c.payment;
        // Solving the payment back with the solved rate gives the payment to the cent.
        CoreData back;
        static_cast<MORTGAGE_DATA&>(back) = terms(c.principal, s.rate * 100, c.compounding, c.perYear, c.years, 0);
        ASSERT_EQ(0, MortCalc(back).solve());
        EXPECT_DOUBLE_EQ(c.payment, back.payment) << c.payment;
    }
}

// The solved rate is used as the solved case prints it: that case, read back, gives the same
// period and the same totals to the last bit, over cases of every frequency.
TEST_F(PayoffTest, SolvedRateAsWrittenGivesTheSameFiguresWhenTheCaseIsReadBack)
{
    std::mt19937 random(2112);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int16_t perYear[] = {12, 24, 26, 52};
    const int16_t compounding[] = {1, 2, 4, 12, 52, 365};
    int solved = 0;
    for (int n = 0; n < 300; ++n) {
        CoreData d;
        static_cast<MORTGAGE_DATA&>(d) =
            terms(pick(1000, 2000000) + pick(0, 99) / 100.0, pick(50, 2500) / 100.0, compounding[pick(0, 5)],
                  perYear[pick(0, 3)], pick(1, 40), 0);
        d.anniversary[pick(1, 10)] = pick(0, 3) * 10000;
        if (MortCalc(d).solve() != 0)
            continue;
        const RateSolution rate = solveRate(d.principal, d.payment, long(d.paymentsPerYear) * d.years,
                                            d.compoundingPerYear, d.paymentsPerYear);
        ASSERT_EQ(RateFailure::None, rate.failure);
        d.rate = rateAsWritten(rate.rate);
        PayoffSummary first;
        if (MortCalc(d).solve() != 0 || payoffSummary(d, first))
            continue;
        SCOPED_TRACE(n);
        ++solved;

        const std::string file = path("solved.cas");
        std::FILE* out = std::fopen(file.c_str(), "w");
        ASSERT_NE(nullptr, out);
        writeNormalisedCase(out, d, MORTGAGE_DATA::kAnniversaries - 1);
        std::fclose(out);
        CoreData again;
        uint16_t highest = 0;
        ASSERT_FALSE(readCaseFile(file.c_str(), again, highest, CaseUse::Report));
        ASSERT_EQ(0, MortCalc(again).solve());
        PayoffSummary second;
        ASSERT_FALSE(payoffSummary(again, second));
        EXPECT_EQ(d.rate, again.rate);
        EXPECT_EQ(d.years, again.years);
        EXPECT_EQ(d.furtherPayments, again.furtherPayments);
        EXPECT_EQ(first.payments, second.payments);
        EXPECT_EQ(first.totalInterest, second.totalInterest);
        EXPECT_EQ(first.totalPaid, second.totalPaid);
        EXPECT_EQ(first.finalPayment, second.finalPayment);
    }
    EXPECT_GT(solved, 250);
}

TEST_F(PayoffTest, NoRateGivesThePaymentOrTheTermsAreMissing)
{
    EXPECT_EQ(RateFailure::PaymentTooSmall, solveRate(85000, 283.33, 300, 2, 12).failure);  // 85,000 / 300
    EXPECT_EQ(RateFailure::PaymentTooSmall, solveRate(85000, 100, 300, 2, 12).failure);
    EXPECT_EQ(RateFailure::PaymentTooLarge, solveRate(85000, 85000, 300, 2, 12).failure);
    EXPECT_EQ(RateFailure::MissingTerms, solveRate(0, 818.15, 300, 2, 12).failure);
    EXPECT_EQ(RateFailure::MissingTerms, solveRate(85000, 0, 300, 2, 12).failure);
    EXPECT_EQ(RateFailure::MissingTerms, solveRate(85000, 818.15, 0, 2, 12).failure);
    EXPECT_EQ(RateFailure::MissingTerms, solveRate(85000, 818.15, 300, 0, 12).failure);
}

TEST_F(PayoffTest, AcceleratedBiWeeklyPaysOffInAboutTwentyOneAndAHalfYears)
{
    AcceleratedComparison c;
    ASSERT_FALSE(compareAccelerated(terms(350000, 5, 2, 12, 25, 0), 26, c));
    EXPECT_DOUBLE_EQ(2035.62, c.monthlyPayment);  // recomputed as in the rate test: 2,035.6174
    EXPECT_DOUBLE_EQ(1017.81, c.acceleratedPayment);
    EXPECT_EQ(300, c.monthly.payments);

    MORTGAGE_DATA fast = terms(350000, 5, 2, 26, 25, 1017.81);
    const LoopTotals loop = independentLoop(fast);
    EXPECT_EQ(loop.payments, c.accelerated.payments);
    EXPECT_NEAR(21.5, c.accelerated.payments / 26.0, 0.05);
    EXPECT_NEAR(independentLoop(terms(350000, 5, 2, 12, 25, 2035.62)).interest - loop.interest, c.interestSaved, 0.01);

    ASSERT_FALSE(compareAccelerated(terms(350000, 5, 2, 12, 25, 0), 52, c));
    EXPECT_DOUBLE_EQ(508.91, c.acceleratedPayment);  // a quarter of 2,035.62, up to the cent
    EXPECT_EQ(independentLoop(terms(350000, 5, 2, 52, 25, 508.91)).payments, c.accelerated.payments);
}

}  // namespace
