#include "jlib/fdstream.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

int descriptorOf(void* cookie) { return static_cast<int>(reinterpret_cast<intptr_t>(cookie)); }

ssize_t readBytes(void* cookie, char* buffer, size_t size)
{
    for (;;) {
        const ssize_t n = ::read(descriptorOf(cookie), buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// Writes everything or reports how much went before the error; the C library takes a short
// count as a write error, so fflush and fclose fail as they would on a descriptor stream.
ssize_t writeBytes(void* cookie, const char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(descriptorOf(cookie), buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int seekTo(void* cookie, off64_t* offset, int whence)
{
    const off64_t at = ::lseek64(descriptorOf(cookie), *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int closeDescriptor(void* cookie) { return ::close(descriptorOf(cookie)); }

}  // namespace

std::FILE* streamOnDescriptor(int fd, const char* mode)
{
    const cookie_io_functions_t io = {readBytes, writeBytes, seekTo, closeDescriptor};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the cookie carries the descriptor itself.
    return ::fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), mode, io);
}
