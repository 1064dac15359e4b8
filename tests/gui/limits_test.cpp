// One rule per value: the case reader and the mortgage form take the same largest value of
// each field and refuse the next one above it, and both messages name that largest value.
#include <algorithm>
#include <string>

#include "cases/casefile.h"
#include "engine/repparam.h"
#include "engine/valuelimits.h"
#include "resources/controlids.h"
#include "tests/gui/formtest.h"

namespace {

std::string withoutSeparators(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

class LimitsTest : public FormTest {
protected:
    // The case reader's verdict on one value line; the message when refused.
    std::string readerRefusal(const std::string& line)
    {
        writeFile(path("one.cas"), "Mortgage\n" + line + "\n");
        MORTGAGE_DATA record = *theDefaultData();
        uint16_t highest = 0;
        const Outcome r = readCaseFile(path("one.cas").c_str(), record, highest, CaseUse::Report);
        return r ? outcomeText(r) : std::string();
    }
    // The form's verdict on one typed value; the message when refused.
    std::string formRefusal(int field, const std::string& typed)
    {
        const QString before = text(field);
        retype(field, QString::fromStdString(typed));
        recorder.boxes.clear();
        const bool taken = form->transferData(TransferDirection::Get);
        std::string message = taken ? std::string() : recorder.boxes.empty() ? "(no message)" : recorder.boxes[0].text;
        retype(field, before);
        return message;
    }
};

TEST_F(LimitsTest, ReaderAndFormTakeTheLargestValueAndRefuseTheNext)
{
    const std::string largestAmount = largestText(Limits::kAmount);
    const struct {
        int field;
        const char* keyword;
        std::string largest;  // as typed and as written in a case file
        std::string beyond;
        std::string named;    // the limit both messages name (separators aside)
    } cases[] = {
        {CtlId::Principal, "Principal", largestAmount, "100,000,000", largestAmount},
        {CtlId::Payment, "Payment", largestAmount, "100,000,000.00", largestAmount},
        {CtlId::Interest, "Rate", "100", "100.000001", largestText(Limits::kRatePercent)},
        {CtlId::Compounding, "CompoundingPerYear", "32767", "32768", largestText(Limits::kCompounding)},
        {CtlId::Years, "Years", "50", "51", "Maximum 50"},
        // Monthly: 11 further payments at most.
        {CtlId::FurtherPayments, "FurtherPayments", "11", "12", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ("", readerRefusal(std::string(c.keyword) + " " + c.largest));
        EXPECT_EQ("", formRefusal(c.field, c.largest));
        const std::string reader = readerRefusal(std::string(c.keyword) + " " + c.beyond);
        const std::string typed = formRefusal(c.field, c.beyond);
        ASSERT_NE("", reader);
        ASSERT_NE("", typed);
        EXPECT_NE(std::string::npos, withoutSeparators(reader).find(withoutSeparators(c.named))) << reader;
        EXPECT_NE(std::string::npos, withoutSeparators(typed).find(withoutSeparators(c.named))) << typed;
    }
}

// The years follow the parameters' maximum in both, whatever it is.
TEST_F(LimitsTest, YearsFollowTheParametersMaximum)
{
    ReportSettings& settings = reportSettings();
    const int16_t saved = settings.maxYears;
    settings.maxYears = 35;
    EXPECT_EQ("", readerRefusal("Years 35"));
    EXPECT_EQ("", formRefusal(CtlId::Years, "35"));
    EXPECT_NE(std::string::npos, readerRefusal("Years 36").find("(Maximum 35)"));
    EXPECT_NE(std::string::npos, formRefusal(CtlId::Years, "36").find("Maximum 35 years"));
    settings.maxYears = saved;
}

}  // namespace
