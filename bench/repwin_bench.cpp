// Speed of the report window: opening it on the longest payment-by-payment report (50 years
// of weekly payments, 2,600 rows) until its first page is painted (the count of the pages
// and the first page), and paging on to the next page once it is open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>

#include <clocale>
#include <cstdlib>

#include "bench/benchcase.h"
#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/printer/prnsetting.h"
#include "resources/restables.h"
#include "reportwin/jprinter.h"
#include "reportwin/mreport.h"

namespace {

// No system printer: the report is laid out on the Letter page at 300 dpi.
class NoPrinter : public PrinterSettingsSource {
public:
    std::string defaultEntry() override { return {}; }
    std::string entryFor(const std::string&) override { return {}; }
};

// The benchmark case, laid out as without any system printer.
CoreData& weeklyFiftyYearsWithoutPrinter()
{
    static NoPrinter none;
    setPrinterSettingsSource(&none);
    return weeklyFiftyYears();
}

// Paints the page shown into an image, as the window system would paint it on screen.
void paintPage(MortReport& report)
{
    QWidget* page = report.findChild<QScrollArea*>()->widget();
    benchmark::DoNotOptimize(page->grab());
}

void BM_OpenToFirstPaintedPage(benchmark::State& state)
{
    CoreData& d = weeklyFiftyYearsWithoutPrinter();
    auto printer = std::make_shared<JPrinter>();
    for (auto _ : state) {
        auto report_ = std::make_unique<MortReport>(&d, printer, 1, nullptr, "Amortization report");
        MortReport& report = *report_;
        report.Create();
        paintPage(report);
        if (report.pageCount() < 50) {
            state.SkipWithError("the report was not counted");
            break;
        }
        state.PauseTiming();  // taking the window down is not part of opening it
        report.setAttribute(Qt::WA_DeleteOnClose, false);
        report_.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPaintedPage)->Unit(benchmark::kMillisecond);

void BM_NextPage(benchmark::State& state)
{
    CoreData& d = weeklyFiftyYearsWithoutPrinter();
    auto printer = std::make_shared<JPrinter>();
    MortReport report(&d, printer, 1, nullptr, "Amortization report");
    report.Create();
    paintPage(report);
    for (auto _ : state) {
        if (report.currentPage() == report.pageCount())
            report.GoToPage(1);
        report.GoToPage(report.currentPage() + 1);
        paintPage(report);
    }
}
BENCHMARK(BM_NextPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    installProgramResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
