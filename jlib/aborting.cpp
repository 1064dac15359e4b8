/*
 * Beeps, composes the table text with the caller's printf-style detail, shows it in a box, then
 * ends the program.
 */
#include "jlib/aborting.h"

#include <cstdarg>

#include "jlib/here.h"
#include "jlib/msgcompose.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"

void fatalAbort(const TextString& texts, uint16_t id, uint16_t captionId, const char* format, ...)
{
    messageBeep(0);
    va_list args;
    va_start(args, format);
    const std::string message = composeWithFormat(texts, id, HERE("aborting"), format, args);
    // Has to come before endProgram, since control never returns here.
    va_end(args);
    showMessageBox(message.c_str(), texts.text(captionId), kBoxOk);
    endProgram(id);
}
