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

// A mortgage window. Minimized, it is an icon in the client area: a tile with the logo of its
// form and the caption below it, restored by a double click or Enter and moved by dragging.
class VarnWMDIChild : public QMdiSubWindow {
    Q_OBJECT
public:
    VarnWMDIChild(QMdiArea* parent, const QString& caption, MortgageDlg* client);
    MortgageDlg* clientDialog() const;

    // The size of the icon tile of a minimized mortgage window.
    static QSize iconTileSize(const QFont& font);
    // The size that shows the whole form with the window's frame and title bar.
    QSize formFitSize() const;
    // Where the logo stands in the icon tile.
    static QRect iconLogoRect(const QFont& font);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    // A form with unsaved changes in its file asks first (Save, Discard, Cancel).
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool iconShown() const;
    void paintIconTile();

    QPoint dragFrom_;
    QPoint dragStart_;
    bool dragging_ = false;
};

class VarnWMDIClient : public QMdiArea, public CommandTarget {
    Q_OBJECT
public:
    // windowNumber: the application's running number of mortgage windows.
    explicit VarnWMDIClient(int16_t& windowNumber);
    ~VarnWMDIClient() override;

    // The New command: a new numbered mortgage window (shown), or null after an error.
    VarnWMDIChild* initChild();
    // Open: asks for mortgage files and opens each.
    void cmOpen();
    // Opens the mortgage file at path in a window captioned with the file's name, or brings
    // forward the window that already shows it. Null when the file could not be read (its
    // message was shown; no window opens).
    VarnWMDIChild* openFile(const QString& path);
    // Places the icons of the minimized windows in rows along the bottom, left to right.
    void arrangeIcons();
    // Tile and Cascade: the open (not minimized) windows, sized to their forms, in the client
    // area above the icon rows.
    void tile();
    void cascade();
    // The part of the client area left to open windows: all of it but the rows of icons.
    QRect openWindowArea() const;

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

signals:
    // The start-up picture has been taken away (or was not shown).
    void splashFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A new mortgage window of the caption around dialog, shown and sized to its form.
    VarnWMDIChild* addMortgageWindow(const QString& caption, MortgageDlg* dialog);
    void showSplash();
    QList<VarnWMDIChild*> children(bool minimized) const;
    int iconRowsHeight() const;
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
