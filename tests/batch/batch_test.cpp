#include <filesystem>
#include <string>

#include "tests/testutil.h"

namespace {

const char* const kCase =
    "Mortgage\n"
    "Rate 12\n"
    "Years 1\n"
    "PaymentsPerYear 12\n"
    "CompoundingPerYear 12\n"
    "Principal 1000\n"
    "Payment 100\n";

// Runs vrnw's batch test in a temporary folder holding the compiled text table.
class BatchTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte.t", path("morttxte.t"));
    }
    RunResult vrnw(const std::vector<std::string>& args) { return runProgram(VRNW_EXE, args, dir); }
    std::vector<std::string> summary() const
    {
        std::vector<std::string> lines = splitLines(readFile(path("mortgage.rep")));
        EXPECT_GE(lines.size(), 2u);
        EXPECT_EQ(0u, lines.empty() ? 0u : lines[0].find("Varnholt batch test summary 2"));
        return lines.size() > 2 ? std::vector<std::string>(lines.begin() + 2, lines.end()) : std::vector<std::string>{};
    }
};

TEST_F(BatchTest, CasesInOtherFoldersGiveResultsHereAndNormalisedFilesBeside)
{
    std::filesystem::create_directory(path("cases"));
    writeFile(path("cases/a.cas"), kCase);
    writeFile(path("b.cas"), std::string(kCase) + "Anniversary[5] 2000\n");
    writeFile(path("datalist"), "cases/a.cas\nb.cas\n");
    RunResult r = vrnw({"-a"});
    EXPECT_EQ(41, r.exitCode);  // no expected files yet
    EXPECT_EQ("Error: File open error: a.std\n", r.err);
    ASSERT_TRUE(fileExists(path("a.out")));
    EXPECT_TRUE(fileExists(path("cases/a.dat")));

    std::filesystem::copy_file(path("a.out"), path("a.std"));
    writeFile(path("b.std"), "");
    r = vrnw({"-a"});
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_TRUE(fileExists(path("b.out")));
    const std::vector<std::string> lines = summary();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Data file cases/a.cas - OK", lines[0]);
    EXPECT_EQ("Data file b.cas - Different at line 1", lines[1]);
    EXPECT_EQ("Mortgage\nRate 12.000000\nYears 1\nFurtherPayments 0\nPaymentsPerYear 12\n"
              "CompoundingPerYear 12\nPayment 100.000000\nPrincipal 1000.000000\n"
              "Anniversary[01] 0\nAnniversary[02] 0\nAnniversary[03] 0\nAnniversary[04] 0\n"
              "Anniversary[05] 2000\n",
              readFile(path("b.dat")));
}

TEST_F(BatchTest, ComparisonNamesTheFirstDifferingLine)
{
    writeFile(path("a.cas"), kCase);
    writeFile(path("b.cas"), kCase);
    writeFile(path("c.cas"), kCase);
    writeFile(path("list"), "a.cas\r\nb.cas\r\nc.cas\n");  // "\r\n" reads like "\n"
    writeFile(path("a.std"), "");
    writeFile(path("b.std"), "");
    writeFile(path("c.std"), "");
    ASSERT_EQ(0, vrnw({"-flist", "-p"}).exitCode);
    const std::string out = readFile(path("a.out"));
    std::vector<std::string> lines = splitLines(out);
    std::string seventh = out, extra = out + "one more\n", crlf;
    for (size_t k = 0; k < lines.size(); ++k)
        crlf += lines[k] + (k == 6 ? "x" : "") + "\r\n";
    writeFile(path("a.std"), crlf);   // line 7 differs; the rest only by "\r\n"
    writeFile(path("b.std"), extra);  // one line more than the result
    writeFile(path("c.std"), out);
    ASSERT_EQ(0, vrnw({"-flist", "-p"}).exitCode);
    const std::vector<std::string> s = summary();
    ASSERT_EQ(3u, s.size());
    EXPECT_EQ("Data file a.cas - Different at line 7", s[0]);
    EXPECT_EQ("Data file b.cas - Different at line " + std::to_string(lines.size() + 1), s[1]);
    EXPECT_EQ("Data file c.cas - OK", s[2]);
    EXPECT_NE(std::string::npos, out.find("          Year  1\n"));  // -p: one row per payment
}

