#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "jlib/aborting.h"
#include "jlib/flawtag.h"
#include "jlib/guard.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "jlib/xarray.h"
#include "tests/testutil.h"

namespace {

class ErrorsTest : public TempDirTest {};

// 1994/07/23 14:05 local time is not needed; only the format of the stamp matters.
TEST_F(ErrorsTest, InternalErrorAppendsToTheLogShowsAndExits)
{
    for (int run = 0; run < 2; ++run)
        EXPECT_EXIT((setMessageBackend(nullptr), internalError(41, "textstr", 167, "Jul 23 1994")),
                    ::testing::ExitedWithCode(41), "Error: \nUnexpected error:\n\n    textstr\\(167\\)\n    Jul 23 1994; \\[");
    const std::vector<std::string> lines = splitLines(readFile("mortgage.err"));
    ASSERT_EQ(10u, lines.size());
    for (int entry = 0; entry < 2; ++entry) {
        const size_t k = 5 * entry;
        EXPECT_EQ("", lines[k]);
        EXPECT_EQ("Unexpected error:", lines[k + 1]);
        EXPECT_EQ("", lines[k + 2]);
        EXPECT_EQ("    textstr(167)", lines[k + 3]);
        EXPECT_EQ(0u, lines[k + 4].find("    Jul 23 1994; ["));
        // "[yyyy/mm/dd hh:mm]"
        EXPECT_EQ(std::string("    Jul 23 1994; [").size() + 17, lines[k + 4].size());
    }
}

TEST_F(ErrorsTest, FatalAbortShowsTheFormattedDetailAndExitsWithTheTextId)
{
    loadProgramTexts();
    EXPECT_EXIT((setMessageBackend(nullptr), fatalAbort(theTexts(), 33, 59, "%s", "x")),
                ::testing::ExitedWithCode(33), "^Error: Wrong option[^:]*: x\n$");
    const char* noFormat = "";
    EXPECT_EXIT((setMessageBackend(nullptr), fatalAbort(theTexts(), 33, 59, noFormat)), ::testing::ExitedWithCode(33),
                "^Error: Wrong option [^:]*\\)\n$");
}

TEST_F(ErrorsTest, ErrorMessageRoutineReturnsAndOverlongMessagesAreInternalErrors)
{
    loadProgramTexts();
    EXPECT_EQ(kAnswerOk, showError(theTexts(), 27, 59, kBoxOk, "%s %d", "bad_alloc", 40));
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ("Not enough memory: bad_alloc 40", recorder.boxes[0].text);
    const std::string longText(300, 'y');
    EXPECT_EXIT((setMessageBackend(nullptr), showError(theTexts(), 27, 59, kBoxOk, "%s", longText.c_str())),
                ::testing::ExitedWithCode(12), "showerr");
}

TEST_F(ErrorsTest, FlawTagBeepsOnceWhenMadeAndAgainWhenShown)
{
    loadProgramTexts();
    const FlawTag tag(HERE("file"), 32, "mortgage.v");
    EXPECT_EQ(1, recorder.beeps);
    tag.show(theTexts(), kBoxOk);
    EXPECT_EQ(2, recorder.beeps);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ("File open error: mortgage.v", recorder.boxes[0].text);
    EXPECT_EQ("Error", recorder.boxes[0].caption);

    EXPECT_STREQ("-7", FlawTag(HERE("jvect"), 27, -7L).detail);
    EXPECT_STREQ("12 of 3", FlawTag(27, HERE("x"), "%d of %d", 12, 3).detail);
    // A detail that makes the message 256 characters or longer is an internal error.
    const std::string longDetail(250, 'z');
    EXPECT_EXIT((setMessageBackend(nullptr), FlawTag(HERE("x"), 32, longDetail.c_str())),
                ::testing::ExitedWithCode(41), "flawtag");
}

// The command guard shows what a command throws and lets the program go on; only what it
// cannot name ends the program, as internal error 38 at the caller's module and line.
TEST_F(ErrorsTest, CommandGuardShowsWhatACommandThrows)
{
    loadProgramTexts();
    const struct {
        std::function<void()> command;
        int exitCode;  // of the outcome the guard returns; 0 for none
        const char* message;
    } cases[] = {
        {[] {}, 0, nullptr},
        {[] { throw FlawTag("detailbu", 30, "Jul 23 1994", 27, "detailButton"); }, kFlawExitCode, "detailButton"},
        {[] { throw std::bad_alloc(); }, 27, "Not enough memory"},
        {[] { throw std::runtime_error("schedule"); }, 38, "schedule"},
    };
    for (const auto& c : cases) {
        recorder.boxes.clear();
        const Outcome outcome = guardCommand(c.command, "mortdlg", 215, "Jul 23 1994", 0);
        EXPECT_EQ(c.exitCode, outcome ? outcome.exitCode() : 0);
        if (c.message) {
            ASSERT_FALSE(recorder.boxes.empty());
            EXPECT_NE(std::string::npos, recorder.boxes.back().text.find(c.message)) << recorder.boxes.back().text;
        }
    }
    EXPECT_EXIT((setMessageBackend(nullptr), guardCommand([] { throw 7; }, "mortdlg", 215, "Jul 23 1994", 0)),
                ::testing::ExitedWithCode(38), "mortdlg\\(215\\)");
}

TEST_F(ErrorsTest, PointerArrayTestsEveryIndex)
{
    int a = 1;
    XArray<int, 25> items;
    items[0] = &a;
    items[24] = &a;
    EXPECT_EQ(&a, items[24]);
    EXPECT_EQ(nullptr, items[1]);
    for (int k : {-1, 25})
        EXPECT_EXIT((setMessageBackend(nullptr), static_cast<void>(items[k])), ::testing::ExitedWithCode(41), "xarray\\(128\\)");
}

}  // namespace
