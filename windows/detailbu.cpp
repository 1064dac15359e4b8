#include "windows/detailbu.h"

#include <cstring>
#include <new>

#include "jlib/flawtag.h"
#include "platform/qt/templdlg.h"
#include "resources/textids.h"

DetailButton::DetailButton(TemplateDialog& parent, int id, const char* caption)
    : button_(parent.controlAs<OwnerDrawButton>(id))
{
    const char* source = caption ? caption : "";
    const size_t length = std::strlen(source);
    caption_.reset(new (std::nothrow) char[length + 1]);
    if (!caption_)
        throw FlawTag("detailbu", 30, __DATE__, TextId::NotEnoughMemory, "detailButton");
    std::memcpy(caption_.get(), source, length + 1);
    if (button_) {
        button_->setDrawer(this);
        // The grey arrow box (20 high, 4 below the top) needs as much room below it: a
        // button made lower by a small dialog font grows downwards to hold it whole.
        if (button_->height() < kMinimumHeight)
            button_->resize(button_->width(), kMinimumHeight);
    }
}

DetailButton::~DetailButton()
{
    if (button_ && button_->drawer() == this)
        button_->setDrawer(nullptr);
}

void DetailButton::setTicked(bool on)
{
    const int16_t value = on ? 1 : 0;
    if (value == ticked_)
        return;
    ticked_ = value;
    if (button_)
        button_->update();
}

void DetailButton::computeGeometry(const DcRect& item)
{
    const int l = item.left, t = item.top, r = item.right, b = item.bottom;
    tickBoxSize_ = 12;
    tickBox_ = {l + 4, t + 4, l + 4 + tickBoxSize_, t + 4 + tickBoxSize_};
    arrowBoxSize_ = 20;
    arrowBox_ = {r - 4 - arrowBoxSize_, t + 4, r - 4, t + 4 + arrowBoxSize_};
    static constexpr DcPoint shape[7] = {{8, 6}, {12, 6}, {12, 12}, {14, 12}, {10, 16}, {6, 12}, {8, 12}};
    for (int k = 0; k < 7; ++k)
        arrow_[k] = {shape[k].x + arrowBox_.left, shape[k].y + arrowBox_.top};
    // The item less 4 at the sides and 6 at top and bottom, between the two boxes.
    textRect_ = {l + 4, t + 6, r - 4, b - 6};
    textRect_.left = tickBox_.right;
    textRect_.right = arrowBox_.left;
}

void DetailButton::drawEntireItem(DeviceContext& dc, const DcRect& item, unsigned state)
{
    dc.rectangle(item);
    if (isCurrentDefault())
        dc.rectangle(item.inflated(-1));
    if (!geometryComputed())
        computeGeometry(item);
    drawContent(dc, state);
}

void DetailButton::drawSelectionChange(DeviceContext& dc, const DcRect& item, unsigned state)
{
    dc.rectangle(item);
    if (isCurrentDefault()) {
        // A frame three lines thick.
        dc.rectangle(item.inflated(1));
        dc.rectangle(item);
        dc.rectangle(item.inflated(-1));
        dc.rectangle(item.inflated(-2));
    }
    // A button first drawn while held down still gets its geometry.
    if (!geometryComputed())
        computeGeometry(item);
    drawContent(dc, state);
}

void DetailButton::drawContent(DeviceContext& dc, unsigned state)
{
    // Centred with word wrap. The text may reach below its rectangle, which on a button 14
    // dialog units high is lower than one line of the dialog font: cut off there, the
    // caption would lose its lower part.
    dc.drawText(caption_.get(), textRect_, kTextCenter | kTextWordBreak | kTextNoClip);
    if (state & kItemFocus)
        dc.focusRect(textRect_);
    dc.rectangle(tickBox_);
    if (ticked_ == 1) {
        dc.moveTo(tickBox_.left, tickBox_.top);
        dc.lineTo(tickBox_.right, tickBox_.bottom);
        dc.moveTo(tickBox_.right, tickBox_.top);
        dc.lineTo(tickBox_.left, tickBox_.bottom);
    }
    const Brush previous = dc.selectBrush({BrushStyle::Solid, kArrowBoxGrey});
    dc.rectangle(arrowBox_);
    dc.selectBrush({BrushStyle::Solid, kBlack});
    dc.polygon(arrow_, 7);
    dc.selectBrush(previous);
}
