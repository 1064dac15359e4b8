// Files replaced whole. An output is written into a new file beside its final name and
// renamed over that name only when every write, the flush and the close succeeded, so a
// failed run (full disk, read-only folder, an error on the way) leaves the old file
// byte-identical and no temporary file behind. Also the checks that keep an output off the
// program's inputs.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

class ReplacingFile {
public:
    // Creates the new file beside name. A name that is a link is followed, so the link stays
    // and its target is replaced; an existing name that is no regular file (a device such
    // as /dev/null, a pipe) is written directly. A file that cannot be created throws a
    // FlawTag with code 45 and the name.
    explicit ReplacingFile(const char* name);
    ~ReplacingFile();  // an uncommitted new file is removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    std::FILE* stream() const { return stream_; }
    const std::string& name() const { return name_; }
    // The file the bytes go to until commit (the temporary name, or the name itself).
    const std::string& writtenName() const { return temp_; }

    // Flushes and closes the new file and renames it over the final name. False when any
    // step failed: the new file is removed and the old one is untouched.
    bool commit();
    // commit, and on failure the message "File write error: NAME" (text 45).
    bool commitOrReport();
    // Drops the new file; the old one stays.
    void discard();

private:
    std::string name_;    // as given
    std::string target_;  // where the rename goes (a link's target)
    std::string temp_;
    std::FILE* stream_ = nullptr;
    bool direct_ = false;
};

// Writes bytes as the whole new content of name (through a ReplacingFile). False after a
// failure, with nothing changed; the caller reports it.
bool replaceFileContents(const char* name, const void* bytes, size_t size);

// True when both names exist and are the same file (same device and inode), whatever the
// spelling of their paths or links.
bool sameFile(const char* a, const char* b);
// The identity of an existing file (device and inode), for comparing many names at once.
using FileIdentity = std::pair<unsigned long long, unsigned long long>;
bool fileIdentity(const char* name, FileIdentity& id);

// True when the name exists and is a folder.
bool isFolder(const char* name);

// Shows "File write error: NAME" (text 45, caption 59).
void showWriteError(const char* name);
