#include "platform/qt/validator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/msgbox.h"
#include "platform/qt/resdata.h"

FilterValidator::FilterValidator(const char* set) { addToSet(set); }

void FilterValidator::addToSet(const char* set)
{
    for (const char* p = set; *p; ++p) {
        if (p[1] == '-' && p[2]) {
            for (int c = static_cast<unsigned char>(p[0]); c <= static_cast<unsigned char>(p[2]); ++c)
                set_.set(c);
            p += 2;
        } else {
            set_.set(static_cast<unsigned char>(*p));
        }
    }
}

bool FilterValidator::filterAccepts(const char* text) const
{
    for (const char* p = text; *p; ++p)
        if (!inSet(*p))
            return false;
    return true;
}

bool FilterValidator::isValidInput(std::string& text, bool) { return filterAccepts(text.c_str()); }

bool FilterValidator::isValid(const char* text) { return filterAccepts(text); }

void FilterValidator::error()
{
    messageBeep(kBoxIconExclamation);
    const std::string text = field.empty() ? "Invalid character in input" : "Invalid character in input: " + field;
    showMessageBox(text.c_str(), errorCaption().c_str(), kBoxTaskModal | kBoxIconExclamation);
}

EditValidation::EditValidation(QLineEdit* edit, std::unique_ptr<Validator> validator)
    : QObject(edit), edit_(edit), validator_(std::move(validator)), accepted_(edit->text())
{
    edit->setProperty("validation", QVariant::fromValue(static_cast<QObject*>(this)));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &EditValidation::edited);
    // The edit reports a typed change as edited first and as changed after that; when the
    // change was refused, the text was put back in between, so the changed signal then carries
    // the refused text. What the edit holds now is what stands.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!typing_) {
            accepted_ = edit_->text();
            acceptedCursor_ = edit_->cursorPosition();
        }
    });
    connect(qApp, &QApplication::focusChanged, this, &EditValidation::focusChanged);
}

EditValidation* EditValidation::of(const QLineEdit* edit)
{
    return edit ? qobject_cast<EditValidation*>(edit->property("validation").value<QObject*>()) : nullptr;
}

bool EditValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (!checkValid())
                return true;
        }
        const bool control = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        typing_ = !key->text().isEmpty() && !control && key->key() != Qt::Key_Backspace &&
                  key->key() != Qt::Key_Delete && key->text().at(0).isPrint();
        if (!typing_) {
            accepted_ = edit_->text();
            acceptedCursor_ = edit_->cursorPosition();
        }
    } else if (watched == edit_ && event->type() == QEvent::KeyRelease) {
        typing_ = false;
    }
    return false;
}

void EditValidation::edited(const QString& text)
{
    if (typing_) {
        typing_ = false;
        std::string candidate = text.toLocal8Bit().toStdString();
        if (!validator_->isValidInput(candidate, false)) {
            edit_->setText(accepted_);
            edit_->setCursorPosition(acceptedCursor_);
            return;
        }
    }
    accepted_ = text;
    acceptedCursor_ = edit_->cursorPosition();
}

bool EditValidation::checkValid()
{
    if (checking_)
        return true;
    if (validator_->isValid(edit_->text().toLocal8Bit().constData()))
        return true;
    checking_ = true;
    validator_->error();
    edit_->setFocus();
    checking_ = false;
    return false;
}

void EditValidation::focusChanged(QWidget* old, QWidget* now)
{
    if (old != edit_ || !now || checking_ || now->window() != edit_->window())
        return;
    // The focus also moves when the edit's window is being closed: nothing to check then.
    for (const QWidget* w = edit_; w; w = w->parentWidget())
        if (w->isHidden())
            return;
    if (auto* button = qobject_cast<QAbstractButton*>(now)) {
        const int id = button->property("controlId").toInt();
        if (id == 1 || id == 2)
            return;
    }
    if (!validator_->isValid(edit_->text().toLocal8Bit().constData())) {
        checking_ = true;
        validator_->error();
        checking_ = false;
        QPointer<QLineEdit> edit = edit_;
        QTimer::singleShot(0, edit_, [edit] {
            if (edit)
                edit->setFocus();
        });
    }
}
