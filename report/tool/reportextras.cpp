/*
 * Carries out the report tool's added options: rate solving, summaries, CSV, JSON and chart files,
 * a chart page, the comparison of cases and the page images. For one case takeExtraOptions strips
 * its options from argv, solveCaseRate may replace the rate, computeExtras fills an ExtraResults
 * and prints, and writeExtraFiles and addChartPage then read that result. The result holds
 * pointers to the options and the plan, so both must outlive it. Files are gathered in an
 * OutputSet and get their final names at its commit. Failures either end the program through stop
 * or are returned to the caller.
 */
#include "report/tool/reportextras.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "batch/casefile.h"
#include "engine/mortcalc.h"
#include "engine/ratesolve.h"
#include "engine/repparam.h"
#include "jlib/detail.h"
#include "jlib/replfile.h"
#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "report/balancechart.h"
#include "report/chartpage.h"
#include "report/comparepage.h"
#include "report/comparison.h"
#include "report/mortpage.h"
#include "report/pageloop.h"
#include "report/planexport.h"
#include "report/schedexport.h"
#include "report/summarytext.h"
#include "report/tool/graypng.h"
#include "report/tool/pageimage.h"
#include "resources/textids.h"

namespace {

constexpr const char* kHelp =
    "Usage: vrnw-report CASEFILE [OPTION]...\n"
    "       vrnw-report --compare CASEFILE CASEFILE... [-o FILE.pdf] [--csv FILE] [--dpi N]\n"
    "\n"
    "Solves the case (the missing one of principal, payment and period), prints it in the case\n"
    "format on standard output and writes the report as a PDF.\n"
    "\n"
    "  -t 0|1                 one table row per year, or one per payment\n"
    "  -o FILE.pdf            the PDF to write (default: the case's name with .pdf)\n"
    "  --png DIR              also every page as DIR/NAME-001.png ...\n"
    "  --dpi N                printer resolution, 50 to 1200 (default 300)\n"
    "  --csv FILE             every payment row as CSV\n"
    "  --json FILE            the terms, the totals and every payment row as JSON\n"
    "  --summary              payoff, final payment, totals and the interest the anniversary\n"
    "                         payments save\n"
    "  --solve rate           solve the annual rate from the principal, payment and period\n"
    "  --accelerated 26|52    half the monthly payment 26 times a year, or a quarter of it 52\n"
    "                         times: payoff and interest against the monthly mortgage (not\n"
    "                         with a plan that changes the payments)\n"
    "  --chart FILE.svg|.png  the balance and accumulated interest by year as a picture\n"
    "  --chart-page           the same picture as the last page of the PDF\n"
    "  --compare A B ...      one row per case: terms, payoff, totals and the interest saved\n"
    "                         against the first case; with -o a one-page PDF, with --csv CSV\n"
    "  --help                 this text\n"
    "\n"
    "A case may add a plan of changing terms: RateChange[N] RATE [payment|period],\n"
    "InterestOnly N, ExtraPayment AMOUNT [N], FirstPaymentDate YYYY-MM-DD (see vrnw-report(1)).\n"
    "\n"
    "Messages go to standard error; the exit code is 0 on success, otherwise the id of the\n"
    "message's text (42 usage, 32 a file that cannot be opened, 45 a file that cannot be\n"
    "written, 46 no rate gives the payment, 87 and 88 a mortgage that cannot be solved, 230 a\n"
    "plan of changing terms that cannot work).\n";

// A long detail (a path) keeps its end, where the file's name is.
[[noreturn]] void stop(uint16_t id, const std::string& detail)
{
    theTexts().errorBox(id, detail.empty() ? nullptr : pathDetail(detail.c_str()).c_str(),
                        kBoxTaskModal | kBoxIconExclamation);
    endProgram(id);
}

// The detail names the option and points to the help (a message holds at most 254 characters).
[[noreturn]] void usage(const std::string& what)
{
    stop(TextId::UsageError, (what.size() > 120 ? what.substr(0, 120) : what) + "; vrnw-report --help");
}

std::string lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const char* tail)
{
    // Only s is lowered, so tail has to be given in lower case: "Plan.SVG" ends with ".svg". The
    // length test comes first because s.size() - n would wrap round for a shorter s.
    const size_t n = std::strlen(tail);
    return s.size() >= n && lower(s.substr(s.size() - n)) == tail;
}

