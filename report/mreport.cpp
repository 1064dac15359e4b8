/*
 * Keeps a private copy of one mortgage and builds two page plans over it, one for the printer and
 * one for the screen. Both plans share the page-start table and the page count, so what one counts
 * the other can follow.
 */
#include "report/mreport.h"

#include <new>

#include "jlib/flawtag.h"
#include "engine/schedrows.h"
#include "report/jprinter.h"
#include "report/schedexport.h"
#include "resources/textids.h"

MortReport::MortReport(CoreData* data, std::shared_ptr<JPrinter> printer, int16_t type, QWidget* parent,
                       const QString& windowTitle)
    : ReportWindow(std::move(printer), parent, windowTitle), record(data), reportType(type)
{
    TakeContent();
}

void MortReport::TakeContent()
{
    if (record)
        shown_ = *record;
}

MortReport::~MortReport()
{
    // The inherited pointers only borrow the plans, so they are cleared before the owning members
    // are destroyed.
    printerPlan = screenPlan = nullptr;
}

void MortReport::CreatePlans()
{
    printerPlan_.reset(new (std::nothrow) MortPagePlan(&shown_, reportType, &pageStarts, &pageCount));
    if (!printerPlan_)
        throw FlawTag("mreport", 36, __DATE__, TextId::SystemError, "MortPagePlan");
    printerPlan = printerPlan_.get();
    screenPlan_.reset(new (std::nothrow) MortPagePlan(&shown_, reportType, &pageStarts, &pageCount));
    if (!screenPlan_)
        throw FlawTag("mreport", 40, __DATE__, TextId::SystemError, "MortPagePlan");
    screenPlan = screenPlan_.get();
}

std::string MortReport::paymentRowsCsv() const { return record ? scheduleCsv(scheduleRows(*record)) : std::string(); }
