// What the mortgage windows need of the application that hosts them. The application
// implements this interface and installs itself at start; the windows never know the
// application's own class, so the dependency points one way (the application knows its
// windows, not the reverse).
#pragma once

#include <cstdint>

class QImage;
class QString;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The main window is minimized (the logo then moves in its icon, not in the windows').
    virtual bool mainWindowMinimized() const = 0;
    // The first mortgage form opened (true) or the last one closed (false): the frame
    // switches its menu and tool bar.
    virtual void mortgageFormsOpen(bool open) = 0;
    // The main window shows the menu of this resource number.
    virtual void assignMenu(uint16_t menuId) = 0;
    // The main window's icon: the picture, or none for null.
    virtual void setMainIcon(const QImage* picture) = 0;
    // The help file of every help request.
    virtual const char* helpFile() const = 0;
    // A mortgage file was opened or saved (it goes to the front of the recent files), or
    // could not be opened.
    virtual void mortgageFileUsed(const QString& path) = 0;
    virtual void mortgageFileFailed(const QString& path) = 0;
    // Whether the client of a new mortgage window reads the report in French.
    virtual bool newClientFrench() const { return false; }
    // A report of a French client is about to open: when its pages cannot be drawn in French,
    // the host says so once, before the window opens in English.
    virtual void warnIfClientPagesEnglish(bool /*clientFrench*/) {}
};

// The installed host; null while no application runs (a form alone in a test).
WindowHost* windowHost();
void setWindowHost(WindowHost* host);

// The number of open mortgage forms.
int16_t& openMortgageDialogs();
