#include "reportwin/jprintou.h"

#include "jlib/interr.h"
#include "jlib/loggedline.h"
#include "reportwin/jprinter.h"
#include "reportwin/printedreport.h"

JPrintout::JPrintout(std::shared_ptr<JPrinter> printer, QString title, PrintedReport* window, bool banding)
    : printer_(std::move(printer)), title_(std::move(title)), window_(window), banding_(banding)
{
}

void JPrintout::GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage)
{
    minPage = 1;
    fromPage = 1;
    if (!window_)
        internalError(41, "jprintou", LoggedLine::kJprintouDialogInfo, __DATE__);
    maxPage = toPage = window_->printedPageCount();
}

bool JPrintout::HasPage(int32_t page)
{
    const PrintDialogData& d = printer_->data();
    return d.fromPage <= page && page <= d.toPage;
}

void JPrintout::PrintPage(DeviceContext& dc, int32_t page)
{
    PrintDialogData& d = printer_->data();
    const int from = d.fromPage, to = d.toPage;
    d.fromPage = d.toPage = page;
    if (!window_)
        internalError(41, "jprintou", LoggedLine::kJprintouPrintPage, __DATE__);
    window_->PrintPage(dc);
    d.fromPage = from;
    d.toPage = to;
}
