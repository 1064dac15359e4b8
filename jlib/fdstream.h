// A C stream over a descriptor the program opened itself.
#pragma once

#include <cstdio>

// The stream reads or writes fd ("rb" or "wb") through the C library's buffering, as fdopen's
// would, and owns it: fclose closes fd and reports the close's error. Unlike fdopen it does
// not first ask the kernel for the descriptor's status flags, a system call per file that
// the batch test paid five times a case. Null (with errno set) when no stream can be made;
// fd is then still open. fileno is -1 on such a stream.
std::FILE* streamOnDescriptor(int fd, const char* mode);
