#include "windows/logo.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "jlib/delay.h"
#include "jlib/textstr.h"
#include "platform/qt/waits.h"
#include "resources/textids.h"
#include "resources/version.h"

namespace {
struct Segment {
    int x1, y1, x2, y2;
};

// Roof, walls (the right wall twice), floor, door, and two windows with their crosses.
const Segment house[22] = {
    {90, 20, 50, 10}, {50, 10, 10, 20}, {10, 20, 90, 20}, {20, 20, 20, 60}, {80, 20, 80, 60}, {80, 20, 80, 60},
    {80, 60, 20, 60}, {40, 60, 40, 35}, {40, 35, 60, 35}, {60, 35, 60, 60}, {25, 25, 35, 25}, {35, 25, 35, 40},
    {35, 40, 25, 40}, {25, 40, 25, 25}, {30, 25, 30, 40}, {25, 33, 35, 33}, {65, 25, 65, 40}, {65, 40, 75, 40},
    {75, 40, 75, 25}, {75, 25, 65, 25}, {70, 25, 70, 40}, {65, 33, 75, 33},
};

const DcPoint signPlaces[2] = {{10, 70}, {80, 70}};

// Truncation toward zero of every real-to-integer conversion here. Products with the 32-bit
// scale are formed in double precision, as the scale is promoted in arithmetic.
int trunc(double v) { return static_cast<int>(v); }

FontSpec font(const char* face, int height, int width, int weight, bool italic)
{
    FontSpec s;
    s.faceName = face;
    s.height = height;
    s.width = width;
    s.weight = weight;
    s.italic = italic;
    s.charSet = 1;
    return s;
}
}  // namespace

Logo::Logo() : pause_([] { delay(linePauseMs()); }) {}

const char* Logo::makersName() { return programMaker; }

void Logo::sizeTo(int width, int height)
{
    width_ = static_cast<int16_t>(width);
    height_ = static_cast<int16_t>(height);
    // The scale is a 32-bit real: 32 / 100 comes out slightly below 0.32.
    scale_ = static_cast<float>(std::min(width_, height_)) / 100.0f;
    xOffset_ = static_cast<int16_t>(height_ < width_ ? width_ / 2 - height_ / 2 : 0);
    penWidth_ = static_cast<int16_t>(std::max(1, trunc(double(scale_))));
    const int h = trunc(signHeightBase_ * double(scale_));
    housePen_ = Pen{PenStyle::Solid, penWidth_, {255, 0, 0}};
    signFont_ = font("Arial", h, h / 2, kWeightBold, false);
    // Drawn without antialiasing, so that drawing the sign again in white erases it entirely.
    signFont_.quality = kQualityNoAntialias;
}

DcPoint Logo::map(int x, int y) const { return {trunc(x * double(scale_) + xOffset_), trunc(y * double(scale_))}; }

void Logo::drawHouse(DeviceContext& dc)
{
    const Pen previous = dc.selectPen(housePen_);
    for (const Segment& s : house) {
        const DcPoint a = map(s.x1, s.y1);
        const DcPoint b = map(s.x2, s.y2);
        dc.moveTo(a.x, a.y);
        dc.lineTo(b.x, b.y);
        if (pause_)
            pause_();
    }
    dc.selectPen(previous);
}

void Logo::drawNamePlate(DeviceContext& dc)
{
    const int left = trunc(5 * double(scale_));
    const int top = trunc(70 * double(scale_));
    const DcRect plate{left, top, left + trunc(25 * double(scale_)), top + trunc(8 * double(scale_))};
    const Brush previousBrush = dc.selectBrush(Brush{BrushStyle::Solid, {0, 0, 255}});
    dc.rectangle(plate);
    dc.selectBrush(previousBrush);
    const DcColor previousColour = dc.setTextColor(kWhite);
    const int previousMode = dc.setBackgroundMode(kTransparent);
    const int f = trunc(trunc(8 * double(scale_)) * 0.8);
    FontSpec plateFontDesc = font("Times New Roman", f, trunc(f * 0.5), kWeightBold, true);
    plateFontDesc.outPrecision = 4;
    plateFontDesc.quality = 2;
    std::unique_ptr<Font> plateFont = dc.createFont(plateFontDesc);
    const Font* previousFont = dc.selectFont(plateFont.get());
    dc.drawText(makersName(), plate, kTextCenter | kTextVCenter | kTextSingleLine);
    dc.selectFont(previousFont);
    dc.setBackgroundMode(previousMode);
    dc.setTextColor(previousColour);
}

void Logo::drawSign(DeviceContext& dc, DcColor colour)
{
    const DcPoint at = map(signPlaces[state_].x, signPlaces[state_].y);
    dc.setTextColor(colour);
    dc.textOut(at.x, at.y, std::string(1, sign_));
}

