// vrnw-report run as a user runs it: in a working folder holding the text table, on a case
// file. The PDF must have as many pages as the report counts and hold every row's balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/commanum.h"
#include "jlib/textstr.h"
#include "tests/testutil.h"

namespace {
// Payment 0 leaves the payment to be solved by the program. The first test repeats these terms in
// code, so a change here must be made there as well.
const char* kCase =
    "Mortgage\n"
    "Rate 7.25\n"
    "Years 25\n"
    "FurtherPayments 0\n"
    "PaymentsPerYear 12\n"
    "CompoundingPerYear 2\n"
    "Principal 250000\n"
    "Payment 0\n"
    "Anniversary[5] 10000\n";

// Each test starts with client.case in a temporary folder and runs the program there as its own
// process. The PDF it writes is then read back with pdftotext and pdfinfo, which must be
// installed.
class VrnwReportTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        writeFile(path("client.case"), kCase);
    }
    RunResult report(const std::vector<std::string>& args) { return runProgram(VRNW_REPORT_EXE, args, dir); }
    // The text always goes to the same out.txt, so each call replaces the one before.
    std::string pdfText(const std::string& pdf)
    {
        const RunResult r = runProgram("/usr/bin/pdftotext", {"-layout", pdf, "out.txt"}, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return readFile(path("out.txt"));
    }
    int pdfPages(const std::string& pdf)
    {
        const RunResult r = runProgram("/usr/bin/pdfinfo", {pdf}, dir);
        const size_t at = r.out.find("Pages:");
        // The 6 is the length of \"Pages:\"; stoi skips the blanks after it and stops behind the
        // number. Without such a line the result is -1, which no expected page count matches.
        return at == std::string::npos ? -1 : std::stoi(r.out.substr(at + 6));
    }
};

TEST_F(VrnwReportTest, PaymentByPaymentReportHoldsEveryBalanceOnItsCountedPages)
{
    const RunResult r = report({"client.case", "-t", "1", "-o", "client.pdf", "--png", "pages", "--dpi", "150"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Payment 1789.80"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Anniversary[05] 10000"), std::string::npos) << r.out;

    const std::string text = pdfText("client.pdf");
    const int pages = pdfPages("client.pdf");
    // A report of one page would not test the page breaks, so the test stops here in that case.
    ASSERT_GT(pages, 1);
    // Every page carries "-- p/N --" with N the counted pages.
    for (int p = 1; p <= pages; ++p)
        EXPECT_NE(text.find("-- " + std::to_string(p) + "/" + std::to_string(pages) + " --"), std::string::npos) << p;
    for (int p = 1; p <= pages; ++p) {
        char name[32];
        // Image numbers are padded to three digits, so page 1 is client-001.png.
        std::snprintf(name, sizeof name, "pages/client-%03d.png", p);
        EXPECT_TRUE(fileExists(path(name))) << name;
    }
    EXPECT_FALSE(fileExists(path("pages/client-" + std::to_string(pages + 1) + ".png")));

    // The same case solved here: every balance of the schedule is in the report.
    CoreData record;
    // The record takes the rate as a fraction, while the case file gives it in percent: 7.25
    // becomes 0.0725.
    record.rate = 0.0725;
    record.years = 25;
    record.paymentsPerYear = 12;
    record.compoundingPerYear = 2;
    record.principal = 250000;
    record.anniversary[5] = 10000;
    MortCalc calc(record);
    ASSERT_EQ(calc.solve(), 0);
    ASSERT_EQ(calc.ComputeSchedule(), 0);
    char money[64];
    int rows = 0;
    // Entry 0 is the opening balance, so the rows start at 1.
    for (uint16_t k = 1; k < record.balance.count(); ++k) {
        amountText(money, record.balance.at(k), sizeof money, 2);
        // This shows that each amount occurs somewhere in the text, not that the rows stand in
        // order.
        EXPECT_NE(text.find(money), std::string::npos) << k << " " << money;
        ++rows;
        // Less than half a cent prints as 0.00, so this is the row that pays off the mortgage. The
        // test comes after the search so that this last row is looked for too.
        if (record.balance.at(k) < 0.005)
            break;
    }
    // The full term is 300 payments and the anniversary payment shortens it; the lower limit makes
    // sure that the loop did not stop early.
    EXPECT_GT(rows, 200);
}

TEST_F(VrnwReportTest, DefaultsToTheParameterFilesReportTypeAndTheCaseName)
{
    RunResult r = report({"client.case"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(pdfPages("client.pdf"), 1);  // one row per year fits one page
    EXPECT_NE(pdfText("client.pdf").find("-- 1/1 --"), std::string::npos);

    // A parameter file asking for one row per payment by default.
    ReportParameters block;
    setDefaultReportParameters(block);
    block.defaultReportType = 1;
    unsigned char bytes[ReportParameters::kSize];
    block.encode(bytes);
    // The encoded parameters start 112 bytes into the file. The string is built with an explicit
    // length because the block may contain zero bytes.
    writeFile(path("mortgage.p"), std::string(112, '\0') + std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
    r = report({"client.case"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The command is the same as before, so only the parameter file can have turned the single
    // page into several.
    EXPECT_GT(pdfPages("client.pdf"), 1);
}

TEST_F(VrnwReportTest, FailuresEndWithTheMessagesTextId)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // At 12 % a year compounded monthly, 100000 earns 1000 of interest each month. That equals the
    // payment, so the balance never falls and no term can be found.
    writeFile(path("never.case"), "Mortgage\nRate 12\nYears 0\nPaymentsPerYear 12\nCompoundingPerYear 12\n"
                                  "Principal 100000\nPayment 1000\n");
    const Case cases[] = {
        {{"missing.case"}, 32, "Error: File open error: missing.case"},
        {{}, 42, "Error: Usage error"},
        {{"client.case", "-t", "2"}, 42, "Error: Usage error: -t 2"},
        {{"client.case", "--dpi", "x"}, 42, "Error: Usage error: --dpi x"},
        {{"never.case"}, 87, "Error: The payment does not exceed the interest per period"},
    };
    for (const Case& c : cases) {
        const RunResult r = report(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.message;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the error output begins with the message.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    EXPECT_FALSE(fileExists(path("never.pdf")));
}
}  // namespace