// Writes the whole file beside its name into the run's outputs (renamed with the others) or
// ends with message 45; the outputs written so far are removed and every old file stays.
void writeOrStop(OutputSet& outputs, const std::string& path, const char* bytes, size_t size)
{
    if (!outputs.add(path, bytes, size))
        stop(TextId::FileWriteError, path);
}
void writeOrStop(OutputSet& outputs, const std::string& path, const std::string& bytes)
{
    writeOrStop(outputs, path, bytes.data(), bytes.size());
}

ChartLook chartLook(int pointSize)
{
    ChartLook look;
    look.pointSize = pointSize;
    look.faceName = reportSettings().fontFace ? reportSettings().fontFace : "";
    look.title = theTexts().text(TextId::BalanceChartTitle);
    return look;
}

// The chart encoded in memory, then written whole.
void writeChart(OutputSet& outputs, const std::string& file, const ChartSeries& series)
{
    // Drawn into memory first, so a failed drawing adds nothing to the outputs. A name ending in
    // .svg gives SVG and any other gives PNG; takeExtraOptions has already limited the names to
    // those two.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool drawn = buffer.open(QIODevice::WriteOnly);
    if (drawn && endsWith(file, ".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(1200, 800));
        svg.setViewBox(QRect(0, 0, 1200, 800));
        svg.setResolution(96);
        svg.setTitle(QString::fromLatin1(theTexts().text(TextId::BalanceChartTitle)));
        QPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            painter.fillRect(QRect(0, 0, 1200, 800), Qt::white);
            {
                QtDeviceContext dc(painter);
                drawn = drawBalanceChart(dc, {40, 30, 1160, 770}, series, chartLook(11));
            }
            drawn = painter.end() && drawn;
        }
    } else if (drawn) {
        // The PNG has the same physical size as the SVG: 1800 by 1200 dots at 144 dpi and 1200 by
        // 800 at 96 dpi are both 12.5 by 8.33 inches, so the 11-point text keeps its proportion to
        // the picture.
        QImage image(1800, 1200, QImage::Format_RGB32);
        // QImage stores its resolution per metre: 144 / 0.0254 is 5669.3, rounded to 5669.
        const int dotsPerMeter = static_cast<int>(144 / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            QtDeviceContext dc(painter);
            drawn = drawBalanceChart(dc, {60, 45, 1740, 1155}, series, chartLook(11));
        }
        drawn = drawn && image.save(&buffer, "PNG");
    }
    if (!drawn)
        stop(TextId::FileWriteError, file);
    writeOrStop(outputs, file, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The chart's series of the case, with the rate changes of its plan marked.
ChartSeries chartSeries(const ExtraResults& r)
{
    // Rate changes are marked at the time, in years, at which the new rate begins. With 12
    // payments a year, payment 61 at a new rate of 0.065 is marked at (61 - 1) / 12 = 5 years with
    // 6.5 percent. The first row has nothing before it to differ from, so the starting rate is not
    // marked. A case without a plan gets no marks.
    ChartSeries series = yearlySeries(r.rows, r.terms.principal);
    if (r.plan && r.terms.paymentsPerYear > 0)
        for (size_t k = 1; k < r.rows.size() && k < r.planRows.annualRate.size(); ++k)
            if (r.planRows.annualRate[k] != r.planRows.annualRate[k - 1])
                series.rateChanges.push_back({static_cast<double>(r.rows[k].number - 1) / r.terms.paymentsPerYear,
                                              r.planRows.annualRate[k] * 100});
    return series;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Options

ExtraOptions takeExtraOptions(int& argc, char** argv)
{
    // Removes the options known here and closes the gaps, leaving the rest in argv: {prog, a.case,
    // --csv, a.csv, -t, 1} becomes {prog, a.case, -t, 1} with argc 4. kept never passes k, so no
    // argument is overwritten before it is read. A repeated option keeps its last value.
    ExtraOptions o;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // Takes the next argument as the value, whatever it looks like, and steps k over it; an
        // option at the end of the line is a usage error.
        const auto value = [&]() -> std::string {
            if (k + 1 >= argc)
                usage(arg);
            return argv[++k];
        };
        if (arg == "--csv") {
            o.csvFile = value();
        } else if (arg == "--json") {
            o.jsonFile = value();
        } else if (arg == "--summary") {
            o.summary = true;
        } else if (arg == "--solve") {
            const std::string what = value();
            if (what != "rate")
                usage("--solve " + what);
            o.solveRate = true;
        } else if (arg == "--accelerated") {
            const std::string n = value();
            if (n != "26" && n != "52")
                usage("--accelerated " + n);
            o.accelerated = static_cast<int16_t>(std::atoi(n.c_str()));
        } else if (arg == "--chart") {
            o.chartFile = value();
            if (!endsWith(o.chartFile, ".svg") && !endsWith(o.chartFile, ".png"))
                usage("--chart " + o.chartFile);
        } else if (arg == "--chart-page") {
            o.chartPage = true;
        } else {
            argv[kept++] = argv[k];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return o;
}

int printHelpIfAsked(int argc, char** argv)
{
    // Returns -1 when help was not asked for, so that 0 can mean it was printed and the program
    // may end with success.
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            std::fputs(kHelp, stdout);
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
                std::fprintf(stderr, "vrnw-report: the help could not be written to standard output\n");
                return TextId::FileWriteError;
            }
            return 0;
        }
    }
    return -1;
}

bool isCompareRun(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "--compare") == 0)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// Rate

