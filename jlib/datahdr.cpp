/*
 * Converts the header field by field to and from a fixed little-endian layout, so struct padding
 * and host byte order do not reach the file. encode and decode must keep the same offsets, and
 * both need a buffer of kSize bytes.
 */
#include "jlib/datahdr.h"

#include "jlib/bytes.h"

void DataFileHeader::encode(unsigned char* out) const
{
    std::memset(out, 0, kSize);
    std::memcpy(out + 0, title, sizeof title);
    std::memcpy(out + 32, fileName, sizeof fileName);
    std::memcpy(out + 46, freeText, sizeof freeText);
    std::memcpy(out + 78, created, sizeof created);
    putI16(out + 96, word96);
    putI16(out + 98, version);
    putI16(out + 100, word100);
    putU16(out + 102, count);
    putI32(out + 104, blockSize);
    putI32(out + 108, long108);
}

DataFileHeader DataFileHeader::decode(const unsigned char* in)
{
    DataFileHeader h;
    // Text fields are copied whole, so a full one has no terminating NUL.
    std::memcpy(h.title, in + 0, sizeof h.title);
    std::memcpy(h.fileName, in + 32, sizeof h.fileName);
    std::memcpy(h.freeText, in + 46, sizeof h.freeText);
    std::memcpy(h.created, in + 78, sizeof h.created);
    h.word96 = getI16(in + 96);
    h.version = getI16(in + 98);
    h.word100 = getI16(in + 100);
    h.count = getU16(in + 102);
    h.blockSize = getI32(in + 104);
    h.long108 = getI32(in + 108);
    return h;
}
