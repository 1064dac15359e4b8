// Composes "text: formatted detail" for the abort and error routines; an over-long message
// (longer than TextString::kLongestMessage) is an internal error 12 reported for the given module.
#pragma once

#include <cstdarg>
#include <string>

class TextString;

std::string composeWithFormat(const TextString& texts, unsigned id, const char* module, int line,
                              const char* buildDate, const char* format, va_list args);
