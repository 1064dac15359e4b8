/*
 * Checks that a mortgage record survives the trip to bytes and back, at two levels. The defaults
 * tests encode a header and record with encodeDefaultsFile, store the result as mortgage.v in the
 * test's own working folder, and then construct a MortgageDefaultData, whose constructor reads
 * that file. The file must therefore be written before the object is created. The record tests
 * bypass the file and compare encode and decode with a byte image built by hand, so a mistake made
 * alike in both directions still shows. The last test covers the search for the last year with an
 * anniversary payment.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/defwrite.h"
#include "engine/mortdata.h"
#include "jlib/sprintfx.h"
#include "tests/engine/enginetest.h"

namespace {

class DefaultDataTest : public EngineTest {
protected:
    // Encoding both records and comparing the bytes covers every stored field in one check, and
    // compares doubles bit for bit rather than by value.
    static std::string recordBytes(const MORTGAGE_DATA& d)
    {
        std::string raw(MORTGAGE_DATA::kSize, '\0');
        d.encode(reinterpret_cast<unsigned char*>(raw.data()));
        return raw;
    }
    // Copies the bits instead of converting the number, so a test can choose the exact bytes a
    // double puts in the file.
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
    MORTGAGE_DATA written = MortgageBuilder()
                                .principal(100000.0)
                                .payment(fromBits(0x40860A0D0A0D0A0DULL))  // bytes 13, 10, 13, 10 ...
                                .rate(fromBits(0x3FB20A0A0D0D0A0DULL))
                                .anniversary(5, 0x0D0A)  // 13, 10 in the file as 13, 13, 10
                                .paymentsPerYear(52)
                                .build();
    boundedCopy(written.clientLastName, "Smith", sizeof written.clientLastName);
    const DefaultsEncoding file = encodeDefaultsFile(DataFileHeader{}, written);
    ASSERT_TRUE(file.ok);
    EXPECT_TRUE(file.adjustments.empty());
    // 112 bytes of header and 598 of record are the size before translation. The payment and the
    // rate each hold three bytes 10 and the anniversary amount one, and each gains a 13 in front.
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
    // 100,001.625, with a byte 26.
    MORTGAGE_DATA d = MortgageBuilder().principal(fromBits(0x40F86A1A00000000ULL)).build();
    // The low half of this double is zero, so the next double below ends in 19FFFFFFFF instead of
    // 1A00000000. That removes the byte 26 at a cost of about 1.5e-11, well within the 1e-9
    // allowed below. The caller learns of the change through the one entry in adjustments.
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
    // Restores a storable value, so that the next refusal can only come from the anniversary
    // payment.
    d.paymentsPerYear = 12;
    d.anniversary[7] = 26;
    file = encodeDefaultsFile(DataFileHeader{}, d);
    EXPECT_FALSE(file.ok);
    EXPECT_EQ("anniversary payment of year 7 (26)", file.problem);
}

TEST_F(DefaultDataTest, ShortOrCutFileKeepsTheValuesAndWarns)
{
    // The first file stops 300 bytes into the record, among the anniversary payments. The second
    // has its full length on disk, but text mode takes byte 26 as the end of the file, here at
    // anniversary[2] (32 + 2 * 4 = 40). Both are otherwise zeros, so payments per year still being
    // 12 shows that nothing of a partial record was taken over.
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
        // 5 differs from the built-in principal of 0, so a reset that did run would be noticed.
        d.principal = 5;
        d.reset();  // a failed read blocks the reset
        EXPECT_EQ(5.0, d.principal);
    }
}

// The record's bytes written out by hand from the layout table in engine/mortdata.h, for a
// mortgage whose every field holds a value of its own.
class RecordBytesTest : public ::testing::Test {
protected:
    static MORTGAGE_DATA knownRecord()
    {
        // The values probe the edges of the layout: a negative amount for the sign bytes, the last
        // anniversary index, a name that fills its field, a character above 127 and one text left
        // empty.
        MORTGAGE_DATA d = MortgageBuilder()
                              .rate(0.0725)
                              .years(25)
                              .furtherPayments(3)
                              .paymentsPerYear(52)
                              .compoundingPerYear(12)
                              .payment(1616.2)
                              .principal(250000)
                              .anniversary(0, -2)
                              .anniversary(1, 10000)
                              .anniversary(99, 99999999)
                              .build();
        std::strcpy(d.clientTitle, "Dr.");
        std::strcpy(d.clientLastName, "Abcdefghijklmnopqrstuvwxyz1234");  // 30 characters: the field is full
        std::strcpy(d.clientFirstName, "Ann Marie");
        std::strcpy(d.agentLastName, "M\xfcller");
        std::strcpy(d.agentCompany, "Varnholt & Co.");
        return d;  // agentFirstName stays empty
    }
    // Numbers are stored with the lowest byte first. Anniversary k lies at 32 + 4 * k, so the last
    // one, at 428, ends just where the texts begin at 432. The title takes 11 bytes and each of
    // the other five texts 31, which ends the record at 567 + 31 = 598.
    static std::vector<unsigned char> fixture()
    {
        std::vector<unsigned char> b(MORTGAGE_DATA::kSize, 0);
        const auto put = [&](size_t offset, std::initializer_list<unsigned char> bytes) {
            std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(offset));
        };
        // Copies the characters without a closing zero; the zeros the vector starts with supply it
        // and the rest of the field.
        const auto text = [&](size_t offset, const std::string& characters) {
            std::copy(characters.begin(), characters.end(), b.begin() + static_cast<long>(offset));
        };
        put(0, {0x8F, 0xC2, 0xF5, 0x28, 0x5C, 0x8F, 0xB2, 0x3F});  // rate 0.0725 = 0x3FB28F5C28F5C28F
        put(8, {25, 0});                                             // years
        put(10, {3, 0});                                             // further payments
        put(12, {52, 0});                                            // payments per year
        put(14, {12, 0});                                            // compounding per year
        put(16, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0x40, 0x99, 0x40});  // payment 1616.2 = 0x409940CCCCCCCCCD
        put(24, {0x00, 0x00, 0x00, 0x00, 0x80, 0x84, 0x0E, 0x41});  // principal 250000 = 0x410E848000000000
        put(32, {0xFE, 0xFF, 0xFF, 0xFF});                           // anniversary[0] -2
        put(36, {0x10, 0x27, 0x00, 0x00});                           // anniversary[1] 10,000
        put(428, {0xFF, 0xE0, 0xF5, 0x05});                          // anniversary[99] 99,999,999
        text(432, "Dr.");
        text(443, "Abcdefghijklmnopqrstuvwxyz1234");  // byte 473, the field's last, stays zero
        text(474, "Ann Marie");
        text(505, "M\xfcller");
        text(567, "Varnholt & Co.");  // agentFirstName at 536 is all zeros
        return b;
    }
};

TEST_F(RecordBytesTest, EncoderWritesTheFixtureByteForByte)
{
    // Filled with 0xAA rather than zeros, so that a byte the encoder leaves unwritten, such as the
    // tail of a short text or the empty agentFirstName, differs from the fixture.
    std::vector<unsigned char> encoded(MORTGAGE_DATA::kSize, 0xAA);
    knownRecord().encode(encoded.data());
    const std::vector<unsigned char> expected = fixture();
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(expected[k], encoded[k]) << "byte " << k;
}

TEST_F(RecordBytesTest, DecoderReadsTheFixtureBack)
{
    // Exact comparison of the doubles is right here, because the fixture holds the very bits of
    // these literals.
    const MORTGAGE_DATA d = MORTGAGE_DATA::decode(fixture().data());
    EXPECT_EQ(0.0725, d.rate);
    EXPECT_EQ(25, d.years);
    EXPECT_EQ(3, d.furtherPayments);
    EXPECT_EQ(52, d.paymentsPerYear);
    EXPECT_EQ(12, d.compoundingPerYear);
    EXPECT_EQ(1616.2, d.payment);
    EXPECT_EQ(250000.0, d.principal);
    EXPECT_EQ(-2, d.anniversary[0]);
    EXPECT_EQ(10000, d.anniversary[1]);
    EXPECT_EQ(0, d.anniversary[2]);
    EXPECT_EQ(99999999, d.anniversary[99]);
    EXPECT_STREQ("Dr.", d.clientTitle);
    EXPECT_STREQ("Abcdefghijklmnopqrstuvwxyz1234", d.clientLastName);
    EXPECT_STREQ("Ann Marie", d.clientFirstName);
    EXPECT_STREQ("M\xfcller", d.agentLastName);
    EXPECT_STREQ("", d.agentFirstName);
    EXPECT_STREQ("Varnholt & Co.", d.agentCompany);
}

// A file whose text field has no zero byte: the text read is cut at the field's width less
// one, and the neighbouring field starts where the table says.
TEST_F(RecordBytesTest, TextFieldWithoutItsZeroIsCutToItsWidth)
{
    std::vector<unsigned char> bytes = fixture();
    // Overwrites all 11 bytes of the title, 432 to 442, including its closing zero. Ten characters
    // must remain, and the last name at 443 must not run into them.
    std::fill(bytes.begin() + 432, bytes.begin() + 443, 'T');
    const MORTGAGE_DATA d = MORTGAGE_DATA::decode(bytes.data());
    EXPECT_STREQ("TTTTTTTTTT", d.clientTitle);
    EXPECT_STREQ("Abcdefghijklmnopqrstuvwxyz1234", d.clientLastName);
}

TEST(MortgageRecord, LastAnniversaryYear)
{
    // A new record has no anniversary payments, and 0 is the answer for none.
    MORTGAGE_DATA d;
    EXPECT_EQ(0, d.lastAnniversaryYear());
    d.anniversary[3] = 100;
    d.anniversary[10] = 200;
    // The result is the highest index holding an amount, not the number of amounts: years 3 and 10
    // give 10, not 2.
    EXPECT_EQ(10, d.lastAnniversaryYear());
    d.anniversary[0] = 999;  // index 0 has no meaning
    d.anniversary[3] = d.anniversary[10] = 0;
    EXPECT_EQ(0, d.lastAnniversaryYear());
}

}  // namespace
