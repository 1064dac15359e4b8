// Qt images, icons and cursors made from the pixel art of the resources.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <cstdint>

// The image of a pixel-art resource; a null image for an unknown number.
QImage resourceImage(uint16_t id);
QIcon resourceIcon(uint16_t id);
// The cursor of a cursor resource with its hot spot; the arrow for an unknown number.
QCursor resourceCursor(uint16_t id);
