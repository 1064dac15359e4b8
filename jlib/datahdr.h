// The 112-byte header that starts the text table, the parameter file and the defaults file.
#pragma once

#include <cstdint>

struct DataFileHeader {
    static constexpr int kSize = 112;

    char title[32] = {};
    char fileName[14] = {};
    char freeText[32] = {};
    char created[18] = {};
    int16_t word96 = 0;
    int16_t version = 0;  // offset 98; the text loader accepts only 0
    int16_t word100 = 0;
    uint16_t count = 0;       // offset 102; number of texts in the text table
    int32_t blockSize = 0;    // offset 104; text block size (low 16 bits used)
    int32_t long108 = 0;

    void encode(unsigned char* out) const;
    static DataFileHeader decode(const unsigned char* in);
};
