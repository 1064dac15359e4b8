// The main frame: menus, tool bar, command enabling, mortgage windows, context help, the
// About box, closing, and a picture of the whole window.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <cstdlib>
#include <thread>

#include "resources/commandids.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "shell/varnwabt.h"
#include "tests/gui/guitest.h"
#include "windows/mortdlg.h"
#include "windows/varnwmdi.h"

namespace {

using FrameTest = GuiTest;

using namespace CmdId;
const std::vector<int> kStartBar = {FileNew, Client, 0, MortgageNew, 0, PrintSetup, 0, HelpContents};
const std::vector<int> kMortgageBar = {0, MortgageNew, 0, 0, HelpContents};
const std::vector<int> kReturnedBar = {FileNew, 0, Client, MortgageNew, 0, PrintSetup, 0, HelpContents};

TEST_F(FrameTest, StartsWithTitleMenuOneAndTheFullToolBar)
{
    EXPECT_EQ(QString("Varnholt"), frame().windowTitle());
    EXPECT_EQ(1, frame().menuId());
    EXPECT_EQ((QStringList{"&File", "&Client", "&Mortgage", "&Parameter", "&Help"}), frame().menuBarTexts());
    EXPECT_EQ(kStartBar, toolBarOrder());
    EXPECT_EQ(0, openMortgageDialogs());
}

// A command is enabled exactly when a handler exists on its route and agrees: the client and
// parameter commands only while no mortgage window is open; Print Setup has no handler yet.
TEST_F(FrameTest, CommandsAreEnabledExactlyWhenAHandlerIsOnTheRoute)
{
    frame().updateCommandEnabling();
    const struct {
        uint16_t id;
        bool withoutWindows;
        bool withAWindow;
    } cases[] = {
        {MortgageNew, true, true},  {HelpContents, true, true}, {HelpUsing, true, true},   {About, true, true},
        {Exit, true, true},         {Cascade, false, true},     {Tile, false, true},       {ArrangeIcons, false, true},
        {CloseAll, false, true},    {FileNew, true, false},     {Client, true, false},     {PrintSetup, true, true},
        {Margin, true, false},      {Text, true, false},        {Agent, true, false},      {AgentCompany, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.withoutWindows, frame().commandEnabled(c.id)) << c.id;
    for (const ControlBar::Gadget* g : app->controlBar->order())
        if (g->id) {
            EXPECT_EQ(frame().commandEnabled(g->id), g->action->isEnabled()) << g->id;
        }

    newMortgage();
    for (const auto& c : cases)
        EXPECT_EQ(c.withAWindow, frame().commandEnabled(c.id)) << c.id;

    // A disabled command does nothing when it arrives anyway.
    frame().dispatchCommand(CmdId::Client);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(FrameTest, GrayedPrintSetupIsEnabledByItsRouteWhenThePopupOpens)
{
    QAction* printSetup = frame().menuAction(CmdId::PrintSetup);
    ASSERT_NE(nullptr, printSetup);
    EXPECT_FALSE(printSetup->isEnabled());  // grayed in the template; no handler yet either
    QAction* cascade = frame().menuAction(CmdId::Cascade);
    newMortgage();
    cascade = frame().menuAction(CmdId::Cascade);
    ASSERT_NE(nullptr, cascade);
    QMenu* mortgageMenu = nullptr;
    for (QAction* a : frame().menuBar()->actions())
        if (a->text() == "&Mortgage")
            mortgageMenu = a->menu();
    ASSERT_NE(nullptr, mortgageMenu);
    emit mortgageMenu->aboutToShow();
    EXPECT_TRUE(cascade->isEnabled());
    // The list of open windows follows the window commands.
    EXPECT_EQ(QString("&1 Mortgage 1"), mortgageMenu->actions().last()->text());
}

TEST_F(FrameTest, MenuAndToolBarFollowTheOpenMortgageWindows)
{
    VarnWMDIChild* first = newMortgage();
    EXPECT_EQ(5, frame().menuId());
    EXPECT_EQ((QStringList{"&File", "&Mortgage", "&Help"}), frame().menuBarTexts());
    for (uint16_t id : {FileNew, PrintSetup, Client, Margin, Text, Agent, AgentCompany})
        EXPECT_EQ(nullptr, frame().menuAction(id)) << id;
    EXPECT_EQ(kMortgageBar, toolBarOrder());

    VarnWMDIChild* second = newMortgage();
    EXPECT_EQ(kMortgageBar, toolBarOrder());
    EXPECT_EQ(2, openMortgageDialogs());

    first->close();
    settle();
    EXPECT_EQ(5, frame().menuId());
    EXPECT_EQ(kMortgageBar, toolBarOrder());

    second->close();
    settle();
    EXPECT_EQ(0, openMortgageDialogs());
    EXPECT_EQ(1, frame().menuId());
    // The Client button comes back after the first separator.
    EXPECT_EQ(kReturnedBar, toolBarOrder());

    // A second round trip keeps that order.
    newMortgage()->close();
    settle();
    EXPECT_EQ(kReturnedBar, toolBarOrder());
}

TEST_F(FrameTest, WindowNumbersGrowAndAreNeverReused)
{
    newMortgage();
    VarnWMDIChild* two = newMortgage();
    VarnWMDIChild* three = newMortgage();
    EXPECT_EQ(QString("Mortgage 2"), two->windowTitle());
    EXPECT_EQ(QString("Mortgage 3"), three->windowTitle());
    two->close();
    settle();
    EXPECT_EQ(QString("Mortgage 4"), newMortgage()->windowTitle());
    EXPECT_EQ(4, app->mortgageWindowNumber);
}

TEST_F(FrameTest, CloseAllClosesEveryWindowAndTheStartMenuReturns)
{
    newMortgage();
    newMortgage();
    frame().dispatchCommand(CmdId::CloseAll);
    settle();
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());
    EXPECT_EQ(0, openMortgageDialogs());
    EXPECT_EQ(1, frame().menuId());
    EXPECT_EQ(kReturnedBar, toolBarOrder());
}

TEST_F(FrameTest, DoneAndEscapeCloseTheMortgageWindowAndHelpAsksForTopic900)
{
    VarnWMDIChild* window = newMortgage();
    MortgageDlg* dlg = window->clientDialog();
    ASSERT_NE(nullptr, dlg);
    QTest::mouseClick(dlg->controlAs<QPushButton>(CtlId::Help), Qt::LeftButton);
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[0].command);
    EXPECT_EQ(900u, help.requests[0].data);

    QTest::mouseClick(dlg->controlAs<QPushButton>(2), Qt::LeftButton);
    settle();
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());

