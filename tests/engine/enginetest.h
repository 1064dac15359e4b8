// The fixture of the engine tests: a fresh working folder, the program's texts loaded, and
// the built-in report settings (which earlier tests may have changed).
#pragma once

#include "engine/repparam.h"
#include "tests/testutil.h"

class EngineTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        reportSettings() = ReportSettings{};
    }
};
