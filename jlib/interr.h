// The internal error routine: for states that must not occur. Appends an entry to the error
// log "mortgage.err", shows the same text with the caption "Error" and ends the program with
// the code as exit code.
#pragma once

#include <cstdint>

[[noreturn]] void internalError(int16_t code, const char* module, int line, const char* buildDate);

// The name of the error log, in the working directory.
inline constexpr const char* kErrorLogName = "mortgage.err";
