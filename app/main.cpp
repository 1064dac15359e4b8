// vrnw: the program's process entry. The batch test and -P run here; the window road opens
// the window library, so they load no window toolkit.
#include <cstdio>

#include "jlib/tempfile.h"

#include "app/entry.h"
#ifdef VRNW_WINDOW_APPLICATION
#include "app/windowlibrary.h"
#endif

namespace {
// The window road of a build without the window application (such as the sanitizer build);
// with it, the window road never reaches programEntry here.
int windowApplicationNotBuilt(int, char**)
{
    std::fprintf(stderr,
                 "vrnw: the window application is not built yet; run the batch test with "
                 "-a, -p or -fLISTFILE, or write the model parameter file with -P\n");
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
#ifdef VRNW_WINDOW_APPLICATION
    // The library runs the whole entry itself: its own start-up, then the application.
    if (takesWindowRoad(argc, argv))
        return runWindowLibrary(argc, argv);
#endif
    // Ended by SIGINT, SIGTERM or SIGHUP, a run leaves no half-written file beside an output.
    removeTemporariesOnSignals();
    return programEntry(argc, argv, windowApplicationNotBuilt);
}
