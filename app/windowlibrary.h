// The window application lives in a library of its own (libvrnw-window.so), opened only when
// the command line takes the window road: the batch test and -P load no window toolkit.
#pragma once

#include <string>

// The library's one exported entry: the whole program entry of the window application
// (start-up, then the application's message loop), with the process's arguments.
extern "C" int vrnwRunApplication(int argc, char** argv);
using WindowLibraryEntry = decltype(&vrnwRunApplication);
inline constexpr const char* kWindowLibraryEntry = "vrnwRunApplication";

// Where the library is: the folder given at build time relative to the executable's own
// folder (the same layout in the build tree as in an installation). "" when the executable's
// place cannot be read.
std::string windowLibraryPath();

// Opens the library and runs its entry; when it is missing or cannot be loaded, says so on
// standard error and returns 1.
int runWindowLibrary(int argc, char** argv);