void Logo::drawStep(DeviceContext& dc)
{
    std::unique_ptr<Font> signFont = dc.createFont(signFont_);
    const Font* previousFont = dc.selectFont(signFont.get());
    const int previousMode = dc.setBackgroundMode(kTransparent);
    const DcColor previousColour = dc.setTextColor(kBlack);
    if (mainMinimized())
        drawSign(dc, kWhite);
    state_ = static_cast<int16_t>((state_ + 1) % 2);
    drawSign(dc, kBlack);
    dc.setTextColor(previousColour);
    dc.setBackgroundMode(previousMode);
    dc.selectFont(previousFont);
}

void Logo::drawWhole(DeviceContext& dc)
{
    const bool minimized = mainMinimized();
    if (!minimized)
        drawNamePlate(dc);
    drawHouse(dc);
    drawStep(dc);
    if (!minimized)
        drawStep(dc);
}

void Logo::drawSplashTexts(DeviceContext& dc)
{
    const TextString& texts = theTexts();
    // The texts lie on the white picture: no background of their own (an opaque one would cut
    // gaps into the house's lines).
    const int previousMode = dc.setBackgroundMode(kTransparent);

    // Beside the house on the left: the program's two lines. Their room ends at the house: the
    // first line's at the roof's left end, the second's at the left wall.
    const int h = trunc(30 * double(scale_) / 4);
    const int wall = trunc(20 * double(scale_) + xOffset_);
    const int eave = trunc(10 * double(scale_) + xOffset_);
    int t = trunc(15 * double(scale_));
    const DcRect first{0, t, wall, trunc(t + 1.2 * h)};
    t = trunc(t + 1.5 * h);
    const DcRect second{0, t, wall, trunc(t + 1.2 * h)};
    drawFittedLines(dc, font("Arial", h, trunc(h * 0.5), kWeightBold, true),
                    {{texts.text(TextId::SplashFirstLine), first, 0, eave},
                     {texts.text(TextId::SplashSecondLine), second, 0, wall}},
                    kTextCenter);

    // Beside the house on the right, between the right wall and the picture's edge: version,
    // copyright, maker, rights.
    const int h2 = (2 * h) / 3;
    const int d = trunc(h2 * 1.2);
    const int rightWall = trunc(80 * double(scale_) + xOffset_);
    DcRect r{rightWall, trunc(30 * double(scale_)), width_, trunc(30 * double(scale_)) + d};
    char version[64];
    std::snprintf(version, sizeof version, "%s %2.2f", texts.text(TextId::Version), programVersion / 100.0);
    const std::string lines[4] = {version, texts.text(TextId::Copyright), programMakerCompany,
                                  texts.text(TextId::AllRightsReserved)};
    std::vector<SplashLine> right;
    for (const std::string& line : lines) {
        right.push_back({line, r, rightWall, width_});
        r.top += d;
        r.bottom += d;
    }
    drawFittedLines(dc, font("Arial", h2, trunc(h2 * 0.5), kWeightBold, false), right,
                    kTextCenter | kTextVCenter | kTextSingleLine);
    dc.setBackgroundMode(previousMode);
}

void Logo::drawFittedLines(DeviceContext& dc, FontSpec desc, const std::vector<SplashLine>& lines, unsigned format)
{
    // Each text gets a rectangle as wide as the text (with a small margin for slanted letters),
    // at the computed height, centred where the computed rectangle was. Where that would cut
    // a text at the picture's edge or run it into the house, the group moves sideways as one
    // block, as little as needed; where no place holds every text, the group's font is made
    // smaller until one does.
    std::unique_ptr<Font> f = dc.createFont(desc);
    const Font* previousFont = dc.selectFont(f.get());
    const DcRect& computed = lines.front().rect;
    const int centre = (computed.left + computed.right) / 2;
    std::vector<int> widths(lines.size());
    // The centre of the group that keeps every text in its room, or none.
    auto place = [&]() -> std::optional<int> {
        const int margin = std::max(1, desc.height / 8);
        int lowest = std::numeric_limits<int>::min();
        int highest = std::numeric_limits<int>::max();
        for (size_t k = 0; k < lines.size(); ++k) {
            widths[k] = dc.textExtent(lines[k].text).cx + 2 * margin;
            lowest = std::max(lowest, lines[k].roomLeft + (widths[k] + 1) / 2);
            highest = std::min(highest, lines[k].roomRight - (widths[k] + 1) / 2);
        }
        if (lowest > highest)
            return std::nullopt;
        return std::clamp(centre, lowest, highest);
    };
    std::optional<int> at = place();
    while (!at && desc.height > 1) {
        desc.height = std::max(1, std::min(desc.height - 1, desc.height * 19 / 20));
        desc.width = trunc(desc.height * 0.5);
        std::unique_ptr<Font> smallerFont = dc.createFont(desc);
        dc.selectFont(smallerFont.get());
        f = std::move(smallerFont);
        at = place();
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        DcRect r = lines[k].rect;
        if (at) {
            r.left = *at - (widths[k] + 1) / 2;
            r.right = r.left + widths[k];
        }
        dc.drawText(lines[k].text, r, format);
    }
    dc.selectFont(previousFont);
}
