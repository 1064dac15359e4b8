// vrnw: the program's process entry.
#include <cstdio>

#include "batch/entry.h"

namespace {
int windowApplication(int, char**)
{
    std::fprintf(stderr,
                 "vrnw: the window application is not built yet; run the batch test with "
                 "-a, -p or -fLISTFILE, or write the model parameter file with -P\n");
    return 1;
}
}  // namespace

int main(int argc, char** argv) { return programEntry(argc, argv, windowApplication); }
