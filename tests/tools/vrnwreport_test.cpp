// vrnw-report run as a user runs it: in a working folder holding the text table, on a case
// file. The PDF must have as many pages as the report counts and hold every row's balance.
#include <gtest/gtest.h>

#include <QImage>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <string>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/commanum.h"
#include "jlib/datahdr.h"
#include "jlib/sprintfx.h"
#include "jlib/textpack.h"
#include "jlib/textstr.h"
#include "pages/mortpage.h"
#include "tests/testutil.h"

namespace {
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

class VrnwReportTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        writeFile(path("client.case"), kCase);
    }
    // Messages follow the locale: the runs are in an English one unless a test names another.
    RunResult report(const std::vector<std::string>& args) { return reportIn("C.UTF-8", args); }
    RunResult reportIn(const std::string& locale, const std::vector<std::string>& args)
    {
        return runProgram(VRNW_REPORT_EXE, args, dir, withEnvironment({"LC_ALL=" + locale}));
    }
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
    ASSERT_GT(pages, 1);
    // Every page carries "-- p/N --" with N the counted pages.
    for (int p = 1; p <= pages; ++p)
        EXPECT_NE(text.find("-- " + std::to_string(p) + "/" + std::to_string(pages) + " --"), std::string::npos) << p;
    for (int p = 1; p <= pages; ++p) {
        char name[32];
        std::snprintf(name, sizeof name, "pages/client-%03d.png", p);
        EXPECT_TRUE(fileExists(path(name))) << name;
    }
    EXPECT_FALSE(fileExists(path("pages/client-" + std::to_string(pages + 1) + ".png")));
    // The page images are 8-bit gray at the resolution asked for.
    QImage second;
    ASSERT_TRUE(second.load(QString::fromStdString(path("pages/client-002.png")), "PNG"));
    EXPECT_EQ(QImage::Format_Grayscale8, second.format());
    EXPECT_EQ(QSize(1275, 1650), second.size());
    EXPECT_EQ(5906, second.dotsPerMeterX());

    // The same case solved here: every balance of the schedule is in the report.
    CoreData record;
    MortgageBuilder()
        .rate(0.0725)
        .years(25)
        .paymentsPerYear(12)
        .compoundingPerYear(2)
        .principal(250000)
        .anniversary(5, 10000)
        .applyTo(record);
    MortCalc calc(record);
    ASSERT_EQ(calc.solve(), 0);
    ASSERT_EQ(calc.ComputeSchedule(), 0);
    char money[64];
    int rows = 0;
    for (uint16_t k = 1; k < record.balance.count(); ++k) {
        amountText(money, record.balance.at(k), sizeof money, 2);
        EXPECT_NE(text.find(money), std::string::npos) << k << " " << money;
        ++rows;
        if (record.balance.at(k) < 0.005)
            break;
    }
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
    writeFile(path("mortgage.p"), std::string(112, '\0') + std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
    r = report({"client.case"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GT(pdfPages("client.pdf"), 1);
}

// Texts are UTF-8 from the case file and the parameter file to the page: a client's "Müller"
// and the company "Société Générale" are drawn as they were written, not byte by byte.
TEST_F(VrnwReportTest, Utf8TextsAreDrawnAsWritten)
{
    writeFile(path("client.case"), std::string(kCase) + "ClientLastName M\u00fcller\nClientFirstName Ren\u00e9e\n");
    ReportParameters block;
    setDefaultReportParameters(block);
    boundedCopy(block.agentCompany, "Soci\u00e9t\u00e9 G\u00e9n\u00e9rale", sizeof block.agentCompany);
    unsigned char bytes[ReportParameters::kSize];
    block.encode(bytes);
    writeFile(path("mortgage.p"), std::string(112, '\0') + std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
    const RunResult r = report({"client.case"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = pdfText("client.pdf");
    EXPECT_NE(text.find("M\u00fcller"), std::string::npos) << text;
    EXPECT_NE(text.find("Ren\u00e9e"), std::string::npos) << text;
    EXPECT_NE(text.find("Soci\u00e9t\u00e9 G\u00e9n\u00e9rale"), std::string::npos) << text;
    EXPECT_EQ(text.find("\u00c3"), std::string::npos) << text;  // no UTF-8 byte drawn as a letter
}

// A report from the command line needs no display: one that DISPLAY names but that is not
// there (nothing listens on display 64999) changes nothing.
TEST_F(VrnwReportTest, NeedsNoDisplayWhateverDisplaySays)
{
    for (const char* display : {"DISPLAY=:64999", "DISPLAY"}) {
        const RunResult r = runProgram(VRNW_REPORT_EXE, {"client.case", "-o", "client.pdf", "--png", "pages"}, dir,
                                       withEnvironment({display, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}));
        ASSERT_EQ(r.exitCode, 0) << display << ": " << r.err;
        EXPECT_EQ(pdfPages("client.pdf"), 1) << display;
        EXPECT_TRUE(fileExists(path("pages/client-001.png"))) << display;
    }
}

TEST_F(VrnwReportTest, FailuresEndWithTheMessagesTextId)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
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
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    EXPECT_FALSE(fileExists(path("never.pdf")));
}
// The further options: exports, totals, chart, rate, accelerated payments and comparison.
class VrnwReportExtrasTest : public VrnwReportTest {
protected:
    void SetUp() override
    {
        VrnwReportTest::SetUp();
        // 818.15 a month repays 85,000 over 25 years at 11 % compounded twice a year (an independent
        // recomputation of the annuity payment in decimal arithmetic gives 818.1498).
        writeFile(path("rate-unknown.case"), "Mortgage\nRate 0\nYears 25\nFurtherPayments 0\nPaymentsPerYear 12\n"
                                          "CompoundingPerYear 2\nPrincipal 85000\nPayment 818.15\n");
        writeFile(path("plain.case"), "Mortgage\nRate 5\nYears 25\nFurtherPayments 0\nPaymentsPerYear 12\n"
                                      "CompoundingPerYear 2\nPrincipal 350000\nPayment 0\n");
    }
    std::vector<std::string> csvLines(const std::string& name) { return splitLines(readFile(path(name))); }
};

TEST_F(VrnwReportExtrasTest, ExportsSummaryAndChartBesideTheReport)
{
    RunResult r = report({"client.case", "-o", "plain.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const int reportPages = pdfPages("plain.pdf");

    r = report({"client.case", "--csv", "rows.csv", "--json", "rows.json", "--summary", "--chart", "chart.svg",
                "--chart-page", "-o", "client.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> rows = csvLines("rows.csv");
    ASSERT_GT(rows.size(), 200u);
    EXPECT_EQ(0u, rows[0].find("Payment,Year,Payment in year,Balance,"));
    EXPECT_EQ(0u, rows[1].find("1,1,1,"));
    EXPECT_EQ(0u, rows[60].find("60,5,12,"));
    EXPECT_NE(rows[60].find(",10000.00,"), std::string::npos) << rows[60];  // Anniversary[5]
    // The summary counts the rows of the export and names the final payment's row.
    const std::string payments = std::to_string(rows.size() - 1);
    EXPECT_NE(r.out.find("Payments made                            " + payments), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Interest saved by anniversary payments"), std::string::npos);
    EXPECT_NE(r.out.find("the report's rows end with it, as paid"), std::string::npos) << r.out;
    const RunResult json = runProgram("/usr/bin/python3",
        {"-c", "import json,sys; d=json.load(open('rows.json')); print(len(d['rows']), d['totals']['payments'])"}, dir);
    EXPECT_EQ(payments + " " + payments + "\n", json.out) << json.err;

    EXPECT_EQ(0u, readFile(path("chart.svg")).find("<?xml"));
    EXPECT_EQ(reportPages + 1, pdfPages("client.pdf"));
    EXPECT_NE(pdfText("client.pdf").find("Balance and accumulated interest by year"), std::string::npos);

    r = report({"client.case", "--chart", "chart.png", "-o", "client.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(0u, readFile(path("chart.png")).find("\x89PNG"));
    EXPECT_EQ(reportPages, pdfPages("client.pdf"));
}

TEST_F(VrnwReportExtrasTest, SolvesTheRateAndComparesAcceleratedPayments)
{
    RunResult r = report({"rate-unknown.case", "--solve", "rate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Rate 10.9999"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Payment 818.150000"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Years 25\nFurtherPayments 0\n"), std::string::npos) << r.out;

    // The monthly payment, half of it every two weeks, and its payoff, recomputed outside the
    // program: 2,035.6174 by the annuity formula in decimal arithmetic; 1,017.81 paid 26 times a
    // year repays 350,000 at 5 % compounded twice a year with payment 559 (21.50 years).
    r = report({"plain.case", "--accelerated", "26"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("2,035.62"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1,017.81"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("559 payments, 21.50 years"), std::string::npos) << r.out;
}

// The case printed after solving the rate, given back, gives the same schedule and totals.
TEST_F(VrnwReportExtrasTest, CasePrintedAfterSolvingTheRateReproducesItsFigures)
{
    writeFile(path("large.case"), "Mortgage\nRate 0\nYears 30\nPaymentsPerYear 26\nCompoundingPerYear 365\n"
                                  "Principal 2456789.12\nPayment 6543.21\nAnniversary[3] 20000\n");
    for (const char* name : {"rate-unknown.case", "large.case"}) {
        SCOPED_TRACE(name);
        const RunResult solved = report({name, "--solve", "rate", "--summary", "--csv", "solved.csv", "-o", "a.pdf"});
        ASSERT_EQ(0, solved.exitCode) << solved.err;
        const size_t caseEnd = solved.out.find("\n\n");
        ASSERT_NE(std::string::npos, caseEnd);
        writeFile(path("again.case"), solved.out.substr(0, caseEnd + 1));
        const RunResult again = report({"again.case", "--summary", "--csv", "again.csv", "-o", "b.pdf"});
        ASSERT_EQ(0, again.exitCode) << again.err;
        const std::string summary = solved.out.substr(solved.out.find("Payments made"));
        EXPECT_EQ(summary, again.out.substr(again.out.find("Payments made")));
        EXPECT_TRUE(readFile(path("solved.csv")) == readFile(path("again.csv"))) << "the payment rows differ";
    }
}

// Case names are the files' names: UTF-8 once in the JSON and on the comparison page, the
// terminal table padded by characters, a backslash part of the name.
TEST_F(VrnwReportExtrasTest, CaseNamesAreShownAsTheFilesAreNamed)
{
    const std::string zurich = "Z\u00fcrich 3y.case";
    writeFile(path(zurich), readFile(path("plain.case")));
    writeFile(path("a\\b.case"), readFile(path("plain.case")));
    RunResult r = report({zurich, "--json", "z.json", "-o", "z.pdf"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_NE(readFile(path("z.json")).find("\"case\": \"Z\u00fcrich 3y\""), std::string::npos);

    r = report({"--compare", zurich, "a\\b.case", "-o", "compare.pdf"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    const std::vector<std::string> table = splitLines(r.out);
    ASSERT_EQ(4u, table.size()) << r.out;
    EXPECT_EQ(0u, table[2].find("Z\u00fcrich 3y  "));
    EXPECT_EQ(0u, table[3].find("a\\b  "));
    // The column after the names starts at the same character on both lines.
    EXPECT_EQ(table[2].find("350,000.00") - 1, table[3].find("350,000.00"));
    const std::string text = pdfText("compare.pdf");
    EXPECT_NE(text.find("Z\u00fcrich 3y"), std::string::npos) << text;
    EXPECT_EQ(text.find("\u00c3"), std::string::npos);
    EXPECT_NE(text.find("a\\b"), std::string::npos);
}

TEST_F(VrnwReportExtrasTest, ComparesScenariosOnTheTerminalAsCsvAndOnOnePage)
{
    const RunResult r = report({"--compare", "plain.case", "client.case", "-o", "compare.pdf", "--csv", "compare.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> table = splitLines(r.out);
    ASSERT_EQ(4u, table.size()) << r.out;
    EXPECT_EQ(0u, table[0].find("Case "));
    EXPECT_EQ(0u, table[2].find("plain "));
    EXPECT_EQ(0u, table[3].find("client "));
    EXPECT_EQ(3u, csvLines("compare.csv").size());
    EXPECT_EQ(1, pdfPages("compare.pdf"));
    const std::string text = pdfText("compare.pdf");
    EXPECT_NE(text.find("Scenario comparison"), std::string::npos);
    EXPECT_NE(text.find("350,000.00"), std::string::npos);
    EXPECT_FALSE(fileExists(path("plain.pdf")));
}

TEST_F(VrnwReportExtrasTest, BadInputGivesItsMessageAndWritesNothing)
{
    writeFile(path("small.case"), "Mortgage\nYears 25\nPaymentsPerYear 12\nCompoundingPerYear 2\n"
                                  "Principal 85000\nPayment 100\n");
    writeFile(path("wrong.case"), "Mortgage\nRates 5\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {{"small.case", "--solve", "rate", "--csv", "out.csv", "-o", "out.pdf"}, 46,
         "Error: Data not valid: no annual rate from 0 % to 100 % gives this payment; it does not repay"},
        {{"client.case", "--accelerated", "30", "--csv", "out.csv", "-o", "out.pdf"}, 42,
         "Error: Usage error: --accelerated 30"},
        {{"client.case", "--solve", "period", "-o", "out.pdf"}, 42, "Error: Usage error: --solve period"},
        {{"client.case", "--chart", "out.gif", "-o", "out.pdf"}, 42, "Error: Usage error: --chart out.gif"},
        {{"client.case", "-o", "out.pdf", "--csv"}, 42, "Error: Usage error: --csv"},
        {{"missing.case", "--csv", "out.csv", "-o", "out.pdf"}, 32, "Error: File open error: missing.case"},
        {{"--compare", "client.case", "missing.case", "--csv", "out.csv", "-o", "out.pdf"}, 32,
         "Error: File open error: missing.case"},
        {{"--compare", "client.case", "wrong.case", "--csv", "out.csv", "-o", "out.pdf"}, 2, ""},
        {{"--compare", "-o", "out.pdf"}, 42, "Error: Usage error: --compare"},
    };
    for (const Case& c : cases) {
        const RunResult r = report(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args[0] << " " << r.err;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_FALSE(fileExists(path("out.pdf"))) << c.args[0];
        EXPECT_FALSE(fileExists(path("out.csv"))) << c.args[0];
    }
    const std::vector<std::string> left = splitLines(runProgram("/bin/ls", {"-A"}, dir).out);
    for (const std::string& name : left)
        EXPECT_EQ(std::string::npos, name.find(".part")) << name;
}

// --language fr: the pages and the summary in French with French figures, while the solved
// case on standard output and the CSV and JSON exports keep their bytes; a French table that
// is missing or damaged gives the English report and one message.
class VrnwReportLanguageTest : public VrnwReportExtrasTest {
protected:
    void SetUp() override
    {
        VrnwReportExtrasTest::SetUp();
        std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte-fr.t", path("morttxte-fr.t"));
    }
    RunResult run(const std::string& language, const std::string& name)
    {
        return report({"client.case", "--language", language, "--summary", "--csv", name + ".csv", "--json",
                       name + ".json", "-o", name + ".pdf"});
    }
};

TEST_F(VrnwReportLanguageTest, FrenchReportAndSummaryKeepTheMachineOutputs)
{
    const RunResult english = run("en", "en");
    const RunResult french = run("fr", "fr");
    ASSERT_EQ(english.exitCode, 0) << english.err;
    ASSERT_EQ(french.exitCode, 0) << french.err;
    EXPECT_EQ("", french.err);
    EXPECT_EQ(readFile(path("en.csv")), readFile(path("fr.csv")));
    EXPECT_EQ(readFile(path("en.json")), readFile(path("fr.json")));
    // The solved case is a case file: the same keywords and '.' decimals.
    const std::string solvedCase = english.out.substr(0, english.out.find("\n\n"));
    EXPECT_EQ(0u, french.out.find(solvedCase + "\n\n")) << french.out;
    EXPECT_NE(solvedCase.find("Rate 7.250000"), std::string::npos) << solvedCase;

    // A narrow no-break space groups the thousands, a comma marks the decimals, and labels
    // are padded by characters ("Total payé" holds a letter of two bytes).
    const std::string summary = french.out.substr(solvedCase.size());
    EXPECT_NE(summary.find("Total payé                               "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Total des intérêts"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Total des paiements forfaitaires         10\u202f000,00"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Total"), summary.find("Total payé")) << summary;
    EXPECT_EQ(std::string::npos, summary.find("Payments made")) << summary;

    const std::string page = pdfText("fr.pdf");
    for (const char* words : {"Tableau d'amortissement hypoth\u00e9caire", "Taux d'int\u00e9r\u00eat annuel", "7,25 %",
                              "250 000,00", "Paiements forfaitaires annuels", "Solde", "10 000,00"})
        EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
    EXPECT_EQ(std::string::npos, page.find("Balance")) << page;
    EXPECT_EQ(std::string::npos, page.find("250,000.00")) << page;
    EXPECT_EQ(pdfPages("en.pdf"), pdfPages("fr.pdf"));
}

TEST_F(VrnwReportLanguageTest, AcceleratedAndSolvedRateLinesInFrench)
{
    const RunResult r = report({"rate-unknown.case", "--solve", "rate", "--language", "fr", "--accelerated", "26"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Taux annuel calcul\u00e9\u00a0: 10,999961\u00a0%"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Versement aux 2 semaines, 26 par ann\u00e9e   "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("818,15"), std::string::npos) << r.out;
    EXPECT_EQ(std::string::npos, r.out.find("Monthly")) << r.out;
    EXPECT_EQ(0u, r.out.find("Mortgage\nRate 10.999961")) << r.out;
}

TEST_F(VrnwReportLanguageTest, MissingOrDamagedFrenchTableGivesTheEnglishReportAndOneMessage)
{
    const RunResult english = run("en", "en");
    ASSERT_EQ(english.exitCode, 0) << english.err;
    const std::string table = readFile(path("morttxte-fr.t"));
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file
        const char* reason;
    };
    const Case cases[] = {
        {"missing", "", "File open error"},
        {"cut short", table.substr(0, table.size() / 2), "File read error"},
        {"not a table", std::string(table.size(), 'x'), ""},
        {"a table with fewer texts than the English one", packTextTable({"Hypoth\u00e8que"}, DataFileHeader{}),
         "Data not valid"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path("morttxte-fr.t"));
        if (!c.bytes.empty())
            writeFile(path("morttxte-fr.t"), c.bytes);
        const RunResult r = run("fr", "fr");
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
        EXPECT_EQ(english.out, r.out) << c.what;
        EXPECT_EQ(0u, r.err.find("Warning: The French text table cannot be used; the report is in English: "
                                 "morttxte-fr.t: "))
            << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << c.what << ": " << r.err;
        EXPECT_EQ(readFile(path("en.csv")), readFile(path("fr.csv"))) << c.what;
        EXPECT_NE(pdfText("fr.pdf").find("Mortgage Amortization Schedule"), std::string::npos) << c.what;
    }
}

// The messages are the agent's, in the locale's language, whatever language the client's pages
// are in: before the case is read (no case file) and after the pages are made (an export that
// cannot be written), with the words of their details. Without a usable French table a French
// agent reads one English line saying so.
TEST_F(VrnwReportLanguageTest, MessagesFollowTheAgentsLocaleAndPagesTheClient)
{
    writeFile(path("fr-client.case"), readFile(path("client.case")) + "ClientLanguage fr\n");
    struct Case {
        const char* locale;
        std::vector<std::string> pagesLanguage;  // the options that choose the pages' language
        const char* noCase;
        const char* noFolder;
    };
    const Case cases[] = {
        {"fr_CA.UTF-8", {"--language", "en"}, "Erreur: Erreur d'ouverture du fichier: nothing.case (fichier introuvable)",
         "Erreur: Erreur d'\u00e9criture du fichier: missing/a.csv"},
        {"fr_CA.UTF-8", {}, nullptr, "Erreur: Erreur d'\u00e9criture du fichier: missing/a.csv"},
        {"C.UTF-8", {"--language", "fr"}, "Error: File open error: nothing.case (no such file)",
         "Error: File write error: missing/a.csv"},
        {"en_CA.UTF-8", {}, nullptr, "Error: File write error: missing/a.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + (c.pagesLanguage.empty() ? " ClientLanguage fr" : " --language"));
        const auto run = [&](std::vector<std::string> args) {
            args.insert(args.end(), c.pagesLanguage.begin(), c.pagesLanguage.end());
            return reportIn(c.locale, args);
        };
        if (c.noCase) {
            const RunResult r = run({"nothing.case", "-o", "x.pdf"});
            EXPECT_EQ(32, r.exitCode);
            EXPECT_EQ(std::string(c.noCase) + "\n", r.err);
        }
        const RunResult r = run({"fr-client.case", "--summary", "--csv", "missing/a.csv", "-o", "x.pdf"});
        EXPECT_EQ(45, r.exitCode);
        EXPECT_EQ(std::string(c.noFolder) + "\n", r.err);
        // The summary is the client's.
        const bool frenchPages = c.pagesLanguage.empty() || c.pagesLanguage.back() == "fr";
        EXPECT_EQ(frenchPages, r.out.find("Total pay\u00e9") != std::string::npos) << r.out;
        EXPECT_FALSE(fileExists(path("x.pdf")));
    }

    std::filesystem::remove(path("morttxte-fr.t"));
    const RunResult r = reportIn("fr_CA.UTF-8", {"fr-client.case", "-o", "x.pdf"});
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ(0u, r.err.find("Warning: The French text table cannot be used; the messages and the report are in "
                             "English: morttxte-fr.t: File open error"))
        << r.err;
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    EXPECT_NE(pdfText("x.pdf").find("Mortgage Amortization Schedule"), std::string::npos);
}

// The start-up loads the French table beside the English one, so a case written with its
// keywords gives the same solved case and report in either language.
TEST_F(VrnwReportLanguageTest, CaseWithFrenchKeywordsGivesTheSameReport)
{
    writeFile(path("client-fr.case"),
              "Hypotheque\nTaux 7.25\nAnnees 25\nVersementsEnSus 0\nVersementsParAnnee 12\n"
              "CapitalisationsParAnnee 2\nCapital 250000\nVersement 0\nForfait[5] 10000\n");
    const RunResult english = report({"client.case", "--csv", "en.csv"});
    const RunResult french = report({"client-fr.case", "--csv", "fr.csv"});
    ASSERT_EQ(0, english.exitCode) << english.err;
    ASSERT_EQ(0, french.exitCode) << french.err;
    EXPECT_EQ(english.out, french.out);
    EXPECT_EQ(readFile(path("en.csv")), readFile(path("fr.csv")));
}

// A case whose client reads French gets the French report without --language; the option,
// when given, decides.
TEST_F(VrnwReportLanguageTest, TheCasesClientLanguageChoosesTheReportsLanguageUnlessTheOptionIsGiven)
{
    writeFile(path("fr-client.case"), readFile(path("client.case")) + "ClientLanguage fr\n");
    const RunResult byCase = report({"fr-client.case", "-o", "case.pdf"});
    const RunResult byOption = report({"fr-client.case", "--language", "en", "-o", "option.pdf"});
    ASSERT_EQ(0, byCase.exitCode) << byCase.err;
    ASSERT_EQ(0, byOption.exitCode) << byOption.err;
    EXPECT_NE(pdfText("case.pdf").find("Tableau d'amortissement"), std::string::npos) << pdfText("case.pdf");
    EXPECT_EQ(pdfText("option.pdf").find("Tableau d'amortissement"), std::string::npos) << pdfText("option.pdf");
    EXPECT_NE(pdfText("option.pdf").find("250,000.00"), std::string::npos) << pdfText("option.pdf");
}

// The cost of borrowing of the summary and the scenario comparison in French; a date in a
// sentence with its month's name. English keeps its words and ISO dates.
TEST_F(VrnwReportLanguageTest, CostOfBorrowingComparisonAndDatesInFrench)
{
    writeFile(path("fee.case"),
              "Mortgage\nRate 5.5\nYears 25\nFurtherPayments 0\nPaymentsPerYear 12\nCompoundingPerYear 2\n"
              "Principal 200000\nPayment 0\nFee 1500 prepaid Legal\nFee 900 financed\nAdvanceDate 2027-01-15\n"
              "FirstPaymentDate 2027-02-28\nTerm 5\nRateChange[27] 6.25 payment\n");
    const RunResult english = report({"fee.case", "--summary", "-o", "en.pdf"});
    const RunResult french = report({"fee.case", "--summary", "--language", "fr", "-o", "fr.pdf"});
    ASSERT_EQ(0, english.exitCode) << english.err;
    ASSERT_EQ(0, french.exitCode) << french.err;
    for (const char* line :
         {"\nCost of borrowing\n", "\nLegal (prepaid)                          1,500.00\n",
          "\nInterest adjustment (13 days)            393.54\n",
          "\nPayments made in the term                60 of 346\n",
          "\nAmount paid in the term                  73,576.80\n", ", on 2055-11-28\n", "6.17 % (Canadian"})
        EXPECT_NE(english.out.find(line), std::string::npos) << line << "\n" << english.out;
    for (const char* line :
         {"\nCo\u00fbt d'emprunt\n", "\nLegal (pr\u00e9pay\u00e9)                          1\u202f500,00\n",
          "\nRajustement d'int\u00e9r\u00eats (13 jours)        393,54\n",
          "\nVersements faits pendant le terme        60 sur 346\n",
          "\nMontant pay\u00e9 pendant le terme            73\u202f576,80\n", ", le 28 novembre 2055\n",
          "6,17\u00a0% (M\u00e9thode canadienne, co\u00fbt"})
        EXPECT_NE(french.out.find(line), std::string::npos) << line << "\n" << french.out;
    for (const char* english : {"Cost of borrowing", "Amount", "prepaid", "Annual percentage rate", ", on "})
        EXPECT_EQ(std::string::npos, french.out.find(english, french.out.find("\n\n"))) << english;

    // Two cases: the second with a plan, shown without it and with it.
    const RunResult compareEnglish = report({"--compare", "client.case", "fee.case", "--csv", "en.csv"});
    const RunResult compareFrench =
        report({"--compare", "client.case", "fee.case", "--language", "fr", "--csv", "fr.csv", "-o", "cmp.pdf"});
    ASSERT_EQ(0, compareEnglish.exitCode) << compareEnglish.err;
    ASSERT_EQ(0, compareFrench.exitCode) << compareFrench.err;
    for (const char* words : {"Case ", "Rate %", "Frequency", "APR %", "monthly", "2/year", "yr 25 pmt 12",
                              "fee without plan", "fee with plan", "5.50-6.25", "250,000.00"})
        EXPECT_NE(compareEnglish.out.find(words), std::string::npos) << words << "\n" << compareEnglish.out;
    for (const char* words : {"Cas ", "Taux %", "Fr\u00e9quence", "TAC %", "mensuel", "2/an", "an 25 vers. 12",
                              "fee sans plan", "fee avec plan", "5,50-6,25", "250\u202f000,00"})
        EXPECT_NE(compareFrench.out.find(words), std::string::npos) << words << "\n" << compareFrench.out;
    for (const char* english : {"monthly", "year", "yr ", "without", "Principal"})
        EXPECT_EQ(std::string::npos, compareFrench.out.find(english)) << english << "\n" << compareFrench.out;
    // The CSV is a machine format in every language.
    EXPECT_EQ(readFile(path("en.csv")), readFile(path("fr.csv")));
    EXPECT_NE(pdfText("cmp.pdf").find("Capitalisation"), std::string::npos);
}

TEST_F(VrnwReportLanguageTest, OnlyEnglishAndFrenchAreLanguages)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"client.case", "--language", "de"},
                                                 std::vector<std::string>{"client.case", "--language"},
                                                 std::vector<std::string>{"client.case", "--language", "FR"}}) {
        const RunResult r = report(args);
        EXPECT_EQ(42, r.exitCode) << args.back();
        EXPECT_EQ(0u, r.err.find("Error: Usage error: --language")) << r.err;
    }
    EXPECT_FALSE(fileExists(path("client.pdf")));
}

TEST_F(VrnwReportExtrasTest, HelpListsEveryOption)
{
    const RunResult r = report({"--help"});
    EXPECT_EQ(0, r.exitCode);
    for (const char* option : {"--csv", "--json", "--summary", "--solve rate", "--accelerated 26|52", "--chart",
                               "--chart-page", "--compare", "--png", "--dpi", "--language en|fr"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}
// The margin room vrnw-params and the Margins dialog allow is the room the report really has
// on its Letter page: margins that take exactly it give a report, one character more gives
// message 182 and no PDF, for several font sizes.
TEST_F(VrnwReportTest, MarginRoomIsTheRoomOfTheLaidOutPage)
{
    const struct {
        int16_t regular, heavy;
    } fonts[] = {{-10, -10}, {-8, -8}, {-12, -14}, {-7, -11}, {-14, -9}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(std::to_string(f.regular) + " " + std::to_string(f.heavy));
        ReportParameters p;
        setDefaultReportParameters(p);
        p.regularSize = f.regular;
        p.heavySize = f.heavy;
        const int room = marginRoom(p);
        ASSERT_GT(room, 0);
        for (const int extra : {0, 1}) {
            p.leftMargin = static_cast<int16_t>(room - room / 3 + extra);
            p.rightMargin = static_cast<int16_t>(room / 3);
            std::string file(DataFileHeader::kSize + ReportParameters::kSize, '\0');
            p.encode(reinterpret_cast<unsigned char*>(file.data()) + DataFileHeader::kSize);
            writeFile(path("mortgage.p"), file);
            std::filesystem::remove(path("client.pdf"));
            const RunResult r = report({"client.case", "-o", "client.pdf"});
            EXPECT_EQ(extra == 0 ? 0 : 182, r.exitCode) << r.err;
            EXPECT_EQ(extra == 0, fileExists(path("client.pdf")));
        }
    }
}

// The run's temporary folder is a private one, so that what a run leaves there shows.
class VrnwReportScratchTest : public VrnwReportExtrasTest {
protected:
    void SetUp() override
    {
        VrnwReportExtrasTest::SetUp();
        const char* old = std::getenv("TMPDIR");
        hadTmpdir = old != nullptr;
        oldTmpdir = old ? old : "";
        scratch = path("scratch");
        std::filesystem::create_directory(scratch);
        setenv("TMPDIR", scratch.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadTmpdir)
            setenv("TMPDIR", oldTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
        VrnwReportExtrasTest::TearDown();
    }
    // Every file in the folder (and its subfolders) whose name starts with a dot, and every
    // file in the scratch folder but Qt's runtime folder (made there without a desktop
    // session): what a run must not leave behind.
    std::vector<std::string> leftBehind() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            const bool inScratch = e.path().parent_path() == scratch;
            if (inScratch && name.rfind("runtime-", 0) == 0)
                continue;
            if (name[0] == '.' || inScratch)
                names.push_back(e.path().string());
        }
        return names;
    }
    std::string scratch;
    std::string oldTmpdir;
    bool hadTmpdir = false;
};

// A failed output leaves every old file of the run as it was, the PDF too: the outputs are
// written beside their names and renamed together only when all are complete.
TEST_F(VrnwReportScratchTest, FailedOutputLeavesEveryOldFileAndNoScratch)
{
    writeFile(path("old.pdf"), "the old report\n");
    writeFile(path("old.csv"), "the old rows\n");
    writeFile(path("afile"), "not a folder\n");
    const std::vector<std::vector<std::string>> failing = {
        {"--png", "afile"},
        {"--png", "pages", "--csv", "missing/rows.csv"},
        {"--csv", "old.csv", "--json", "missing/rows.json"},
        {"--csv", "old.csv", "--chart", "missing/chart.svg"},
        {"--png", "pages", "--chart", "afile/chart.png"},
    };
    for (const std::vector<std::string>& extra : failing) {
        SCOPED_TRACE(extra[0] + " " + extra[1] + " " + extra.back());
        std::vector<std::string> args = {"client.case", "-o", "old.pdf"};
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = report(args);
        EXPECT_EQ(45, r.exitCode) << r.err;
        EXPECT_EQ("the old report\n", readFile(path("old.pdf")));
        EXPECT_EQ("the old rows\n", readFile(path("old.csv")));
        EXPECT_EQ(std::vector<std::string>{}, leftBehind());
        if (std::filesystem::exists(path("pages"))) {
            EXPECT_TRUE(std::filesystem::is_empty(path("pages")));
        }
    }
}

// Ended by a signal while it writes, a run removes its scratch PDF and its new files; a run
// that a harder kill ended leaves them, and the next run removes those (no process holds
// their lock) but not the files of a run still at work.
TEST_F(VrnwReportScratchTest, SignalsAndStaleFilesLeaveNoScratch)
{
    // A long report: fifty years of weekly payments, one row per payment.
    writeFile(path("long.case"), "Mortgage\nRate 5\nYears 50\nPaymentsPerYear 52\nCompoundingPerYear 2\n"
                                 "Principal 1000000\nPayment 0\n");
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        StartedProgram run = startProgram(VRNW_REPORT_EXE, {"long.case", "-t", "1", "--png", "pages"}, dir);
        // Signalled once its scratch PDF is there.
        for (int k = 0; k < 2000 && leftBehind().empty(); ++k)
            usleep(5000);
        ASSERT_FALSE(leftBehind().empty()) << "the run made no scratch file";
        usleep(100000);
        run.signal(sig);
        const RunResult r = run.wait();
        EXPECT_EQ(-sig, r.exitCode) << r.err;
        EXPECT_EQ(std::vector<std::string>{}, leftBehind());
    }

    // What a killed run left, and a file of a run at work (this test holds its lock).
    const std::string staleScratch = scratch + "/vrnw-report-AbC123";
    const std::string staleBeside = path(".client.pdf.XyZ789");
    const std::string busy = scratch + "/vrnw-report-Busy42";
    for (const std::string& name : {staleScratch, staleBeside, busy})
        writeFile(name, "%PDF-1.4 cut short");
    const int held = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(0, ::flock(held, LOCK_EX));
    const RunResult r = report({"client.case"});
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_FALSE(fileExists(staleScratch));
    EXPECT_FALSE(fileExists(staleBeside));
    EXPECT_TRUE(fileExists(busy));
    ::close(held);
    std::filesystem::remove(busy);
    EXPECT_EQ(std::vector<std::string>{}, leftBehind());
}

// A file size limit (ulimit -f) makes a write fail: the run says "File write error" and
// ends with 45, and leaves neither a new file beside an output nor a scratch file, whether
// the report tool or the batch test hits it.
TEST_F(VrnwReportScratchTest, AFileSizeLimitIsAWriteErrorAndLeavesNothing)
{
    writeFile(path("c1.cas"),
              "Mortgage\nRate 5\nYears 30\nPaymentsPerYear 12\nCompoundingPerYear 2\n"
              "Principal 100000\nPayment 536.82\n");
    writeFile(path("datalist"), "c1.cas\n");
    const struct {
        std::string run;
        std::string named;  // the file the message names
    } runs[] = {
        {std::string(VRNW_REPORT_EXE) + " client.case -t 1 -o big.pdf --csv big.csv", "big.pdf"},
        {std::string(VRNW_RUNDIR) + "/vrnw -p", "c1.out"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run);
        // 8 blocks of 512 bytes: more than a case file, less than a report or a schedule.
        const RunResult limited = runProgram("/bin/sh", {"-c", "ulimit -f 8 && exec " + r.run}, dir);
        EXPECT_EQ(45, limited.exitCode) << limited.err;
        EXPECT_NE(std::string::npos, limited.err.find("File write error: " + r.named)) << limited.err;
        EXPECT_FALSE(fileExists(path(r.named)));
        EXPECT_EQ(std::vector<std::string>{}, leftBehind());
    }
}

// Two runs onto the same outputs at once: each name holds the output of one run, and all of
// them hold the same run's (the PDF, the CSV and the JSON of one case), pair after pair.
TEST_F(VrnwReportScratchTest, TwoRunsOntoTheSameOutputsNeverMixThem)
{
    const std::vector<std::string> cases = {"client.case", "plain.case"};
    std::vector<std::string> csv, json, principal;
    for (const std::string& c : cases) {
        ASSERT_EQ(0, report({c, "-o", "one.pdf", "--csv", "one.csv", "--json", "one.json"}).exitCode);
        csv.push_back(readFile(path("one.csv")));
        json.push_back(readFile(path("one.json")));
    }
    ASSERT_NE(csv[0], csv[1]);
    principal = {"250,000.00", "350,000.00"};
    ASSERT_NE(std::string::npos, pdfText("one.pdf").find(principal[1]));
    const auto whose = [](const std::vector<std::string>& runs, const std::string& bytes) {
        return bytes == runs[0] ? 0 : bytes == runs[1] ? 1 : -1;
    };
    for (int pair = 0; pair < 25; ++pair) {
        SCOPED_TRACE(pair);
        std::vector<StartedProgram> runs;
        for (const std::string& c : cases)
            runs.push_back(
                startProgram(VRNW_REPORT_EXE, {c, "-o", "same.pdf", "--csv", "same.csv", "--json", "same.json"}, dir));
        for (StartedProgram& run : runs)
            EXPECT_EQ(0, run.wait().exitCode);
        const int run = whose(csv, readFile(path("same.csv")));
        ASSERT_NE(-1, run);
        EXPECT_EQ(run, whose(json, readFile(path("same.json"))));
        EXPECT_NE(std::string::npos, pdfText("same.pdf").find(principal[static_cast<size_t>(run)]));
    }
    EXPECT_EQ(std::vector<std::string>{}, leftBehind());
}

}  // namespace
