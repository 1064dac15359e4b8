#include <cstring>
#include <string>

#include "engine/defwrite.h"
#include "engine/mortdata.h"
#include "jlib/sprintfx.h"
#include "tests/engine/enginetest.h"

namespace {

class DefaultDataTest : public EngineTest {
protected:
    static std::string recordBytes(const MORTGAGE_DATA& d)
    {
        std::string raw(MORTGAGE_DATA::kSize, '\0');
        d.encode(reinterpret_cast<unsigned char*>(raw.data()));
        return raw;
    }
    static double fromBits(uint64_t bits)
    {
        double x;
        std::memcpy(&x, &bits, 8);
        return x;
    }
};

TEST_F(DefaultDataTest, WithoutTheFileTheBuiltInDefaultsStay)
{
    MortgageDefaultData d;
    EXPECT_EQ(12, d.paymentsPerYear);
    EXPECT_EQ(2, d.compoundingPerYear);
    EXPECT_EQ(0.0, d.principal);
    EXPECT_EQ(0, d.years);
    EXPECT_STREQ("", d.clientLastName);
    EXPECT_EQ(0, d.status);
    EXPECT_TRUE(recorder.boxes.empty());
}

// What the writer stores, the reader reads back exactly, even where a value's bytes are the
// line-end bytes 10 and 13 that the text mode translates.
TEST_F(DefaultDataTest, WrittenFileReadsBackExactly)
{
    MORTGAGE_DATA written;
    written.principal = 100000.0;
    written.payment = fromBits(0x40860A0D0A0D0A0DULL);  // bytes 13, 10, 13, 10 ...
    written.rate = fromBits(0x3FB20A0A0D0D0A0DULL);
    written.anniversary[5] = 0x0D0A;  // 13, 10 in the file as 13, 13, 10
    written.paymentsPerYear = 52;
    boundedCopy(written.clientLastName, "Smith", sizeof written.clientLastName);
    const DefaultsEncoding file = encodeDefaultsFile(DataFileHeader{}, written);
    ASSERT_TRUE(file.ok);
    EXPECT_TRUE(file.adjustments.empty());
    EXPECT_GT(file.bytes.size(), 112u + 598u);  // line ends were expanded
    writeFile("mortgage.v", file.bytes);

    MortgageDefaultData read;
    EXPECT_EQ(0, read.status);
    EXPECT_EQ(recordBytes(written), recordBytes(read));
    EXPECT_EQ(100000.0, read.principal);
    EXPECT_STREQ("Smith", read.clientLastName);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(DefaultDataTest, ByteTwentySixIsAvoidedOrRefused)
{
    MORTGAGE_DATA d;
    d.principal = fromBits(0x40F86A1A00000000ULL);  // 100,001.625 with a byte 26
    DefaultsEncoding file = encodeDefaultsFile(DataFileHeader{}, d);
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(1u, file.adjustments.size());
    writeFile("mortgage.v", file.bytes);
    MortgageDefaultData read;
    EXPECT_NEAR(d.principal, read.principal, 1e-9);
    EXPECT_NE(d.principal, read.principal);
    EXPECT_EQ(0, read.status);

    d.paymentsPerYear = 26;  // a whole number cannot be moved
    file = encodeDefaultsFile(DataFileHeader{}, d);
    EXPECT_FALSE(file.ok);
    EXPECT_EQ("payments per year", file.problem);
    d.paymentsPerYear = 12;
    d.anniversary[7] = 26;
    file = encodeDefaultsFile(DataFileHeader{}, d);
    EXPECT_FALSE(file.ok);
    EXPECT_EQ("anniversary payment of year 7 (26)", file.problem);
}

TEST_F(DefaultDataTest, ShortOrCutFileKeepsTheValuesAndWarns)
{
    std::string shortFile(112 + 300, '\0');
    std::string cutFile(112 + 598, '\0');
    cutFile[112 + 40] = 26;  // ends the data inside the record
    for (const std::string& bytes : {shortFile, cutFile}) {
        recorder.boxes.clear();
        writeFile("mortgage.v", bytes);
        MortgageDefaultData d;
        EXPECT_EQ(16, d.status);
        EXPECT_EQ(12, d.paymentsPerYear);
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ("File read error: mortgage.v", recorder.boxes[0].text);
        EXPECT_EQ("Warning", recorder.boxes[0].caption);
        d.principal = 5;
        d.reset();  // a failed read blocks the reset
        EXPECT_EQ(5.0, d.principal);
    }
}

TEST(MortgageRecord, LastAnniversaryYear)
{
    MORTGAGE_DATA d;
    EXPECT_EQ(0, d.lastAnniversaryYear());
    d.anniversary[3] = 100;
    d.anniversary[10] = 200;
    EXPECT_EQ(10, d.lastAnniversaryYear());
    d.anniversary[0] = 999;  // index 0 has no meaning
    d.anniversary[3] = d.anniversary[10] = 0;
    EXPECT_EQ(0, d.lastAnniversaryYear());
}

}  // namespace
