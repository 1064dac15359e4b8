// The device context over QPainter: the classic face resolves to its metric-compatible
// installed face, font heights follow the creation parameters, and text lands where the
// layout put it.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "platform/dc/qtdc.h"

namespace {
// 11811 dots per metre times 0.0254 is just under 300 per inch, which the device reports as 300.
// The fill is needed because a new QImage holds undefined pixels.
QImage page300(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}

// The rectangle is clipped to the image, so one lying wholly outside gives false. QRect's right()
// and bottom() are the last pixels inside, hence the inclusive loops: {300, 10, 90, 40} covers x
// 300 to 389.
bool darkPixelIn(const QImage& image, const QRect& r)
{
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
}  // namespace

TEST(QtDcTest, ArialResolvesToAMetricCompatibleFace)
{
    QImage image = page300(100, 100);
    QtDeviceContext dc(image);
    EXPECT_EQ(dc.logicalPixelsY(), 300);
    // MulDiv gives 42 for 10 points at 300 dpi, and the minus sign makes that the em height rather
    // than the cell height.
    auto font = dc.createFont(fontSpec(-MulDiv(300, 10, 72), kWeightNormal, "Arial", 0x22));
    ASSERT_TRUE(font);
    const QFont& qf = static_cast<const QtFont&>(*font).qfont;
    // QFontInfo tells which face was really matched, while QFont only repeats the request. The
    // test therefore needs Liberation Sans installed.
    EXPECT_EQ(QFontInfo(qf).family(), "Liberation Sans");
    EXPECT_EQ(qf.pixelSize(), 42);
    dc.selectFont(font.get());
    // Arial's digits (0.556 em) and comma and point (0.278 em): 10 + 3 of them at 42 units.
    const int w = dc.textExtent("99,999,999.99").cx;
    // The sum is 233.5 + 35.0 = 268.5 units; the tolerance of 3 leaves room for rounding the
    // advances.
    EXPECT_NEAR(w, 10 * 0.556 * 42 + 3 * 0.278 * 42, 3);
    const TextMetrics m = dc.textMetrics();
    EXPECT_GT(m.height, 42);  // the em plus the internal leading
    EXPECT_LT(m.height, 55);
}

TEST(QtDcTest, CellHeightGivesThatAscentPlusDescent)
{
    QImage image = page300(100, 100);
    QtDeviceContext dc(image);
    // A positive height asks for the whole cell, ascent plus descent, so the em comes out smaller
    // than 30.
    auto font = dc.createFont(fontSpec(30, kWeightBold, "Arial"));
    dc.selectFont(font.get());
    EXPECT_NEAR(dc.textMetrics().height, 30, 2);
}

TEST(QtDcTest, DrawsTextLinesAndShapesWhereAsked)
{
    QImage image = page300(400, 200);
    {
        // The inner block ends the painting before the pixels are read. The painter is declared
        // first so that it outlives the device context using it.
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        auto font = dc.createFont(fontSpec(-30, kWeightNormal, "Arial"));
        dc.selectFont(font.get());
        // This rectangle is left, top, right, bottom, whereas the ones given to darkPixelIn below
        // are x, y, width, height.
        dc.drawText("Balance", {200, 10, 390, 50}, kTextRight | kTextVCenter);
        dc.setTextAlign(kAlignUpdateCP);
        dc.moveTo(10, 100);
        dc.textOut(0, 0, "ab");
        const DcPoint after = dc.state().position;
        EXPECT_GT(after.x, 20);
        dc.setTextAlign(kAlignNoUpdateCP);
        dc.selectBrush({BrushStyle::Solid, kBlack});
        const DcPoint tri[] = {{300, 150}, {340, 150}, {320, 190}};
        dc.polygon(tri, 3);
    }
    EXPECT_TRUE(darkPixelIn(image, {300, 10, 90, 40}));   // right-aligned: near the right edge
    EXPECT_FALSE(darkPixelIn(image, {200, 10, 60, 40}));
    EXPECT_TRUE(darkPixelIn(image, {10, 100, 40, 40}));
    // At y = 160 the triangle reaches from x = 305 to 335, so this small square lies well away
    // from the edges and only the brush can darken it.
    EXPECT_TRUE(darkPixelIn(image, {318, 160, 4, 4}));    // inside the filled triangle
    EXPECT_FALSE(darkPixelIn(image, {0, 0, 150, 90}));
}

TEST(QtDcTest, TextColourBackgroundModeAndRestoredStateReachThePainter)
{
    QImage image = page300(300, 100);
    {
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        // The blue ground makes the two background modes distinguishable: transparent text leaves
        // it visible, opaque text covers it.
        dc.fillRect({0, 0, 300, 100}, {BrushStyle::Solid, {0, 0, 255}});
        auto big = dc.createFont(fontSpec(-60, kWeightBold, "Arial"));
        const int level = dc.saveState();
        dc.selectFont(big.get());
        dc.setTextColor(kWhite);
        dc.setBackgroundMode(kTransparent);
        dc.textOut(10, 10, "$");
        EXPECT_GT(dc.textMetrics().height, 60);
        // The restore must undo the large font, the white colour and the transparent mode
        // together, or the text drawn next would carry them on.
        dc.restoreState(level);
        EXPECT_LT(dc.textMetrics().height, 60);  // the device's own font again
        dc.setBackgroundMode(kOpaque);
        dc.setBackgroundColor({255, 255, 0});
        dc.textOut(150, 10, "ab");
        dc.selectPen({PenStyle::Solid, 3, {255, 0, 0}});
        dc.moveTo(0, 90);
        dc.lineTo(300, 90);
    }
    // A white sign on blue with the blue still around it (transparent background), a
    // yellow background behind the opaque text, and the red line.
    bool white = false, yellow = false;
    int blueInCell = 0;
    for (int y = 10; y < 75; ++y)
        for (int x = 10; x < 40; ++x) {
            // Colours are compared exactly, so blended pixels on the edge of a glyph count as
            // neither white nor blue.
            white |= image.pixel(x, y) == qRgb(255, 255, 255);
            blueInCell += image.pixel(x, y) == qRgb(0, 0, 255);
        }
    for (int y = 10; y < 40; ++y)
        for (int x = 150; x < 200; ++x)
            yellow |= image.pixel(x, y) == qRgb(255, 255, 0);
    EXPECT_TRUE(white);
    // The scanned cell has 30 × 65 = 1950 pixels. An opaque background would have painted over the
    // blue, so more than 500 left shows that it was not filled.
    EXPECT_GT(blueInCell, 500);
    EXPECT_TRUE(yellow);
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(100, 90), qRgb(255, 0, 0));
}

// The tests need their own main because fonts can be used only while a QGuiApplication exists.
int main(int argc, char** argv)
{
    // Without a display the usual platform plugin cannot start, so the offscreen one is chosen.
    // The variable has to be set before the application object is built, which is when Qt reads
    // it.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