    window = newMortgage();
    QLineEdit* edit = window->clientDialog()->controlAs<QLineEdit>(CtlId::Interest);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());
    EXPECT_TRUE(recorder.boxes.empty());
}

// The form's Help button and the Help menu share Alt+H: with the focus in a form the form's
// button answers (as its other mnemonics do); without a form the menu opens.
TEST_F(FrameTest, AltHInAFormPressesItsHelpButtonAndElsewhereOpensTheHelpMenu)
{
    MortgageDlg* dlg = newMortgage()->clientDialog();
    QLineEdit* edit = dlg->controlAs<QLineEdit>(CtlId::Interest);
    QApplication::setActiveWindow(&frame());
    edit->setFocus();
    const QString before = edit->text();
    QTest::keyClick(frame().windowHandle(), Qt::Key_H, Qt::AltModifier);
    QTest::qWait(300);  // the button's press is animated
    settle();
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[0].command);
    EXPECT_EQ(900u, help.requests[0].data);
    EXPECT_EQ(nullptr, QApplication::activePopupWidget());
    EXPECT_EQ(before, edit->text());
    // From the form the Help menu is one key away from any other menu.
    edit->setFocus();
    QTest::keyClick(frame().windowHandle(), Qt::Key_F, Qt::AltModifier);
    settle();
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(QString("&File"), file->title());
    QTest::keyClick(file, Qt::Key_Left);
    settle();
    auto* helpMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, helpMenu);
    EXPECT_EQ(QString("&Help"), helpMenu->title());
    helpMenu->close();
    settle();

    frame().dispatchCommand(CmdId::CloseAll);
    settle();
    QTest::keyClick(frame().windowHandle(), Qt::Key_H, Qt::AltModifier);
    settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(QString("&Help"), menu->title());
    menu->close();
    EXPECT_EQ(1u, help.requests.size());
}

