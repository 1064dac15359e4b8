#include <string>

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

TEST_F(ParametersTest, SavingNeedsAnExistingFileAndKeepsItsHeader)
{
    try {
        saveReportParameters(0);
        FAIL() << "no tag";
    } catch (const FlawTag& tag) {
        EXPECT_EQ(32, tag.code);
        EXPECT_STREQ("mortgage.p", tag.detail);
    }
    EXPECT_FALSE(fileExists("mortgage.p"));

    std::string file(112 + 386, '\0');
    file[0] = 'H';  // a header title the save must keep
    writeFile("mortgage.p", file);
    currentReportParameters().pageLength = 0;
    loadReportParameters();
    currentReportParameters().pageLength = 70;
    saveReportParameters(0);
    const std::string saved = readFile("mortgage.p");
    ASSERT_EQ(498u, saved.size());
    EXPECT_EQ('H', saved[0]);
    EXPECT_EQ(70, static_cast<unsigned char>(saved[112 + 4]));
    EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
