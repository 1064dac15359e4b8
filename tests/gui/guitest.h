// A fixture with the program's texts and default data, a recorder for help requests, and a
// running application object whose main window is shown (offscreen).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "platform/qt/helpeng.h"
#include "shell/varnw.h"
#include "tests/testutil.h"

class MortgageDlg;
class VarnWMDIChild;

class GuiTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs before the application object is made (which reads "mortgage.v").
    virtual void prepareFiles() {}

    // Lets queued events, deferred deletions and idle work happen.
    static void settle();
    VarnWMDIChild* newMortgage();
    // The command ids of the tool bar in order; 0 for a separator.
    std::vector<int> toolBarOrder() const;
    DecoratedFrame& frame() const { return *app->mainWindow(); }

    std::unique_ptr<VarnW> app;
    RecordingHelpBackend help;
    HelpBackend* previousHelp = nullptr;
};
