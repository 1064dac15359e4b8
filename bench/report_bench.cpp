// Speed of the report pages with real fonts at 300 dpi: the counting pass of the longest
// payment-by-payment report (50 years, 52 payments a year), and drawing one full page of
// table rows onto a letter-size image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <clocale>
#include <cstdlib>

#include "bench/benchcase.h"
#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/msgbox.h"
#include "pages/mortpage.h"

namespace {

// The printer is built and configured on the first call only, and both benchmarks share it, so it
// must not be called before main has created the QGuiApplication.
QPrinter& pdfPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    static bool done = false;
    if (!done) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("/dev/null");
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // With full page set, width() and height() cover the whole sheet without margins: 8.5 x 11
        // inches at 300 dpi gives 2550 x 3300.
        printer.setFullPage(true);
        printer.setResolution(300);
        done = true;
    }
    return printer;
}

void BM_CountPages50Years52PerPayment(benchmark::State& state)
{
    CoreData& record = weeklyFiftyYears();
    QPrinter& printer = pdfPrinter();
    int32_t pages = 0;
    for (auto _ : state) {
        // Each round gets a new plan and an empty vector of starts, prepared with the clock
        // stopped, so that only CountPages is timed.
        state.PauseTiming();
        Jvect<int32_t> starts;
        int32_t count = 0;
        MortPagePlan plan(&record, 1, &starts, &count);
        QtDeviceContext dc(printer);
        plan.SetupPage(dc, printer.width(), printer.height());
        state.ResumeTiming();
        pages = plan.CountPages(dc, false, {});
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_CountPages50Years52PerPayment)->Unit(benchmark::kMillisecond);

void BM_DrawOnePageOnImage300Dpi(benchmark::State& state)
{
    CoreData& record = weeklyFiftyYears();
    QPrinter& printer = pdfPrinter();
    Jvect<int32_t> starts;
    int32_t count = 0;
    MortPagePlan plan(&record, 1, &starts, &count);
    {
        QtDeviceContext dc(printer);
        plan.SetupPage(dc, printer.width(), printer.height());
        plan.CountPages(dc, false, {});
    }
    QImage image(printer.width(), printer.height(), QImage::Format_RGB32);
    // 300 dpi in dots per metre: 300 / 0.0254 = 11811, matching the printer's resolution.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    QPainter painter(&image);
    for (auto _ : state) {
        state.PauseTiming();
        // Wiping the previous round's page is not part of drawing one, so it happens with the
        // clock stopped.
        image.fill(Qt::white);
        state.ResumeTiming();
        QtDeviceContext dc(painter);
        plan.DrawPage(dc, false, {}, 2, 1);  // a page of table rows only
    }
}
BENCHMARK(BM_DrawOnePageOnImage300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // With neither display variable set, the offscreen platform replaces even a QT_QPA_PLATFORM
    // already in the environment.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // This has to follow the QGuiApplication, whose constructor takes the locale from the
    // environment on Unix and could bring in a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
