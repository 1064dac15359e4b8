// The one place where the program ends itself with an exit code.
//
// Every fatal path (internal errors, fatal aborts, loader failures) calls endProgram.
// Normally it ends the process with std::exit. A harness that must observe a fatal path
// without losing its process (a fuzzer, an in-process test) installs a hook that throws
// ProgramExit instead; the hook must not return.
#pragma once

struct ProgramExit {
    int code;
};

using ExitHook = void (*)(int code);

// Installs a hook (nullptr restores the plain exit); returns the previous one.
ExitHook setExitHook(ExitHook hook);

[[noreturn]] void endProgram(int code);

// A ready-made hook that throws ProgramExit{code}.
[[noreturn]] void throwProgramExit(int code);
