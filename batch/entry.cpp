#include "batch/entry.h"

#include <new>
#include <string>

#include "batch/morttest.h"
#include "engine/mortdata.h"
#include "engine/repparam.h"
#include "jlib/aborting.h"
#include "jlib/fileplace.h"
#include "jlib/flawtag.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"

namespace {
// The help file's path: a plain name in a program folder, a full path when installed.
std::string helpFile;
}

const char* helpFileName() { return helpFile.c_str(); }

namespace {
int run(int argc, char** argv, WindowRoad windowRoad)
{
    helpFile = programFilePath("varnwe.hlp");

    TextString& texts = theTexts();
    texts.load(programFilePath("morttxte.t").c_str());
    if (texts.status() != 0)
        endProgram(5);

    MortgageDefaultData* defaults = new (std::nothrow) MortgageDefaultData;
    if (!defaults)
        fatalAbort(texts, 27, 59, nullptr);
    setTheDefaultData(defaults);

    setDefaultReportParameters(currentReportParameters());

    const char* listName = "datalist";
    if (argc < 2) {
        loadReportParameters();
        applyReportParameters();
        return windowRoad(argc, argv);
    }

    int16_t mode = 0;
    for (int k = 1; k < argc; ++k) {
        const char* arg = argv[k];
        if (arg[0] != '-')
            break;
        switch (arg[1]) {
        case 'P':
            setModelHeader();
            saveReportParameters(1);
            endProgram(0);
        case 'a':
            mode = 0;
            break;
        case 'p':
            mode = 1;
            break;
        case 'f':
            listName = arg + 2;
            break;
        default:
            fatalAbort(texts, 33, 59, "%s", arg + 1);
        }
    }

    loadReportParameters();
    applyReportParameters();
    runBatchTest(listName, mode);
    setTheDefaultData(nullptr);
    delete defaults;
    return 0;
}
}  // namespace

int programEntry(int argc, char** argv, WindowRoad windowRoad)
{
    // A file that passed its existence test but cannot be opened ("mortgage.v",
    // "mortgage.p") or a model file that cannot be created ends the program like a file
    // error of the batch run: the tag's message and exit code 41.
    try {
        return run(argc, argv, windowRoad);
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), kBoxTaskModal | kBoxIconExclamation);
        endProgram(41);
    }
}
