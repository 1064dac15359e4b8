// vrnw-report: the mortgage report as a PDF (and PNG pages) from the command line.
//
//   vrnw-report CASEFILE [-t 0|1] [-o FILE.pdf] [--png DIR] [--dpi N]
//
// (The further options — exports, totals, solving the rate, accelerated payments, the chart,
// the scenario comparison and --help — are parsed and written by reportextras.)
//
// Starts like vrnw (text table, "mortgage.v" and "mortgage.p" from the working directory),
// reads one case in the batch keyword format, solves the missing quantity as the Calculate
// button does, prints the solved case in the normalised case format on standard output,
// builds the schedule, counts the report pages with the printer plan on a PDF printer
// (Letter, 300 dpi by default) and draws every page into the PDF, and with --png into one
// PNG image per page. Messages go to standard error; the exit code is 0 on success and the
// text id of the message otherwise.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cases/casefile.h"
#include "startup/language.h"
#include "startup/startup.h"
#include "engine/costofborrowing.h"
#include "engine/mortcalc.h"
#include "engine/mortdata.h"
#include "engine/repparam.h"
#include "exports/costexport.h"
#include "jlib/fileplace.h"
#include "jlib/flawtag.h"
#include "jlib/outcome.h"
#include "jlib/detail.h"
#include "jlib/replfile.h"
#include "jlib/tempfile.h"
#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/msgbox.h"
#include "platform/progexit.h"
#include "pages/mortpage.h"
#include "pages/pageloop.h"
#include "tools/vrnw-report/comparerun.h"
#include "tools/vrnw-report/pngpages.h"
#include "tools/vrnw-report/reportoptions.h"
#include "tools/vrnw-report/reportoutputs.h"
#include "tools/vrnw-report/runstop.h"
#include "resources/textids.h"

namespace {

constexpr const char* kUsage =
    "vrnw-report CASEFILE [-t 0|1] [-o FILE.pdf] [--png DIR] [--dpi N]";

// A long detail is shortened to what a message holds: a usage error keeps the start (the
// argument, with the usage after it), every other message the end (a path's file name, as
// every stop of the run does).
[[noreturn]] void fail(uint16_t id, const std::string& detail)
{
    if (id != TextId::UsageError)
        stopRun(id, detail);
    theTexts().errorBox(id, detail.empty() ? nullptr : lineDetail(detail.c_str()).c_str(),
                        kBoxTaskModal | kBoxIconExclamation);
    endProgram(id);
}

struct Options {
    std::string caseFile;
    std::string pdfFile;
    std::string pngDir;
    int reportType = -1;
    int dpi = 300;
};

bool parseInt(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const bool hasValue = k + 1 < argc;
        if (arg == "-t" && hasValue) {
            if (!parseInt(argv[++k], 0, 1, o.reportType))
                fail(TextId::UsageError, std::string("-t ") + argv[k] + "; " + kUsage);
        } else if (arg == "-o" && hasValue) {
            o.pdfFile = argv[++k];
        } else if (arg == "--png" && hasValue) {
            o.pngDir = argv[++k];
        } else if (arg == "--dpi" && hasValue) {
            if (!parseInt(argv[++k], 50, 1200, o.dpi))
                fail(TextId::UsageError, std::string("--dpi ") + argv[k] + "; " + kUsage);
        } else if (arg.size() > 1 && arg[0] == '-') {  // NOLINT(bugprone-branch-clone)
            // An unknown option and a second case file (below) are different mistakes,
            // refused with the same message.
            fail(TextId::UsageError, arg + "; " + kUsage);
        } else if (o.caseFile.empty()) {
            o.caseFile = arg;
        } else {
            fail(TextId::UsageError, arg + "; " + kUsage);
        }
    }
    if (o.caseFile.empty())
        fail(TextId::UsageError, kUsage);
    if (o.pdfFile.empty()) {
        // The case file's name with the extension ".pdf", in the working directory.
        std::string base = o.caseFile.substr(o.caseFile.find_last_of("/\\") + 1);
        const size_t dot = base.find_last_of('.');
        if (dot != std::string::npos && dot > 0)
            base.erase(dot);
        o.pdfFile = base + ".pdf";
    }
    return o;
}

// An output that is the same file as the case file or a file the start-up read is refused.
void refuseInputAsOutput(const std::string& output, const std::string& caseFile)
{
    for (const std::string& input : {caseFile, programFilePath("morttxte.t"), programFilePath("morttxte-fr.t"),
                                     userFilePath("mortgage.p"), userFilePath("mortgage.v")})
        if (sameFile(output.c_str(), input.c_str()))
            fail(TextId::OutputIsInput, output);
}

