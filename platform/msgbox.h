// Message boxes and the warning beep, with a pluggable backend.
//
// The program composes every message itself and hands the finished text, caption and
// style to showMessageBox. Where the message goes depends on the backend in place: one
// line "Caption: text" on standard error (the default, used by the batch and -P paths),
// a modal box in the window application, or a recorder in tests.
#pragma once

#include <string>
#include <vector>

// Style bits of a message box (the values follow the classic window-system encoding so that
// stored styles keep their meaning).
constexpr unsigned kBoxOk = 0x0000;
constexpr unsigned kBoxOkCancel = 0x0001;
constexpr unsigned kBoxSaveDiscardCancel = 0x0003;  // answers Yes (save), No (discard), Cancel
constexpr unsigned kBoxYesNo = 0x0004;
constexpr unsigned kBoxIconHand = 0x0010;
constexpr unsigned kBoxIconQuestion = 0x0020;
constexpr unsigned kBoxIconExclamation = 0x0030;
constexpr unsigned kBoxIconInformation = 0x0040;
constexpr unsigned kBoxTaskModal = 0x2000;

// Results of a message box.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    virtual int show(const std::string& text, const std::string& caption, unsigned style) = 0;
    virtual void beep(unsigned type) = 0;
};

// Writes "Caption: text" on standard error; every box answers OK (or Yes).
class StderrMessageBackend : public MessageBackend {
public:
    int show(const std::string& text, const std::string& caption, unsigned style) override;
    void beep(unsigned type) override;
};

// Keeps every box and counts beeps; answers with a settable result.
class RecordingMessageBackend : public MessageBackend {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned style;
    };
    int show(const std::string& text, const std::string& caption, unsigned style) override;
    void beep(unsigned type) override;

    std::vector<Box> boxes;
    int beeps = 0;
    int answer = kAnswerOk;
};

// Installs a backend (not owned); nullptr goes back to the standard-error backend.
// Returns the backend that was in place before.
MessageBackend* setMessageBackend(MessageBackend* backend);
MessageBackend& messageBackend();

int showMessageBox(const char* text, const char* caption, unsigned style);
void messageBeep(unsigned type);

// Installs a recorder for the life of the object and puts the previous backend back after.
class ScopedMessageRecorder : public RecordingMessageBackend {
public:
    ScopedMessageRecorder() : previous_(setMessageBackend(this)) {}
    ~ScopedMessageRecorder() override { setMessageBackend(previous_); }
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

private:
    MessageBackend* previous_;
};
