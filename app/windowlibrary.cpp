#include "app/windowlibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string windowLibraryPath()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return {};
    return (exe.parent_path() / VRNW_WINDOW_LIBRARY_FROM_EXE / VRNW_WINDOW_LIBRARY_NAME).lexically_normal().string();
}

// Its messages stay built in: the text table is loaded by the start-up inside the library, so
// none of its texts is in memory yet when the library cannot be opened.
int runWindowLibrary(int argc, char** argv)
{
    const std::string path = windowLibraryPath();
    if (path.empty()) {
        std::fprintf(stderr, "vrnw: the window application cannot be loaded: the program's own place is unknown "
                             "(/proc/self/exe cannot be read)\n");
        return 1;
    }
    // Opened by its full path, so no library search path can put another library in its place.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "vrnw: the window application cannot be loaded: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<WindowLibraryEntry>(dlsym(library, kWindowLibraryEntry));
    if (!entry) {
        std::fprintf(stderr, "vrnw: the window application cannot be loaded: %s has no %s\n", path.c_str(),
                     kWindowLibraryEntry);
        return 1;
    }
    // The library stays loaded until the process ends: its objects live until exit.
    return entry(argc, argv);
}
