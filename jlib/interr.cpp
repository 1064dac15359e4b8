#include "jlib/interr.h"

#include <cstdio>

#include "jlib/fileplace.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "resources/textids.h"

void internalError(int16_t code, const char* module, int line, const char* buildDate)
{
    if (code < 0 || code > 78)
        code = 41;
    char entry[512];
    std::snprintf(entry, sizeof entry, "\n%s:\n\n    %s(%d)\n    %s; [%s]\n",
                  TextString::builtinText(code), module ? module : "", line,
                  buildDate ? buildDate : "", dateTimeText());
    if (std::FILE* log = std::fopen(userFilePath(kErrorLogName).c_str(), "a")) {
        std::fputs(entry, log);
        std::fclose(log);
    }
    messageBeep(0);
    showMessageBox(entry, TextString::builtinText(TextId::ErrorCaption), kBoxOk);
    endProgram(code);
}
