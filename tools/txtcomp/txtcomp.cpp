// Compiles the readable text source (one `id "text"` per line) into the text table file.
//
//   txtcomp SOURCE OUTPUT
//
// Ids without a line become empty texts. The header's creation time is now, or the time
// in SOURCE_DATE_EPOCH when set, so that builds can be reproduced.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "jlib/replfile.h"
#include "jlib/sprintfx.h"
#include "jlib/textpack.h"

namespace {

// Reads the quoted text that begins at index at and appends it to out with its escapes resolved.
// On failure it sets error and returns false, and out may already hold part of the text; main goes
// by error, not by the result.
bool parseQuoted(const std::string& line, size_t at, std::string& out, std::string& error)
{
    if (at >= line.size() || line[at] != '"') {
        error = "the text must start with a double quote";
        return false;
    }
    for (size_t k = at + 1; k < line.size(); ++k) {
        const char c = line[k];
        if (c == '"') {
            // Blanks, tabs and a carriage return may follow the closing quote, so a source with
            // CRLF line ends also parses.
            if (line.find_first_not_of(" \t\r", k + 1) != std::string::npos) {
                error = "characters after the closing quote";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            // A backslash as the last character leaves the loop and is reported as a missing
            // closing quote.
            if (++k >= line.size())
                break;
            switch (line[k]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default:
                error = std::string("unknown escape \\") + line[k];
                return false;
            }
            continue;
        }
        out += c;
    }
    error = "the closing double quote is missing";
    return false;
}

}  // namespace

// Returns 2 for a wrong argument count and 1 for a bad line, too much text or a file error. The
// first bad line ends the run before the output is touched.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: txtcomp SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "txtcomp: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::map<unsigned, std::string> texts;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        char* end = nullptr;
        const unsigned long id = std::strtoul(line.c_str() + start, &end, 10);
        std::string text, error;
        size_t at = static_cast<size_t>(end - line.c_str());
        // Without digits end stays at start. A line starting with -1 is refused by the upper
        // limit, since strtoul wraps it to the largest unsigned long.
        if (at == start || id > 32765)
            error = "a line must start with a text id from 0 to 32765";
        else {
            at = line.find_first_not_of(' ', at);
            // An id with nothing after it passes the line's length, which parseQuoted reports as a
            // missing opening quote.
            if (at == std::string::npos)
                at = line.size();
            parseQuoted(line, at, text, error);
        }
        if (error.empty() && texts.count(id))
            error = "text id " + std::to_string(id) + " appears twice";
        if (!error.empty()) {
            std::cerr << argv[1] << ":" << number << ": " << error << "\n";
            return 1;
        }
        texts[static_cast<unsigned>(id)] = text;
    }
    // The highest id sets the size: ids 3 and 7 give 8 entries, the other six empty.
    std::vector<std::string> table(texts.empty() ? 0 : texts.rbegin()->first + 1);
    for (const auto& [id, text] : texts)
        table[id] = text;

    DataFileHeader header;
    boundedCopy(header.title, "Varnholt text table", sizeof header.title);
    boundedCopy(header.fileName, "morttxte.t", sizeof header.fileName);
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"))
        now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
    std::tm parts{};
    // UTC, so that one SOURCE_DATE_EPOCH gives the same header in every time zone.
    gmtime_r(&now, &parts);
    char created[64];
    std::snprintf(created, sizeof created, "%4.4d/%2.2d/%2.2d %2.2d:%2.2d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
    boundedCopy(header.created, created, sizeof header.created);

    const std::string bytes = packTextTable(table, header);
    // Takes off the header and two bytes per entry (16 for 8 entries), so that the limit applies
    // to the rest alone.
    if (bytes.size() - DataFileHeader::kSize - 2 * table.size() > 65534) {
        std::cerr << "txtcomp: the texts exceed the 65,534-byte block\n";
        return 1;
    }
    // Replaced whole: a failed write leaves the old table as it was.
    if (!replaceFileContents(argv[2], bytes.data(), bytes.size())) {
        std::cerr << "txtcomp: File write error: " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
