// A device context for tests: fixed, documented metrics and a record of every output call.
//
// Metrics of a font with creation height h (either sign; the device's own font is treated
// as h = 16): em = |h|, or 16 when h is 0.
//   character height = em, ascent = em - em/5, descent = em/5, internal leading 0,
//   external leading = em/8, average character width = em/2, widest character = em.
//   The extent of a text is (number of characters × em/2, em), whatever the weight.
// All divisions truncate. The page size and the pixels per inch are given at construction.
#pragma once

#include <string>
#include <vector>

#include "platform/dc/dcstate.h"

class RecordingDeviceContext : public StatefulDeviceContext {
public:
    enum class Op { DrawText, TextOut, LineTo, Rectangle, Polygon, FillRect, FocusRect };

    // One output call with the state it was made in.
    struct Call {
        Op op;
        std::string text;             // DrawText, TextOut
        DcRect rect;                  // DrawText, Rectangle, FillRect, FocusRect
        unsigned format = 0;          // DrawText
        DcPoint at;                   // TextOut: where the text starts; LineTo: the end point
        DcPoint from;                 // LineTo: the start point
        std::vector<DcPoint> points;  // Polygon
        int fontHeight = 0;           // creation height of the selected font (0: own font)
        int fontWeight = 0;           // weight of the selected font (0: own font)
        std::string faceName;         // face of the selected font
        Pen pen;
        Brush brush;
        DcColor textColor;
        int backgroundMode = kOpaque;
    };

    RecordingDeviceContext(int width = 2550, int height = 3300, int pixelsPerInch = 300)
        : width_(width), height_(height), pixelsPerInch_(pixelsPerInch) {}

    int logicalPixelsX() const override { return pixelsPerInch_; }
    int logicalPixelsY() const override { return pixelsPerInch_; }
    int horizontalResolution() const override { return width_; }
    int verticalResolution() const override { return height_; }

    std::unique_ptr<Font> createFont(const FontSpec& desc) override;
    TextMetrics textMetrics() override;
    DcSize textExtent(std::string_view text) override;

    int drawText(std::string_view text, const DcRect& rect, unsigned format) override;
    void textOut(int x, int y, std::string_view text) override;
    void lineTo(int x, int y) override;
    void rectangle(const DcRect& rect) override;
    void polygon(const DcPoint* points, int count) override;
    void fillRect(const DcRect& rect, const Brush& brush) override;
    void focusRect(const DcRect& rect) override;

    // The em of a font of creation height h on this device.
    static int em(int h) { return h == 0 ? 16 : (h < 0 ? -h : h); }

    std::vector<Call> calls;
    std::vector<FontSpec> createdFonts;
    // When not negative: this many more fonts can be made, then createFont gives null.
    int fontsLeft = -1;

private:
    Call newCall(Op op) const;
    int currentEm() const { return em(state_.font ? state_.font->desc().height : 0); }

    int width_;
    int height_;
    int pixelsPerInch_;
};
