#include "platform/dc/dcstate.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    int64_t magnitude = std::llabs(product);
    const int64_t divisor = std::llabs(static_cast<int64_t>(c));
    int64_t quotient = (magnitude + divisor / 2) / divisor;
    if ((product < 0) != (c < 0))
        quotient = -quotient;
    if (quotient > INT32_MAX || quotient < INT32_MIN)
        return -1;
    return static_cast<int>(quotient);
}

const Font* StatefulDeviceContext::selectFont(const Font* font)
{
    const Font* previous = state_.font;
    state_.font = font;
    if (previous != font)
        fontChanged();
    return previous;
}

Pen StatefulDeviceContext::selectPen(const Pen& pen)
{
    const Pen previous = state_.pen;
    state_.pen = pen;
    return previous;
}

Brush StatefulDeviceContext::selectBrush(const Brush& brush)
{
    const Brush previous = state_.brush;
    state_.brush = brush;
    return previous;
}

DcColor StatefulDeviceContext::setTextColor(DcColor color)
{
    const DcColor previous = state_.textColor;
    state_.textColor = color;
    return previous;
}

DcColor StatefulDeviceContext::setBackgroundColor(DcColor color)
{
    const DcColor previous = state_.backgroundColor;
    state_.backgroundColor = color;
    return previous;
}

int StatefulDeviceContext::setBackgroundMode(int mode)
{
    const int previous = state_.backgroundMode;
    state_.backgroundMode = mode == kTransparent ? kTransparent : kOpaque;
    return previous;
}

unsigned StatefulDeviceContext::setTextAlign(unsigned mode)
{
    const unsigned previous = state_.textAlign;
    state_.textAlign = mode;
    return previous;
}

DcPoint StatefulDeviceContext::moveTo(int x, int y)
{
    const DcPoint previous = state_.position;
    state_.position = {x, y};
    return previous;
}

int StatefulDeviceContext::saveState()
{
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool StatefulDeviceContext::restoreState(int level)
{
    if (level == -1)
        level = static_cast<int>(saved_.size());
    if (level < 1 || level > static_cast<int>(saved_.size()))
        return false;
    const Font* before = state_.font;
    state_ = saved_[static_cast<size_t>(level - 1)];
    saved_.resize(static_cast<size_t>(level - 1));
    if (state_.font != before)
        fontChanged();
    return true;
}
