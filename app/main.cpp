// vrnw: the program's process entry.
#include <cstdio>

#include "jlib/tempfile.h"

#include "batch/entry.h"
#ifdef VRNW_WINDOW_APPLICATION
#include "shell/varnw.h"
#endif

namespace {
#ifndef VRNW_WINDOW_APPLICATION
int windowApplication(int, char**)
{
    std::fprintf(stderr,
                 "vrnw: the window application is not built yet; run the batch test with "
                 "-a, -p or -fLISTFILE, or write the model parameter file with -P\n");
    return 1;
}
#endif
}  // namespace

int main(int argc, char** argv)
{
    // Ended by SIGINT, SIGTERM or SIGHUP, a run leaves no half-written file beside an output.
    removeTemporariesOnSignals();
#ifdef VRNW_WINDOW_APPLICATION
    return programEntry(argc, argv, RunApplication);
#else
    return programEntry(argc, argv, windowApplication);
#endif
}
