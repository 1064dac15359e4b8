// The MDI client of the main frame and the mortgage child windows in it: numbered windows
// made by the New command, the window commands (cascade, tile, arrange icons, close all),
// the start-up picture at the first paint, and the 500 ms timer that animates the logo of
// minimized windows.
#pragma once

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdint>

#include "platform/qt/command.h"
#include "windows/logo.h"

class MortgageDlg;

class VarnWMDIChild : public QMdiSubWindow {
    Q_OBJECT
public:
    VarnWMDIChild(QMdiArea* parent, const QString& caption, MortgageDlg* client);
    MortgageDlg* clientDialog() const;

protected:
    void changeEvent(QEvent* event) override;
};

class VarnWMDIClient : public QMdiArea, public CommandTarget {
    Q_OBJECT
public:
    // windowNumber: the application's running number of mortgage windows.
    explicit VarnWMDIClient(int16_t& windowNumber);
    ~VarnWMDIClient() override;

    // The New command: a new numbered mortgage window (shown), or null after an error.
    VarnWMDIChild* initChild();
    // Places the minimized windows in a row along the bottom.
    void arrangeIcons();

    // The main window was minimized (true) or restored.
    void mainWindowMinimized(bool minimized);
    // One timer tick: the next step of the logo in the minimized main window, or in every
    // minimized mortgage window.
    void evTimer();

    const CommandTable& commandTable() const override { return table_; }
    Logo& logo() { return logo_; }
    bool timerRunning() const { return timerId_ != 0; }
    // The image shown as the minimized main window's icon.
    const QImage& mainIcon() const { return mainIcon_; }
    // True once the start-up picture has been shown and taken away again.
    bool splashDone() const { return firstPaint_ == 0 && !splashing_; }
    // The start-up picture as it was last drawn (for looking at it).
    const QImage& splashPicture() const { return splashCanvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void showSplash();
    void paintMainIcon(bool whole);

    int16_t* windowNumber_;
    Logo logo_;
    int16_t firstPaint_ = 1;
    bool splashing_ = false;
    QImage splashCanvas_;
    QImage mainIcon_;
    int timerId_ = 0;
    CommandTable table_;
};
