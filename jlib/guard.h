// The guard around a command: runs it, and shows what it throws instead of letting it end the
// program. A FlawTag shows its own message; running out of memory shows "Not enough memory";
// another standard exception shows "System exception" with its text; anything else is an
// internal error (38) at the caller's module and line. The exit hook's ProgramExit passes
// through untouched, so a documented exit stays an exit.
#pragma once

#include <functional>

#include "jlib/outcome.h"

// The exit code that goes with a FlawTag the guard caught: a run of the window application
// that a FlawTag ends ends with it.
inline constexpr int kFlawExitCode = 11;

// Returns what it showed: nothing when the command finished; a FlawTag's code and detail
// (exit code kFlawExitCode); "Not enough memory" (27); "System exception" (38) with the
// exception's text.
Outcome guardCommand(const std::function<void()>& command, const char* module, int line, const char* buildDate,
                          unsigned style);
