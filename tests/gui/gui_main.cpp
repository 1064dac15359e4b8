// The test program of the window application: one QApplication for all tests, on Qt's
// offscreen platform unless a platform was chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "resources/restables.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VRNW_SPLASH_MS", "0", 0);
    setenv("VRNW_PAUSE_MS", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    installProgramResources();
    return RUN_ALL_TESTS();
}
