// The icon of a minimized mortgage window: the logo painted at the icon's size when the
// window is minimized, moved on at every animation step, and taken away when it is restored.
#pragma once

#include <QImage>
#include <QSize>

#include "windows/logo.h"

class QWidget;

class MinimizedIcon {
public:
    MinimizedIcon();

    // The window was minimized (the logo takes iconSize and becomes its icon) or restored
    // (the window has no icon of its own again).
    void resize(QWidget* window, bool minimized, QSize iconSize);
    // The next step of the logo while the window is minimized.
    void animate(QWidget* window);

    bool minimized() const { return minimized_ != 0; }
    // The picture shown as the window's icon; null while the window is not minimized.
    const QImage& image() const { return image_; }

private:
    void paint(QWidget* window, bool whole);

    Logo logo_;
    int16_t minimized_ = 0;
    QImage image_;
};
