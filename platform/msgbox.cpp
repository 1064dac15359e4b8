/*
 * Passes message boxes and beeps to the backend that current points at. It is never null, because
 * setMessageBackend puts the standard-error backend in place of null.
 */
#include "platform/msgbox.h"

#include <cstdio>

namespace {
StderrMessageBackend stderrBackend;
MessageBackend* current = &stderrBackend;
}  // namespace

int StderrMessageBackend::show(const std::string& text, const std::string& caption, unsigned style)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    // The low four bits hold the button set, the higher ones icon and modality: 0x0024 is still a
    // Yes/No box.
    return (style & 0x000F) == kBoxYesNo ? kAnswerYes : kAnswerOk;
}

void StderrMessageBackend::beep(unsigned) {}

int RecordingMessageBackend::show(const std::string& text, const std::string& caption, unsigned style)
{
    boxes.push_back({text, caption, style});
    return answer;
}

void RecordingMessageBackend::beep(unsigned) { ++beeps; }

MessageBackend* setMessageBackend(MessageBackend* backend)
{
    MessageBackend* previous = current;
    current = backend ? backend : &stderrBackend;
    return previous;
}

MessageBackend& messageBackend() { return *current; }

int showMessageBox(const char* text, const char* caption, unsigned style)
{
    // A std::string cannot be built from a null pointer, so null becomes empty text.
    return current->show(text ? text : "", caption ? caption : "", style);
}

void messageBeep(unsigned type) { current->beep(type); }
