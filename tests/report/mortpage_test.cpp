// Page layout of the mortgage report on the recording device (metrics in platform/dc/recdc.h:
// a font of em e is e high with e/8 external leading, its widest character is e wide and
// every character of a text is e/2 wide). On a 300-dpi letter page (2550 × 3300) with the
// default parameters the fonts are 58, 50, 42, 42 and 33 units high, so the line heights are
// 65, 56, 47, 47 and 37 and the regular and heavy widest characters are 42.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/commanum.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "platform/dc/recdc.h"
#include "report/mortpage.h"
#include "tests/testutil.h"

namespace {
using Op = RecordingDeviceContext::Op;
using Calls = std::vector<RecordingDeviceContext::Call>;

// Each test fills the record, lets makePlan lay out the page on a fresh recording device, and then
// checks the plan's rectangles or the calls that drawPage returns. The plan works on the fixture's
// record, starts and count through pointers, so a test sees the page count there too. The report
// settings and parameters are shared by the whole program, so they are saved before each test and
// put back after it.
class MortPageTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        // Both copies must be taken before the defaults are written over the current values, or
        // TearDown would restore the test's own settings.
        savedSettings = reportSettings();
        savedParameters = currentReportParameters();
        setDefaultReportParameters(currentReportParameters());
        applyReportParameters();
        boundedCopy(currentReportParameters().headline, "Headline", 60);
        boundedCopy(currentReportParameters().subHeadline, "Sub-headline", 60);
        boundedCopy(currentReportParameters().endNote, "End note", 60);
        boundedCopy(currentReportParameters().lastLine, "Last line", 60);
        // A fixed clock keeps anything that depends on the current time the same in every run;
        // TearDown passes 0 to undo it.
        setFixedTimeForTests(1700000000);
    }
    void TearDown() override
    {
        setFixedTimeForTests(0);
        reportSettings() = savedSettings;
        currentReportParameters() = savedParameters;
        TempDirTest::TearDown();
    }

    // The mortgage of the solver's examples: 100,000 at 10 % compounded twice a year, paid
    // monthly over 25 years (payment solved and the schedule built).
    void standardMortgage(int16_t perYear = 12, int16_t years = 25)
    {
        record.principal = 100000;
        record.rate = 0.10;
        record.compoundingPerYear = 2;
        record.paymentsPerYear = perYear;
        record.years = years;
        record.furtherPayments = 0;
        // A payment of 0 leaves the payment as the unknown that solve() finds. The schedule needs
        // that payment, so ComputeSchedule comes second.
        record.payment = 0;
        MortCalc calc(record);
        // A failed ASSERT leaves only this helper; the calling test goes on with whatever the
        // record then holds.
        ASSERT_EQ(0, calc.solve());
        ASSERT_EQ(0, calc.ComputeSchedule());
    }

    // Fills the four vectors by hand: balance falls by 'drop' per payment from 'start'.
    void handSchedule(int16_t perYear, int16_t years, double start, double drop)
    {
        record.paymentsPerYear = perYear;
        record.years = years;
        record.furtherPayments = 0;
        record.principal = start;
        const uint16_t n = static_cast<uint16_t>((years + 1) * perYear + 1);
        for (Jvect<double>* v : {&record.balance, &record.principalPart, &record.interestPart, &record.accumulatedInterest})
            v->resize(n);
        record.balance.at(0) = start;
        for (uint16_t k = 1; k < n; ++k) {
            const double b = start - drop * k;
            if (record.balance.at(k - 1) <= 0)
                break;
            record.balance.at(k) = b > 0 ? b : 0;
            record.interestPart.at(k) = k;
            record.principalPart.at(k) = 100 + k;
            record.accumulatedInterest.at(k) = record.accumulatedInterest.at(k - 1) + k;
        }
    }

    // The device is replaced on every call, so its font list and its calls start empty. Changes to
    // the record or the report settings must come before this call, because SetupPage works out
    // fonts and positions from them. The returned reference is valid until the next makePlan.
    MortPagePlan& makePlan(int16_t type = 0, int width = 2550, int height = 3300, int dpi = 300)
    {
        dc = RecordingDeviceContext(width, height, dpi);
        plan = std::make_unique<MortPagePlan>(&record, type, &starts, &count);
        plan->SetupPage(dc, width, height);
        return *plan;
    }

    // Page numbers start at 1. Earlier calls are cleared first and the result is a copy, so it
    // stays unchanged when the next page is drawn.
    Calls drawPage(int32_t p)
    {
        dc.calls.clear();
        plan->DrawPage(dc, false, {}, p, 1);
        return dc.calls;
    }

    // The texts of drawText calls written right-aligned in a money cell, in order.
    static std::vector<std::string> cellTexts(const Calls& calls, const DcRect& cell)
    {
        std::vector<std::string> texts;
        // Only the left and right edges are compared, since the top and bottom differ from row to
        // row.
        for (const auto& c : calls)
            if (c.op == Op::DrawText && c.rect.left == cell.left && c.rect.right == cell.right)
                texts.push_back(c.text);
        return texts;
    }

    static const RecordingDeviceContext::Call* find(const Calls& calls, const std::string& text)
    {
        for (const auto& c : calls)
            if (c.text == text)
                return &c;
        return nullptr;
    }

    CoreData record;
    Jvect<int32_t> starts;
    int32_t count = 0;
    RecordingDeviceContext dc;
    // The plan is declared after the record, starts, count and device, so it is destroyed before
    // the objects it points to.
    std::unique_ptr<MortPagePlan> plan;
    ReportSettings savedSettings;
    ReportParameters savedParameters;
};

