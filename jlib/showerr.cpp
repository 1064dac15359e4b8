#include <cstdarg>

#include "jlib/aborting.h"
#include "jlib/here.h"
#include "jlib/msgcompose.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"

int showError(const TextString& texts, uint16_t id, uint16_t captionId, unsigned style, const char* format, ...)
{
    messageBeep(0);
    va_list args;
    va_start(args, format);
    const std::string message = composeWithFormat(texts, id, HERE("showerr"), format, args);
    va_end(args);
    return showMessageBox(message.c_str(), texts.text(captionId), style);
}
