// The small animated house picture: painted where a minimized window would show an icon,
// and once, with extra texts, as the start-up picture. Coordinates are in a logical square
// of 100 x 100 units, scaled to the size given by sizeTo and centred horizontally.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dc/devctx.h"

class Logo {
public:
    Logo();
    ~Logo() = default;

    void sizeTo(int width, int height);
    // The house, the name plate (not while the main window is minimized) and the sign.
    void drawWhole(DeviceContext& dc);
    // Moves the currency sign to the other corner.
    void drawStep(DeviceContext& dc);
    void drawSplashTexts(DeviceContext& dc);

    // Asked whether the program's main window is minimized (default: never).
    void setMinimizedQuery(std::function<bool()> query) { minimized_ = std::move(query); }
    // Run after each line of the house (default: the program's line pause).
    void setPause(std::function<void()> pause) { pause_ = std::move(pause); }

    int width() const { return width_; }
    int height() const { return height_; }
    float scale() const { return scale_; }
    int xOffset() const { return xOffset_; }
    int penWidth() const { return penWidth_; }
    int16_t state() const { return state_; }
    const FontSpec& signFont() const { return signFont_; }
    // The maker's name on the name plate.
    static const char* makersName();

private:
    struct SplashLine {
        std::string text;
        DcRect rect;    // as computed from the scale
        int roomLeft;   // the text stays between these: the picture's edge and the house
        int roomRight;
    };
    // Draws each text centred where its rectangle was computed, in one font; the group moves
    // sideways or its font gets smaller where a text would be cut or run into the house.
    void drawFittedLines(DeviceContext& dc, FontSpec desc, const std::vector<SplashLine>& lines, unsigned format);
    DcPoint map(int x, int y) const;
    void drawHouse(DeviceContext& dc);
    void drawNamePlate(DeviceContext& dc);
    void drawSign(DeviceContext& dc, DcColor colour);
    bool mainMinimized() const { return minimized_ && minimized_(); }

    int16_t width_ = 0;
    int16_t height_ = 0;
    int16_t signHeightBase_ = 30;
    char sign_ = '$';
    int16_t state_ = 0;
    int16_t xOffset_ = 0;
    float scale_ = 0;
    int16_t penWidth_ = 1;
    Pen housePen_{PenStyle::Solid, 1, {255, 0, 0}};
    FontSpec signFont_;
    std::function<bool()> minimized_;
    std::function<void()> pause_;
};
