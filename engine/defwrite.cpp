/*
 * Turns a header and one mortgage record into the bytes of the defaults file. The three doubles
 * are first moved off any byte 26, then header and record are laid out in one buffer and
 * translated as DOS text. When the translation refuses a byte, its position in the buffer is
 * mapped back to a field, and the result names that field instead of carrying bytes.
 */
#include "engine/defwrite.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "jlib/dostext.h"

namespace {

bool holds26(double x)
{
    unsigned char bytes[8];
    std::memcpy(bytes, &x, 8);
    return std::memchr(bytes, 26, 8) != nullptr;
}

// The double nearest to x (searching outward one step at a time) whose bytes hold no 26.
double without26(double x)
{
    double up = x, down = x;
    // Up is tried before down at each distance, so a tie goes up. For a positive x whose two
    // lowest bytes are hex 1A10, 17 steps down reach 19FF while up would need 240, so the lower
    // neighbour wins.
    for (int step = 0; step < 1 << 20; ++step) {
        up = std::nextafter(up, INFINITY);
        if (!holds26(up))
            return up;
        down = std::nextafter(down, -INFINITY);
        if (!holds26(down))
            return down;
    }
    return x;
}

void adjust(double& value, const char* name, std::vector<std::string>& adjustments)
{
    if (!holds26(value))
        return;
    const double stored = without26(value);
    char line[160];
    std::snprintf(line, sizeof line, "%s %.17g stored as %.17g", name, value, stored);
    adjustments.push_back(line);
    value = stored;
}

// Field names by record offset, for the message about a byte that cannot be stored.
const char* fieldAt(size_t offset)
{
    if (offset < 8) return "rate";
    if (offset < 10) return "years";
    if (offset < 12) return "further payments";
    if (offset < 14) return "payments per year";
    if (offset < 16) return "compounding times per year";
    if (offset < 24) return "payment";
    if (offset < 32) return "principal";
    if (offset < 432) return "anniversary payment";
    return "client or agent name";
}

}  // namespace

// The record comes by value: the moved doubles stay in this copy, and the caller learns of them
// from adjustments.
DefaultsEncoding encodeDefaultsFile(const DataFileHeader& header, MORTGAGE_DATA record)
{
    DefaultsEncoding result;
    adjust(record.rate, "rate", result.adjustments);
    adjust(record.payment, "payment", result.adjustments);
    adjust(record.principal, "principal", result.adjustments);

    unsigned char raw[DataFileHeader::kSize + MORTGAGE_DATA::kSize];
    header.encode(raw);
    record.encode(raw + DataFileHeader::kSize);
    size_t bad = 0;
    if (!encodeDosText(raw, sizeof raw, result.bytes, &bad)) {
        result.bytes.clear();
        if (bad < DataFileHeader::kSize) {
            result.problem = "header";
        } else {
            const size_t offset = bad - DataFileHeader::kSize;
            result.problem = fieldAt(offset);
            if (offset >= 32 && offset < 432) {
                // Four bytes a year: a bad byte at offset 45 gives (45 - 32) / 4 = 3, so year 3.
                const size_t year = (offset - 32) / 4;
                char text[96];
                std::snprintf(text, sizeof text, "anniversary payment of year %zu (%ld)", year,
                              static_cast<long>(record.anniversary[year]));
                result.problem = text;
            }
        }
        return result;
    }
    result.ok = true;
    return result;
}
