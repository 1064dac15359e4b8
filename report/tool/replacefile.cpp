/*
 * Writes a file under a temporary name in the same directory and then renames it over the final
 * one, which on POSIX swaps old for new in one step.
 */
#include "report/tool/replacefile.h"

#include <unistd.h>

#include <cstdio>

std::string partName(const std::string& path)
{
    return path + ".part" + std::to_string(static_cast<long>(getpid()));
}

bool commitPart(const std::string& part, const std::string& path)
{
    if (std::rename(part.c_str(), path.c_str()) == 0)
        return true;
    std::remove(part.c_str());
    return false;
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    const std::string part = partName(path);
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(part.c_str());
        return false;
    }
    return commitPart(part, path);
}
