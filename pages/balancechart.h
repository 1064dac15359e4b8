// A picture of a mortgage: the balance and the accumulated interest at the end of every year,
// with the anniversary payments marked, drawn on any device context (an image, an SVG file,
// a printed page, later the report window).
#pragma once

#include <string>
#include <vector>

#include "engine/schedrows.h"
#include "platform/dc/devctx.h"

struct ChartSeries {
    std::vector<double> balance;      // entry 0 the principal, entry y the balance after year y
    // entry y the balance at the end of year y before its anniversary payment (the same as
    // balance where there is none): the balance line drops from here at the anniversary
    std::vector<double> beforeAnniversary;
    std::vector<double> interest;     // entry y the interest accumulated by the end of year y
    std::vector<int> anniversaryYears;  // years whose end carries an anniversary payment
    // Rate changes of a plan of changing terms: where (in years from the start) and the new
    // annual rate in percent; each a dotted vertical line with its rate.
    struct RateMark {
        double year = 0;
        double percent = 0;
    };
    std::vector<RateMark> rateChanges;
};

ChartSeries yearlySeries(const std::vector<PaymentRow>& rows, double principal);

// A round step for an axis from 0 to top with about the given number of steps: 1, 2 or 5
// times a power of ten.
double axisStep(double top, int steps);

struct ChartLook {
    int pointSize = 10;      // labels; the title is 1.4 times larger
    std::string faceName;    // empty: "Arial"
    std::string title;
};

// Draws the chart into area (device units). Fonts are made on dc; pens scale with its
// resolution. Returns false when a font cannot be made (nothing drawn).
bool drawBalanceChart(DeviceContext& dc, const DcRect& area, const ChartSeries& series, const ChartLook& look);
