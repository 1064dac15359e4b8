// The report's pages drawn on images. A page is black text and lines on white, drawn with
// antialiased text: on an 8-bit gray image it has the very pixels it has on an RGB one
// (every pixel there has equal red, green and blue), in a third of the memory.
#pragma once

#include <QImage>

#include "pages/mortpage.h"

// A white page image in 8-bit gray at dpi, for the plan's page size.
QImage newPageImage(int width, int height, int dpi);

// Page 1 places the note line that every later page keeps: lays it out on image's device,
// drawing nothing. Needed once for a plan before any page is drawn on an image.
void layOutFirstPage(MortPagePlan& plan, QImage& image);

// Draws one counted page of plan on image (any QImage format), over white.
void drawPageImage(MortPagePlan& plan, int32_t page, QImage& image);
