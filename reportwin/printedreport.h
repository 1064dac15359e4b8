// What the printer and the printout need of the window whose report they print: its page
// count, the page it was counted for, and the drawing of one page on a printer device. The
// report window implements it; the printer side never knows the window's own class.
#pragma once

#include <QPageLayout>
#include <cstdint>

class DeviceContext;

class PrintedReport {
public:
    virtual ~PrintedReport() = default;

    // The number of pages the report was counted to.
    virtual int32_t printedPageCount() const = 0;
    // The page the report was laid out and counted for (invalid when there is none).
    virtual QPageLayout countedPage() const = 0;
    // Draws on a printer device the page that the printer's dialog data names first.
    virtual void PrintPage(DeviceContext& dc) = 0;
};
