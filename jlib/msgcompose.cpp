#include "jlib/msgcompose.h"

#include <cstdio>
#include <vector>

#include "jlib/interr.h"
#include "jlib/textstr.h"

std::string composeWithFormat(const TextString& texts, unsigned id, const char* module, int line,
                              const char* buildDate, const char* format, va_list args)
{
    std::string message = texts.text(static_cast<uint16_t>(id));
    if (format && *format) {
        va_list copy;
        va_copy(copy, args);
        const int needed = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (needed > 0) {
            std::vector<char> buffer(static_cast<size_t>(needed) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            message += ": ";
            message += buffer.data();
        } else {
            message += ": ";
        }
    }
    if (message.size() > TextString::kLongestMessage)
        internalError(12, module, line, buildDate);
    return message;
}
