#include "jlib/textfill.h"

#include <vector>

namespace {
// The number of the placeholder at text[at] ('%' followed by 1 to 9), or 0.
size_t placeholderAt(std::string_view text, size_t at)
{
    if (text[at] != '%' || at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9')
        return 0;
    return static_cast<size_t>(text[at + 1] - '0');
}
}  // namespace

std::string fillText(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t n = placeholderAt(text, at);
        if (n == 0 || n > values.size()) {
            out += text[at];
            continue;
        }
        out += values.begin()[n - 1];
        ++at;
    }
    return out;
}

bool placeholdersFit(std::string_view text, size_t count)
{
    std::vector<bool> seen(count, false);
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t n = placeholderAt(text, at);
        if (n == 0)
            continue;
        if (n > count)
            return false;
        seen[n - 1] = true;
        ++at;
    }
    for (const bool s : seen)
        if (!s)
            return false;
    return true;
}
