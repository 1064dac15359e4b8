#include <string>

#include "jlib/textpack.h"
#include "jlib/textstr.h"
#include "tests/testutil.h"

namespace {

class TextTableTest : public TempDirTest {};

std::string table(const std::vector<std::string>& texts) { return packTextTable(texts, DataFileHeader{}); }

TEST_F(TextTableTest, LooksUpTextsByIdAndStoresTheBlockComplemented)
{
    const std::string bytes = table({"A", "", "BC"});
    // A, its terminator, the empty text's terminator: 255 - 'A', 255, 255.
    EXPECT_EQ(190, static_cast<unsigned char>(bytes[112]));
    EXPECT_EQ(255, static_cast<unsigned char>(bytes[113]));
    EXPECT_EQ(255, static_cast<unsigned char>(bytes[114]));
    writeFile("t.t", bytes);
    TextString texts("t.t");
    ASSERT_EQ(0, texts.status());
    EXPECT_STREQ("A", texts.text(0));
    EXPECT_STREQ("", texts.text(1));
    EXPECT_STREQ("BC", texts.text(2));
    EXPECT_STREQ("", texts.text(3));
    EXPECT_STREQ("", texts.text(65535));
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(TextTableTest, ComposesMessagesWithOneColonOrTwoBlanks)
{
    writeFile("t.t", table({"zero", "File open error", "Error"}));
    TextString texts("t.t");
    texts.messageBox(1, 2, "mortgage.p", kBoxOk);
    texts.messageBox(1, 2, "", kBoxOk);
    texts.messageBox(1, 2, nullptr, kBoxOk);
    ASSERT_EQ(3u, recorder.boxes.size());
    EXPECT_EQ("File open error: mortgage.p", recorder.boxes[0].text);
    EXPECT_EQ("Error", recorder.boxes[0].caption);
    EXPECT_EQ("File open error  ", recorder.boxes[1].text);
    EXPECT_EQ("File open error  ", recorder.boxes[2].text);
    EXPECT_EQ(3, recorder.beeps);
}

TEST_F(TextTableTest, BuiltinMessageAppendsItsLocation)
{
    TextString::builtinMessageBox(32, 59, "x");
    ASSERT_EQ(1u, recorder.boxes.size());
    const std::string& text = recorder.boxes[0].text;
    EXPECT_EQ(0u, text.find("File open error: x\n(textstr "));
    EXPECT_EQ(')', text.back());
    EXPECT_EQ("Error", recorder.boxes[0].caption);
    EXPECT_EQ(kBoxTaskModal | kBoxIconExclamation, recorder.boxes[0].style);
}

TEST_F(TextTableTest, FailedLaterLoadKeepsTheTexts)
{
    writeFile("t.t", table({"first"}));
    TextString texts("t.t");
    texts.load("missing.t");
    EXPECT_EQ(0, texts.status());
    EXPECT_STREQ("first", texts.text(0));
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("File open error: missing.t"));
}

// Malformed files are refused with a message; the texts are never read out of bounds and
// the status stays "Not ready" (the entry point then ends the program with exit code 5).
TEST_F(TextTableTest, MalformedFilesAreRefused)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string pastBlock = table({"A", "B"});
    pastBlock[pastBlock.size() - 1] = 9;  // offset of text 1 becomes 0x0902, past the 4-byte block
    std::string noTerminator = table({"AB"});
    noTerminator[114] = static_cast<char>(~'C');  // the only terminator is overwritten
    std::string countTooLarge = table({"A"});
    countTooLarge[102] = 50;  // 50 offsets announced, one present
    std::string sizeTooLarge = table({"A"});
    sizeTooLarge[104] = static_cast<char>(0xFF);
    sizeTooLarge[105] = static_cast<char>(0xFF);
    const Case cases[] = {
        {"offset past the block", pastBlock, "File format is not valid"},
        {"text without terminator", noTerminator, "File format is not valid"},
        {"count larger than the file", countTooLarge, "File read error"},
        {"block size above the limit", sizeTooLarge, "File format is not valid"},
        {"header cut short", std::string(50, '\0'), "File read error"},
        {"empty file", std::string(), "File read error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.boxes.clear();
        writeFile("bad.t", c.bytes);
        TextString texts;
        texts.load("bad.t");
        EXPECT_EQ(31, texts.status());
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ(0u, recorder.boxes[0].text.find(std::string(c.message) + ": bad.t"));
    }
}

TEST_F(TextTableTest, UnloadedTableIsAnInternalError)
{
    TextString texts;
    EXPECT_EXIT((setMessageBackend(nullptr), texts.text(0)), ::testing::ExitedWithCode(41), "Unexpected error");
}

}  // namespace
