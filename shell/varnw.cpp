#include "shell/varnw.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>

#include "cases/casefile.h"
#include "startup/windowstart.h"
#include "engine/mortdata.h"
#include "engine/payfreq.h"
#include "jlib/detail.h"
#include "jlib/flawtag.h"
#include "jlib/guard.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "platform/qt/displayprobe.h"
#include "platform/qt/qtmsgbox.h"
#include "platform/qt/menuaccess.h"
#include "platform/qt/screenfit.h"
#include "platform/qt/qtres.h"
#include "platform/qt/wsflush.h"
#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "resources/restables.h"
#include "resources/textids.h"
#include "reportwin/jprinter.h"
#include "shell/usersettings.h"
#include "reportwin/aprchoice.h"
#include "reportwin/pagelanguage.h"
#include "shell/varnwabt.h"
#include "windows/mortdlg.h"
#include "windows/varnwmdi.h"

namespace {
VarnW* applicationObject = nullptr;

// The client titles: (value, text id), in list order.
const struct {
    int value;
    uint16_t textId;
} clientTitles[] = {{0, TextId::Blank},   {1, TextId::TitleMr}, {2, TextId::TitleMrs},
                    {3, TextId::TitleMs}, {4, TextId::TitleDr}, {5, TextId::TitleProf}};

constexpr unsigned kGuardStyle = kBoxTaskModal | kBoxIconExclamation;

// Qt does not let exceptions travel through its event loop. An exception that leaves an
// event handler is kept here, the loop is ended, and VarnW::run throws it again, so it
// reaches RunApplication's handlers as if it had left the message loop.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!pending)
                pending = std::current_exception();
            exit(1);
            return false;
        }
    }
    std::exception_ptr pending;
};

bool haveDisplay()
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
}  // namespace

VarnW* theApplication() { return applicationObject; }
void setTheApplication(VarnW* app)
{
    applicationObject = app;
    setWindowHost(app);
}

const char* VarnW::helpFile() const { return applicationHelpFile(); }

ShowRequest mainWindowShow(ShowRequest requested)
{
    return requested == ShowRequest::MinimizedNoActivate ? requested : ShowRequest::Normal;
}

VarnW::VarnW() : name_(QString::fromLocal8Bit(theTexts().text(TextId::ApplicationTitle)))
{
    openMortgageDialogs() = 0;
    // The commands of the start menu only; while a mortgage window is open they are neither
    // on the menu nor on the tool bar, and do nothing when they arrive anyway.
    const auto noMortgageOpen = [] { return openMortgageDialogs() == 0; };
    table_.add(CmdId::Client, [this] { cmClient(); }, noMortgageOpen);
    table_.add(CmdId::FileNew, [this] { cmFileNew(); }, noMortgageOpen);
    table_.add(CmdId::About, [this] { cmAbout(); });
    table_.add(CmdId::HelpContents, [this] { help_.contents(frame_); });
    table_.add(CmdId::HelpUsing, [this] { help_.helpOnHelp(frame_); });
    table_.add(CmdId::Margin, [this] { cmParameter<MarginDlg>(ResId::DialogMargin, &marginTexts); }, noMortgageOpen);
    table_.add(CmdId::Text, [this] { cmParameter<TextDlg>(ResId::DialogText, &reportTexts); }, noMortgageOpen);
    table_.add(CmdId::Agent, [this] { cmParameter<AgentDlg>(ResId::DialogAgent, &agentNames); }, noMortgageOpen);
    table_.add(
        CmdId::AgentCompany, [this] { cmParameter<AgentCompanyDlg>(ResId::DialogAgentCompany, &agentCompany); },
        noMortgageOpen);
    table_.add(CmdId::LanguageEnglish, [this] { cmLanguage(Language::English); });
    table_.add(CmdId::LanguageFrench, [this] { cmLanguage(Language::French); });
    table_.add(CmdId::Exit, [this] {
        if (frame_)
            frame_->close();
    });
    table_.add(CmdId::PrintSetup, [this] { cmPrintSetup(); });
    // The printer set-up's choice lives in the window settings, so it is asked for once.
    setPrinterChoiceStore({loadPrinterChoice, savePrinterChoice});
    newClient();
    qApp->installEventFilter(this);
}

VarnW::~VarnW()
{
    qApp->removeEventFilter(this);
    shuttingDown_ = true;
    printerWatch_.stop();
    delete frame_;
    // Report windows that are still open keep their own share of the printer.
    thePrinter().reset();
    setPrinterChoiceStore({});
}

void VarnW::cmPrintSetup() { printerWatch_.printSetup(frame_); }