// Each refused input: its message on standard error and its exit code.
TEST_F(BatchTest, RefusedInputsEndWithTheirMessageAndCode)
{
    const struct {
        const char* name;
        const char* caseText;
        const char* list;
        int exitCode;
        const char* message;
    } cases[] = {
        {"list line without line end", kCase, "a.cas\na.cas", 3, "Error: Input line too long or not ended: a.cas\n"},
        {"keyword before the case", "Rate 5\nMortgage\n", "a.cas\n", 3, "Error: Keyword missing: Mortgage\n"},
        {"unknown keyword", "Mortgage\nInterest 5\n", "a.cas\n", 2, "Error: Wrong keyword: Interest 5\n"},
        {"anniversary without bracket", "Mortgage\nAnniversary 5 100\n", "a.cas\n", 2,
         "Error: Wrong keyword: Anniversary 5 100\n"},
        {"anniversary index 0", "Mortgage\nAnniversary[0] 100\n", "a.cas\n", 9,
         "Error: Anniversary payment year must be from 1 to 99  \n"},
        {"anniversary index 100", "Mortgage\nAnniversary[100] 100\n", "a.cas\n", 9,
         "Error: Anniversary payment year must be from 1 to 99  \n"},
        {"anniversary index of many digits", "Mortgage\nAnniversary[99999999999999999999999] 1\n", "a.cas\n", 9,
         "Error: Anniversary payment year must be from 1 to 99  \n"},
        {"missing case file", kCase, "missing.cas\n", 41, "Error: File open error: missing.cas\n"},
        {"missing list", kCase, nullptr, 41, "Error: File open error: datalist\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path("datalist"));
        writeFile(path("a.cas"), c.caseText);
        writeFile(path("a.std"), "");
        if (c.list)
            writeFile(path("datalist"), c.list);
        const RunResult r = vrnw({"-a"});
        EXPECT_EQ(c.exitCode, r.exitCode);
        EXPECT_EQ(c.message, r.err);
    }
    // The unended list line came after a first case that was processed and recorded.
    writeFile(path("a.cas"), kCase);
    writeFile(path("datalist"), "a.cas\na.cas");
    vrnw({"-a"});
    const std::vector<std::string> s = summary();
    ASSERT_EQ(1u, s.size());
    EXPECT_EQ("Data file a.cas - Different at line 1", s[0]);
}

// Long lines and names from the files are cut in messages instead of overflowing them.
TEST_F(BatchTest, OverlongListLinesAndNamesGiveTheirOwnMessages)
{
    writeFile(path("datalist"), std::string(300, 'x') + "\n");
    RunResult r = vrnw({"-a"});
    EXPECT_EQ(3, r.exitCode);
    EXPECT_EQ("Error: Input line too long or not ended: " + std::string(180, 'x') + "...\n", r.err);

    const std::string name(240, 'n');
    writeFile(path("datalist"), name + "\n");
    r = vrnw({"-a"});
    EXPECT_EQ(41, r.exitCode);
    EXPECT_EQ("Error: File open error: ..." + std::string(180, 'n') + "\n", r.err);

    writeFile(path("datalist"), "a.cas\n");
    writeFile(path("a.cas"), "Mortgage\nRate " + std::string(300, '1') + "\n");
    r = vrnw({"-a"});
    EXPECT_EQ(3, r.exitCode);
    EXPECT_EQ("Error: A line of the case file is too long: Rate " + std::string(175, '1') + "...\n", r.err);
}

TEST_F(BatchTest, SecondCaseInAFileIsIgnoredAfterAWarning)
{
    writeFile(path("a.cas"), std::string(kCase) + "Mortgage\nRate 99\n");
    writeFile(path("a.std"), "");
    writeFile(path("datalist"), "a.cas\n");
    const RunResult r = vrnw({"-a"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ("Warning: The case file holds more than one case; only the first is used  \n", r.err);
    EXPECT_NE(std::string::npos, readFile(path("a.dat")).find("Rate 12.000000\n"));
}

// A case that fails to compute stops the computing of later cases. Their comparison still
// runs; a result file left by an earlier run is removed first, so that it cannot pass.
TEST_F(BatchTest, FailedCaseStopsLaterCasesAndStaleResultsCannotPass)
{
    writeFile(path("bad.cas"), "Mortgage\nRate 12\nYears 1\nCompoundingPerYear 12\nPrincipal 1000\nPayment 5\n");
    writeFile(path("good.cas"), kCase);
    writeFile(path("datalist"), "good.cas\nbad.cas\ngood.cas\n");
    writeFile(path("good.std"), "");
    writeFile(path("bad.std"), "stale");
    writeFile(path("bad.out"), "stale");
    const RunResult r = vrnw({"-a"});
    EXPECT_EQ(41, r.exitCode);
    EXPECT_EQ("Error: The payment does not exceed the interest of the first period  \n"
              "Error: File open error: bad.out\n",
              r.err);
    const std::vector<std::string> s = summary();
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ("Data file good.cas - Different at line 1", s[0]);
    EXPECT_EQ("Data file bad.cas - ", s[1]);
}

TEST_F(BatchTest, ParameterPageLengthShapesEveryPage)
{
    writeFile(path("a.cas"), kCase);
    writeFile(path("a.std"), "");
    writeFile(path("datalist"), "a.cas\n");
    std::string params(112 + 386, '\0');
    params[112 + 0] = 50;  // maximum years
    params[112 + 4] = 30;  // page length
    writeFile(path("mortgage.p"), params);
    ASSERT_EQ(0, vrnw({"-p"}).exitCode);
    const size_t lines = splitLines(readFile(path("a.out"))).size();
    EXPECT_EQ(60u, lines);  // 12 rows need two pages of 30 lines
    params[112 + 4] = 5;
    writeFile(path("mortgage.p"), params);
    const RunResult r = vrnw({"-p"});
    EXPECT_EQ(41, r.exitCode);
    EXPECT_EQ(0u, r.err.find("Error: The page length is too small for the text schedule; the smallest page length is: "));
    EXPECT_FALSE(fileExists(path("a.out")));
}

}  // namespace
