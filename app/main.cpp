// vrnw: the program's process entry. The batch test and -P run here; the window road opens
// the window library, so they load no window toolkit.
#include <cstdio>

#include "jlib/tempfile.h"
#include "jlib/textstr.h"
#include "resources/textids.h"

#include "app/entry.h"
#ifdef VRNW_WINDOW_APPLICATION
#include "app/windowlibrary.h"
#endif

namespace {
// The window road of a build without the window application (such as the sanitizer build);
// with it, the window road never reaches programEntry here. The start-up has loaded the text
// table by then.
int windowApplicationNotBuilt(int, char**)
{
    std::fprintf(stderr, "vrnw: %s\n", theTexts().text(TextId::WindowApplicationNotBuilt));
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