void VarnW::newClient()
{
    if (MortgageDefaultData* defaults = theDefaultData()) {
        // A "mortgage.v" that became unreadable since start-up is said, and the values held
        // so far stay (never the built-in ones in their place).
        const MORTGAGE_DATA before = *defaults;
        try {
            defaults->reset();
            defaults->load();
        } catch (const FlawTag& tag) {
            static_cast<MORTGAGE_DATA&>(*defaults) = before;
            tag.show(theTexts(), kBoxTaskModal | kBoxIconExclamation);
        }
        // A stored frequency the forms cannot show would end the program at every new
        // mortgage window: warn once, here where the file was read, and use monthly payments.
        const int16_t perYear = defaults->paymentsPerYear;
        if (!PaymentFrequencies::valid(perYear)) {
            char detail[160];
            std::snprintf(detail, sizeof detail, "%s (%d)", defaults->fileName, perYear);
            theTexts().messageBox(TextId::DefaultFrequencyReplaced, TextId::WarningCaption, detail,
                                  kBoxTaskModal | kBoxIconExclamation);
            defaults->paymentsPerYear = 12;
        }
        // A client or agent text the case checks refuse (only a damaged file or another
        // writer makes one) would reach the form as it is, past the edits' own check: said
        // here where the file was read, and left blank, as the frequency above.
        if (const Outcome refused = blankRefusedTexts(*defaults)) {
            const TextString& texts = theTexts();
            const size_t room = TextString::kLongestMessage - std::strlen(texts.text(TextId::DefaultTextBlanked)) - 2;
            const std::string reason = refused.detail + ": " + texts.text(refused.id);
            texts.messageBox(TextId::DefaultTextBlanked, TextId::WarningCaption,
                             pathReasonDetail(defaults->fileName, reason, room).c_str(),
                             kBoxTaskModal | kBoxIconExclamation);
        }
    }
    ClientDlgXfer& xfer = theClientXfer();
    xfer.titles.strings.clear();
    xfer.titles.selection = -1;
    for (const auto& t : clientTitles)
        xfer.titles.strings.emplace_back(theTexts().text(t.textId));
    xfer.language.strings = {languageName(Language::English), languageName(Language::French)};
    xfer.language.selection = savedClientLanguage() == Language::French ? 1 : 0;
    const MORTGAGE_DATA* record = theDefaultData();
    if (!record)
        return;
    boundedCopy(xfer.firstName, record->clientFirstName, sizeof xfer.firstName);
    boundedCopy(xfer.lastName, record->clientLastName, sizeof xfer.lastName);
    for (size_t k = 0; k < xfer.titles.strings.size(); ++k)
        if (xfer.titles.strings[k] == record->clientTitle) {
            xfer.titles.selection = static_cast<int>(k);
            break;
        }
}

