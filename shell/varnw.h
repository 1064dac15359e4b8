// The window application: the application object VarnW with its main frame (menu, tool bar,
// status bar, MDI client), its command table, and the program-wide state of the window mode.
// Its help is in shell/contexthelp, the watch of the default printer in shell/printerwatch.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/command.h"
#include "platform/qt/frame.h"
#include "platform/qt/xfer.h"
#include "shell/contexthelp.h"
#include "shell/printerwatch.h"
#include "startup/language.h"
#include "shell/varnwdlg.h"
#include "windows/windowhost.h"

class QLabel;
class VarnWMDIClient;

// How the window system asks the program to show its main window.
enum class ShowRequest { Normal, Maximized, Minimized, MinimizedNoActivate };
// The request the frame is shown with: a minimized start without activation stays, every
// other request becomes the normal size.
ShowRequest mainWindowShow(ShowRequest requested);

class VarnW : public QObject, public WindowHost {
    Q_OBJECT
public:
    VarnW();
    ~VarnW() override;
    VarnW(const VarnW&) = delete;
    VarnW& operator=(const VarnW&) = delete;

    // Builds and shows the main window; then runs the message loop until it closes.
    int run();
    // Builds the main window and shows it with the request.
    void initInstance(ShowRequest request = ShowRequest::Normal);
    void initMainWindow();

    bool canClose();
    void updateControlBar(bool noMortgageOpen);
    void newClient();

    // The application's name (text 132), also the frame's title.
    const QString& name() const { return name_; }
    DecoratedFrame* mainWindow() const { return frame_; }
    VarnWMDIClient* mdiClient() const { return client_; }
    const CommandTable& commandTable() const { return table_; }
    bool shuttingDown() const { return shuttingDown_; }
    const ContextHelp& contextHelp() const { return help_; }
    PrinterSettingsWatch& printerWatch() { return printerWatch_; }

    // What the mortgage windows ask of the application.
    bool mainWindowMinimized() const override;
    void mortgageFormsOpen(bool open) override;
    void assignMenu(uint16_t menuId) override;
    void setMainIcon(const QImage* picture) override;
    const char* helpFile() const override;
    void mortgageFileUsed(const QString& path) override;
    void mortgageFileFailed(const QString& path) override;
    bool newClientFrench() const override;
    void warnIfClientPagesEnglish(bool clientFrench) override;
    // Opens each mortgage file in a window of its own (the files of "--open").
    void openFiles(const QStringList& paths);
    // Members of the application object.
    int16_t mortgageWindowNumber = 0;
    uint16_t startMenu = 1;
    // The transfer areas of the parameter dialogs.
    MarginDlgXfer marginTexts;
    TextDlgXfer reportTexts;
    AgentDlgXfer agentNames;
    AgentCompanyDlgXfer agentCompany;
    ControlBar* controlBar = nullptr;
    ControlBar::Gadget* fileNewButton = nullptr;
    ControlBar::Gadget* printSetupButton = nullptr;
    ControlBar::Gadget* clientButton = nullptr;
    ControlBar::Gadget* mortgageNewButton = nullptr;
    ControlBar::Gadget* helpContentsButton = nullptr;
    ControlBar::Gadget* separator1 = nullptr;
    ControlBar::Gadget* separator2 = nullptr;
    ControlBar::Gadget* separator3 = nullptr;

    // Print Setup: makes the application's printer on first use and sets it up.
    void cmPrintSetup();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void buildControlBar();
    void cmClient();
    void cmFileNew();
    // Runs a parameter dialog of the resource over its transfer area.
    template <class Dialog, class Area>
    void cmParameter(uint16_t resourceId, Area* area);
    // The status bar tells how to begin while no mortgage window is open, the start-up
    // picture is gone and no menu is open (whose hints take its place).
    void updateBeginHint();
    void cmAbout();
    // Keeps the language chosen for the next start and says so.
    void cmLanguage(Language language);

    QString name_;
    DecoratedFrame* frame_ = nullptr;
    VarnWMDIClient* client_ = nullptr;
    QLabel* beginHint_ = nullptr;
    CommandTable table_;
    bool menuOpen_ = false;
    bool shuttingDown_ = false;
    ContextHelp help_;
    PrinterSettingsWatch printerWatch_;
};

// Program-wide state of the window mode.
VarnW* theApplication();
void setTheApplication(VarnW* app);

// The window road of the program: creates the Qt application and runs VarnW. Without a
// display it says so in one line on standard error and returns 1.
int RunApplication(int argc, char** argv);

// Makes the language kept in the window settings the one of the texts in use (English with
// one message when the French table cannot be used).
void useWindowLanguage();
// The report windows' switch to the client's language around the page drawing.
void drawPagesIn(bool french, bool enter);
