// The drawing state every device context keeps (selected font, pen, brush, text colour,
// background, alignment, current position) with its save/restore stack. Implementations
// derive from it and read the state when they draw.
#pragma once

#include <vector>

#include "platform/dc/devctx.h"

class StatefulDeviceContext : public DeviceContext {
public:
    const Font* selectFont(const Font* font) override;
    Pen selectPen(const Pen& pen) override;
    Brush selectBrush(const Brush& brush) override;
    DcColor setTextColor(DcColor color) override;
    DcColor setBackgroundColor(DcColor color) override;
    int setBackgroundMode(int mode) override;
    unsigned setTextAlign(unsigned mode) override;
    DcPoint moveTo(int x, int y) override;
    int saveState() override;
    bool restoreState(int level = -1) override;

    struct State {
        const Font* font = nullptr;
        Pen pen;
        Brush brush;
        DcColor textColor = kBlack;
        DcColor backgroundColor = kWhite;
        int backgroundMode = kOpaque;
        unsigned textAlign = kAlignNoUpdateCP;
        DcPoint position;
    };
    const State& state() const { return state_; }

protected:
    // Called after the selected font changed (by selectFont or restoreState).
    virtual void fontChanged() {}
    State state_;

private:
    std::vector<State> saved_;
};
