#include "jlib/replfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "jlib/detail.h"
#include "jlib/flawtag.h"
#include "jlib/here.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"

namespace {

// New files not yet committed. A program that ends through exit() (a fatal message) skips
// the destructors, so these are removed when the process ends.
std::set<std::string>& liveTemporaries()
{
    static std::set<std::string>* names = [] {
        std::atexit([] {
            for (const std::string& n : liveTemporaries())
                ::unlink(n.c_str());
        });
        return new std::set<std::string>;
    }();
    return *names;
}

// The name a rename must replace: a link's final target, so that the link stays.
std::string renameTarget(const char* name)
{
    struct stat link;
    if (::lstat(name, &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(name, resolved))
            return resolved;
    }
    return name;
}

mode_t newFileMode(const std::string& target)
{
    struct stat st;
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(const char* name) : name_(name ? name : "")
{
    target_ = renameTarget(name_.c_str());
    struct stat st;
    if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced: its bytes go to it directly.
        direct_ = true;
        temp_ = target_;
        stream_ = std::fopen(target_.c_str(), "wb");
    } else {
        const size_t slash = target_.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
        std::string pattern = folder + "." + base + ".XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            temp_ = pattern;
            liveTemporaries().insert(temp_);
            ::fchmod(fd, newFileMode(target_));
            stream_ = ::fdopen(fd, "wb");
            if (!stream_)
                ::close(fd);
        }
    }
    if (!stream_) {
        discard();
        throw FlawTag(HERE("replfile"), 45, pathDetail(name_.c_str()).c_str());
    }
}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::discard()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!direct_ && !temp_.empty()) {
        ::unlink(temp_.c_str());
        liveTemporaries().erase(temp_);
    }
    temp_.clear();
}

bool ReplacingFile::commit()
{
    if (!stream_)
        return false;
    std::FILE* s = stream_;
    stream_ = nullptr;
    const bool written = std::fflush(s) == 0 && !std::ferror(s);
    const bool closed = std::fclose(s) == 0;
    if (!written || !closed) {
        discard();
        return false;
    }
    if (direct_) {
        temp_.clear();
        return true;
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    liveTemporaries().erase(temp_);
    temp_.clear();
    return true;
}

bool ReplacingFile::commitOrReport()
{
    if (commit())
        return true;
    showWriteError(name_.c_str());
    return false;
}

bool replaceFileContents(const char* name, const void* bytes, size_t size)
{
    try {
        ReplacingFile file(name);
        if (size != 0 && std::fwrite(bytes, 1, size, file.stream()) != size)
            return false;
        return file.commit();
    } catch (const FlawTag&) {
        return false;
    }
}

bool sameFile(const char* a, const char* b)
{
    struct stat sa, sb;
    if (!a || !b || ::stat(a, &sa) != 0 || ::stat(b, &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool fileIdentity(const char* name, FileIdentity& id)
{
    struct stat st;
    if (!name || ::stat(name, &st) != 0)
        return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

bool isFolder(const char* name)
{
    struct stat st;
    return name && ::stat(name, &st) == 0 && S_ISDIR(st.st_mode);
}

void showWriteError(const char* name) { theTexts().messageBox(45, 59, pathDetail(name).c_str(), kBoxOk); }