TEST_F(FrameTest, FormHoldsEveryControlOfItsTemplate)
{
    MortgageDlg* dlg = newMortgage()->clientDialog();
    for (int id : {CtlId::Compounding, CtlId::Interest, CtlId::Years, CtlId::FurtherPayments, CtlId::Payment, CtlId::Principal})
        EXPECT_NE(nullptr, dlg->controlAs<QLineEdit>(id)) << id;
    for (int id : {CtlId::Calculate, CtlId::Report, CtlId::Done, CtlId::Help})
        EXPECT_NE(nullptr, dlg->controlAs<QPushButton>(id)) << id;
    EXPECT_TRUE(dlg->controlAs<QPushButton>(CtlId::Report)->isDefault());
    EXPECT_EQ(QString("Month"), dlg->controlAs<QLabel>(CtlId::PeriodUnit)->text());
    // Positions are the template's dialog units in the form's font.
    EXPECT_EQ(TemplateDialog::toPixels(dlg->font(), 88, 74, 71, 12), dlg->control(CtlId::Payment)->geometry());
    EXPECT_EQ(19, dlg->controlAs<QLineEdit>(CtlId::Principal)->maxLength());
}

TEST_F(FrameTest, F1ShowsContentsAndShiftF1ShowsHelpForTheNextCommandInsteadOfRunningIt)
{
    QTest::keyClick(&frame(), Qt::Key_F1);
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Contents, help.requests[0].command);
    EXPECT_EQ("varnwe.hlp", help.requests[0].file);

    QTest::keyClick(&frame(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(app->contextHelp().inHelpMode());
    ASSERT_TRUE(app->contextHelp().cursorShown());
    frame().dispatchCommand(CmdId::MortgageNew);
    settle();
    EXPECT_FALSE(app->contextHelp().inHelpMode());
    ASSERT_EQ(2u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[1].command);
    EXPECT_EQ(24366u, help.requests[1].data);
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());  // the command did not run

    // Escape leaves the mode; the next command runs normally.
    QTest::keyClick(&frame(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&frame(), Qt::Key_Escape);
    EXPECT_FALSE(app->contextHelp().inHelpMode());
    EXPECT_FALSE(app->contextHelp().cursorShown());
    frame().dispatchCommand(CmdId::MortgageNew);
    settle();
    EXPECT_EQ(1, app->mdiClient()->subWindowList().size());
    EXPECT_EQ(2u, help.requests.size());

    // With a mortgage window open, F1 and Shift+F1 do nothing.
    QTest::keyClick(&frame(), Qt::Key_F1);
    QTest::keyClick(&frame(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(2u, help.requests.size());
    EXPECT_FALSE(app->contextHelp().inHelpMode());
}

TEST_F(FrameTest, F1OnAHighlightedMenuItemShowsItsHelpInsteadOfRunningIt)
{
    QMenu* mortgageMenu = frame().menuBar()->actions()[2]->menu();
    ASSERT_EQ(QString("&Mortgage"), frame().menuBar()->actions()[2]->text());
    mortgageMenu->popup(QPoint(0, 0));
    settle();
    mortgageMenu->setActiveAction(frame().menuAction(CmdId::MortgageNew));
    QTest::keyClick(mortgageMenu, Qt::Key_F1);
    settle();
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[0].command);
    EXPECT_EQ(24366u, help.requests[0].data);
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());
    EXPECT_FALSE(app->contextHelp().inHelpMode());
}

// The key as the window system delivers it: to the popup's window first, then to the menu.
TEST_F(FrameTest, F1FromTheWindowSystemOnAHighlightedItemShowsItsHelpNotTheContents)
{
    QMenu* parameter = frame().menuBar()->actions()[3]->menu();
    parameter->popup(QPoint(0, 0));
    settle();
    parameter->setActiveAction(frame().menuAction(CmdId::Margin));
    ASSERT_NE(nullptr, parameter->windowHandle());
    QTest::keyClick(parameter->windowHandle(), Qt::Key_F1);
    settle();
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[0].command);
    EXPECT_EQ(108u, help.requests[0].data);
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());  // the margins dialog did not open
    // Without a highlighted item F1 still shows the contents.
    QTest::keyClick(frame().windowHandle(), Qt::Key_F1);
    ASSERT_EQ(2u, help.requests.size());
    EXPECT_EQ(HelpCommand::Contents, help.requests[1].command);
}

TEST_F(FrameTest, ToolBarButtonsCarryToolTips)
{
    for (const ControlBar::Gadget* g : app->controlBar->order())
        if (g->id) {
            EXPECT_FALSE(g->action->toolTip().isEmpty()) << g->id;
        }
    EXPECT_EQ(QString("New mortgage (Ctrl+N)"), app->mortgageNewButton->action->toolTip());
    EXPECT_EQ(QString("Help table of contents"), app->helpContentsButton->action->toolTip());
}

