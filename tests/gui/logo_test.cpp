// The logo's geometry and animation, recorded on a device context with fixed metrics.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/dc/recdc.h"
#include "tests/testutil.h"
#include "windows/logo.h"
#include "windows/logoicon.h"

namespace {

using Op = RecordingDeviceContext::Op;

class LogoTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        logo.setPause({});
        logo.setMinimizedQuery([this] { return minimized; });
    }
    std::vector<RecordingDeviceContext::Call> calls(Op op) const
    {
        std::vector<RecordingDeviceContext::Call> out;
        for (const auto& c : dc.calls)
            if (c.op == op)
                out.push_back(c);
        return out;
    }
    Logo logo;
    RecordingDeviceContext dc;
    bool minimized = false;
};

TEST_F(LogoTest, GeometryForTheSizesOfInterest)
{
    const struct {
        int w, h;
        int xOffset, penWidth, signHeight;
        DcRect plate;
        DcPoint roofStart;  // the first house line starts at logical (90, 20)
        DcPoint rightSign;  // the sign after one step stands at logical (80, 70)
    } cases[] = {
        {100, 100, 0, 1, 30, {5, 70, 30, 78}, {90, 20}, {80, 70}},
        {32, 32, 0, 1, 9, {1, 22, 8, 24}, {28, 6}, {25, 22}},
        {400, 200, 100, 2, 60, {10, 140, 60, 156}, {280, 40}, {260, 140}},
        {0, 0, 0, 1, 0, {0, 0, 0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        dc.calls.clear();
        Logo sized;
        sized.setPause({});
        sized.sizeTo(c.w, c.h);
        EXPECT_EQ(c.xOffset, sized.xOffset());
        EXPECT_EQ(c.penWidth, sized.penWidth());
        EXPECT_EQ(c.signHeight, sized.signFont().height);
        EXPECT_EQ(c.signHeight / 2, sized.signFont().width);
        sized.drawWhole(dc);

        const auto rects = calls(Op::Rectangle);
        ASSERT_EQ(1u, rects.size());
        EXPECT_EQ(c.plate, rects[0].rect);
        EXPECT_EQ((DcColor{0, 0, 255}), rects[0].brush.color);

        const auto lines = calls(Op::LineTo);
        ASSERT_EQ(22u, lines.size());
        EXPECT_EQ(c.roofStart, lines[0].from);
        EXPECT_EQ(c.penWidth, lines[0].pen.width);
        EXPECT_EQ((DcColor{255, 0, 0}), lines[0].pen.color);

        // Not minimized: two steps, so the sign stands in both corners.
        const auto signs = calls(Op::TextOut);
        ASSERT_EQ(2u, signs.size());
        EXPECT_EQ(c.rightSign, signs[0].at);
        EXPECT_EQ("$", signs[0].text);
        EXPECT_EQ(c.signHeight, signs[0].fontHeight);
    }
}

TEST_F(LogoTest, ZeroSizePutsEveryPointAtTheOffset)
{
    logo.sizeTo(0, 0);
    logo.drawWhole(dc);
    for (const auto& c : calls(Op::LineTo)) {
        EXPECT_EQ((DcPoint{0, 0}), c.from);
        EXPECT_EQ((DcPoint{0, 0}), c.at);
    }
}

TEST_F(LogoTest, MinimizedMainWindowShowsOneSignThatJumpsEachStep)
{
    minimized = true;
    logo.sizeTo(36, 36);
    logo.drawWhole(dc);
    EXPECT_TRUE(calls(Op::Rectangle).empty());  // no name plate in the small picture
    dc.calls.clear();
    logo.drawStep(dc);
    logo.drawStep(dc);
    const auto signs = calls(Op::TextOut);
    ASSERT_EQ(4u, signs.size());
    // Each step erases the sign in white, then draws it in black in the other corner.
    const DcPoint left{3, 25}, right{28, 25};
    EXPECT_EQ(kWhite, signs[0].textColor);
    EXPECT_EQ(right, signs[0].at);
    EXPECT_EQ(kBlack, signs[1].textColor);
    EXPECT_EQ(left, signs[1].at);
    EXPECT_EQ(left, signs[2].at);
    EXPECT_EQ(right, signs[3].at);
    EXPECT_EQ(kTransparent, signs[1].backgroundMode);
}

TEST_F(LogoTest, SplashTextsAndVersionLine)
{
    logo.sizeTo(400, 200);
    logo.drawSplashTexts(dc);
    const auto texts = calls(Op::DrawText);
    ASSERT_EQ(6u, texts.size());
    // Scale 2 and offset 100: fonts of 15 and 10; each text's rectangle is as wide as the text
    // and a margin of 1, centred where the computed rectangle was (x 70 on the left, 330 on
    // the right), at the computed heights.
    EXPECT_EQ("Mortgage", texts[0].text);
    EXPECT_EQ((DcRect{41, 30, 99, 48}), texts[0].rect);
    EXPECT_EQ(15, texts[0].fontHeight);
    EXPECT_EQ("Calculator", texts[1].text);
    EXPECT_EQ((DcRect{34, 52, 106, 70}), texts[1].rect);
    EXPECT_EQ("Version 1.02", texts[2].text);
    EXPECT_EQ((DcRect{299, 60, 361, 72}), texts[2].rect);
    EXPECT_EQ(10, texts[2].fontHeight);
    EXPECT_EQ((DcRect{296, 72, 363, 84}), texts[3].rect);
    EXPECT_EQ("Orvek Corporation", texts[4].text);
    EXPECT_EQ(kTransparent, texts[0].backgroundMode);
}

// Too little room beside the house (a square picture): the group's font gets smaller until
// every text fits between the picture's edge and the house.
TEST_F(LogoTest, SplashTextsTooWideForTheirRoomGetASmallerFont)
{
    logo.sizeTo(200, 200);
    logo.drawSplashTexts(dc);
    const auto texts = calls(Op::DrawText);
    ASSERT_EQ(6u, texts.size());
    const int roomRight[6] = {20, 40, 200, 200, 200, 200};  // roof's end, left wall, edge
    for (size_t k = 0; k < texts.size(); ++k) {
        const auto& t = texts[k];
        SCOPED_TRACE(t.text);
        EXPECT_LE(static_cast<int>(t.text.size()) * (t.fontHeight / 2), t.rect.width());
        EXPECT_GE(t.rect.left, k < 2 ? 0 : 160);
        EXPECT_LE(t.rect.right, roomRight[k]);
    }
    EXPECT_LT(texts[0].fontHeight, 15);
    EXPECT_EQ(texts[0].fontHeight, texts[1].fontHeight);
    EXPECT_EQ(texts[2].fontHeight, texts[5].fontHeight);
}

// The minimized main window's icon on real pixels: each step moves the sign, and the next
// step erases it without a trace (the sign is drawn without antialiasing), so two steps give
// the picture back exactly.
TEST_F(LogoTest, MainIconStepsChangeThePixelsAndEraseWithoutGhosts)
{
    minimized = true;
    logo.sizeTo(36, 36);
    EXPECT_EQ(kQualityNoAntialias, logo.signFont().quality);
    QImage icon;
    ASSERT_TRUE(paintLogoIcon(logo, icon, 36, 36, true));
    const QImage first = icon.copy();
    ASSERT_TRUE(paintLogoIcon(logo, icon, 36, 36, false));
    const QImage second = icon.copy();
    ASSERT_TRUE(paintLogoIcon(logo, icon, 36, 36, false));
    EXPECT_NE(first, second);
    EXPECT_EQ(first, icon);
    // Only black, white and the house's red: no grey left where a sign was.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = second.pixel(x, y) & 0xFFFFFF;
            EXPECT_TRUE(p == 0xFFFFFF || p == 0 || p == 0xFF0000) << x << "," << y << " " << std::hex << p;
        }
}

TEST_F(LogoTest, HouseLinesPauseEachTime)
{
    int pauses = 0;
    logo.setPause([&pauses] { ++pauses; });
    logo.sizeTo(100, 100);
    logo.drawWhole(dc);
    EXPECT_EQ(22, pauses);
}

}  // namespace
