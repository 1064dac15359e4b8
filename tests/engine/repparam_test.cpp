#include <sys/mount.h>
#include <unistd.h>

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
        setDefaultReportParameters(currentReportParameters());
        applyReportParameters();
    }
    void TearDown() override
    {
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
    EXPECT_STREQ("MORTGAGE parameter file from Or", header.title);
    EXPECT_STREQ("mortgage.p", header.fileName);
    EXPECT_EQ(2, header.count);
    EXPECT_EQ(12, static_cast<unsigned char>(saved[112 + 6]));
    // The next save finds it and keeps that header.
    EXPECT_EQ(0, saveReportParameters(0, &created));
    EXPECT_FALSE(created);
    EXPECT_EQ(saved, readFile("mortgage.p"));
}

TEST_F(ParametersTest, SavingThroughASymbolicLinkReplacesItsTargetAndRefusesADevice)
{
    std::filesystem::create_directory("real");
    writeFile("real/kept.p", parameterFile('H', 62));
    std::filesystem::create_symlink("real/kept.p", "mortgage.p");
    loadReportParameters();
    currentReportParameters().pageLength = 66;
    EXPECT_EQ(0, saveReportParameters(0));
    EXPECT_TRUE(std::filesystem::is_symlink("mortgage.p"));
    EXPECT_EQ(66, static_cast<unsigned char>(readFile("real/kept.p")[112 + 4]));

    // A link to a device (here the always-full one) is not replaced by a plain file.
    std::filesystem::remove("mortgage.p");
    std::filesystem::create_symlink("/dev/full", "mortgage.p");
    EXPECT_EQ(45, saveReportParameters(0));
    EXPECT_EQ("/dev/full", std::filesystem::read_symlink("mortgage.p").string());
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(0u, recorder.boxes[0].text.rfind("File write error: mortgage.p", 0)) << recorder.boxes[0].text;
}

// A small file system of its own for the test (needs the right to mount, as root in the
// test container); the folder becomes the working folder while it is mounted.
class ScratchMount {
public:
    explicit ScratchMount(const std::string& where) : where_(where)
    {
        std::filesystem::create_directory(where);
        mounted_ = mount("vrnw-test", where.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~ScratchMount()
    {
        if (mounted_)
            umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool makeReadOnly() const
    {
        return mount(nullptr, where_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
    }

private:
    std::string where_;
    bool mounted_ = false;
};

// Fills the file system of the working folder to the last byte.
void fillFileSystem()
{
    std::FILE* filler = std::fopen("filler", "wb");
    ASSERT_NE(nullptr, filler);
    std::setvbuf(filler, nullptr, _IONBF, 0);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fwrite(block.data(), 1, 1, filler);  // the last partial page
    std::fclose(filler);
}

TEST_F(ParametersTest, AFailedSaveLeavesTheOldFileAsItWasAndSaysWhy)
{
    const struct {
        const char* name;
        bool readOnly;
        const char* reason;
    } cases[] = {
        {"read-only", true, "Read-only file system"},
        {"full", false, "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMount scratch(path(c.name));
        if (!scratch.mounted())
            GTEST_SKIP() << "mounting a scratch file system needs the right to mount";
        ASSERT_EQ(0, chdir(c.name));
        // A folder with its own text table keeps the parameter file by its plain name.
        std::filesystem::copy_file(path("morttxte.t"), "morttxte.t");
        const std::string old = parameterFile('H', 62);
        writeFile("mortgage.p", old);
        loadReportParameters();
        if (c.readOnly) {
            ASSERT_TRUE(scratch.makeReadOnly());
        } else {
            fillFileSystem();
        }
        currentReportParameters().pageLength = 70;
        recorder.boxes.clear();
        EXPECT_EQ(45, saveReportParameters(0));
        EXPECT_EQ(old, readFile("mortgage.p"));
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ(0u, recorder.boxes[0].text.rfind("File write error: mortgage.p", 0)) << recorder.boxes[0].text;
        EXPECT_NE(std::string::npos, recorder.boxes[0].text.find(c.reason)) << recorder.boxes[0].text;
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator("."))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(c.readOnly ? 2u : 3u, names.size()) << "a temporary file was left";
        ASSERT_EQ(0, chdir(dir.c_str()));
    }
}

TEST(MarginText, DigitsUpToTheLargest16BitValue)
{
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {{"", 0}, {"8", 8}, {"0012", 12}, {"32767", 32767}, {"32768", 32767}, {"9999999999999999999", 32767},
                 {"12x", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, marginFromText(c.text)) << c.text;
}

}  // namespace
