// The printout of one report window: answers which pages a print job has and prints one of
// them through the window's printer plan. It holds shared ownership of the window's printer,
// whose print dialog data carries the job's page range.
#pragma once

#include <QString>
#include <memory>

#include "pages/pageloop.h"

class JPrinter;
class PrintedReport;

// The printout of one report window: answers which pages the job has and prints one of
// them through the window's printer plan.
class JPrintout : public PageSource {
public:
    JPrintout(std::shared_ptr<JPrinter> printer, QString title, PrintedReport* window, bool banding);

    // The page range the print dialog offers: 1..the window's page count, all selected.
    void GetDialogInfo(int& minPage, int& maxPage, int& fromPage, int& toPage);
    bool HasPage(int32_t page) override;
    void PrintPage(DeviceContext& dc, int32_t page) override;

    const QString& title() const { return title_; }
    // Qt hands whole pages to the printout; the flag is kept as the window asked for it.
    bool banding() const { return banding_; }
    JPrinter* printer() const { return printer_.get(); }
    void setPrinter(std::shared_ptr<JPrinter> printer) { printer_ = std::move(printer); }

private:
    std::shared_ptr<JPrinter> printer_;
    QString title_;
    PrintedReport* window_;
    bool banding_;
};
