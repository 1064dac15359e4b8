// The report window of one mortgage: a ReportWindow that knows the mortgage record and the
// report type and supplies the two page plans of the mortgage report.
#pragma once

#include <memory>
#include <string>

#include "engine/mortdata.h"
#include "engine/termplan.h"
#include "reportwin/repwin.h"

class MortReport : public ReportWindow {
    Q_OBJECT
public:
    // record belongs to the mortgage form and must outlive the window (the form owns it).
    // The window shows a copy of it, taken now and at every Repaginate, so that its pages
    // always show one mortgage, also while the form's record is being changed. plan and terms,
    // when given, are the form's plan of changing terms and what its schedule made of it; the
    // window copies them with the record.
    MortReport(CoreData* record, std::shared_ptr<JPrinter> printer, int16_t reportType, QWidget* parent,
               const QString& title, const TermPlan* plan = nullptr, const TermSchedule* terms = nullptr);
    ~MortReport() override;

    // The mortgage the pages show, and its plan of changing terms.
    const CoreData& shown() const { return shown_; }
    const TermPlan& shownPlan() const { return shownPlan_; }

    CoreData* record;
    const TermPlan* plan;
    const TermSchedule* terms;
    int16_t reportType;

    // Every payment row of the record's schedule, as vrnw-report --csv writes them (with the
    // plan's columns when the mortgage has a plan).
    std::string paymentRowsCsv() const override;

protected:
    void CreatePlans() override;
    void TakeContent() override;

private:
    // Points a page plan at the shown plan of changing terms (none when it is empty).
    void showPlanOn(MortPagePlan& pagePlan);

    CoreData shown_;
    TermPlan shownPlan_;
    TermSchedule shownTerms_;
    std::unique_ptr<MortPagePlan> printerPlan_;
    std::unique_ptr<MortPagePlan> screenPlan_;
};
