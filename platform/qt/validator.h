// Input validators and their bridge to line edits.
//
// A validator answers two questions: may the text stand while it is being typed
// (isValidInput), and is the finished text acceptable (isValid); error shows why not.
// FilterValidator accepts texts made only of the characters of its set ("0-9" style ranges).
//
// The bridge: after a typed character (not Backspace or Delete) the edit asks isValidInput
// of the new text and, on a refusal, puts back the text it had. When the edit loses the focus
// to another control of its window other than the buttons with ids 1 (OK) and 2 (Cancel), and
// when Tab is pressed in it, it asks isValid; a refusal calls error and the focus stays in
// (or goes back to) the edit. Pasted text is not checked character by character: it is
// checked as a whole when the edit is left.
#pragma once

#include <QObject>
#include <QPointer>
#include <bitset>
#include <memory>
#include <string>

class QLineEdit;

class Validator {
public:
    virtual ~Validator() = default;
    // The name of the field checked, shown with the messages (none when empty).
    std::string field;
    virtual void error() {}
    // text may be changed by a fill option (none of ours does); suppressFill turns it off.
    virtual bool isValidInput(std::string& text, bool suppressFill)
    {
        (void)text;
        (void)suppressFill;
        return true;
    }
    virtual bool isValid(const char* text)
    {
        (void)text;
        return true;
    }
};

class FilterValidator : public Validator {
public:
    // set: characters and ranges, e.g. "0-9" or "0-9.,".
    explicit FilterValidator(const char* set);
    // Message box "Invalid character in input" (the installed error caption, warning icon, beep).
    void error() override;
    bool isValidInput(std::string& text, bool suppressFill) override;
    bool isValid(const char* text) override;

    bool inSet(char c) const { return set_.test(static_cast<unsigned char>(c)); }
    // True when every character of text is in the set.
    bool filterAccepts(const char* text) const;

protected:
    void addToSet(const char* set);

private:
    std::bitset<256> set_;
};

// Connects a validator (owned from then on) to a line edit; lives as a child of the edit.
class EditValidation : public QObject {
    Q_OBJECT
public:
    EditValidation(QLineEdit* edit, std::unique_ptr<Validator> validator);
    Validator& validator() const { return *validator_; }
    // isValid of the current text; on a refusal error is shown and the edit gets the focus.
    bool checkValid();

    // The validation of an edit, or null.
    static EditValidation* of(const QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& text);
    void focusChanged(QWidget* old, QWidget* now);

    QLineEdit* edit_;
    std::unique_ptr<Validator> validator_;
    QString accepted_;
    int acceptedCursor_ = 0;
    bool typing_ = false;
    bool checking_ = false;
};
