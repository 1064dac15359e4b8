// The logo as a window icon: minimized windows show it, redrawn at every animation step.
#pragma once

#include <QImage>

class Logo;

// Paints the whole logo onto a fresh white image of the given size (whole), or the next
// animation step onto the image as it stands. Returns false when there is no image yet.
bool paintLogoIcon(Logo& logo, QImage& icon, int width, int height, bool whole);
