// Our help engine. The help file ("varnwe.hlp") is an HTML document with one anchor per topic:
// "contents", "helponhelp" and "ctxN" for context number N. A request shows the topic in the
// one help window (creating it, or moving the existing one to the topic), or closes it.
//
// Tests install a recording backend so no window opens.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QTextBrowser;

enum class HelpCommand : unsigned { Context = 1, Quit = 2, Contents = 3, HelpOnHelp = 4 };

class HelpBackend {
public:
    virtual ~HelpBackend() = default;
    // True when the request was carried out.
    virtual bool request(QWidget* owner, const char* file, HelpCommand command, unsigned long data) = 0;
};

// Shows the topics in a text browser window.
class WindowHelpBackend : public HelpBackend {
public:
    ~WindowHelpBackend() override;
    bool request(QWidget* owner, const char* file, HelpCommand command, unsigned long data) override;
    QTextBrowser* window() const { return window_; }

    // The path of the help file: as given (relative to the working folder) if it exists,
    // else beside the program; empty when neither exists.
    static QString locate(const char* file);
    // The anchor name of a request's topic.
    static QString anchorFor(HelpCommand command, unsigned long data);

private:
    QTextBrowser* window_ = nullptr;
    QString loadedPath_;
};

// Keeps every request; answers with a settable result.
class RecordingHelpBackend : public HelpBackend {
public:
    struct Request {
        std::string file;
        HelpCommand command;
        unsigned long data;
    };
    bool request(QWidget* owner, const char* file, HelpCommand command, unsigned long data) override;
    std::vector<Request> requests;
    bool answer = true;
};

// Installs a backend (not owned); nullptr goes back to the window backend. Returns the
// previous one.
HelpBackend* setHelpBackend(HelpBackend* backend);

// One help request through the installed backend.
bool helpRequest(QWidget* owner, const char* file, HelpCommand command, unsigned long data);
