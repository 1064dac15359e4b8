// The device context over a QPainter: widgets, images, printers and PDF writers.
//
// Fonts are made as QFonts sized in device pixels, so a font made for a 300-dpi printer
// keeps its pixel size when selected into a screen device. "Arial" and the other classic
// faces resolve through fontconfig to their metric-compatible Liberation faces.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

#include "platform/dc/dcstate.h"

// A font made by a QtDeviceContext.
class QtFont : public Font {
public:
    QtFont(const FontSpec& desc, const QFont& font) : Font(desc), qfont(font) {}
    QFont qfont;
};

class QtDeviceContext : public StatefulDeviceContext {
public:
    // Draws with painter (not owned; it must be active on its device for the life of this
    // object). The painter's own pen, brush and font are put back on destruction.
    explicit QtDeviceContext(QPainter& painter);
    // Measures only: fonts, metrics and extents for the device; output calls do nothing.
    explicit QtDeviceContext(QPaintDevice& device);
    ~QtDeviceContext() override;

    int logicalPixelsX() const override;
    int logicalPixelsY() const override;
    int horizontalResolution() const override;
    int verticalResolution() const override;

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

    // The QFont that these creation parameters give on device (also for fonts made elsewhere).
    static QFont fontFor(const FontSpec& desc, QPaintDevice* device);

protected:
    void fontChanged() override;

private:
    void applyLinePen();
    void applyBrush();
    void applyText();

    QPainter* painter_ = nullptr;
    QPaintDevice* device_ = nullptr;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
};
