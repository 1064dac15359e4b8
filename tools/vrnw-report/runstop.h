// How vrnw-report ends a run it cannot complete: the message of a text id with its detail on
// standard error, and the exit code that is the message's id. Every output written so far is
// left to the run's output set, which removes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "jlib/outcome.h"
#include "jlib/replfile.h"

// A long detail (a path) keeps its end, where the file's name is.
[[noreturn]] void stopRun(uint16_t id, const std::string& detail);

// Shows an outcome on standard error and gives back the exit code the run ends with.
int shownExitCode(const Outcome& outcome, int code);

// The usage message (42): the detail names the option and points to the help.
[[noreturn]] void stopWithUsage(const std::string& what);

// Writes the whole file beside its name into the run's outputs (renamed with the others) or
// ends with message 45; the outputs written so far are removed and every old file stays.
void writeOrStop(OutputSet& outputs, const std::string& path, const char* bytes, size_t size);
void writeOrStop(OutputSet& outputs, const std::string& path, const std::string& bytes);

// Whether a file name ends with tail (lower case), whatever the case of the name.
bool endsWithIgnoringCase(const std::string& s, const char* tail);