// The PDF's pages: one painter on the printer, a new sheet before every page after the first.
class PdfPages : public PageTarget {
public:
    PdfPages(QPrinter& printer, QPainter& painter, PageProgress& progress)
        : printer_(printer), painter_(painter), progress_(progress)
    {
    }
    DeviceContext* beginPage(int32_t) override
    {
        if (started_ && !printer_.newPage())
            return nullptr;
        started_ = true;
        dc_.emplace(painter_);
        return &*dc_;
    }
    bool endPage(int32_t page) override
    {
        dc_.reset();
        progress_.show(page);
        return true;
    }

private:
    QPrinter& printer_;
    QPainter& painter_;
    PageProgress& progress_;
    std::optional<QtDeviceContext> dc_;
    bool started_ = false;
};

// The page images: one PNG per page, named after the PDF ("case.pdf" gives case-001.png …),
// drawn and encoded on every core. No name may be one of the inputs.
void writePngPages(const MortPagePlan& plan, CoreData& record, int16_t reportType, const Jvect<int32_t>& pageStarts,
                   int32_t pageCount, QPrinter& printer, const Options& o, OutputSet& outputs)
{
    std::string base = o.pdfFile.substr(o.pdfFile.find_last_of("/\\") + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        base.erase(dot);
    PngPages job;
    job.record = &record;
    job.changingTerms = plan.changingTerms;
    job.terms = plan.terms;
    job.cost = plan.cost;
    job.reportType = reportType;
    job.pageStarts = &pageStarts;
    job.pageCount = pageCount;
    job.printer = &printer;
    job.width = plan.pageWidth;
    job.height = plan.pageHeight;
    job.dpi = o.dpi;
    job.dir = o.pngDir;
    job.base = base;
    for (int32_t p = 1; p <= pageCount; ++p)
        refuseInputAsOutput(pngPageName(job, p), o.caseFile);
    const std::string failed = writePngPagesOnAllCores(job, outputs);
    if (!failed.empty())
        fail(TextId::FileWriteError, failed);
}

int run(int argc, char** argv)
{
    if (const int help = printHelpIfAsked(argc, argv); help >= 0)
        return help;
    // The start-up of vrnw (text table, default mortgage data, report parameters), with the
    // messages the agent's from the text table on: in the locale's language, whatever
    // language the client's pages are in.
    loadTextTable();
    keepMessagesIn(localeLanguage());
    const MortgageDefaultData* defaults = startDefaults();
    loadParameterFile();
    const TextString& texts = theTexts();
    bool languageGiven = false;
    const Language language = takeLanguageOption(argc, argv, &languageGiven);

    // The scenario comparison has options of its own; the further options of one case are
    // taken out before the report's own are parsed.
    if (isCompareRun(argc, argv))
        return runCompare(argc, argv, language, refuseInputAsOutput);
    const ExtraOptions extras = takeExtraOptions(argc, argv);
    const Options o = parseOptions(argc, argv);
    const int16_t reportType =
        static_cast<int16_t>(o.reportType >= 0 ? o.reportType : reportSettings().defaultReportType);
    if (reportType != 0 && reportType != 1)
        fail(TextId::UsageError, "-t " + std::to_string(reportType) + "; " + kUsage);

    static CoreData record;
    record = *defaults;
    uint16_t highestAnniversary = 0;
    static TermPlan changingTerms;
    if (const Outcome r =
            readCaseFile(o.caseFile.c_str(), record, highestAnniversary, CaseUse::Report, &changingTerms))
        return shownExitCode(r, r.exitCode());
    refuseAcceleratedWithChangingTerms(extras, changingTerms);
    addFinancedFees(record, changingTerms);
    // No output may replace the case file or a file the start-up read.
    refuseInputAsOutput(o.pdfFile, o.caseFile);
    for (const std::string& output : extraOutputs(extras))
        refuseInputAsOutput(output, o.caseFile);
    solveCaseRate(extras, record);

    MortCalc calc(record);
    calc.plan = &changingTerms;
    // A mortgage that cannot be solved or scheduled ends with the id of the message.
    if (const Outcome refused = calc.solveMissing())
        return shownExitCode(refused, refused.id);
    if (const Outcome refused = calc.buildSchedule())
        return shownExitCode(refused, refused.id);
    static CostOfBorrowing cost;
    const bool hasCost = changingTerms.costs.given();
    if (hasCost)
        if (const Outcome refused = costOfBorrowing(record, calc.terms, changingTerms, extras.aprMethod, cost))
            return shownExitCode(refused, refused.exitCode());
    writeNormalisedCase(stdout, withoutFinancedFees(record, changingTerms), highestAnniversary);
    writePlanLines(stdout, changingTerms);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail(TextId::FileWriteError, "standard output");
    // The solved case above is a case file in the agent's keywords; from here on the texts
    // and numbers are those the client reads: --language, else the case's ClientLanguage.
    useLanguage(languageGiven || !changingTerms.clientFrench ? language : Language::French);
    ExtraResults extraResults;
    if (const Outcome refused = computeExtras(extras, record, o.caseFile, extraResults, &changingTerms, &calc.terms))
        return shownExitCode(refused, refused.id);
    if (hasCost) {
        extraResults.cost = &cost;
        if (extras.summary)
            std::printf("\n%s", costOfBorrowingText(cost).c_str());
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fail(TextId::FileWriteError, "standard output");

    // Qt writes the PDF into a scratch file; its bytes are checked and then written over the
    // PDF's name as a whole, so a failed run leaves an old PDF as it was.
    const ScratchFile scratch("vrnw-report-");
    if (!scratch.made())
        fail(TextId::FileWriteError, scratch.name());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(scratch.name().c_str()));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(true);
    printer.setResolution(o.dpi);
    printer.setDocName(QString::fromUtf8(texts.text(TextId::AmortizationReport)));
    printer.setCreator(QStringLiteral("Varnholt"));
    const int width = printer.width();
    const int height = printer.height();

    // Count on the printer's device first, so that a report that cannot be laid out
    // leaves no PDF behind.
    Jvect<int32_t> pageStarts;
    int32_t pageCount = 0;
    MortPagePlan plan(&record, reportType, &pageStarts, &pageCount);
    plan.changingTerms = &changingTerms;
    plan.terms = &calc.terms;
    plan.cost = hasCost ? &cost : nullptr;
    {
        QtDeviceContext measure(printer);
        plan.SetupPage(measure, width, height);
        CountReportPages(plan, measure);
    }
    if (plan.status != 0)
        return plan.status;

    PlanPages pages(plan);
    const PageRange all = clampRange(1, pageCount, pageCount);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(TextId::FileOpenError, o.pdfFile);
    {
        PageProgress progress("PDF", pageCount);
        PdfPages pdfPages(printer, painter, progress);
        if (DrawReportPages(pages, pdfPages, all) != PagesResult::Done)
            fail(TextId::FileWriteError, o.pdfFile);
    }
    addChartPage(extraResults, printer, painter);
    if (!painter.end())
        fail(TextId::FileWriteError, o.pdfFile);
    const std::string pdf = scratch.contents();
    // A complete PDF ends with its end-of-file marker; a cut one does not.
    const size_t marker = pdf.rfind("%%EOF");
    // Every output is written beside its name first and all are renamed together at the end,
    // so a failed one leaves every old file (the PDF too) as it was.
    OutputSet outputs;
    if (marker == std::string::npos || pdf.find_first_not_of(" \r\n", marker + 5) != std::string::npos ||
        !outputs.add(o.pdfFile, pdf.data(), pdf.size()))
        fail(TextId::FileWriteError, o.pdfFile);

    if (!o.pngDir.empty())
        writePngPages(plan, record, reportType, pageStarts, pageCount, printer, o, outputs);
    writeExtraFiles(extraResults, outputs);
    if (!outputs.commit())
        fail(TextId::FileWriteError, outputs.failed());
    return 0;
}

// Qt's own notes go to standard error as usual, except the one about a missing runtime
// folder, which a command-line run without a desktop session always gives and which says
// nothing about the report.
void qtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(qtMessages);
    // The report is drawn on printers and images only: no display is needed, and one that
    // DISPLAY names but that is not there would end the process inside Qt.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // Qt set the C library's locale from the environment; numbers keep the '.' decimals.
    std::setlocale(LC_NUMERIC, "C");

    removeTemporariesOnSignals();
    // Messages go to standard error as on the batch path.
    static StderrMessageBackend messages;
    setMessageBackend(&messages);
    int code = 0;
    try {
        code = run(argc, argv);
    } catch (const FlawTag& tag) {
        tag.show(theTexts(), kBoxTaskModal | kBoxIconExclamation);
        code = tag.code;
    }
    return code;
}