TEST_F(MortPageTest, DefaultLayoutOnA300DpiPrinter)
{
    standardMortgage();
    MortPagePlan& p = makePlan();

    ASSERT_EQ(dc.createdFonts.size(), 5u);
    // These are 14, 12, 10, 10 and 8 points at 300 dpi: 14 × 300 / 72 = 58.3 gives 58, and 8 × 300
    // / 72 = 33.3 gives 33. The order is the order of creation, which other tests rely on when
    // they take index 2 as the regular font.
    const int heights[] = {-58, -50, -42, -42, -33};
    const int weights[] = {700, 700, 400, 700, 400};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dc.createdFonts[k].height, heights[k]) << k;
        EXPECT_EQ(dc.createdFonts[k].weight, weights[k]) << k;
        EXPECT_EQ(dc.createdFonts[k].pitchAndFamily, 0x22);
        EXPECT_EQ(dc.createdFonts[k].quality, 2);
        EXPECT_EQ(dc.createdFonts[k].faceName, "Arial");
    }
    EXPECT_EQ(p.regularHeight, 47);
    EXPECT_EQ(p.smallHeight, 37);
    EXPECT_EQ(p.regularCharWidth, 42);
    // Each side margin is 8 widest characters: 8 × 42 = 336, and 2550 − 336 = 2214.
    EXPECT_EQ(p.left, 336);
    EXPECT_EQ(p.right, 2214);
    EXPECT_EQ(p.right - p.left, 2550 - 16 * p.regularCharWidth);
    // The top lies 4 regular lines down (4 × 47 = 188), and the bottom leaves 6 of them free (3300
    // − 282 = 3018).
    EXPECT_EQ(p.top, 188);
    EXPECT_EQ(p.bottom, 3018);
    EXPECT_EQ(p.middle, 1275);
    EXPECT_EQ(p.lineStep, 47);
    EXPECT_EQ(p.clientRect, (DcRect{1317, 0, 2214, 0}));
    EXPECT_EQ(p.periodRect, (DcRect{1317, 0, 1275, 0}));

    // W = 13 × 21 = 273; gap = (1878 − 8 × 42 − 4 × 273) / 4 = 112.
    EXPECT_EQ(p.columnRect[0], (DcRect{336, 0, 672, 0}));
    // The first column ends at 672, and 672 + 112 = 784 starts the next, which is 273 wide.
    EXPECT_EQ(p.columnRect[1], (DcRect{784, 0, 1057, 0}));
    // The exact gap is 112.5. Dropping the half four times leaves the last column at 2212, two
    // units short of the right edge at 2214.
    EXPECT_EQ(p.columnRect[4], (DcRect{1939, 0, 2212, 0}));
    // The footer is stacked upwards from the bottom in small lines of 37: 3018 − 37 = 2981 for the
    // last line, and 2981 − 37 = 2944 for the note above it. The footer's top is the note's top.
    EXPECT_EQ(p.lastLineRect, (DcRect{336, 2981, 2214, 3018}));
    EXPECT_EQ(p.noteRect, (DcRect{336, 2944, 2214, 2981}));
    EXPECT_EQ(p.footerTop, 2944);

    // "100,000.00" is 210 wide: the money cells move (273 − 210) / 2 = 31 to the left.
    EXPECT_EQ(p.moneyShift, 31);
    // Only the money cells move; the label column keeps its place.
    EXPECT_EQ(p.cellRect[0], p.columnRect[0]);
    EXPECT_EQ(p.cellRect[2].left, p.columnRect[2].left - 31);
    EXPECT_EQ(p.cellRect[2].right, p.columnRect[2].right - 31);
}