// Choosing a minimized window from the window list brings it back and makes it active.
TEST_F(FrameTest, WindowListRestoresAMinimizedWindow)
{
    VarnWMDIChild* first = newMortgage();
    newMortgage();
    first->showMinimized();
    settle();
    ASSERT_TRUE(first->isMinimized());
    QMenu* mortgageMenu = frame().menuBar()->actions()[1]->menu();
    emit mortgageMenu->aboutToShow();
    QAction* entry = mortgageMenu->actions()[mortgageMenu->actions().size() - 2];
    ASSERT_EQ(QString("&1 Mortgage 1"), entry->text());
    entry->trigger();
    settle();
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(first, app->mdiClient()->activeSubWindow());
}

// The main window's place and size are kept between runs in the user's settings file.
TEST_F(FrameTest, MainWindowPlaceAndSizeAreKeptBetweenRuns)
{
    frame().setGeometry(70, 80, 700, 500);
    settle();
    const QRect kept = frame().geometry();
    EXPECT_TRUE(frame().close());
    settle();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("config/varnholt/vrnw.conf"))));
    app.reset();
    settle();
    app = std::make_unique<VarnW>();
    setTheApplication(app.get());
    app->initInstance();
    settle();
    EXPECT_EQ(kept.size(), frame().geometry().size());
    EXPECT_EQ(kept.topLeft(), frame().geometry().topLeft());
}

TEST_F(FrameTest, HelpMenuRequestsAndTheQuitOnClosing)
{
    frame().dispatchCommand(CmdId::HelpUsing);
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::HelpOnHelp, help.requests[0].command);

    // A failed contents request: no quit request when the program closes.
    help.answer = false;
    frame().dispatchCommand(CmdId::HelpContents);
    EXPECT_FALSE(app->contextHelp().used());
    EXPECT_TRUE(frame().close());
    EXPECT_EQ(2u, help.requests.size());

    // A contents request that succeeds: the quit request is sent again.
    help.answer = true;
    frame().dispatchCommand(CmdId::HelpContents);
    EXPECT_TRUE(app->contextHelp().used());
    help.requests.clear();
    EXPECT_TRUE(app->canClose());
    ASSERT_EQ(1u, help.requests.size());
    EXPECT_EQ(HelpCommand::Quit, help.requests[0].command);
}

// Hints follow a real highlight: the arrow keys in a menu opened from the menu bar, and the
// mouse over an item.
TEST_F(FrameTest, HintsOfHighlightedMenuItemsByKeyboardAndMouse)
{
    QMenuBar* bar = frame().menuBar();
    // Opens a popup of the menu bar with a click on its title, as a user does.
    auto open = [bar](const char* text) {
        for (QAction* a : bar->actions())
            if (a->text() == text) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
                settle();
                return a->menu();
            }
        return static_cast<QMenu*>(nullptr);
    };
    auto message = [this] { return frame().statusBar()->currentMessage(); };

    QMenu* help = open("&Help");
    ASSERT_NE(nullptr, help);
    ASSERT_TRUE(help->isVisible());
    QTest::keyClick(help, Qt::Key_Down);
    settle();
    EXPECT_EQ(help->activeAction(), frame().menuAction(CmdId::HelpContents));
    EXPECT_EQ(QString("Help table of contents"), message());
    QTest::keyClick(help, Qt::Key_Down);
    settle();
    EXPECT_EQ(QString("Help on using online Help"), message());
    QTest::keyClick(help, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(message().isEmpty()) << message().toStdString();

    QMenu* file = open("&File");
    ASSERT_NE(nullptr, file);
    QTest::mouseMove(file, file->actionGeometry(frame().menuAction(CmdId::FileNew)).center());
    settle();
    EXPECT_EQ(file->activeAction(), frame().menuAction(CmdId::FileNew));
    EXPECT_EQ(QString("Creates a new client"), message());
    // (Closed, the menu uncovers the tool bar, and the mouse now rests on one of its buttons.)
    QTest::keyClick(file, Qt::Key_Escape);
    settle();

    // The parameter commands have no hint: the highlight clears the one shown before.
    QMenu* parameter = open("&Parameter");
    ASSERT_NE(nullptr, parameter);
    frame().statusBar()->showMessage("before");
    QTest::mouseMove(parameter, parameter->actionGeometry(frame().menuAction(CmdId::Margin)).center());
    settle();
    EXPECT_EQ(parameter->activeAction(), frame().menuAction(CmdId::Margin));
    EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    QTest::keyClick(parameter, Qt::Key_Down);
    settle();
    EXPECT_EQ(parameter->activeAction(), frame().menuAction(CmdId::Text));
    EXPECT_TRUE(message().isEmpty()) << message().toStdString();
    QTest::keyClick(parameter, Qt::Key_Escape);
    settle();

    // Buttons of the tool bar carry their hints as their tips.
    EXPECT_EQ(QString("New mortgage"), app->mortgageNewButton->action->statusTip());
    EXPECT_EQ(QString("Client dailog"), app->clientButton->action->statusTip());

    // The items of a mortgage window's system menu carry their window commands' hints.
    QStringList tips;
    for (QAction* a : newMortgage()->systemMenu()->actions())
        if (!a->statusTip().isEmpty())
            tips << a->statusTip();
    EXPECT_TRUE(tips.contains("Reduces the window to an icon")) << tips.join("|").toStdString();
    EXPECT_TRUE(tips.contains("Closes the window")) << tips.join("|").toStdString();
    EXPECT_EQ(6, tips.size());
}

