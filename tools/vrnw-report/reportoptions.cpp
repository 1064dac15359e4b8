#include "tools/vrnw-report/reportoptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "resources/textids.h"
#include "tools/vrnw-report/runstop.h"

namespace {

constexpr const char* kHelp =
    "Usage: vrnw-report CASEFILE [OPTION]...\n"
    "       vrnw-report --compare CASEFILE CASEFILE... [-o FILE.pdf] [--csv FILE] [--dpi N]\n"
    "                         [--apr-method us|canada|eu]\n"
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
    "  --apr-method us|canada|eu\n"
    "                         the method of the APR of a case with costs of borrowing (Fee,\n"
    "                         AdvanceDate, Term, TermPayments lines; default canada)\n"
    "  --compare A B ...      one row per case: terms, payoff, totals and the interest saved\n"
    "                         against the first case; with -o a one-page PDF, with --csv CSV\n"
    "  --language en|fr       the report's pages and the summary in English or in French\n"
    "                         (default: the case's ClientLanguage, else English); the case on\n"
    "                         standard output, CSV and JSON stay as they are; messages follow\n"
    "                         the locale (French when LC_ALL, LC_MESSAGES or LANG says fr)\n"
    "  --help                 this text\n"
    "\n"
    "A case may add a plan of changing terms: RateChange[N] RATE [payment|period],\n"
    "InterestOnly N, ExtraPayment AMOUNT [N], FirstPaymentDate YYYY-MM-DD (see vrnw-report(1)).\n"
    "\n"
    "Messages go to standard error; the exit code is 0 on success, otherwise the id of the\n"
    "message's text (42 usage, 32 a file that cannot be opened, 45 a file that cannot be\n"
    "written, 46 no rate gives the payment, 87 and 88 a mortgage that cannot be solved, 230 a\n"
    "plan of changing terms that cannot work).\n";
}  // namespace

ExtraOptions takeExtraOptions(int& argc, char** argv)
{
    ExtraOptions o;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const auto value = [&]() -> std::string {
            if (k + 1 >= argc)
                stopWithUsage(arg);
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
                stopWithUsage("--solve " + what);
            o.solveRate = true;
        } else if (arg == "--accelerated") {
            const std::string n = value();
            if (n != "26" && n != "52")
                stopWithUsage("--accelerated " + n);
            o.accelerated = static_cast<int16_t>(std::atoi(n.c_str()));
        } else if (arg == "--chart") {
            o.chartFile = value();
            if (!endsWithIgnoringCase(o.chartFile, ".svg") && !endsWithIgnoringCase(o.chartFile, ".png"))
                stopWithUsage("--chart " + o.chartFile);
        } else if (arg == "--apr-method") {
            const std::string word = value();
            const std::optional<AprMethod> method = aprMethodOf(word);
            if (!method)
                stopWithUsage("--apr-method " + word);
            o.aprMethod = *method;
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

Language takeLanguageOption(int& argc, char** argv, bool* given)
{
    Language language = Language::English;
    if (given)
        *given = false;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--language") != 0) {
            argv[kept++] = argv[k];
            continue;
        }
        if (k + 1 >= argc)
            stopWithUsage("--language");
        if (!languageFromName(argv[k + 1], language))
            stopWithUsage(std::string("--language ") + argv[k + 1]);
        if (given)
            *given = true;
        ++k;
    }
    argc = kept;
    argv[argc] = nullptr;
    return language;
}

int printHelpIfAsked(int argc, char** argv)
{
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

void refuseAcceleratedWithChangingTerms(const ExtraOptions& o, const TermPlan& changingTerms)
{
    if (o.accelerated == 0 || !changingTerms.changesSchedule())
        return;
    const std::string entry = !changingTerms.rateChanges.empty() ? rateChangeText(changingTerms.rateChanges.front())
                              : changingTerms.interestOnly > 0   ? interestOnlyText(changingTerms)
                                                                 : extraPaymentText(changingTerms);
    stopWithUsage("--accelerated " + std::to_string(o.accelerated) + " with a plan of changing terms (" + entry + ")");
}