TEST_F(MortPageTest, NarrowPageGivesGapZeroAndColumnsRunPastTheRightEdge)
{
    standardMortgage();
    // The label column and the four money columns need 336 + 4 × 273 = 1428 units, more than the
    // whole page of 1000. The gap would be negative and is held at 0, so the columns touch.
    MortPagePlan& p = makePlan(0, 1000, 3300);
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(p.columnRect[k].left, p.columnRect[k - 1].right) << k;
    EXPECT_GT(p.columnRect[4].right, p.right);
}

TEST_F(MortPageTest, MoneyShiftIsZeroForAPrincipalAsWideAsTheSample)
{
    // The first two amounts have 13 characters, as wide as the column. \"123,456,789.00\" has 14
    // and is 294 wide; half the difference would be negative, and the shift stays at 0 instead of
    // moving the cells to the right.
    for (double principal : {12345678.0, 99999999.99, 123456789.0}) {
        standardMortgage();
        record.principal = principal;
        EXPECT_EQ(makePlan().moneyShift, 0) << principal;
    }
}

TEST_F(MortPageTest, FontSizesCountByMagnitude)
{
    standardMortgage();
    reportSettings().regularSize = -10;
    makePlan();
    // This has to be a copy, because the next makePlan replaces the device and its font list.
    const FontSpec negative = dc.createdFonts[2];
    reportSettings().regularSize = 10;
    makePlan();
    EXPECT_EQ(dc.createdFonts[2].height, negative.height);
    EXPECT_EQ(dc.createdFonts[2].weight, negative.weight);
}

TEST_F(MortPageTest, FontThatCannotBeMadeStopsThePlanWithAWarning)
{
    standardMortgage();
    dc = RecordingDeviceContext();
    // Two fonts can be made, so the third, the regular one, fails and is named in the message. The
    // allowance is set on the new device by hand because makePlan would replace the device and
    // lose it.
    dc.fontsLeft = 2;
    MortPagePlan p(&record, 0, &starts, &count);
    p.SetupPage(dc, 2550, 3300);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, std::string(theTexts().text(21)) + ": regularFont");
    EXPECT_EQ(recorder.boxes[0].caption, theTexts().text(77));
    EXPECT_EQ(recorder.boxes[0].style, 0x2030u);
    // The status keeps the message's text id. With it set, counting gives 0 pages and drawing puts
    // out nothing.
    EXPECT_EQ(p.status, 21);
    EXPECT_EQ(p.CountPages(dc, false, {}), 0);
    p.DrawPage(dc, false, {}, 1, 1);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(MortPageTest, CountingOutputsNothingAndPagesHoldEveryRowOnce)
{
    standardMortgage();
    makePlan(1);
    // Counting works through the layout without drawing, and it also leaves the number of pages in
    // the fixture's count.
    const int32_t pages = plan->CountPages(dc, false, {});
    EXPECT_TRUE(dc.calls.empty());
    ASSERT_GE(pages, 3);
    EXPECT_EQ(count, pages);

    std::vector<std::string> balances, labels, headings;
    for (int32_t p = 1; p <= pages; ++p) {
        const Calls calls = drawPage(p);
        const auto b = cellTexts(calls, plan->cellRect[1]);
        balances.insert(balances.end(), b.begin(), b.end());
        // Row labels are centred in the first column in normal weight; the weight test keeps out
        // bold text in the same place. Year headings are recognised by their left alignment and
        // their first word.
        for (const auto& c : calls)
            if (c.op == Op::DrawText && c.rect.left == plan->cellRect[0].left && c.format == PagePlan::kCentred &&
                c.fontWeight == kWeightNormal)
                labels.push_back(c.text);
            else if (c.op == Op::DrawText && c.format == PagePlan::kLeft && c.text.rfind("Year ", 0) == 0)
                headings.push_back(c.text);
    }
    const int32_t n = plan->lastRow();
    // Equal counts over all pages mean that no row is lost or printed twice at a page break. The
    // sizes are asserted first because the loop below indexes by row.
    ASSERT_EQ(static_cast<int32_t>(labels.size()), n);
    ASSERT_EQ(static_cast<int32_t>(balances.size()), n);
    char money[64];
    for (int32_t k = 1; k <= n; ++k) {
        amountText(money, record.balance.at(static_cast<uint16_t>(k)), sizeof money, 2);
        // Row 0 of the schedule is the opening balance and has no printed line, so payment k is
        // found at index k − 1.
        EXPECT_EQ(balances[static_cast<size_t>(k - 1)], money) << k;
    }
    // Labels count the payments within a year, padded to two characters, and start again at 1
    // after the twelfth.
    EXPECT_EQ(labels[0], " 1");
    EXPECT_EQ(labels[11], "12");
    EXPECT_EQ(labels[12], " 1");
    ASSERT_EQ(headings.size(), 25u);
    EXPECT_EQ(headings[0], "Year  1");
    EXPECT_EQ(headings[24], "Year 25");
}
}  // namespace
