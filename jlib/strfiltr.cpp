#include "jlib/strfiltr.h"

#include <cctype>
#include <cstring>

#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
}  // namespace

void removeChar(char* text, char c)
{
    if (c == 0)
        internalError(41, HERE("strfiltr"));
    if (!text)
        return;
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != c)
            *out++ = *in;
    *out = 0;
}

const char* skipBlanks(const char* text)
{
    if (!text)
        return nullptr;
    while (*text && isSpace(*text))
        ++text;
    return text;
}

const char* lastNonBlank(const char* start, size_t n)
{
    if (n == 0)
        return nullptr;
    const char* p = start + n - 1;
    while (p > start && isSpace(*p))
        --p;
    return p == start ? nullptr : p;
}

bool hasNonBlank(const char* text)
{
    const char* p = skipBlanks(text);
    return p && *p;
}

const char* firstWord(const char* text, char* dest, size_t n)
{
    const char* start = skipBlanks(text);
    if (!start || !isWordStart(*start)) {
        if (n > 0)
            dest[0] = 0;
        return text;
    }
    const char* end = start + 1;
    while (isWordChar(*end))
        ++end;
    const size_t length = static_cast<size_t>(end - start);
    if (length < n) {
        std::memcpy(dest, start, length);
        dest[length] = 0;
        return end;
    }
    theTexts().errorBox(TextId::TextTooLong, nullptr, kBoxTaskModal | kBoxIconExclamation);
    return start;
}