void VarnW::initMainWindow()
{
    // Menu items are read by their labels, without the key shown after a tab.
    installMenuItemNames();
    client_ = new VarnWMDIClient(mortgageWindowNumber);
    frame_ = new DecoratedFrame(name_, startMenu, client_);
    frame_->setApplicationTable(&table_);
    frame_->setCommandFilter([this](uint16_t id) { return help_.filterCommand(frame_, id); });
    frame_->setCloseQuery([this] {
        if (!canClose())
            return false;
        // The loop ends with the main window, even while a help window is still open.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return true;
    });
    frame_->setMinimizeHook([this](bool minimized) { client_->mainWindowMinimized(minimized); });
    frame_->setMenuHook([this](bool open) {
        menuOpen_ = open;
        updateBeginHint();
    });
    frame_->setRecentFiles([] { return recentMortgageFiles(); }, [this](const QString& path) { client_->openFile(path); });
    frame_->setDropHandler([this](const QStringList& paths) { openFiles(paths); });
    // The place and size of the last run, inside the screen's available area of this run (a
    // place saved on a larger screen would leave the title bar or the status bar out of reach).
    if (const QByteArray geometry = savedMainWindowGeometry(); !geometry.isEmpty()) {
        frame_->restoreGeometry(geometry);
        if (!(frame_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
            !availableArea(frame_).contains(frame_->frameGeometry()))
            keepOnScreen(frame_, frame_->frameGeometry().topLeft(), frame_->size());
    }
    frame_->setWindowIcon(QIcon());
    frame_->setMenuBarName(QString::fromLocal8Bit(theTexts().text(TextId::MenuBarName)));
    client_->setAccessibleName(QString::fromLocal8Bit(theTexts().text(TextId::MortgageWindowsName)));
    buildControlBar();
    QStatusBar* status = frame_->statusBar();
    QFont font = status->font();
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    status->setFont(font);
    status->setSizeGripEnabled(false);
    status->setStyleSheet("QStatusBar { border-top: 1px solid palette(mid); }");
    beginHint_ = new QLabel(QString::fromLocal8Bit(theTexts().text(TextId::BeginHint)), status);
    beginHint_->setObjectName("beginHint");
    status->addWidget(beginHint_, 1);
    beginHint_->hide();
    connect(client_, &VarnWMDIClient::splashFinished, this, [this] { updateBeginHint(); });
    frame_->updateCommandEnabling();
}

void VarnW::updateBeginHint()
{
    if (!beginHint_ || !client_ || shuttingDown_)
        return;
    beginHint_->setVisible(openMortgageDialogs() == 0 && client_->splashDone() && !menuOpen_);
}

void VarnW::buildControlBar()
{
    controlBar = new ControlBar(frame_);
    controlBar->setAccessibleName(QString::fromLocal8Bit(theTexts().text(TextId::ToolBarName)));
    QFont font = controlBar->font();
    font.setPointSize(10);
    controlBar->setFont(font);
    fileNewButton = controlBar->makeButton(CmdId::FileNew);
    // Each button's tool tip is its hint; the new-mortgage button's tells its key too.
    printSetupButton = controlBar->makeButton(CmdId::PrintSetup);
    clientButton = controlBar->makeButton(CmdId::Client);
    mortgageNewButton = controlBar->makeButton(CmdId::MortgageNew);
    helpContentsButton = controlBar->makeButton(CmdId::HelpContents);
    mortgageNewButton->action->setToolTip(mortgageNewButton->action->toolTip() + QStringLiteral(" (Ctrl+N)"));
    separator1 = controlBar->makeSeparator(6);
    separator2 = controlBar->makeSeparator(6);
    separator3 = controlBar->makeSeparator(6);
    for (ControlBar::Gadget* g : {fileNewButton, clientButton, separator1, mortgageNewButton, separator2,
                                  printSetupButton, separator3, helpContentsButton})
        controlBar->append(g);
    controlBar->layoutSession();
    frame_->insertControlBar(controlBar);
}

void VarnW::initInstance(ShowRequest request)
{
    initMainWindow();
    switch (mainWindowShow(request)) {
    case ShowRequest::MinimizedNoActivate:
        frame_->setAttribute(Qt::WA_ShowWithoutActivating);
        frame_->showMinimized();
        break;
    default: frame_->show(); break;
    }
    // Once framed, the whole frame stands inside the available area.
    keepOnScreenWhenFramed(frame_);
}

int VarnW::run()
{
    initInstance();
    QStringList startFiles;
    for (const std::string& name : filesToOpen())
        startFiles << QString::fromLocal8Bit(name.c_str());
    if (!startFiles.isEmpty())
        QTimer::singleShot(0, this, [this, startFiles] { openFiles(startFiles); });
    const int code = QApplication::exec();
    if (auto* app = dynamic_cast<GuardedApplication*>(qApp); app && app->pending) {
        std::exception_ptr e = app->pending;
        app->pending = nullptr;
        std::rethrow_exception(e);
    }
    return code;
}

bool VarnW::mainWindowMinimized() const { return frame_ && frame_->isMinimized(); }

void VarnW::mortgageFormsOpen(bool open)
{
    if (open) {
        updateControlBar(false);
        updateBeginHint();
        return;
    }
    if (shuttingDown_ || !frame_)
        return;
    frame_->assignMenu(startMenu);
    updateControlBar(true);
    updateBeginHint();
}

void VarnW::assignMenu(uint16_t menuId)
{
    if (frame_)
        frame_->assignMenu(menuId);
}

void VarnW::setMainIcon(const QImage* picture)
{
    if (!frame_)
        return;
    frame_->setWindowIcon(picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon());
    // Each step of the moving logo reaches the screen at once, not with the next event.
    flushWindowSystem();
}

void VarnW::mortgageFileUsed(const QString& path) { addRecentMortgageFile(path); }

void VarnW::mortgageFileFailed(const QString& path) { removeRecentMortgageFile(path); }

void VarnW::openFiles(const QStringList& paths)
{
    if (!client_)
        return;
    for (const QString& path : paths)
        client_->openFile(path);
}

bool VarnW::canClose()
{
    // Every mortgage window agrees first: one whose file has unsaved changes asks.
    if (client_)
        for (QMdiSubWindow* w : client_->subWindowList(QMdiArea::CreationOrder))
            if (auto* child = qobject_cast<VarnWMDIChild*>(w))
                if (MortgageDlg* form = child->clientDialog(); form && !form->canClose())
                    return false;
    if (frame_)
        saveMainWindowGeometry(frame_->saveGeometry());
    help_.quit(frame_);
    return true;
}

void VarnW::updateControlBar(bool noMortgageOpen)
{
    if (!frame_ || !controlBar || shuttingDown_)
        return;
    if (!noMortgageOpen) {
        controlBar->remove(fileNewButton);
        controlBar->remove(printSetupButton);
        controlBar->remove(clientButton);
    } else {
        controlBar->insert(fileNewButton, ControlBar::Place::Before, separator1);
        controlBar->insert(printSetupButton, ControlBar::Place::After, separator2);
        controlBar->insert(clientButton, ControlBar::Place::After, separator1);
    }
    controlBar->layoutSession();
    frame_->scheduleCommandEnabling();
}

void VarnW::cmClient()
{
    guardCommand(
        [this] {
            ClientDlg dialog(frame_, ResId::DialogClient);
            if (dialog.execute() != 1)
                return;
            MortgageDefaultData* record = theDefaultData();
            if (!record)
                return;
            const ClientDlgXfer& xfer = theClientXfer();
            boundedCopy(record->clientFirstName, xfer.firstName, sizeof record->clientFirstName);
            boundedCopy(record->clientLastName, xfer.lastName, sizeof record->clientLastName);
            const int k = xfer.titles.selection;
            const bool chosen = k >= 0 && k < static_cast<int>(std::size(clientTitles));
            boundedCopy(record->clientTitle, chosen ? theTexts().text(clientTitles[k].textId) : "",
                        sizeof record->clientTitle);
            saveClientLanguage(xfer.language.selection == 1 ? Language::French : Language::English);
        },
        "varnw", __LINE__, __DATE__, kGuardStyle);
}

void VarnW::cmFileNew()
{
    newClient();
    cmClient();
}

template <class Dialog, class Area>
void VarnW::cmParameter(uint16_t resourceId, Area* area)
{
    guardCommand(
        [&] {
            Dialog dialog(frame_, resourceId);
            dialog.setTransferBuffer(area);
            dialog.execute();
        },
        "varnw", __LINE__, __DATE__, kGuardStyle);
}

void VarnW::cmAbout()
{
    VarnWAboutDlg dialog(frame_, ResId::DialogAbout);
    dialog.execute();
}

void VarnW::cmLanguage(Language language)
{
    saveWindowLanguage(language);
    theTexts().messageBox(TextId::LanguageAfterRestart, TextId::LanguageCaption, languageName(language),
                          kBoxTaskModal | kBoxIconInformation);
}

bool VarnW::newClientFrench() const { return savedClientLanguage() == Language::French; }

void VarnW::warnIfClientPagesEnglish(bool clientFrench)
{
    if (clientFrench)
        warnLanguageUnusable(Language::French);
}

void useWindowLanguage() { useLanguage(savedWindowLanguage()); }

void drawPagesIn(bool french, bool enter) { enterPageLanguage(french ? Language::French : Language::English, enter); }

bool VarnW::eventFilter(QObject* receiver, QEvent* event) { return help_.filterEvent(frame_, receiver, event); }

int RunApplication(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "vrnw: no display to show the window application on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); run it under a virtual one with: xvfb-run -a ./vrnw\n");
        return 1;
    }
    // A display that is named but not there would end the process inside Qt.
    if (const std::string display = unreachableDisplay(); !display.empty()) {
        std::fprintf(stderr,
                     "vrnw: no display to show the window application on (DISPLAY names %.100s, which cannot "
                     "be opened); run it under a virtual one with: xvfb-run -a ./vrnw\n",
                     display.c_str());
        return 1;
    }
    // The menu bar belongs to the main window. A desktop's global menu bar would be looked
    // for on the session bus while the first menu bar is made, before the first frame; a
    // bus that is slow to answer would hold the window back.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    GuardedApplication app(argc, argv);
    installProgramResources();
    installAprMethodStore({savedAprMethod, saveAprMethod});
    installPageLanguageSwitch(drawPagesIn);
    // The application object sets the locale from the environment; numbers keep '.'.
    std::setlocale(LC_NUMERIC, "C");
    QtMessageBackend boxes;
    MessageBackend* previous = setMessageBackend(&boxes);
    useWindowLanguage();

    int16_t code = 0;
    VarnW* object = nullptr;
    const Outcome outcome = guardCommand(
        [&] {
            object = new VarnW;
            setTheApplication(object);
            code = static_cast<int16_t>(object->run());
        },
        "varnw", __LINE__, __DATE__, kGuardStyle);
    // A FlawTag that reached the application ends it at once; another failure ends it after
    // the clean-up below, with the id of its message.
    if (outcome.exitCode() == kFlawExitCode)
        endProgram(kFlawExitCode);
    if (outcome)
        code = static_cast<int16_t>(outcome.exitCode());
    delete object;
    setTheApplication(nullptr);
    setMessageBackend(previous);
    return code;
}
