// Help in the window application. F1 shows the help contents; Shift+F1 enters help mode
// (with the help cursor), in which the next command shows its help instead of running, and
// Escape leaves it; F1 on a highlighted menu item shows that item's help. Beside those the
// Help menu's requests and the quit request for the help viewer when the program closes.
#pragma once

#include <QCursor>
#include <cstdint>
#include <optional>

class QEvent;
class QObject;
class QWidget;

// The help file of the window application.
const char* applicationHelpFile();

class ContextHelp {
public:
    ContextHelp() = default;
    ~ContextHelp();
    ContextHelp(const ContextHelp&) = delete;
    ContextHelp& operator=(const ContextHelp&) = delete;

    // Looks at every event before it is delivered (the F1 and Escape keys); help is shown
    // over window. True consumes the event.
    bool filterEvent(QWidget* window, QObject* receiver, QEvent* event);
    // Looks at every command before it is routed: in help mode, or while F1 is held, its help
    // is shown over window instead and the answer is true (the command does not run).
    bool filterCommand(QWidget* window, uint16_t id);
    // The Help menu: the contents, and how to use help.
    void contents(QWidget* window);
    void helpOnHelp(QWidget* window);
    // The program closes: the help viewer is told to quit, unless a request of the Help menu
    // failed.
    void quit(QWidget* window);

    bool inHelpMode() const { return mode_; }
    bool cursorShown() const { return cursor_.has_value(); }
    // False after a request of the Help menu failed.
    bool used() const { return used_; }

private:
    void leaveHelpMode();

    bool used_ = true;
    bool mode_ = false;
    bool f1Down_ = false;
    std::optional<QCursor> cursor_;
};
