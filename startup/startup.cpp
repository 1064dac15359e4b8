#include "startup/startup.h"

#include <memory>
#include <new>

#include "engine/repparam.h"
#include "jlib/aborting.h"
#include "jlib/fileplace.h"
#include "jlib/textstr.h"
#include "startup/language.h"
#include "platform/progexit.h"
#include "resources/textids.h"

namespace {
std::unique_ptr<MortgageDefaultData> defaults;
}

void loadTextTable()
{
    TextString& texts = theTexts();
    texts.load(programFilePath("morttxte.t").c_str());
    if (texts.status() != 0)
        endProgram(5);
    loadOtherLanguage();
}

MortgageDefaultData* startProgram()
{
    loadTextTable();
    return startDefaults();
}

MortgageDefaultData* startDefaults()
{
    endDefaultData();
    defaults.reset(new (std::nothrow) MortgageDefaultData);
    if (!defaults)
        fatalAbort(theTexts(), TextId::NotEnoughMemory, TextId::ErrorCaption, nullptr);
    setTheDefaultData(defaults.get());
    setDefaultReportParameters(currentReportParameters());
    return defaults.get();
}

void loadParameterFile()
{
    loadReportParameters();
    applyReportParameters();
}

void endDefaultData()
{
    if (theDefaultData() == defaults.get())
        setTheDefaultData(nullptr);
    defaults.reset();
}
