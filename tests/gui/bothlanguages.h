// A GUI test run once in each language: the French table is in the test's folder, and the
// texts in use are English again after every test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "startup/language.h"
#include "tests/gui/guitest.h"

class BothLanguagesTest : public GuiTest, public ::testing::WithParamInterface<Language> {
protected:
    void prepareFiles() override
    {
        std::filesystem::copy_file(VRNW_RUNDIR "/morttxte-fr.t", path("morttxte-fr.t"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override
    {
        useLanguage(Language::English);
        GuiTest::TearDown();
    }
};
