#include "tools/vrnw-report/reportoutputs.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>

#include "cases/casefile.h"
#include "engine/mortcalc.h"
#include "engine/ratesolve.h"
#include "engine/repparam.h"
#include "exports/costexport.h"
#include "exports/schedexport.h"
#include "exports/summarytext.h"
#include "exports/termsexport.h"
#include "jlib/numberstyle.h"
#include "jlib/textfill.h"
#include "jlib/textstr.h"
#include "pages/balancechart.h"
#include "pages/chartpage.h"
#include "platform/dc/qtdc.h"
#include "platform/msgbox.h"
#include "resources/textids.h"
#include "tools/vrnw-report/runstop.h"

namespace {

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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool drawn = buffer.open(QIODevice::WriteOnly);
    if (drawn && endsWithIgnoringCase(file, ".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(1200, 800));
        svg.setViewBox(QRect(0, 0, 1200, 800));
        svg.setResolution(96);
        svg.setTitle(QString::fromUtf8(theTexts().text(TextId::BalanceChartTitle)));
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
        QImage image(1800, 1200, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(144 / 0.0254));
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
        stopRun(TextId::FileWriteError, file);
    writeOrStop(outputs, file, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The chart's series of the case, with the rate changes of its plan marked.
ChartSeries chartSeries(const ExtraResults& r)
{
    ChartSeries series = yearlySeries(r.rows, r.terms.principal);
    if (r.changingTerms && r.terms.paymentsPerYear > 0)
        for (size_t k = 1; k < r.rows.size() && k < r.changingTermsRows.annualRate.size(); ++k)
            if (r.changingTermsRows.annualRate[k] != r.changingTermsRows.annualRate[k - 1])
                series.rateChanges.push_back({static_cast<double>(r.rows[k].number - 1) / r.terms.paymentsPerYear,
                                              r.changingTermsRows.annualRate[k] * 100});
    return series;
}
}  // namespace

void solveCaseRate(const ExtraOptions& options, MORTGAGE_DATA& record)
{
    if (!options.solveRate)
        return;
    const long payments = static_cast<long>(record.paymentsPerYear) * record.years + record.furtherPayments;
    const RateSolution s =
        solveRate(record.principal, record.payment, payments, record.compoundingPerYear, record.paymentsPerYear);
    switch (s.failure) {
    case RateFailure::None:
        // The schedule uses the rate as the solved case prints it, so that the printed case
        // gives the same figures again.
        record.rate = rateAsWritten(s.rate);
        return;
    case RateFailure::MissingTerms:
        stopRun(TextId::DataNotValid, messageTexts().text(TextId::RateNeedsTerms));
    case RateFailure::PaymentTooSmall:
        stopRun(TextId::DataNotValid, messageTexts().text(TextId::RatePaymentTooSmall));
    case RateFailure::PaymentTooLarge:
        stopRun(TextId::DataNotValid, messageTexts().text(TextId::RatePaymentTooLarge));
    }
}

Outcome computeExtras(const ExtraOptions& o, const CoreData& record, const std::string& caseFile, ExtraResults& r,
                      const TermPlan* changingTerms, const TermSchedule* terms)
{
    r.options = &o;
    r.caseName = caseNameOf(caseFile);
    r.terms = record;
    r.changingTerms = changingTerms && !changingTerms->empty() && terms ? changingTerms : nullptr;
    const bool needRows = !o.csvFile.empty() || !o.jsonFile.empty() || !o.chartFile.empty() || o.chartPage;
    if (r.changingTerms) {
        if (needRows) {
            r.changingTermsRows = termRows(record, *terms, *changingTerms);
            r.rows = r.changingTermsRows.rows;
        }
        if (o.summary || !o.jsonFile.empty())
            if (Outcome refused = termSummary(record, *changingTerms, r.changingTermsSummary))
                return refused;
    } else {
        if (needRows)
            r.rows = scheduleRows(record);
        if (o.summary || !o.jsonFile.empty())
            if (Outcome refused = payoffSummary(record, r.summary))
                return refused;
    }
    AcceleratedComparison accelerated;
    if (o.accelerated != 0)
        if (Outcome refused = compareAccelerated(record, o.accelerated, accelerated))
            return refused;

    if (o.solveRate) {
        char rate[64];
        std::snprintf(rate, sizeof rate, "%.6f", record.rate * 100);
        std::printf("\n%s\n", fillText(theTexts().text(TextId::SolvedRateLine),
                                       {shownNumber(rate), std::to_string(record.compoundingPerYear),
                                        std::to_string(record.paymentsPerYear)})
                                  .c_str());
    }
    if (o.summary)
        std::printf("\n%s", r.changingTerms ? planPayoffText(r.changingTermsSummary).c_str()
                                             : payoffText(r.summary).c_str());
    if (o.accelerated != 0)
        std::printf("\n%s", acceleratedText(accelerated).c_str());
    std::fflush(stdout);
    return {};
}

void writeExtraFiles(const ExtraResults& r, OutputSet& outputs)
{
    const ExtraOptions& o = *r.options;
    if (!o.csvFile.empty())
        writeOrStop(outputs, o.csvFile, r.changingTerms ? planScheduleCsv(r.changingTermsRows) : scheduleCsv(r.rows));
    if (!o.jsonFile.empty()) {
        std::string json = r.changingTerms ? planScheduleJson(r.caseName, r.terms, *r.changingTerms,
                                                              r.changingTermsSummary, r.changingTermsRows)
                                           : scheduleJson(r.caseName, r.terms, r.summary, r.rows);
        if (r.cost && !addCostOfBorrowing(json, *r.cost))
            stopRun(TextId::FileWriteError, o.jsonFile);
        writeOrStop(outputs, o.jsonFile, json);
    }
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
    if (plan.status != 0 || !printer.newPage())
        stopRun(TextId::FileWriteError, printer.outputFileName().toLocal8Bit().toStdString());
    QtDeviceContext dc(painter);
    plan.DrawPage(dc, false, {}, 1, 1);
}