void solveCaseRate(const ExtraOptions& options, MORTGAGE_DATA& record)
{
    if (!options.solveRate)
        return;
    // The term in payments: 12 a year for 30 years with 6 further payments is 12 * 30 + 6 = 366.
    const long payments = static_cast<long>(record.paymentsPerYear) * record.years + record.furtherPayments;
    const RateSolution s =
        solveRate(record.principal, record.payment, payments, record.compoundingPerYear, record.paymentsPerYear);
    // The failure cases end in stop, which does not return, so they need no break and the record
    // changes only on success.
    switch (s.failure) {
    case RateFailure::None:
        // The schedule uses the rate as the solved case prints it, so that the printed case
        // gives the same figures again.
        record.rate = rateAsWritten(s.rate);
        return;
    case RateFailure::MissingTerms:
        stop(TextId::DataNotValid, theTexts().text(TextId::RateNeedsTerms));
    case RateFailure::PaymentTooSmall:
        stop(TextId::DataNotValid, theTexts().text(TextId::RatePaymentTooSmall));
    case RateFailure::PaymentTooLarge:
        stop(TextId::DataNotValid, theTexts().text(TextId::RatePaymentTooLarge));
    }
}

void refuseAcceleratedPlan(const ExtraOptions& o, const TermPlan& plan)
{
    if (o.accelerated == 0 || !plan.changesSchedule())
        return;
    const std::string entry = !plan.rateChanges.empty() ? rateChangeText(plan.rateChanges.front())
                              : plan.interestOnly > 0   ? interestOnlyText(plan)
                                                        : extraPaymentText(plan);
    usage("--accelerated " + std::to_string(o.accelerated) + " with a plan of changing terms (" + entry + ")");
}

// ---------------------------------------------------------------------------------------
// One case's extra outputs

int computeExtras(const ExtraOptions& o, const CoreData& record, const std::string& caseFile, ExtraResults& r,
                  const TermPlan* plan, const TermSchedule* terms)
{
    // Works out what the chosen options need, then prints; the files are left to writeExtraFiles.
    // Returns 0, or -1 when a calculation fails. r keeps the addresses of o and of plan, so
    // neither may go away before r does.
    r.options = &o;
    r.caseName = caseNameOf(caseFile);
    r.terms = record;
    // From here on r.plan alone decides between the plan's functions and the plain ones. It stays
    // null for an empty plan or when no term schedule came with it, and the case is then treated
    // as one without a plan.
    r.plan = plan && !plan->empty() && terms ? plan : nullptr;
    const bool needRows = !o.csvFile.empty() || !o.jsonFile.empty() || !o.chartFile.empty() || o.chartPage;
    if (r.plan) {
        if (needRows) {
            r.planRows = termRows(record, *terms, *plan);
            r.rows = r.planRows.rows;
        }
        if (o.summary || !o.jsonFile.empty())
            if (const EngineError e = termSummary(record, *plan, r.planSummary)) {
                theTexts().errorBox(e.id, e.detail, kBoxTaskModal | kBoxIconExclamation);
                return -1;
            }
    } else {
        if (needRows)
            r.rows = scheduleRows(record);
        if (o.summary || !o.jsonFile.empty())
            if (payoffSummary(record, r.summary) != 0)
                return -1;
    }
    AcceleratedComparison accelerated;
    // The last calculation that can fail comes before the first printf, so a failing case prints
    // no partial results.
    if (o.accelerated != 0 && compareAccelerated(record, o.accelerated, accelerated) != 0)
        return -1;

    if (o.solveRate)
        std::printf("\nSolved annual rate: %.6f %% (compounded %d times a year, %d payments a year)\n",
                    record.rate * 100, record.compoundingPerYear, record.paymentsPerYear);
    if (o.summary)
        std::printf("\n%s", r.plan ? planPayoffText(r.planSummary).c_str() : payoffText(r.summary).c_str());
    if (o.accelerated != 0)
        std::printf("\n%s", acceleratedText(accelerated).c_str());
    std::fflush(stdout);
    return 0;
}

