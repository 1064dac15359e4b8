#include "platform/qt/ownerdraw.h"

#include <QPainter>

#include "platform/dc/qtdc.h"

OwnerDrawButton::OwnerDrawButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Enter presses the button while it has the focus, as with any focused push button.
    setAutoDefault(true);
}

unsigned OwnerDrawButton::itemState() const
{
    unsigned state = 0;
    if (isDown())
        state |= kItemSelected;
    if (!isEnabled())
        state |= kItemDisabled;
    if (hasFocus())
        state |= kItemFocus;
    return state;
}

void OwnerDrawButton::paintEvent(QPaintEvent* event)
{
    if (!drawer_) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QtDeviceContext dc(painter);
    const DcRect item{0, 0, width(), height()};
    const unsigned state = itemState();
    if (state & kItemSelected)
        drawer_->drawSelectionChange(dc, item, state);
    else
        drawer_->drawEntireItem(dc, item, state);
}
