#include "jlib/commanum.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/sprintfx.h"

void insertThousands(char* text)
{
    const char* point = std::strchr(text, '.');
    size_t e = point ? static_cast<size_t>(point - text) : std::strlen(text);
    while (e > 3) {
        e -= 3;
        if (!std::isdigit(static_cast<unsigned char>(text[e - 1])))
            break;
        std::memmove(text + e + 1, text + e, std::strlen(text + e) + 1);
        text[e] = ',';
    }
}

namespace {
// Large enough for any double printed with "%f" plus separators.
constexpr size_t kScratch = 512;

int finishText(char* dest, char* scratch, size_t n, int line)
{
    insertThousands(scratch);
    const size_t length = std::strlen(scratch);
    if (length >= n)
        internalError(12, "commanum", line, __DATE__);
    std::memcpy(dest, scratch, length + 1);
    return static_cast<int>(length);
}
}  // namespace

int amountText(char* dest, double x, size_t n, int decimals)
{
    char scratch[kScratch];
    const int written = std::snprintf(scratch, kScratch / 2, "%-1.*f", decimals, x);
    if (written < 0 || static_cast<size_t>(written) >= kScratch / 2)
        internalError(12, HERE("commanum"));
    return finishText(dest, scratch, n, __LINE__);
}

int integerText(char* dest, int32_t v, size_t n)
{
    char scratch[64];
    std::snprintf(scratch, 32, "%ld", static_cast<long>(v));
    return finishText(dest, scratch, n, __LINE__);
}

int amountField(char* dest, int w, double x)
{
    char money[20];
    amountText(money, x, 19, 2);
    const int length = static_cast<int>(std::strlen(money));
    const int shown = length < w ? length : w;
    std::memset(dest, ' ', static_cast<size_t>(w - shown));
    std::memcpy(dest + (w - shown), money, static_cast<size_t>(shown));
    return w;
}

void rateText(char* dest, double percent, size_t n)
{
    char scratch[kScratch];
    std::snprintf(scratch, kScratch / 2, "%.*f", kRateDecimals, percent);
    char* end = scratch + std::strlen(scratch);
    char* point = std::strchr(scratch, '.');
    if (point) {
        // Trailing zeros go, down to the decimals always shown.
        char* keep = point + 1 + kRateDecimalsShown;
        while (end > keep && end[-1] == '0')
            --end;
        *end = '\0';
    }
    insertThousands(scratch);
    boundedCopy(dest, scratch, n);
}