void writeExtraFiles(const ExtraResults& r, OutputSet& outputs)
{
    // Must follow a successful computeExtras: that call set r.options, and it made the rows and
    // the summary only for the outputs asked for. Files are added to the set here, not yet
    // renamed.
    const ExtraOptions& o = *r.options;
    if (!o.csvFile.empty())
        writeOrStop(outputs, o.csvFile, r.plan ? planScheduleCsv(r.planRows) : scheduleCsv(r.rows));
    if (!o.jsonFile.empty())
        writeOrStop(outputs, o.jsonFile,
                    r.plan ? planScheduleJson(r.caseName, r.terms, *r.plan, r.planSummary, r.planRows)
                           : scheduleJson(r.caseName, r.terms, r.summary, r.rows));
    if (!o.chartFile.empty())
        writeChart(outputs, o.chartFile, chartSeries(r));
}

std::vector<std::string> extraOutputs(const ExtraOptions& o)
{
    std::vector<std::string> files;
    for (const std::string* f : {&o.csvFile, &o.jsonFile, &o.chartFile})
        if (!f->empty())
            files.push_back(*f);
    return files;
}

void addChartPage(const ExtraResults& r, QPrinter& printer, QPainter& painter)
{
    if (!r.options || !r.options->chartPage)
        return;
    const ChartSeries series = chartSeries(r);
    ChartPagePlan plan(series);
    {
        QtDeviceContext measure(printer);
        plan.SetupPage(measure, printer.width(), printer.height());
    }
    // Layout is checked before newPage, so a chart that cannot be laid out adds no empty page.
    // After newPage the painter, already active on the printer, draws on the new page.
    if (plan.status != 0 || !printer.newPage())
        stop(TextId::FileWriteError, printer.outputFileName().toLocal8Bit().toStdString());
    QtDeviceContext dc(painter);
    plan.DrawPage(dc, false, {}, 1, 1);
}

// ---------------------------------------------------------------------------------------
// Comparison