TEST_F(FrameTest, AboutBoxShowsVersionAndAnEmptySpecialBuild)
{
    VarnWAboutDlg about(&frame(), ResId::DialogAbout);
    EXPECT_EQ(QString("About Varnholt"), about.windowTitle());
    EXPECT_EQ(QString("Version 1.02"), about.controlAs<QLabel>(CtlId::AboutVersion)->text());
    EXPECT_TRUE(about.controlAs<QLabel>(CtlId::AboutSerial)->text().isEmpty());
    EXPECT_FALSE(about.controlAs<QLabel>(CtlId::AboutNotice)->text().isEmpty());
    QDir().mkpath(VRNW_SHOTS);
    EXPECT_TRUE(about.grab().save(QString(VRNW_SHOTS) + "/about.png"));

    // Run modally through the menu and close it from a timer: the OK button ends it.
    bool clicked = false;
    QTimer::singleShot(0, [&clicked] {
        if (auto* box = qobject_cast<VarnWAboutDlg*>(QApplication::activeModalWidget())) {
            QTest::mouseClick(box->controlAs<QPushButton>(1), Qt::LeftButton);
            clicked = true;
        }
    });
    // Whatever happens, the test never waits on a modal window.
    QTimer::singleShot(3000, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    frame().dispatchCommand(CmdId::About);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

TEST(VersionValues, LookUpsUnderTheFirstTranslation)
{
    ProjectRCVersion own(nullptr);
    const char* value = nullptr;
    ASSERT_TRUE(own.productName(value));
    EXPECT_STREQ("vrnw", value);
    ASSERT_TRUE(own.productVersion(value));
    EXPECT_STREQ("1.0", value);
    EXPECT_FALSE(own.specialBuild(value));
    EXPECT_EQ(nullptr, value);
    ProjectRCVersion other("some.dll");
    EXPECT_FALSE(other.productName(value));
}

TEST_F(FrameTest, SplashIsShownOnceAtTheFirstPaint)
{
    VarnWMDIClient* client = app->mdiClient();
    client->viewport()->repaint();
    settle();
    EXPECT_TRUE(client->splashDone());
    ASSERT_FALSE(client->splashPicture().isNull());
    EXPECT_GT(client->logo().scale(), 0.0f);
    // A later paint does not show it again: the client area is plain white.
    const QImage later = client->viewport()->grab().toImage();
    const QPoint centre(later.width() / 2, later.height() / 2);
    EXPECT_EQ(QColor(Qt::white), later.pixelColor(centre));
}

TEST_F(FrameTest, MinimizedWindowsShowTheLogoAndItMovesEveryTick)
{
    VarnWMDIChild* child = newMortgage();
    child->showMinimized();
    settle();
    MortgageDlg* dlg = child->clientDialog();
    ASSERT_TRUE(dlg->minimized());
    ASSERT_FALSE(dlg->icon().isNull());
    EXPECT_EQ(QSize(36, 36), dlg->icon().size());
    const QImage before = dlg->icon();
    app->mdiClient()->evTimer();
    // The sign stands in both corners of a mortgage window's icon: a step draws it again.
    EXPECT_EQ(before, dlg->icon());

    frame().showMinimized();
    settle();
    if (!frame().isMinimized())
        GTEST_SKIP() << "this platform does not minimize windows";
    const QImage mainBefore = app->mdiClient()->mainIcon();
    EXPECT_EQ(QSize(36, 36), mainBefore.size());
    const int16_t state = app->mdiClient()->logo().state();
    app->mdiClient()->evTimer();
    EXPECT_NE(state, app->mdiClient()->logo().state());
    EXPECT_NE(mainBefore, app->mdiClient()->mainIcon());
}

TEST_F(FrameTest, PictureOfTheMainWindowWithTwoMortgageWindowsOneMinimized)
{
    frame().resize(900, 640);
    newMortgage();
    newMortgage()->showMinimized();
    app->mdiClient()->arrangeIcons();
    settle();
    const QImage shot = frame().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The open window at the client area's top left showing its form; the icon on the
    // bottom row, clear of it, with the logo's red house.
    QMdiArea* area = app->mdiClient();
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(2, windows.size());
    const QRect open = windows[0]->geometry(), icon = windows[1]->geometry();
    EXPECT_FALSE(windows[0]->isMinimized());
    EXPECT_TRUE(windows[1]->isMinimized());
    EXPECT_EQ(QPoint(0, 0), open.topLeft());
    EXPECT_EQ(area->viewport()->rect().bottom(), icon.bottom());
    EXPECT_FALSE(open.intersects(icon));
    const QImage client = area->viewport()->grab().toImage();
    int red = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            red += (client.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_GT(red, 30);
    QDir().mkpath(VRNW_SHOTS);
    EXPECT_TRUE(shot.save(QString(VRNW_SHOTS) + "/frame-two-mortgages.png"));
    QApplication::setActiveWindow(&frame());
}

TEST(WindowRoad, WithoutADisplayItSaysSoAndEndsNonZero)
{
    std::string tmpl = temporaryFolder() + "/vrnw-nodisplay-XXXXXX";
    const std::string dir = mkdtemp(tmpl.data());
    std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte.t", dir + "/morttxte.t");
    const RunResult r =
        runProgram(VRNW_EXE, {}, dir, withEnvironment({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}));
    std::filesystem::remove_all(dir);
    EXPECT_NE(0, r.exitCode);
    EXPECT_EQ(1u, splitLines(r.err).size()) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("xvfb-run")) << r.err;
}

// A print server stand-in on a port of the loopback interface: it takes every connection,
// counts it and closes it at once, so a client that calls gets an error instead of waiting.
class CountingServer {
public:
    CountingServer()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(socket_, 16) != 0 || getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{socket_, POLLIN, 0};
                if (poll(&p, 1, 20) == 1)
                    if (const int c = accept(socket_, nullptr, nullptr); c >= 0) {
                        ++connections_;
                        close(c);
                    }
            }
        });
    }
    ~CountingServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (socket_ >= 0)
            close(socket_);
    }
    CountingServer(const CountingServer&) = delete;
    CountingServer& operator=(const CountingServer&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

// The window application asks the print server nothing before its first frame: run up to
// the first painted frame (VRNW_FIRST_PAINT_PROBE ends it there), the server has had no call.
TEST(WindowRoad, NoPrintServerIsAskedBeforeTheFirstFrame)
{
    CountingServer server;
    ASSERT_NE(0, server.port());
    std::string tmpl = temporaryFolder() + "/vrnw-firstframe-XXXXXX";
    const std::string dir = mkdtemp(tmpl.data());
    std::filesystem::copy_file(std::string(VRNW_RUNDIR) + "/morttxte.t", dir + "/morttxte.t");
    const RunResult r =
        runProgram(VRNW_EXE, {}, dir, withEnvironment({"CUPS_SERVER=" + server.address(), "VRNW_FIRST_PAINT_PROBE=1"}));
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("first-paint ")) << r.err;
    EXPECT_EQ(0, server.connections());
    // The server is reachable: a client of the print system that asks it is counted.
    const RunResult asked = runProgram("/usr/bin/env", {"lpstat", "-h", server.address(), "-d"}, dir);
    std::filesystem::remove_all(dir);
    EXPECT_GT(server.connections(), 0) << asked.err;
}

}  // namespace
