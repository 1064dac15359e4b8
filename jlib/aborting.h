// The fatal abort routine and the error message routine: a message by text id, with an
// optional formatted detail, and the caption text. The first ends the program with the text
// id as exit code; the second returns the message box's result.
#pragma once

#include <cstdint>

class TextString;

[[noreturn]] void fatalAbort(const TextString& texts, uint16_t id, uint16_t captionId, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

int showError(const TextString& texts, uint16_t id, uint16_t captionId, unsigned style, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
