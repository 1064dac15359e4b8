// The report window of one mortgage: a ReportWindow that knows the mortgage record and the
// report type and supplies the two page plans of the mortgage report.
#pragma once

#include <memory>
#include <string>

#include "engine/mortdata.h"
#include "report/repwin.h"

class MortReport : public ReportWindow {
    Q_OBJECT
public:
    // record belongs to the mortgage form and must outlive the window (the form owns it).
    // The window shows a copy of it, taken now and at every Repaginate, so that its pages
    // always show one mortgage, also while the form's record is being changed.
    MortReport(CoreData* record, std::shared_ptr<JPrinter> printer, int16_t reportType, QWidget* parent,
               const QString& title);
    ~MortReport() override;

    // The mortgage the pages show.
    const CoreData& shown() const { return shown_; }

    CoreData* record;
    int16_t reportType;

    // Every payment row of the record's schedule, as vrnw-report --csv writes them.
    std::string paymentRowsCsv() const override;

protected:
    void CreatePlans() override;
    void TakeContent() override;

private:
    CoreData shown_;
    std::unique_ptr<MortPagePlan> printerPlan_;
    std::unique_ptr<MortPagePlan> screenPlan_;
};
