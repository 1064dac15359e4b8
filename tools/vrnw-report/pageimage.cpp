/*
 * Makes white gray-scale page images, runs a plan's first page against one without a painter, and
 * draws report pages into them with one.
 */
#include "tools/vrnw-report/pageimage.h"

#include <QPainter>

#include <cmath>

#include "platform/dc/qtdc.h"
#include "pages/pageloop.h"

QImage newPageImage(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    // An inch is 0.0254 m: 300 dpi give 11811 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

void layOutFirstPage(MortPagePlan& plan, QImage& image)
{
    QtDeviceContext measure(image);
    plan.DrawPage(measure, false, {}, 1, 1);
}

void drawPageImage(MortPagePlan& plan, int32_t page, QImage& image)
{
    // Clears the previous page, so one image can serve page after page.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtDeviceContext dc(painter);
    DrawReportPage(plan, dc, page);
}
