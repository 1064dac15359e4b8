// A push button that shows, besides its caption, a tick box at its left and a grey box with
// a black down arrow at its right. It opens further detail; the tick tells whether that
// detail holds data. The caption drawn is the one given here, not the control's own text.
//
// The button binds to an owner-drawn button control of a dialog and draws its face through
// a device context; the dialog handles its click.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>

#include "platform/dc/devctx.h"
#include "platform/qt/ownerdraw.h"

class TemplateDialog;

class DetailButton : public OwnerDrawer {
public:
    // Binds to the owner-drawn button id of parent; a copy of caption is kept.
    DetailButton(TemplateDialog& parent, int id, const char* caption);
    ~DetailButton() override;
    DetailButton(const DetailButton&) = delete;
    DetailButton& operator=(const DetailButton&) = delete;

    // 1 draws a cross in the tick box; the button is painted again when it changes.
    int16_t ticked() const { return ticked_; }
    void setTicked(bool on);

    void drawEntireItem(DeviceContext& dc, const DcRect& item, unsigned state) override;
    void drawSelectionChange(DeviceContext& dc, const DcRect& item, unsigned state) override;

    const char* caption() const { return caption_.get(); }
    OwnerDrawButton* button() const { return button_; }
    // The geometry, computed at the first drawing from the item rectangle.
    bool geometryComputed() const { return arrowBoxSize_ != 0; }
    const DcRect& tickBox() const { return tickBox_; }
    const DcRect& arrowBox() const { return arrowBox_; }
    const DcRect& textRect() const { return textRect_; }
    const DcPoint (&arrow() const)[7] { return arrow_; }

    static constexpr DcColor kArrowBoxGrey{192, 192, 192};
    // The least height that shows the arrow box whole with its margins.
    static constexpr int kMinimumHeight = 4 + 20 + 4;

private:
    void computeGeometry(const DcRect& item);
    void drawContent(DeviceContext& dc, unsigned state);
    bool isCurrentDefault() const { return button_ && button_->isCurrentDefault(); }

    QPointer<OwnerDrawButton> button_;
    int16_t ticked_ = 0;
    std::unique_ptr<char[]> caption_;
    DcRect arrowBox_;
    int16_t arrowBoxSize_ = 0;
    DcRect tickBox_;
    int16_t tickBoxSize_ = 0;
    DcRect textRect_;
    DcPoint arrow_[7];
};
