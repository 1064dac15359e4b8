// vrnw-report on a case with a plan of changing terms: the plan reaches the normalised case,
// the report pages (date lines, a line where the rate changes), the exports (date, rate and
// extra payment of each row), the summary and the comparison; a plan that cannot work ends
// with message 230.
#include <gtest/gtest.h>

#include <string>

#include "tests/testutil.h"

namespace {

// A complete mortgage without a plan, to which each test appends its own plan lines. The final
// newline is needed so that the first appended line stands by itself. Payment 0 leaves the payment
// to be solved.
const std::string kCase =
    "Mortgage\n"
    "Rate 5\n"
    "Years 25\n"
    "PaymentsPerYear 12\n"
    "CompoundingPerYear 2\n"
    "Principal 300000\n"
    "Payment 0\n"
    "Anniversary[3] 5000\n";

// Runs the built program as a separate process with the test's temporary folder as its working
// folder, so file names in the arguments and those given to path() mean the same files.
class VrnwReportPlanTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
    }
    RunResult report(const std::vector<std::string>& args) { return runProgram(VRNW_REPORT_EXE, args, dir); }
};

TEST_F(VrnwReportPlanTest, PlanReachesReportExportsAndSummary)
{
    // Payment 61 is the first of the sixth year (5 × 12 + 1). The first payment date is a 31st on
    // purpose, because February has no such day.
    writeFile(path("renewal.case"), kCase +
                                        "RateChange[61] 7\n"
                                        "ExtraPayment 100\n"
                                        "FirstPaymentDate 2025-01-31\n");
    const RunResult r = report({"renewal.case", "-t", "0", "-o", "renewal.pdf", "--csv", "rows.csv", "--json",
                                "rows.json", "--summary"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    // The summary shows the case in its full form: the anniversary index gets two digits, the rate
    // change gains the word \"payment\" and the extra payment gains its starting payment, 1.
    EXPECT_NE(std::string::npos,
              r.out.find("Anniversary[03] 5000\nRateChange[61] 7 payment\nExtraPayment 100 1\nFirstPaymentDate 2025-01-31\n"))
        << r.out;
    EXPECT_NE(std::string::npos, r.out.find("Interest saved by the extra payments")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("Interest saved by anniversary payments")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(", on 20")) << r.out;  // the payoff date

    const std::vector<std::string> csv = splitLines(readFile(path("rows.csv")));
    ASSERT_GT(csv.size(), 62u);
    // The file ends its lines with CR LF and splitting leaves the CR, hence the \\r here.
    EXPECT_EQ("Payment,Date,Year,Payment in year,Annual rate %,Balance,Interest,Principal,Accumulated interest,"
              "Extra payment,Anniversary payment,Amount paid\r",
              csv[0]);
    EXPECT_EQ(0u, csv[1].find("1,2025-01-31,1,1,5.000000,"));
    EXPECT_EQ(0u, csv[2].find("2,2025-02-28,1,2,5.000000,"));
    // Sixty months after January 2025 is January 2030, and the day is the 31st again: the short
    // February has not moved the later dates to the 28th.
    EXPECT_EQ(0u, csv[61].find("61,2030-01-31,6,1,7.000000,"));
    EXPECT_NE(std::string::npos, csv[1].find(",100.00,0.00,"));  // extra payment, no anniversary payment
    const std::string json = readFile(path("rows.json"));
    for (const char* key : {"\"plan\": {\"rateChanges\": [{\"payment\": 61", "\"payoffDate\": \"20",
                            "\"interestSavedByExtraPayments\": ", "\"date\": \"2025-01-31\""})
        EXPECT_NE(std::string::npos, json.find(key)) << key;

    // The test needs pdftotext installed. The -layout option keeps words printed on one line
    // together in the text.
    const RunResult text = runProgram("/usr/bin/pdftotext", {"-layout", "renewal.pdf", "out.txt"}, dir);
    ASSERT_EQ(0, text.exitCode) << text.err;
    const std::string pdf = readFile(path("out.txt"));
    EXPECT_NE(std::string::npos, pdf.find("Rate from payment 61: 7.00 %")) << pdf;
    EXPECT_NE(std::string::npos, pdf.find("2025-01-31")) << pdf;
}

TEST_F(VrnwReportPlanTest, ComparisonShowsTheCaseWithoutAndWithItsPlan)
{
    // The extra payment starts with payment 13, the first of the second year.
    writeFile(path("extra.case"), kCase + "ExtraPayment 250 13\n");
    const RunResult r = report({"--compare", "extra.case", "--csv", "compare.csv"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    const std::vector<std::string> csv = splitLines(readFile(path("compare.csv")));
    // One case file with a plan gives two rows, without and with it, below the header.
    ASSERT_EQ(3u, csv.size());
    EXPECT_EQ(0u, csv[1].find("extra without plan,"));
    EXPECT_EQ(0u, csv[2].find("extra with plan,"));
}

TEST_F(VrnwReportPlanTest, PlanThatCannotWorkEndsWithItsMessage)
{
    // At 12 payments a year for 25 years there are at most 300, so payment 400 is never reached.
    writeFile(path("late.case"), kCase + "RateChange[400] 6\n");
    RunResult r = report({"late.case"});
    // The exit code is the id of the message text.
    EXPECT_EQ(230, r.exitCode);
    EXPECT_NE(std::string::npos,
              r.err.find("This plan of changing terms cannot work: RateChange[400] 6 payment; the mortgage is paid "
                         "off before this payment"))
        << r.err;
    // The case is refused before a report is written, so no PDF is left behind.
    EXPECT_FALSE(fileExists(path("late.pdf")));
    // February 2025 has 28 days, so this date is well formed but does not exist.
    writeFile(path("date.case"), kCase + "FirstPaymentDate 2025-02-30\n");
    r = report({"date.case"});
    EXPECT_EQ(230, r.exitCode);
    EXPECT_NE(std::string::npos, r.err.find("FirstPaymentDate 2025-02-30; the date must be")) << r.err;
}

}  // namespace
