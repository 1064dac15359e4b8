#include <cmath>
#include <cstdio>
#include <string>

#include "engine/mortfunc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "tests/engine/enginetest.h"

namespace {

class ScheduleTest : public EngineTest {
protected:
    // 1 % a month: 1,000 repaid at 100 a month.
    static MortgageBuilder onePercent()
    {
        return MortgageBuilder()
            .principal(1000)
            .payment(100)
            .rate(0.12)
            .compoundingPerYear(12)
            .paymentsPerYear(12)
            .years(1);
    }
};

TEST_F(ScheduleTest, PaymentByPaymentValues)
{
    CoreData d;
    onePercent().applyTo(d);
    MortCalc calc(d);
    ASSERT_EQ(0, calc.ComputeSchedule());
    EXPECT_EQ(24, calc.scheduleLength);
    ASSERT_EQ(25, d.balance.count());
    EXPECT_EQ(1000.0, d.balance.at(0));
    EXPECT_NEAR(910.0, d.balance.at(1), 1e-9);
    EXPECT_NEAR(10.0, d.interestPart.at(1), 1e-9);
    EXPECT_NEAR(90.0, d.principalPart.at(1), 1e-9);
    EXPECT_GT(d.balance.at(10), 0.0);
    EXPECT_EQ(0.0, d.balance.at(11));
    EXPECT_NEAR(0.584, d.interestPart.at(11), 5e-4);
    EXPECT_NEAR(99.416, d.principalPart.at(11), 5e-4);
    for (uint16_t k = 12; k <= 24; ++k) {
        EXPECT_EQ(0.0, d.balance.at(k));
        EXPECT_EQ(0.0, d.interestPart.at(k));
        EXPECT_EQ(0.0, d.accumulatedInterest.at(k));
    }
    EXPECT_NEAR(d.interestPart.sum(1, 0), d.accumulatedInterest.at(11), 1e-9);
}

// A loan still running in the last of the (years + 1) × payments-per-year slots: that slot is
// computed like every other (its balance is the second-year row of the yearly schedule).
TEST_F(ScheduleTest, LastSlotOfTheScheduleIsComputed)
{
    CoreData d;
    // 100 a month at 1 % pays 50 of principal at first: far from paid after 2 years.
    onePercent().principal(5000).applyTo(d);
    MortCalc calc(d);
    ASSERT_EQ(0, calc.ComputeSchedule());
    ASSERT_EQ(24, calc.scheduleLength);
    const double grown = std::pow(1.01, 24);
    const double expected = 5000 * grown - 100 * (grown - 1) / 0.01;  // 3,651.33
    EXPECT_NEAR(expected, d.balance.at(24), 1e-6);
    EXPECT_NEAR(d.balance.at(23) * 0.01, d.interestPart.at(24), 1e-9);
}

// A balance that lands on exactly 0.00 ends the schedule there: no payment after it, and the
// principal parts add up to the principal.
TEST_F(ScheduleTest, ScheduleEndingOnExactlyZeroHasNoPaymentAfterIt)
{
    CoreData d;
    onePercent().rate(0).principal(1200).applyTo(d);  // 1,200 in twelve payments of 100, each exact in binary
    MortCalc calc(d);
    ASSERT_EQ(0, calc.ComputeSchedule());
    EXPECT_EQ(0.0, d.balance.at(12));
    EXPECT_GT(d.balance.at(11), 0.0);
    double principal = 0;
    for (uint16_t k = 1; k < d.principalPart.count(); ++k)
        principal += d.principalPart.at(k);
    EXPECT_EQ(1200.0, principal);
    EXPECT_EQ(0.0, d.principalPart.at(13));
    EXPECT_EQ(0.0, d.accumulatedInterest.at(12));
}

TEST_F(ScheduleTest, AnniversaryPaymentReducesOnlyTheBalance)
{
    CoreData plain, lump;
    const MortgageBuilder terms =
        MortgageBuilder().principal(5000).payment(100).rate(0.12).compoundingPerYear(12).years(5);
    terms.applyTo(plain);
    MortgageBuilder(terms).anniversary(1, 500).applyTo(lump);
    MortCalc(plain).ComputeSchedule();
    MortCalc(lump).ComputeSchedule();
    for (uint16_t k = 1; k <= 11; ++k)
        EXPECT_EQ(plain.balance.at(k), lump.balance.at(k));
    EXPECT_NEAR(plain.balance.at(12) - 500, lump.balance.at(12), 1e-9);
    EXPECT_EQ(plain.principalPart.at(12), lump.principalPart.at(12));
    EXPECT_EQ(plain.interestPart.at(12), lump.interestPart.at(12));
}

TEST_F(ScheduleTest, PaymentNotAboveInterestLeavesVectorsSizedButEmpty)
{
    CoreData d;
    onePercent().payment(10).applyTo(d);  // exactly the first month's interest
    MortCalc calc(d);
    EXPECT_EQ(46, calc.ComputeSchedule());
    EXPECT_EQ(46, calc.status);
    EXPECT_EQ(25, d.balance.count());
    EXPECT_EQ(0.0, d.balance.at(0));
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("The payment does not exceed the interest of the first period"));
    // The status is sticky.
    EXPECT_EQ(46, calc.ComputeSchedule());
    EXPECT_EQ(1u, recorder.boxes.size());
}

// Counts beyond what the vectors hold end with a message, never a wrap-around.
TEST_F(ScheduleTest, SchedulesTooLongForTheVectorsAreRefused)
{
    CoreData d;
    onePercent().years(2000).paymentsPerYear(52).applyTo(d);
    MortCalc calc(d);
    EXPECT_EQ(46, calc.ComputeSchedule());
    EXPECT_EQ(0, d.balance.count());
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("The amortization period exceeds the maximum"));

    CoreData negative;
    onePercent().years(-3).applyTo(negative);
    MortCalc calc2(negative);
    EXPECT_EQ(46, calc2.ComputeSchedule());
}

}  // namespace
