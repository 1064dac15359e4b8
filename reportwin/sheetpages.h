// Report pages onto one painter of a paged device (a PDF, the print preview): a new sheet
// before every page after the first, each page drawn through a device context of its own.
#pragma once

#include <QPainter>
#include <functional>
#include <optional>

#include "platform/dc/qtdc.h"
#include "pages/pageloop.h"

class SheetPages : public PageTarget {
public:
    // newSheet starts the next sheet of the device; false fails the job.
    SheetPages(QPainter& painter, std::function<bool()> newSheet) : painter_(painter), newSheet_(std::move(newSheet)) {}
    DeviceContext* beginPage(int32_t) override
    {
        if (started_ && !newSheet_())
            return nullptr;
        started_ = true;
        dc_.emplace(painter_);
        return &*dc_;
    }
    bool endPage(int32_t) override
    {
        dc_.reset();
        ++pages;
        return true;
    }
    int pages = 0;

private:
    QPainter& painter_;
    std::function<bool()> newSheet_;
    std::optional<QtDeviceContext> dc_;
    bool started_ = false;
};
