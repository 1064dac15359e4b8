/*
 * Wraps the image in a painter and a device context so the logo can draw on it; steps need the
 * image kept between calls.
 */
#include "windows/logoicon.h"

#include <QPainter>

#include "platform/dc/qtdc.h"
#include "windows/logo.h"

bool paintLogoIcon(Logo& logo, QImage& icon, int width, int height, bool whole)
{
    if (whole) {
        icon = QImage(width, height, QImage::Format_RGB32);
        icon.fill(Qt::white);
    }
    if (icon.isNull())
        return false;
    QPainter painter(&icon);
    QtDeviceContext dc(painter);
    if (whole)
        logo.drawWhole(dc);
    else
        logo.drawStep(dc);
    return true;
}
