// The options of vrnw-report beyond the printed report: schedule export (--csv, --json),
// totals and payoff (--summary), solving the rate (--solve rate), accelerated payments
// (--accelerated 26|52), the balance chart (--chart FILE, --chart-page), the scenario
// comparison (--compare) and --help; and the report's PNG pages drawn on every core with a
// progress line on a terminal.
#pragma once

#include <QPainter>
#include <QPrinter>

#include <memory>
#include <string>
#include <vector>

#include "engine/accelerated.h"
#include "engine/mortdata.h"
#include "engine/payoff.h"
#include "engine/schedrows.h"
#include "engine/termrows.h"
#include "jlib/jvect.h"
#include "jlib/replfile.h"

struct ExtraOptions {
    std::string csvFile;
    std::string jsonFile;
    std::string chartFile;
    bool summary = false;
    bool chartPage = false;
    bool solveRate = false;
    int16_t accelerated = 0;  // 0, 26 or 52
};

// With --help or -h anywhere on the command line: prints the help on standard output and
// returns the exit code (0, or 45 when standard output cannot take it; the program ends
// with it before it loads anything). -1 when no help was asked for.
int printHelpIfAsked(int argc, char** argv);

// Takes the options above out of argv (argc shrinks), leaving the report's own options for
// their parser. A bad value ends the program with the usage message (42).
ExtraOptions takeExtraOptions(int& argc, char** argv);

// True when the command line asks for a scenario comparison.
bool isCompareRun(int argc, char** argv);
// vrnw-report --compare A.cas B.cas ... [-o FILE.pdf] [--csv FILE] [--dpi N], after the
// start-up. Returns 0, or -1 after a message whose id is the exit code.
// refuseInputAsOutput(output, caseFile) ends the program when an output is an input.
int runCompare(int argc, char** argv, void (*refuseInputAsOutput)(const std::string&, const std::string&));

// --accelerated with a case whose plan changes its payments ends the program with the usage
// message (42) naming the plan's first entry: the accelerated schedules pay the monthly
// payment's half or quarter, and the plan's payment numbers count the case's own payments.
void refuseAcceleratedPlan(const ExtraOptions& options, const TermPlan& plan);

// With --solve rate: solves the annual rate from the case's principal, payment and period and
// puts it into record; no such rate ends the program with message 46 and its reason.
void solveCaseRate(const ExtraOptions& options, MORTGAGE_DATA& record);

// What the options ask of a solved case with its schedule, computed before any file is written.
struct ExtraResults {
    const ExtraOptions* options = nullptr;
    std::string caseName;
    MORTGAGE_DATA terms;
    std::vector<PaymentRow> rows;
    PayoffSummary summary;
    // A case with a plan of changing terms: its rows with dates, rates and extra payments,
    // and its summary (the exports and the summary then show them).
    const TermPlan* plan = nullptr;
    TermRows planRows;
    TermSummary planSummary;
};

// Computes the results and prints the text ones (solved rate, summary, accelerated plan) on
// standard output. Returns 0, or -1 after a message.
// plan and terms: the case's plan and what its schedule made of it (MortCalc's), or none.
int computeExtras(const ExtraOptions& options, const CoreData& record, const std::string& caseFile,
                  ExtraResults& results, const TermPlan* plan = nullptr, const TermSchedule* terms = nullptr);
// The files the options write (CSV, JSON, chart), to be checked against the inputs.
std::vector<std::string> extraOutputs(const ExtraOptions& options);
// Writes the CSV, JSON and chart files asked for into the run's outputs (renamed together
// with the PDF and the PNG pages); a file that cannot be written ends the program (45).
void writeExtraFiles(const ExtraResults& results, OutputSet& outputs);
// With --chart-page: one more page on the PDF being drawn, the chart between the margins.
void addChartPage(const ExtraResults& results, QPrinter& printer, QPainter& painter);

// "page n of N" on standard error while pages are written, when it is a terminal and the run
// writes several pages; the line is cleared at the end.
class PageProgress {
public:
    PageProgress(const char* what, int32_t total);
    ~PageProgress();
    void show(int32_t done);

private:
    const char* what_;
    int32_t total_;
    bool enabled_;
};

// The report's pages as PNG images DIR/BASE-001.png ..., drawn and encoded on every core:
// each thread lays out a plan of its own over the counted page-start table.
struct PngPages {
    CoreData* record = nullptr;
    const TermPlan* termPlan = nullptr;  // the case's plan of changing terms, or none
    const TermSchedule* terms = nullptr;
    int16_t reportType = 0;
    const Jvect<int32_t>* pageStarts = nullptr;
    int32_t pageCount = 0;
    QPrinter* printer = nullptr;  // the device the pages were counted on
    int width = 0;
    int height = 0;
    int dpi = 300;
    std::string dir;
    std::string base;  // file names BASE-001.png ...
};
// The file of one page.
std::string pngPageName(const PngPages& job, int32_t page);
// Adds the pages to the run's outputs. Returns an empty string, or the name of a file that
// could not be written (or the folder when it cannot be made).
std::string writePngPagesOnAllCores(const PngPages& job, OutputSet& outputs);
