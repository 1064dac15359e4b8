// The error tag thrown by library code (file opening, memory, text blocks) and shown by the
// handler that catches it as "text of the code: detail".
#pragma once

#include <cstdint>

class TextString;

class FlawTag {
public:
    FlawTag(const char* module, int line, const char* buildDate, int16_t code, const char* text);
    FlawTag(const char* module, int line, const char* buildDate, int16_t code, long number);
    // From a printf format; the detail is cut to its field, never written past it.
    FlawTag(int16_t code, const char* module, int line, const char* buildDate, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
    virtual ~FlawTag() = default;

    // "Not enough memory" (text 27) with the size that could not be had as its detail.
    static FlawTag outOfMemory(const char* module, int line, const char* buildDate, long size);

    int show(const TextString& texts, unsigned style) const;

    int16_t code;
    char detail[256];

private:
    void finish();
};
