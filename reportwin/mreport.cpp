#include "reportwin/mreport.h"

#include <new>

#include "jlib/flawtag.h"
#include "engine/schedrows.h"
#include "reportwin/jprinter.h"
#include "pages/mortpage.h"
#include "exports/termsexport.h"
#include "exports/schedexport.h"
#include "resources/textids.h"

MortReport::MortReport(CoreData* data, std::shared_ptr<JPrinter> printer, int16_t type, QWidget* parent,
                       const QString& windowTitle, const TermPlan* termPlan, const TermSchedule* termSchedule)
    : ReportWindow(std::move(printer), parent, windowTitle), record(data), plan(termPlan), terms(termSchedule),
      reportType(type)
{
    MortReport::TakeContent();
}

void MortReport::TakeContent()
{
    if (record)
        shown_ = *record;
    shownPlan_ = plan ? *plan : TermPlan{};
    // What the schedule made of the plan counts only for a plan that changes the payments
    // (the form's schedule keeps it from an earlier plan otherwise); its work rows stay behind.
    shownTerms_.stretches.clear();
    shownTerms_.finalPayment = 0;
    if (terms && shownPlan_.changesSchedule()) {
        shownTerms_.stretches = terms->stretches;
        shownTerms_.finalPayment = terms->finalPayment;
    }
}

void MortReport::showPlanOn(MortPagePlan& pagePlan)
{
    if (shownPlan_.empty())
        return;
    pagePlan.plan = &shownPlan_;
    pagePlan.terms = &shownTerms_;
}

MortReport::~MortReport()
{
    printerPlan = screenPlan = nullptr;
}

void MortReport::CreatePlans()
{
    printerPlan_.reset(new (std::nothrow) MortPagePlan(&shown_, reportType, &pageStarts, &pageCount));
    if (!printerPlan_)
        throw FlawTag("mreport", 36, __DATE__, TextId::SystemError, "MortPagePlan");
    showPlanOn(*printerPlan_);
    printerPlan = printerPlan_.get();
    screenPlan_.reset(new (std::nothrow) MortPagePlan(&shown_, reportType, &pageStarts, &pageCount));
    if (!screenPlan_)
        throw FlawTag("mreport", 40, __DATE__, TextId::SystemError, "MortPagePlan");
    showPlanOn(*screenPlan_);
    screenPlan = screenPlan_.get();
}

std::string MortReport::paymentRowsCsv() const
{
    if (!shownPlan_.empty())
        return planScheduleCsv(termRows(shown_, shownTerms_, shownPlan_));
    return record ? scheduleCsv(scheduleRows(*record)) : std::string();
}
