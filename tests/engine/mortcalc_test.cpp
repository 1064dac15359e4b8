#include <cmath>
#include <string>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "tests/engine/enginetest.h"

namespace {

class SolverTest : public EngineTest {
protected:
    // Paid monthly, compounded twice a year.
    static MortgageBuilder monthly(double principal, double rate, int years)
    {
        return MortgageBuilder().principal(principal).rate(rate).years(years).paymentsPerYear(12).compoundingPerYear(2);
    }
};

TEST(RoundCents, HalfAwayFromZero)
{
    EXPECT_EQ(0.0, MortCalc::roundCents(0));
    EXPECT_DOUBLE_EQ(-1.23, MortCalc::roundCents(-1.234));
    EXPECT_DOUBLE_EQ(2.35, MortCalc::roundCents(2.346));
    EXPECT_DOUBLE_EQ(2.34, MortCalc::roundCents(2.344));
    EXPECT_DOUBLE_EQ(-2.35, MortCalc::roundCents(-2.345));
}

TEST(PeriodicRate, SemiAnnualCompoundingMonthlyPayments)
{
    EXPECT_NEAR(0.0081648, MortCalc::periodicRate(MortgageBuilder().rate(0.10).build()), 5e-8);
    EXPECT_NEAR(0.01, MortCalc::periodicRate(MortgageBuilder().compoundingPerYear(12).rate(0.12).build()), 1e-15);
}

// Canadian-style (compounded semi-annually, paid monthly) 25-year payments. The program rounds
// a solved payment up to the next cent, so it may be one cent above the value rounded to the
// nearest cent; solving the period back gives 25 years exactly.
TEST_F(SolverTest, PaymentsMatchRecomputedValuesAndSolveBackToTheirPeriod)
{
    // No publication is recorded for these figures: they are an independent recomputation of
    // the annuity payment P i / (1 - (1 + i)^-300), i = (1 + rate / 2)^(1/6) - 1, in 50-digit
    // decimal arithmetic (Python's decimal module), rounded to the nearest cent.
    const struct {
        double principal, rate, expected;
    } cases[] = {
        {100000, 0.10, 894.49}, {85000, 0.11, 818.15},   {145000, 0.05, 843.33},
        {400000, 0.05, 2326.42}, {800000, 0.055, 4883.13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.principal);
        CoreData d;
        monthly(c.principal, c.rate, 25).applyTo(d);
        MortCalc calc(d);
        ASSERT_EQ(0, calc.solve());
        EXPECT_GE(d.payment, c.expected - 1e-9);
        EXPECT_LE(d.payment, c.expected + 0.01 + 1e-9);
        EXPECT_DOUBLE_EQ(MortCalc::roundCents(d.payment), d.payment);

        d.years = 0;
        d.furtherPayments = 0;
        ASSERT_EQ(0, calc.solve());
        EXPECT_EQ(25, d.years);
        EXPECT_EQ(0, d.furtherPayments);

        const double payment = d.payment;
        d.principal = 0;
        ASSERT_EQ(0, calc.solve());
        EXPECT_NEAR(c.principal, d.principal, payment / 100);  // the payment was rounded up
        EXPECT_GE(d.principal, c.principal);
    }
    EXPECT_TRUE(recorder.boxes.empty());
}

// A started payment counts as a whole one: the further payments are rounded up, never to the
// nearest (10.06 payments are 11, not 10).
TEST_F(SolverTest, ShortPeriodCountsAStartedPaymentAsWhole)
{
    const struct {
        double payment;
        int further;
    } cases[] = {{1000, 11} /* 10.6 payments at 1 % a month */, {1050, 11} /* 10.06 payments */};
    for (const auto& c : cases) {
        CoreData d;
        monthly(10000, 0.12, 0).compoundingPerYear(12).payment(c.payment).applyTo(d);
        MortCalc calc(d);
        ASSERT_EQ(0, calc.solve());
        EXPECT_EQ(0, d.years) << c.payment;
        EXPECT_EQ(c.further, d.furtherPayments) << c.payment;
    }
}

// What is left of the principal after n payments of payment at the periodic rate i,
// followed payment by payment as a schedule does.
long double balanceAfter(long double principal, long double i, long double payment, int n)
{
    for (int k = 0; k < n; ++k)
        principal += principal * i - payment;
    return principal;
}

// 120,000 over 10 years paid monthly at rates from small to tiny (1e-320 % is zero in the
// solver's arithmetic): the payment is the smallest whole cent that repays the loan, the
// principal solved from it is repaid by it to within its rounding, and the period solved
// from a payment a cent larger is the ten years.
TEST_F(SolverTest, TinyRatesSolveLikeTheLimitOfAZeroRate)
{
    const double percents[] = {0.1, 0.01, 1e-3, 1e-5, 1e-7, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-20, 1e-320};
    for (const double percent : percents) {
        SCOPED_TRACE(percent);
        CoreData d;
        monthly(120000, percent / 100, 10).compoundingPerYear(12).applyTo(d);
        MortCalc calc(d);
        ASSERT_EQ(0, calc.solve());
        const long double i = MortCalc::periodicRate(d);
        EXPECT_LE(balanceAfter(120000, i, d.payment, 120), 1e-9L) << d.payment;
        EXPECT_GT(balanceAfter(120000, i, d.payment - 0.01, 120), 0.0L) << d.payment;

        const double payment = d.payment;
        d.principal = 0;
        ASSERT_EQ(0, calc.solve());
        EXPECT_NEAR(120000, d.principal, payment / 100 + 0.01);
        EXPECT_LT(std::fabs(static_cast<double>(balanceAfter(d.principal, i, payment, 120))), 0.011) << d.principal;

        // A cent more than the payment needs repays within the ten years.
        d.years = 0;
        d.payment = payment + 0.01;
        d.principal = 120000;
        ASSERT_EQ(0, calc.solve());
        EXPECT_EQ(10, d.years);
        EXPECT_EQ(0, d.furtherPayments);
    }
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(SolverTest, RefusedInputsShowTheirMessageAndReturn46)
{
    const struct {
        const char* name;
        MortgageBuilder change;
        const char* message;
    } cases[] = {
        {"compounding 0", MortgageBuilder().compoundingPerYear(0), "Compounding times per year is zero  "},
        {"payments 0", MortgageBuilder().paymentsPerYear(0), "Payments per year is zero  "},
        {"rate 0", MortgageBuilder().rate(0), "Annual interest rate is zero  "},
        {"years 51", MortgageBuilder().years(51), "The amortization period is longer than allowed: Maximum 50 years"},
        {"nothing given", MortgageBuilder().principal(0).years(0),
         "Missing data: give two of principal, payment and period  "},
        {"payment only", MortgageBuilder().principal(0).years(0).payment(900),
         "Missing data: give two of principal, payment and period  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.boxes.clear();
        CoreData d;
        monthly(100000, 0.10, 25).applyTo(d);
        c.change.applyTo(d);
        const double payment = d.payment;
        MortCalc calc(d);
        EXPECT_EQ(46, calc.solve());
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ(c.message, recorder.boxes[0].text);
        EXPECT_EQ("Error", recorder.boxes[0].caption);
        EXPECT_EQ(payment, d.payment);
    }
}

TEST_F(SolverTest, PaymentThatNeverPaysOffLeavesThePeriod)
{
    CoreData d;
    monthly(1000, 0.12, 7).compoundingPerYear(12).applyTo(d);
    d.payment = 1000 * MortCalc::periodicRate(d);
    MortCalc calc(d);
    EXPECT_EQ(46, calc.solve());
    EXPECT_EQ(7, d.years);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("The payment does not exceed the interest per period"));
}

TEST_F(SolverTest, PeriodAboveTheMaximumKeepsTheSolvedPayment)
{
    CoreData d;
    monthly(100000, 0.10, 50).furtherPayments(6).applyTo(d);
    MortCalc calc(d);
    EXPECT_EQ(46, calc.solve());
    EXPECT_GT(d.payment, 0.0);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("The amortization period exceeds the maximum"));
    EXPECT_EQ(0, calc.status);  // solve never stores a status
}

TEST_F(SolverTest, HugePeriodIsClampedNotWrapped)
{
    CoreData d;
    monthly(100000, 1e-9, 0).payment(0.01).applyTo(d);  // some 800,000 years to pay off
    MortCalc calc(d);
    EXPECT_EQ(46, calc.solve());
    EXPECT_EQ(32767, d.years);
}

}  // namespace
