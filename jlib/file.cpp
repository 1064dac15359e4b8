#include "jlib/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "jlib/detail.h"
#include "jlib/fdstream.h"
#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/replfile.h"
#include "jlib/textstr.h"
#include "resources/textids.h"

namespace {
thread_local int lastError = 0;
}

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
        throw FlawTag(HERE("file"), TextId::FileNameNotValid, ":");
    char plainMode[8] = {};
    size_t k = 0;
    for (const char* m = mode; *m && k + 1 < sizeof plainMode; ++m)
        if (*m != 't')
            plainMode[k++] = *m;
    if (plainMode[0] == 'r' && !std::strchr(plainMode, '+')) {
        if (!buffer_)
            buffer_ = std::make_unique_for_overwrite<char[]>(BUFSIZ);
        stream_ = openRegularForReading(name);
        std::setvbuf(stream_, buffer_.get(), _IOFBF, BUFSIZ);
        return stream_;
    }
    // A folder opens for reading on this system but yields no bytes: it is no file.
    if (isFolder(name))
        throw FlawTag(HERE("file"), TextId::FolderNotFile, pathDetail(name).c_str());
    stream_ = std::fopen(name, plainMode);
    if (!stream_)
        throw FlawTag(HERE("file"), TextId::FileOpenError, openFailureDetail(name, lastError = errno).c_str());
    return stream_;
}

int lastOpenError() { return lastError; }

std::string openFailureReason(int error)
{
    // Words of a message: in the messages' language.
    const TextString& texts = messageTexts();
    if (texts.status() == 0 && error == ENOENT)
        return texts.text(TextId::NoSuchFile);
    if (texts.status() == 0 && (error == EACCES || error == EPERM))
        return texts.text(TextId::NoPermission);
    return std::strerror(error);
}

std::string openFailureDetail(const char* name, int error)
{
    return pathDetail(name) + " (" + openFailureReason(error) + ")";
}

std::FILE* openRegularForReading(const char* name) { return openForReading(name, false); }

std::FILE* openForReading(const char* name, bool devices)
{
    // Opened without waiting: a pipe with no writer would block an ordinary open for ever.
    // Only a regular file is read: a folder yields no bytes, a pipe may never end, and a
    // device such as /dev/zero or /dev/urandom never ends.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FlawTag(HERE("file"), TextId::FileOpenError, openFailureDetail(name, lastError = errno).c_str());
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const bool device = S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode);
    if (!known || !(S_ISREG(st.st_mode) || (devices && device))) {
        ::close(fd);
        throw FlawTag(HERE("file"), TextId::FolderNotFile, pathDetail(name).c_str());
    }
    // O_NONBLOCK is the only status flag the open set. A regular file's reads ignore it; a
    // device has it cleared, so that its reads wait as usual.
    const bool waits = !device || ::fcntl(fd, F_SETFL, 0) != -1;
    std::FILE* stream = waits ? streamOnDescriptor(fd, "rb") : nullptr;
    if (!stream) {
        ::close(fd);
        throw FlawTag(HERE("file"), TextId::FileOpenError, pathDetail(name).c_str());
    }
    return stream;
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
