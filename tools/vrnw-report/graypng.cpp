#include "tools/vrnw-report/graypng.h"

#include <zlib.h>

#include <cstdint>

namespace {

void putBigEndian(QByteArray& out, uint32_t v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

// One chunk: length, type, data, CRC over type and data.
void putChunk(QByteArray& out, const char type[4], const QByteArray& data)
{
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* crcBytes = reinterpret_cast<const Bytef*>(out.constData() + typeAt);
    putBigEndian(out, static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), crcBytes, static_cast<uInt>(4 + data.size()))));
}

// The rows, each behind its filter byte 0 (none), deflated as one zlib stream. The output
// grows in steps, so a page at 1200 dpi does not hold a second page-sized buffer.
bool deflateRows(const QImage& image, QByteArray& idat)
{
    z_stream z{};
    if (::deflateInit2(&z, 1, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
        return false;
    Bytef step[1 << 16];
    // Feeds what z holds (or finishes the stream) and appends every byte deflate gives.
    const auto pump = [&](int flush) {
        int result;
        do {
            z.next_out = step;
            z.avail_out = sizeof step;
            result = ::deflate(&z, flush);
            if (result != Z_OK && result != Z_STREAM_END && (result != Z_BUF_ERROR || flush == Z_FINISH))
                return false;
            idat.append(reinterpret_cast<const char*>(step), static_cast<qsizetype>(sizeof step - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return z.avail_in == 0;
    };
    bool ok = true;
    Bytef none = 0;
    for (int y = 0; ok && y < image.height(); ++y) {
        z.next_in = &none;
        z.avail_in = 1;
        ok = pump(Z_NO_FLUSH);
        z.next_in = const_cast<Bytef*>(image.constScanLine(y));
        z.avail_in = static_cast<uInt>(image.width());
        ok = ok && pump(Z_NO_FLUSH);
    }
    ok = ok && pump(Z_FINISH);
    ::deflateEnd(&z);
    return ok;
}

}  // namespace

bool encodeGrayPng(const QImage& image, QByteArray& bytes)
{
    if (image.format() != QImage::Format_Grayscale8 || image.isNull())
        return false;
    QByteArray idat;
    if (!deflateRows(image, idat))
        return false;

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    putBigEndian(header, static_cast<uint32_t>(image.width()));
    putBigEndian(header, static_cast<uint32_t>(image.height()));
    header.append("\x08\x00\x00\x00\x00", 5);  // 8 bits, gray, deflate, no filter set, not interlaced
    putChunk(png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray phys;
        putBigEndian(phys, static_cast<uint32_t>(image.dotsPerMeterX()));
        putBigEndian(phys, static_cast<uint32_t>(image.dotsPerMeterY()));
        phys.append('\x01');  // the unit is the metre
        putChunk(png, "pHYs", phys);
    }
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", QByteArray());
    bytes.append(png);
    return true;
}
