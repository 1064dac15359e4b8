#include "platform/qt/qtres.h"

#include <QPixmap>

#include "platform/qt/resdata.h"

QImage resourceImage(uint16_t id)
{
    const PixelArt* art = findPixelArt(id);
    if (!art)
        return {};
    QImage image(art->width, art->height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < art->height; ++y)
        for (int x = 0; x < art->width; ++x) {
            const long rgb = pixelColour(art->rows[y][x]);
            if (rgb >= 0)
                image.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(rgb));
        }
    return image;
}

QIcon resourceIcon(uint16_t id)
{
    const QImage image = resourceImage(id);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QCursor resourceCursor(uint16_t id)
{
    const PixelArt* art = findPixelArt(id);
    if (!art)
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(resourceImage(id)), art->hotX, art->hotY);
}
