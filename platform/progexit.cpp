/*
 * Ends the process with a code after offering it to the installed hook; a hook that throws
 * prevents the exit.
 */
#include "platform/progexit.h"

#include <cstdio>
#include <cstdlib>

namespace {
ExitHook currentHook = nullptr;
}

ExitHook setExitHook(ExitHook hook)
{
    ExitHook previous = currentHook;
    currentHook = hook;
    return previous;
}

void endProgram(int code)
{
    if (currentHook)
        currentHook(code);
    std::fflush(nullptr);
    std::exit(code);
}

void throwProgramExit(int code) { throw ProgramExit{code}; }
