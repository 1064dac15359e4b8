// 8-bit gray images as PNG files, encoded for speed. A report page is black and gray text on
// white: long runs of white with short antialiased edges. Deflate's run-length strategy at
// its fastest level without row filters encodes such a page about eight times faster than
// the general encoder with adaptive filters, at a size between its levels 1 and 6.
#pragma once

#include <QByteArray>
#include <QImage>

// Appends the PNG file of image (Format_Grayscale8) to bytes: IHDR (8-bit gray), pHYs with
// the image's dots per metre when it has them, one IDAT, IEND. False when the image is not
// 8-bit gray or deflate fails (then bytes is left as it was).
bool encodeGrayPng(const QImage& image, QByteArray& bytes);
