// Little-endian reading and writing of fixed-width numbers in byte buffers.
#pragma once

#include <cstdint>
#include <cstring>

inline void putU16(unsigned char* p, uint16_t v)
{
    // The cast keeps the low byte, so 0x1234 is stored as 34 12 whatever the host's byte order.
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
// The unsigned cast keeps the two's complement bits: -2 is written as FE FF.
inline void putI16(unsigned char* p, int16_t v) { putU16(p, static_cast<uint16_t>(v)); }
inline void putU32(unsigned char* p, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = static_cast<unsigned char>(v >> (8 * k));
}
inline void putI32(unsigned char* p, int32_t v) { putU32(p, static_cast<uint32_t>(v)); }
inline void putF64(unsigned char* p, double v)
{
    // memcpy takes the bit pattern without breaking aliasing rules.
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int k = 0; k < 8; ++k)
        p[k] = static_cast<unsigned char>(bits >> (8 * k));
}

inline uint16_t getU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t getI16(const unsigned char* p) { return static_cast<int16_t>(getU16(p)); }
inline uint32_t getU32(const unsigned char* p)
{
    uint32_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one: 78 56 34 12
    // gives 0x12345678.
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | p[k];
    return v;
}
inline int32_t getI32(const unsigned char* p) { return static_cast<int32_t>(getU32(p)); }
inline double getF64(const unsigned char* p)
{
    uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | p[k];
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// Copies a NUL-terminated text field of a record; the copy is always terminated inside it.
inline void getText(char* dest, const unsigned char* p, size_t size)
{
    // Copies size bytes even past a NUL, so p must hold them all and size must be at least 1.
    std::memcpy(dest, p, size);
    dest[size - 1] = 0;
}
inline void putText(unsigned char* p, const char* src, size_t size)
{
    // Zeroing first pads the field and leaves its final NUL in place.
    std::memset(p, 0, size);
    const size_t length = ::strnlen(src, size - 1);
    std::memcpy(p, src, length);
}
