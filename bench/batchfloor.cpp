// The floor of the batch test's input and output: for every case of a list, the reads,
// writes and renames that `vrnw -a` makes, and nothing else. Reads the case file, writes the
// normalised case beside it and the result in the working folder (each into a new file that
// is renamed over the old one), reads the result and the expected file back and compares
// them, and at the end writes the summary the same way. The bytes written are filler of the
// sizes the real run wrote, so the file system sees the same traffic.
//
//   batch_io_floor LIST
//
// LIST has one case a line: "CASEFILE NORMALISED_SIZE RESULT_SIZE" (bench/batch1000.sh makes
// it from a run of vrnw).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string readWhole(const std::string& name)
{
    std::string bytes;
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f)
        return bytes;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
        bytes.append(block, n);
    std::fclose(f);
    return bytes;
}

// Written into a new file beside name, renamed over it when complete.
bool replaceWith(const std::string& name, const std::string& bytes)
{
    const size_t slash = name.find_last_of('/');
    std::string temp = (slash == std::string::npos ? "" : name.substr(0, slash + 1)) + "." +
                       name.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    std::FILE* f = ::fdopen(fd, "wb");
    const bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = f ? std::fclose(f) == 0 : ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), name.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string withExtension(std::string name, const char* extension, bool dropFolder)
{
    if (dropFolder && name.find('/') != std::string::npos)
        name.erase(0, name.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name.erase(dot);
    return name + "." + extension;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: batch_io_floor LIST\n");
        return 2;
    }
    std::FILE* list = std::fopen(argv[1], "r");
    if (!list) {
        std::perror(argv[1]);
        return 1;
    }
    std::string summary = "summary\n\n";
    char name[256];
    unsigned long normalisedSize = 0, resultSize = 0;
    int failed = 0;
    while (std::fscanf(list, "%255s %lu %lu", name, &normalisedSize, &resultSize) == 3) {
        const std::string caseFile = name;
        const std::string input = readWhole(caseFile);
        const std::string result = withExtension(caseFile, "out", true);
        if (input.empty() || !replaceWith(withExtension(caseFile, "dat", false), std::string(normalisedSize, 'n')) ||
            !replaceWith(result, std::string(resultSize, 'r'))) {
            ++failed;
            continue;
        }
        const bool same = readWhole(result) == readWhole(withExtension(caseFile, "std", true));
        summary += "Data file " + caseFile + (same ? " - OK\n" : " - Different\n");
    }
    std::fclose(list);
    if (!replaceWith("mortgage.rep", summary))
        ++failed;
    if (failed != 0)
        std::fprintf(stderr, "batch_io_floor: %d files could not be read or written\n", failed);
    return failed == 0 ? 0 : 1;
}
