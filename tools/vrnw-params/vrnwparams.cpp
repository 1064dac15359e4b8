// vrnw-params: sets what the parameter dialogs of the window application set, from the
// command line, and keeps it in "mortgage.p" in the working directory.
//
//   vrnw-params [--left N] [--right N] [--top N] [--bottom N] [--default-margins]
//               [--headline T] [--end-note T] [--last-line T]
//               [--agent-first F] [--agent-last L] [--company C] [--show]
//
// The file is read first (every value not given stays as it is); without one, the built-in
// defaults are the start and the file is made with the model header. The limits are the
// dialogs' (engine/valuelimits.h): margins are decimal digits (at most 19; a value above 32767
// counts as 32767), report texts take at most 59 characters, the agent's names and company at
// most 29 (their fields' sizes). A value beyond its limit is refused and nothing is written,
// and so are left and right margins that leave the report table no room on the Letter page
// (message 182).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "startup/startup.h"
#include "engine/repparam.h"
#include "engine/valuelimits.h"
#include "jlib/flawtag.h"
#include "jlib/replfile.h"
#include "jlib/tempfile.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "pages/mortpage.h"
#include "resources/textids.h"

namespace {

const char* const kUsage =
    "usage: vrnw-params [--left N] [--right N] [--top N] [--bottom N] [--default-margins]\n"
    "                   [--headline T] [--end-note T] [--last-line T]\n"
    "                   [--agent-first F] [--agent-last L] [--company C] [--show]\n";

int usage(const std::string& problem)
{
    if (!problem.empty())
        std::fprintf(stderr, "vrnw-params: %s; nothing was written\n", problem.c_str());
    std::fputs(kUsage, stderr);
    return 42;
}

// Standard output took everything written to it; otherwise "File write error" (45).
bool standardOutputWritten()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    showWriteError("standard output");
    return false;
}

struct TextOption {
    const char* option;
    char* field;
    size_t size;  // with the terminator
};

struct MarginOption {
    const char* option;
    int16_t* field;
};

void show(const ReportParameters& p)
{
    std::printf("left margin     %d\nright margin    %d\ntop margin      %d\nbottom margin   %d\n", p.leftMargin,
                p.rightMargin, p.topMargin, p.bottomMargin);
    std::printf("headline        %s\nend note        %s\nlast line       %s\n", p.headline, p.endNote, p.lastLine);
    std::printf("agent first     %s\nagent last      %s\ncompany         %s\n", p.agentFirstName, p.agentLastName,
                p.agentCompany);
}

int run(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            std::fputs(kUsage, stdout);
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
                std::fprintf(stderr, "vrnw-params: the help could not be written to standard output\n");
                return 45;
            }
            return 0;
        }
    startProgram();
    // A parameter file that is another start-up file (a link to the text table, say) is
    // refused before its contents are judged.
    if (const int16_t clash = parameterFileClash(0))
        return clash;
    loadParameterFile();
    ReportParameters& p = currentReportParameters();

    // Options are checked in full before anything changes.
    ReportParameters wanted = p;
    const TextOption textOptions[] = {
        {"--headline", wanted.headline, sizeof wanted.headline},
        {"--end-note", wanted.endNote, sizeof wanted.endNote},
        {"--last-line", wanted.lastLine, sizeof wanted.lastLine},
        {"--agent-first", wanted.agentFirstName, sizeof wanted.agentFirstName},
        {"--agent-last", wanted.agentLastName, sizeof wanted.agentLastName},
        {"--company", wanted.agentCompany, sizeof wanted.agentCompany},
    };
    const MarginOption marginOptions[] = {
        {"--left", &wanted.leftMargin},
        {"--right", &wanted.rightMargin},
        {"--top", &wanted.topMargin},
        {"--bottom", &wanted.bottomMargin},
    };
    bool change = false;
    bool showAfter = false;
    bool marginGiven = false;  // the room of the margins is checked when a run sets them
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--show") {
            showAfter = true;
            continue;
        }
        if (arg == "--default-margins") {
            ReportParameters built;
            setDefaultReportParameters(built);
            wanted.leftMargin = built.leftMargin;
            wanted.rightMargin = built.rightMargin;
            wanted.topMargin = built.topMargin;
            wanted.bottomMargin = built.bottomMargin;
            change = true;
            marginGiven = true;
            continue;
        }
        bool known = false;
        for (const TextOption& t : textOptions)
            if (arg == t.option) {
                if (k + 1 >= argc)
                    return usage(arg + " needs a value");
                const char* value = argv[++k];
                if (std::strlen(value) >= t.size)
                    return usage(arg + " takes at most " + std::to_string(t.size - 1) + " characters");
                boundedCopy(t.field, value, t.size);
                known = true;
            }
        for (const MarginOption& m : marginOptions)
            if (arg == m.option) {
                if (k + 1 >= argc)
                    return usage(arg + " needs a value");
                const char* value = argv[++k];
                const size_t digits = std::strspn(value, "0123456789");
                if (digits != std::strlen(value))
                    return usage(arg + " takes decimal digits only");
                if (digits > static_cast<size_t>(Limits::kMarginDigits))
                    return usage(arg + " takes at most " + std::to_string(Limits::kMarginDigits) + " digits");
                *m.field = marginFromText(value);
                marginGiven = true;
                if (std::strtod(value, nullptr) > Limits::kMargin.most)
                    std::fprintf(stderr, "vrnw-params: %s %s is taken as %d\n", arg.c_str(), value, *m.field);
                known = true;
            }
        if (!known)
            return usage("unknown option " + arg);
        change = true;
    }
    if (!change && !showAfter)
        return usage("");
    // Margins that leave the report table no room would give a clipped or blank report.
    if (marginGiven && wanted.leftMargin + wanted.rightMargin > marginRoom(wanted)) {
        char detail[200];
        std::snprintf(detail, sizeof detail, "%d + %d (%.100s %d)", wanted.leftMargin, wanted.rightMargin,
                      theTexts().text(TextId::MarginsAtMost), marginRoom(wanted));
        theTexts().errorBox(TextId::NoRoomForTable, detail, kBoxOk);
        return TextId::NoRoomForTable;
    }

    if (!change) {
        show(p);
        return standardOutputWritten() ? 0 : 45;
    }
    // What the run says goes to standard output before the new file replaces the old one, so
    // that a full standard output (45) leaves the old file as it was.
    p = wanted;
    applyReportParameters();
    bool created = false;
    return saveReportParameters(0, &created, [&] {
        std::printf(created ? "Created %s with the model header\n" : "Wrote %s\n", currentParameterFileName());
        if (showAfter)
            show(p);
        return standardOutputWritten();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // Ended by SIGINT, SIGTERM or SIGHUP, a run leaves no half-written file beside an output.
    removeTemporariesOnSignals();
    try {
        return run(argc, argv);
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), kBoxOk);
        return tag.code;
    }
}
