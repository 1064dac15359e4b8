// The guard around a command: runs it, and shows what it throws instead of letting it end the
// program. A FlawTag shows its own message; running out of memory shows "Not enough memory";
// another standard exception shows "System exception" with its text; anything else is an
// internal error (38) at the caller's module and line. The exit hook's ProgramExit passes
// through untouched, so a documented exit stays an exit.
#pragma once

#include <functional>

enum class GuardOutcome {
    Done,         // the command finished
    Flaw,         // a FlawTag was shown
    OutOfMemory,  // message 27 was shown
    Exception,    // message 38 was shown
};

GuardOutcome guardCommand(const std::function<void()>& command, const char* module, int line, const char* buildDate,
                          unsigned style);
