// Device contexts: the rounding multiply-divide, the drawing state with save/restore, and
// the recording device's documented metrics and records.
#include <gtest/gtest.h>

#include "platform/dc/recdc.h"

// A result of -1 stands both for a zero divisor and for a quotient that does not fit, so it looks
// the same as a true quotient of -1. In the row 3, -1, -2 the signs cancel: -3 / -2 is 1.5 and
// goes up to 2. In the row 2000000000, 4, 2 the quotient is 4000000000, past the 32-bit limit of
// 2147483647.
TEST(MulDivTest, RoundsHalfAwayFromZeroAndRefusesZeroDivisor)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {300, 10, 72, 42},     // 41.67: a 10-point font on a 300-dpi device
        {300, 14, 72, 58},     // 58.33
        {96, 10, 72, 13},      // 13.33
        {3, 1, 2, 2},          // 1.5 goes up
        {-3, 1, 2, -2},        // -1.5 goes down
        {3, -1, -2, 2},
        {5, 1, 0, -1},         // no divisor
        {2000000000, 4, 2, -1},  // the quotient does not fit
        {2000000000, 3, 4, 1500000000},  // the product does not fit 32 bits, the quotient does
    };
    for (const Case& k : cases)
        EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.expected) << k.a << "*" << k.b << "/" << k.c;
}

TEST(RecordingDcTest, MetricsFollowTheSelectedFont)
{
    RecordingDeviceContext dc;
    const TextMetrics own = dc.textMetrics();
    EXPECT_EQ(own.height, 16);

    // A negative height gives the em itself, so -42 makes a font 42 high; its external leading is
    // 42 / 8 = 5 in whole numbers.
    auto font = dc.createFont(fontSpec(-42, kWeightBold, "Arial"));
    ASSERT_TRUE(font);
    const Font* previous = dc.selectFont(font.get());
    EXPECT_EQ(previous, nullptr);
    const TextMetrics m = dc.textMetrics();
    EXPECT_EQ(m.height, 42);
    EXPECT_EQ(m.externalLeading, 5);
    EXPECT_EQ(m.maxCharWidth, 42);
    EXPECT_EQ(dc.textExtent("99,999,999.99"), (DcSize{13 * 21, 42}));
    // selectFont hands back the font it replaces, null standing for the device's own. Passing that
    // null back therefore returns the metrics to height 16.
    EXPECT_EQ(dc.selectFont(previous), font.get());
    EXPECT_EQ(dc.textMetrics().height, 16);
}

TEST(RecordingDcTest, UpdateCurrentPositionChainsTexts)
{
    RecordingDeviceContext dc;
    auto font = dc.createFont(fontSpec(-10));
    dc.selectFont(font.get());
    // With this alignment textOut ignores its own coordinates, writes at the current position and
    // moves it on by the text's width: 100 + 15 = 115, then 115 + 10 = 125.
    dc.setTextAlign(kAlignUpdateCP);
    dc.moveTo(100, 50);
    dc.textOut(0, 0, "abc");  // 3 × 5 wide
    dc.textOut(0, 0, "de");
    dc.setTextAlign(kAlignNoUpdateCP);
    // Without the update flag the text goes to the given point and the position stays at 125, 50.
    dc.textOut(7, 8, "f");
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls[0].at, (DcPoint{100, 50}));
    EXPECT_EQ(dc.calls[1].at, (DcPoint{115, 50}));
    EXPECT_EQ(dc.calls[2].at, (DcPoint{7, 8}));
    EXPECT_EQ(dc.state().position, (DcPoint{125, 50}));
}

TEST(RecordingDcTest, RestoreStateGoesBackToTheSavedLevel)
{
    RecordingDeviceContext dc;
    auto font = dc.createFont(fontSpec(-20));
    const int level = dc.saveState();
    EXPECT_EQ(level, 1);
    dc.selectFont(font.get());
    dc.selectPen({PenStyle::Solid, 3, {255, 0, 0}});
    dc.selectBrush({BrushStyle::Solid, {192, 192, 192}});
    dc.setTextColor(kWhite);
    dc.setBackgroundMode(kTransparent);
    dc.moveTo(5, 6);
    EXPECT_EQ(dc.saveState(), 2);
    dc.setTextColor({1, 2, 3});

    // Restoring level 1 also discards level 2, which was saved on top of it. The stack is then
    // empty, so both later restores fail.
    EXPECT_TRUE(dc.restoreState(level));
    EXPECT_EQ(dc.state().font, nullptr);
    EXPECT_EQ(dc.state().pen, Pen{});
    EXPECT_EQ(dc.state().brush, Brush{});
    EXPECT_EQ(dc.state().textColor, kBlack);
    EXPECT_EQ(dc.state().backgroundMode, kOpaque);
    EXPECT_EQ(dc.state().position, (DcPoint{0, 0}));
    EXPECT_EQ(dc.textMetrics().height, 16);
    EXPECT_FALSE(dc.restoreState(2));  // dropped with level 1
    EXPECT_FALSE(dc.restoreState());
}

TEST(RecordingDcTest, RecordsShapesWithPenBrushAndLineStart)
{
    RecordingDeviceContext dc;
    dc.selectPen({PenStyle::Solid, 2, {255, 0, 0}});
    // moveTo leaves no record of its own; it shows up only as the start point of the next line.
    // That is why three calls are expected below.
    dc.moveTo(10, 20);
    dc.lineTo(30, 40);
    dc.selectBrush({BrushStyle::Solid, kBlack});
    const DcPoint arrow[] = {{8, 6}, {12, 6}, {12, 12}};
    dc.polygon(arrow, 3);
    dc.focusRect({1, 2, 3, 4});
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls[0].op, RecordingDeviceContext::Op::LineTo);
    EXPECT_EQ(dc.calls[0].from, (DcPoint{10, 20}));
    EXPECT_EQ(dc.calls[0].at, (DcPoint{30, 40}));
    EXPECT_EQ(dc.calls[0].pen.width, 2);
    EXPECT_EQ(dc.calls[1].points.size(), 3u);
    EXPECT_EQ(dc.calls[1].brush.color, kBlack);
    EXPECT_EQ(dc.calls[2].rect, (DcRect{1, 2, 3, 4}));
}

TEST(RecordingDcTest, FontCreationCanBeMadeToFail)
{
    RecordingDeviceContext dc;
    // The allowance counts creations, not living fonts: the first font is not kept, yet the second
    // request still gives null.
    dc.fontsLeft = 1;
    EXPECT_TRUE(dc.createFont(fontSpec(-10)));
    EXPECT_FALSE(dc.createFont(fontSpec(-10)));
}
