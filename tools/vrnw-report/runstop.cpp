/*
 * Ends runs with a message whose id is also the exit code. stopWithUsage and a failed writeOrStop
 * both go through stopRun, which shows the message and leaves by endProgram; shownExitCode shows
 * its message but returns, so its caller ends the run.
 */
#include "tools/vrnw-report/runstop.h"

#include <cctype>
#include <cstring>

#include "jlib/detail.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "resources/textids.h"

namespace {
std::string lower(std::string s)
{
    // tolower needs a non-negative value, so each byte goes through unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

[[noreturn]] void stopRun(uint16_t id, const std::string& detail)
{
    theTexts().errorBox(id, detail.empty() ? nullptr : pathDetail(detail.c_str()).c_str(),
                        kBoxTaskModal | kBoxIconExclamation);
    endProgram(id);
}

int shownExitCode(const Outcome& outcome, int code)
{
    showOutcome(outcome, kBoxTaskModal | kBoxIconExclamation);
    return code;
}

// A message holds at most 254 characters.
[[noreturn]] void stopWithUsage(const std::string& what)
{
    // 120 characters plus the 20 of the help hint keep the detail at 140 at most.
    stopRun(TextId::UsageError, (what.size() > 120 ? what.substr(0, 120) : what) + "; vrnw-report --help");
}

bool endsWithIgnoringCase(const std::string& s, const char* tail)
{
    const size_t n = std::strlen(tail);
    // The length is tested first, since size() - n would wrap around for a shorter name.
    return s.size() >= n && lower(s.substr(s.size() - n)) == tail;
}

void writeOrStop(OutputSet& outputs, const std::string& path, const char* bytes, size_t size)
{
    if (!outputs.add(path, bytes, size))
        stopRun(TextId::FileWriteError, path);
}
void writeOrStop(OutputSet& outputs, const std::string& path, const std::string& bytes)
{
    writeOrStop(outputs, path, bytes.data(), bytes.size());
}
