// The entry of the window library (libvrnw-window.so): the program entry with the window
// application as its window road. The library carries its own copy of the start-up and the
// batch code it shares with the executable; its linker script keeps every symbol but this
// entry local, so none of them is mixed up with the executable's copy.
#include "app/windowlibrary.h"
#include "app/entry.h"
#include "jlib/tempfile.h"
#include "shell/varnw.h"

extern "C" __attribute__((visibility("default"))) int vrnwRunApplication(int argc, char** argv)
{
    // Ended by SIGINT, SIGTERM or SIGHUP, a run leaves no half-written file beside an output.
    removeTemporariesOnSignals();
    return programEntry(argc, argv, RunApplication);
}
