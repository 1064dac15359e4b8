/*
 * Checks the report parameters from start-up to disk: the defaults without a file, loading a
 * stored record, keeping or creating the header on a save, and saving through a symbolic link. A
 * parameter file is 498 bytes, a 112-byte header followed by the encoded 386-byte record. The
 * parameters are state shared by the whole program, so the fixture resets and applies them before
 * each of its tests, which then work on mortgage.p in the temporary directory.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/mortdata.h"
#include "engine/repparam.h"
#include "jlib/flawtag.h"
#include "jlib/sprintfx.h"
#include "tests/testutil.h"

namespace {

class ParametersTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        setTheDefaultData(&defaults);
        // The parameters outlive a test, so a page length or margin changed by one would otherwise
        // reach the next.
        setDefaultReportParameters(currentReportParameters());
        applyReportParameters();
    }
    void TearDown() override
    {
        // The pointer set in SetUp refers to a member of this fixture and would dangle once the
        // test object is gone.
        setTheDefaultData(nullptr);
        TempDirTest::TearDown();
    }
    MortgageDefaultData defaults;
};

TEST_F(ParametersTest, DefaultsWithoutAFile)
{
    loadReportParameters();
    const ReportSettings& s = reportSettings();
    EXPECT_EQ(50, s.maxYears);
    EXPECT_EQ(62, s.pageLength);
    const int16_t sizes[] = {s.leftMargin, s.rightMargin, s.topMargin, s.bottomMargin, s.headlineSize,
                             s.subHeadlineSize, s.regularSize, s.heavySize, s.smallSize};
    const int16_t expected[] = {8, 8, 4, 6, -14, -12, -10, -10, -8};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(expected[k], sizes[k]) << k;
    EXPECT_STREQ("Arial", s.fontFace);
    const ReportParameters& p = currentReportParameters();
    EXPECT_STREQ(" Orvek Corporation ", p.agentCompany);
    EXPECT_STREQ(p.agentCompany, p.subHeadline);
    EXPECT_STREQ(" Orvek Corporation ", defaults.agentCompany);
    EXPECT_TRUE(recorder.boxes.empty());
}

// The left margin starts at byte 6 of the record, so the value 26 puts a Ctrl-Z byte into the
// file. Windows text-mode reading takes that byte as the end of the file, and the agent names
// behind it would be lost.
TEST_F(ParametersTest, FileWithByte26LoadsCompletelyAndApplies)
{
    ReportParameters p;
    setDefaultReportParameters(p);
    p.leftMargin = 26;
    p.smallSize = -7;
    boundedCopy(p.agentLastName, "Lee", sizeof p.agentLastName);
    boundedCopy(p.agentCompany, "North Bank", sizeof p.agentCompany);
    std::string file(112 + 386, '\0');
    p.encode(reinterpret_cast<unsigned char*>(file.data()) + 112);
    writeFile("mortgage.p", file);

    loadReportParameters();
    EXPECT_EQ(26, reportSettings().leftMargin);
    EXPECT_EQ(-7, reportSettings().smallSize);
    EXPECT_STREQ("Lee", defaults.agentLastName);
    EXPECT_STREQ("North Bank", defaults.agentCompany);
    // The record was given only a new company, so the sub-headline has to follow from it on
    // loading.
    EXPECT_STREQ("North Bank", currentReportParameters().subHeadline);
}

// A parameter file of the test with a header title the save must keep and a page length.
std::string parameterFile(char headerMark, int16_t pageLength)
{
    ReportParameters p;
    setDefaultReportParameters(p);
    p.pageLength = pageLength;
    std::string file(112 + 386, '\0');
    file[0] = headerMark;
    p.encode(reinterpret_cast<unsigned char*>(file.data()) + 112);
    return file;
}

TEST_F(ParametersTest, SavingKeepsTheHeaderReadAtStartUp)
{
    writeFile("mortgage.p", parameterFile('H', 62));
    loadReportParameters();
    currentReportParameters().pageLength = 70;
    // Preset to the opposite of the expected answer, so that the check fails if the save leaves it
    // untouched.
    bool created = true;
    EXPECT_EQ(0, saveReportParameters(0, &created));
    EXPECT_FALSE(created);
    const std::string saved = readFile("mortgage.p");
    ASSERT_EQ(498u, saved.size());
    EXPECT_EQ('H', saved[0]);
    EXPECT_EQ(70, static_cast<unsigned char>(saved[112 + 4]));
    EXPECT_TRUE(recorder.boxes.empty());
    // Nothing is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(2, files);  // the text table and mortgage.p
}

TEST_F(ParametersTest, SavingWithoutAFileMakesItWithTheModelHeader)
{
    currentReportParameters().leftMargin = 12;
    bool created = false;
    EXPECT_EQ(0, saveReportParameters(0, &created));
    EXPECT_TRUE(created);
    const std::string saved = readFile("mortgage.p");
    ASSERT_EQ(498u, saved.size());
    const DataFileHeader header = DataFileHeader::decode(reinterpret_cast<const unsigned char*>(saved.data()));
    // The expected title is 31 characters long and ends in the middle of a word.
    EXPECT_STREQ("MORTGAGE parameter file from Or", header.title);
    EXPECT_STREQ("mortgage.p", header.fileName);
    EXPECT_EQ(2, header.count);
    EXPECT_EQ(12, static_cast<unsigned char>(saved[112 + 6]));
    // The next save finds it and keeps that header.
    EXPECT_EQ(0, saveReportParameters(0, &created));
    EXPECT_FALSE(created);
    EXPECT_EQ(saved, readFile("mortgage.p"));
}

// Replacing the file by name would turn the link into a plain file, so the save has to reach the
// link's target.
TEST_F(ParametersTest, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    std::filesystem::create_directory("real");
    writeFile("real/kept.p", parameterFile('H', 62));
    std::filesystem::create_symlink("real/kept.p", "mortgage.p");
    loadReportParameters();
    currentReportParameters().pageLength = 66;
    EXPECT_EQ(0, saveReportParameters(0));
    EXPECT_TRUE(std::filesystem::is_symlink("mortgage.p"));
    EXPECT_EQ(66, static_cast<unsigned char>(readFile("real/kept.p")[112 + 4]));

    // A link to a device that cannot take the bytes (the always-full one) stays as it was.
    std::filesystem::remove("mortgage.p");
    // On Linux every write to this device fails for want of space, so the save returns 45 and
    // shows one box.
    std::filesystem::create_symlink("/dev/full", "mortgage.p");
    EXPECT_EQ(45, saveReportParameters(0));
    EXPECT_EQ("/dev/full", std::filesystem::read_symlink("mortgage.p").string());
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.rfind("File write error: mortgage.p", 0)) << recorder.boxes[0].text;
}

TEST(MarginText, DigitsUpToTheLargest16BitValue)
{
    // Reading stops at the first character that is no digit. The nineteen nines exceed even a
    // signed 64-bit integer, so the limit cannot wait for a finished sum of that type.
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {{"", 0}, {"8", 8}, {"0012", 12}, {"32767", 32767}, {"32768", 32767}, {"9999999999999999999", 32767},
                 {"12x", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, marginFromText(c.text)) << c.text;
}

}  // namespace