int runCompare(int argc, char** argv, void (*refuseInputAsOutput)(const std::string&, const std::string&))
{
    // Reads and solves all cases, prints the table, then writes the PDF and CSV that were asked
    // for. Returns 0 on success and a nonzero code when a case or the page layout fails.
    std::vector<std::string> files;
    std::string pdfFile, csvFile;
    int dpi = 300;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // An option that lacks its value fails the hasValue test and falls to the usage branch. A
        // lone - is taken as a file name.
        const bool hasValue = k + 1 < argc;
        if (arg == "--compare") {
            continue;
        } else if (arg == "-o" && hasValue) {
            pdfFile = argv[++k];
        } else if (arg == "--csv" && hasValue) {
            csvFile = argv[++k];
        } else if (arg == "--dpi" && hasValue) {
            char* end = nullptr;
            const long v = std::strtol(argv[++k], &end, 10);
            // Refuses an empty value, trailing characters such as in 300x, and anything outside 50
            // to 1200; a number too large for long comes back as LONG_MAX and fails the range test
            // as well.
            if (!*argv[k] || *end || v < 50 || v > 1200)
                usage(std::string("--dpi ") + argv[k]);
            dpi = static_cast<int>(v);
        } else if (arg.size() > 1 && arg[0] == '-') {
            usage(arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty())
        usage("--compare");

    // Every case is read and solved before anything is written.
    std::vector<Scenario> scenarios;
    for (const std::string& file : files) {
        static CoreData record;
        // record is static and still holds the preceding case, so each case starts again from the
        // default data.
        record = *theDefaultData();
        uint16_t highestAnniversary = 0;
        TermPlan plan;
        if (const CaseRefusal refusal =
                readCaseFile(file.c_str(), record, highestAnniversary, CaseUse::Report, &plan))
            return refusal.code;
        MortCalc calc(record);
        if (calc.solve() != 0 || calc.ComputeSchedule() != 0)
            return -1;
        Scenario s;
        s.name = caseNameOf(file);
        s.terms = record;
        if (payoffSummary(record, s.summary) != 0)
            return -1;
        if (plan.changesSchedule()) {
            // A case with a plan of changing terms: the case without it, then with it.
            Scenario planned = s;
            // planned was copied before the name changed, so a case named Oak gives the rows Oak
            // without plan and Oak with plan.
            s.name += " without plan";
            planned.name += " with plan";
            // The same calculator runs a second time, now with the plan, which must be set before
            // the schedule is computed again.
            calc.plan = &plan;
            calc.clearStatus();
            TermSummary summary;
            if (calc.ComputeSchedule() != 0)
                return -1;
            if (const EngineError e = termSummary(record, plan, summary)) {
                theTexts().errorBox(e.id, e.detail, kBoxTaskModal | kBoxIconExclamation);
                return -1;
            }
            planned.summary = summary.payoff;
            // The rates the payments are made at, up to the final payment.
            const TermSchedule& t = calc.terms;
            // Example: at a record rate of 0.06, with stretches from payment 61 at 0.07 and from
            // 301 at 0.08 and a final payment of 280, the range is 0.06 to 0.07, because the last
            // stretch is not reached.
            planned.lowestRate = planned.highestRate = record.rate;
            for (const TermStretch& stretch : t.stretches)
                if (stretch.from <= t.finalPayment) {
                    planned.lowestRate = std::min(planned.lowestRate, stretch.annualRate);
                    planned.highestRate = std::max(planned.highestRate, stretch.annualRate);
                }
            planned.rateVaries = planned.lowestRate != planned.highestRate;
            scenarios.push_back(std::move(s));
            scenarios.push_back(std::move(planned));
            continue;
        }
        scenarios.push_back(std::move(s));
    }
    for (const std::string* output : {&pdfFile, &csvFile})
        if (!output->empty())
            for (const std::string& file : files)
                refuseInputAsOutput(*output, file);
    const TextTable table = comparisonTable(scenarios);
    std::fputs(terminalText(table).c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        stop(TextId::FileWriteError, "standard output");

    OutputSet outputs;

    if (!pdfFile.empty()) {
        // One landscape Letter page, written into memory and then as a whole.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            stop(TextId::FileWriteError, pdfFile);
        {
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            // Set before the width and height are read, because these count dots: 11 by 8.5 inches
            // at 300 dpi make 3300 by 2550.
            writer.setResolution(dpi);
            writer.setCreator(QStringLiteral("Varnholt"));
            writer.setTitle(QString::fromLatin1(theTexts().text(TextId::ScenarioComparison)));
            ComparePagePlan plan(table);
            {
                QtDeviceContext measure(writer);
                plan.SetupPage(measure, writer.width(), writer.height());
            }
            if (plan.status != 0)
                return plan.status;
            QPainter painter;
            if (!painter.begin(&writer))
                stop(TextId::FileOpenError, pdfFile);
            {
                QtDeviceContext dc(painter);
                plan.DrawPage(dc, false, {}, 1, 1);
            }
            if (!painter.end())
                stop(TextId::FileWriteError, pdfFile);
        }
        writeOrStop(outputs, pdfFile, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    if (!csvFile.empty())
        writeOrStop(outputs, csvFile, comparisonCsv(scenarios));
    if (!outputs.commit())
        stop(TextId::FileWriteError, outputs.failed());
    return 0;
}

// ---------------------------------------------------------------------------------------
// Progress and PNG pages

PageProgress::PageProgress(const char* what, int32_t total)
    : what_(what), total_(total), enabled_(total >= 3 && isatty(STDERR_FILENO))
{
}

PageProgress::~PageProgress()
{
    // Overwrites the line with 60 blanks and goes back to its start, so later messages begin on a
    // clear line.
    if (enabled_) {
        std::fprintf(stderr, "\r%*s\r", 60, "");
        std::fflush(stderr);
    }
}

void PageProgress::show(int32_t done)
{
    if (!enabled_)
        return;
    std::fprintf(stderr, "\rvrnw-report: %s page %ld of %ld", what_, static_cast<long>(done), static_cast<long>(total_));
    std::fflush(stderr);
}

std::string pngPageName(const PngPages& job, int32_t page)
{
    // Three digits at least, so that names sort in page order up to 999: page 7 gives -007.png and
    // page 1000 gives -1000.png.
    char name[32];
    std::snprintf(name, sizeof name, "-%03ld.png", static_cast<long>(page));
    return job.dir + "/" + job.base + name;
}

std::string writePngPagesOnAllCores(const PngPages& job, OutputSet& outputs)
{
    // Returns an empty string on success, otherwise the folder that could not be made or the first
    // file that failed.
    if (!QDir().mkpath(QString::fromLocal8Bit(job.dir.c_str())))
        return job.dir;
    const int32_t pages = job.pageCount;
    if (pages < 1)
        return {};
    // hardware_concurrency may return 0, hence the floor of 1. There are no more threads than
    // pages: 8 cores and 3 pages give 3 threads.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::min<unsigned>(cores, static_cast<unsigned>(pages));

    // Each thread draws with a plan of its own: laid out here on the device the pages were
    // counted on, over a copy of the counted page-start table.
    struct Worker {
        Jvect<int32_t> starts;
        int32_t count = 0;
        std::unique_ptr<MortPagePlan> plan;
    };
    // Held by pointer because each plan is given the addresses of starts and count in its Worker,
    // which must not move when the vector grows.
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned t = 0; t < threads; ++t) {
        auto w = std::make_unique<Worker>();
        w->plan = std::make_unique<MortPagePlan>(job.record, job.reportType, &w->starts, &w->count);
        w->plan->plan = job.termPlan;
        w->plan->terms = job.terms;
        // Filled in after the plan is built, because a new plan resets the table it is given.
        w->starts = *job.pageStarts;
        w->count = pages;
        QtDeviceContext measure(*job.printer);
        w->plan->SetupPage(measure, job.width, job.height);
        workers.push_back(std::move(w));
    }

    // next hands out page numbers: next++ gives a page to one thread only, and a fast thread
    // simply takes more of them. done feeds the progress line, and running tells the waiting loop
    // when all workers are through.
    std::atomic<int32_t> next{1};
    std::atomic<int32_t> done{0};
    std::atomic<unsigned> running{threads};
    std::mutex failedLock;
    std::string failed;
    const auto work = [&](MortPagePlan& plan) {
        QImage image = newPageImage(job.width, job.height, job.dpi);
        layOutFirstPage(plan, image);
        for (int32_t p = next++; p <= pages; p = next++) {
            drawPageImage(plan, p, image);
            // Encoded in memory on this thread; written whole one file at a time.
            const std::string file = pngPageName(job, p);
            QByteArray bytes;
            bool written = encodeGrayPng(image, bytes);
            // Called from several threads with no lock taken here, so OutputSet::add has to cope
            // with concurrent calls itself.
            if (written)
                written = outputs.add(file, bytes.constData(), static_cast<size_t>(bytes.size()));
            if (!written) {
                std::lock_guard<std::mutex> lock(failedLock);
                if (failed.empty())
                    failed = file;
                // Pushes the counter past the last page so that no thread starts another; pages
                // already begun are finished. Later failures do not replace the first one
                // recorded.
                next = pages + 1;
            }
            ++done;
        }
        --running;
    };
    std::vector<std::thread> pool;
    // std::ref is needed because std::thread copies its arguments, and the worker must use the
    // plan that was set up above.
    for (auto& w : workers)
        pool.emplace_back(work, std::ref(*w->plan));
    {
        PageProgress progress("PNG", pages);
        while (running.load() > 0) {
            progress.show(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress.show(done.load());
    }
    // The threads use local variables by reference, so they must be joined before the function
    // returns, and failed may be read without the lock only after that.
    for (std::thread& t : pool)
        t.join();
    return failed;
}
