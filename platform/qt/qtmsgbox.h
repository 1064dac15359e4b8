// The window application's message boxes: a modal box with the caption, the text and the
// icon of the style, and the system beep.
#pragma once

#include "platform/msgbox.h"

class QtMessageBackend : public MessageBackend {
public:
    int show(const std::string& text, const std::string& caption, unsigned style) override;
    void beep(unsigned type) override;
};
