#include "tests/gui/guitest.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "engine/mortdata.h"
#include "resources/commandids.h"
#include "windows/varnwmdi.h"

void GuiTest::SetUp()
{
    TempDirTest::SetUp();
    loadProgramTexts();
    setTheDefaultData(new MortgageDefaultData);
    previousHelp = setHelpBackend(&help);
    prepareFiles();
    app = std::make_unique<VarnW>();
    setTheApplication(app.get());
    app->initInstance();
    settle();
}

void GuiTest::TearDown()
{
    app.reset();
    setTheApplication(nullptr);
    settle();
    setHelpBackend(previousHelp);
    delete theDefaultData();
    setTheDefaultData(nullptr);
    TempDirTest::TearDown();
}

void GuiTest::settle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

VarnWMDIChild* GuiTest::newMortgage()
{
    frame().dispatchCommand(CmdId::MortgageNew);
    settle();
    auto* area = app->mdiClient();
    return dynamic_cast<VarnWMDIChild*>(area->subWindowList(QMdiArea::CreationOrder).last());
}

std::vector<int> GuiTest::toolBarOrder() const
{
    std::vector<int> ids;
    for (const ControlBar::Gadget* g : app->controlBar->order())
        ids.push_back(g->id);
    return ids;
}
