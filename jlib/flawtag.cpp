#include "jlib/flawtag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "jlib/here.h"
#include "jlib/interr.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {
constexpr const char* kModule = "flawtag";
}

FlawTag::FlawTag(const char*, int, const char*, int16_t c, const char* text) : code(c)
{
    std::snprintf(detail, sizeof detail, "%s", text ? text : "");
    finish();
}

FlawTag::FlawTag(const char*, int, const char*, int16_t c, long number) : code(c)
{
    std::snprintf(detail, sizeof detail, "%ld", number);
    finish();
}

FlawTag::FlawTag(int16_t c, const char*, int, const char*, const char* format, ...) : code(c)
{
    va_list args;
    va_start(args, format);
    if (format)
        std::vsnprintf(detail, sizeof detail, format, args);
    else
        detail[0] = 0;
    va_end(args);
    finish();
}

FlawTag FlawTag::outOfMemory(const char* module, int line, const char* buildDate, long size)
{
    return FlawTag(module, line, buildDate, TextId::NotEnoughMemory, size);
}

void FlawTag::finish()
{
    messageBeep(0);
    const TextString& texts = messageTexts();
    const char* codeText = texts.status() == 0 ? texts.text(static_cast<uint16_t>(code))
                                               : TextString::builtinText(code);
    if (std::strlen(codeText) + 2 + std::strlen(detail) >= 256)
        internalError(41, HERE(kModule));
}

int FlawTag::show(const TextString& texts, unsigned style) const
{
    return texts.errorBox(static_cast<uint16_t>(code), detail, style);
}
