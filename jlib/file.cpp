#include "jlib/file.h"

#include <cstring>

#include "jlib/detail.h"
#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/replfile.h"

File::~File() { close(); }

void File::close()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
}

std::FILE* File::open(const char* name, const char* mode)
{
    if (stream_)
        internalError(41, HERE("file"));
    status_ = 0;
    if (!name)
        throw FlawTag(HERE("file"), 19, ":");
    char plainMode[8] = {};
    size_t k = 0;
    for (const char* m = mode; *m && k + 1 < sizeof plainMode; ++m)
        if (*m != 't')
            plainMode[k++] = *m;
    // A folder opens for reading on this system but yields no bytes: it is no file.
    if (isFolder(name))
        throw FlawTag(HERE("file"), 199, pathDetail(name).c_str());
    stream_ = std::fopen(name, plainMode);
    if (!stream_)
        throw FlawTag(HERE("file"), 32, pathDetail(name).c_str());
    return stream_;
}

bool readTextLine(std::FILE* stream, char* buffer, int n)
{
    if (!std::fgets(buffer, n, stream))
        return false;
    const size_t length = std::strlen(buffer);
    if (length >= 2 && buffer[length - 2] == '\r' && buffer[length - 1] == '\n') {
        buffer[length - 2] = '\n';
        buffer[length - 1] = 0;
    }
    return true;
}
