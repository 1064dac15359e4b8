// A push button whose face the program draws. The button asks its drawer to draw the whole
// item when it is painted normally, and to draw the selection change while it is held down;
// both get a device context over the button, the button's rectangle and the item state.
// Without a drawer the button paints as a plain push button.
#pragma once

#include <QPushButton>

#include "platform/dc/devctx.h"

// Item state bits handed to the drawer.
inline constexpr unsigned kItemSelected = 0x0001;  // held down
inline constexpr unsigned kItemDisabled = 0x0004;
inline constexpr unsigned kItemFocus = 0x0010;

class OwnerDrawButton;

class OwnerDrawer {
public:
    virtual ~OwnerDrawer() = default;
    virtual void drawEntireItem(DeviceContext& dc, const DcRect& item, unsigned state) = 0;
    virtual void drawSelectionChange(DeviceContext& dc, const DcRect& item, unsigned state) = 0;
};

class OwnerDrawButton : public QPushButton {
    Q_OBJECT
public:
    OwnerDrawButton(const QString& text, QWidget* parent);

    // The drawer (not owned); null paints a plain push button.
    void setDrawer(OwnerDrawer* drawer) { drawer_ = drawer; }
    OwnerDrawer* drawer() const { return drawer_; }

    // The button is the dialog's default push button right now: it was made the default, or
    // it holds the focus (Enter then presses it).
    bool isCurrentDefault() const { return isDefault() || hasFocus(); }
    // The item state bits of the button as it is now.
    unsigned itemState() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OwnerDrawer* drawer_ = nullptr;
};
