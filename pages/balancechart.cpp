#include "pages/balancechart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "jlib/commanum.h"

ChartSeries yearlySeries(const std::vector<PaymentRow>& rows, double principal)
{
    ChartSeries s;
    s.balance.push_back(principal);
    s.beforeAnniversary.push_back(principal);
    s.interest.push_back(0);
    for (size_t k = 0; k < rows.size(); ++k) {
        const PaymentRow& r = rows[k];
        const bool yearEnd = k + 1 == rows.size() || rows[k + 1].year != r.year;
        if (!yearEnd)
            continue;
        s.balance.push_back(r.balance);
        s.beforeAnniversary.push_back(r.balance + r.anniversary);
        s.interest.push_back(r.accumulated);
    }
    for (const PaymentRow& r : rows)
        if (r.anniversary > 0)
            s.anniversaryYears.push_back(r.year);
    return s;
}

double axisStep(double top, int steps)
{
    if (!(top > 0) || steps < 1)
        return 1;
    const double raw = top / steps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

namespace {

std::string wholeText(double v)
{
    char text[48];
    integerText(text, static_cast<int32_t>(std::lround(std::clamp(v, -2e9, 2e9))), sizeof text);
    return text;
}

constexpr DcColor kBalanceColor{0, 84, 166};
constexpr DcColor kInterestColor{204, 85, 0};
constexpr DcColor kAnniversaryColor{0, 128, 64};
constexpr DcColor kGridColor{215, 215, 215};
}  // namespace

bool drawBalanceChart(DeviceContext& dc, const DcRect& area, const ChartSeries& s, const ChartLook& look)
{
    const int dpi = dc.logicalPixelsY() > 0 ? dc.logicalPixelsY() : 96;
    const std::string face = look.faceName.empty() ? "Arial" : look.faceName;
    auto label = dc.createFont(fontSpec(-MulDiv(dpi, look.pointSize, 72), kWeightNormal, face, 0x22));
    auto title = dc.createFont(fontSpec(-MulDiv(dpi, look.pointSize * 14, 720), kWeightBold, face, 0x22));
    if (!label || !title)
        return false;
    const int unit = std::max(1, dpi / 72);  // about one point
    const int saved = dc.saveState();
    dc.setBackgroundMode(kTransparent);
    dc.setTextColor(kBlack);

    const int years = static_cast<int>(s.balance.size()) - 1;
    double top = 0;
    for (const double v : s.balance)
        top = std::max(top, v);
    for (const double v : s.interest)
        top = std::max(top, v);
    const double step = axisStep(top, 6);
    const double axisTop = std::max(step, std::ceil(top / step - 1e-9) * step);

    int lineHeight = 0;
    int y = area.top;
    {
        SelectedFont scope(dc, title.get());
        const TextMetrics m = dc.textMetrics();
        if (!look.title.empty()) {
            dc.drawText(look.title, {area.left, y, area.right, y + m.height}, kTextCenter | kTextSingleLine);
            y += m.height + m.height / 2;
        }
    }
    SelectedFont scope(dc, label.get());
    const TextMetrics m = dc.textMetrics();
    lineHeight = m.height;

    // Legend: a short line or marker, then its name, the three side by side.
    {
        struct Entry {
            const char* name;
            DcColor color;
            PenStyle style;
            bool marker;
        };
        const Entry entries[] = {{"Balance", kBalanceColor, PenStyle::Solid, false},
                                 {"Accumulated interest", kInterestColor, PenStyle::Dash, false},
                                 {"Anniversary payment", kAnniversaryColor, PenStyle::Solid, true}};
        int total = 0;
        for (const Entry& e : entries)
            total += 3 * lineHeight + dc.textExtent(e.name).cx;
        int x = area.left + std::max(0, (area.width() - total) / 2);
        const int mid = y + lineHeight / 2;
        for (const Entry& e : entries) {
            if (e.marker) {
                dc.selectPen({PenStyle::Solid, unit, e.color});
                dc.selectBrush({BrushStyle::Solid, e.color});
                const int r = lineHeight / 3;
                const DcPoint tri[3] = {{x + lineHeight - r, mid + r}, {x + lineHeight + r, mid + r}, {x + lineHeight, mid - r}};
                dc.polygon(tri, 3);
            } else {
                dc.selectPen({e.style, 2 * unit, e.color});
                dc.moveTo(x, mid);
                dc.lineTo(x + 2 * lineHeight, mid);
            }
            x += 2 * lineHeight + lineHeight / 2;
            dc.textOut(x, y, e.name);
            x += dc.textExtent(e.name).cx + lineHeight / 2;
        }
        y += 2 * lineHeight;
    }

    // Plot area: room on the left for the widest amount, below for the years and their caption.
    const int labelWidth = dc.textExtent(wholeText(axisTop)).cx;
    const DcRect plot{area.left + labelWidth + lineHeight, y + lineHeight / 2, area.right - lineHeight,
                      area.bottom - 3 * lineHeight};
    if (plot.width() <= 0 || plot.height() <= 0 || years < 1) {
        dc.restoreState(saved);
        return true;
    }
    const auto px = [&](double year) { return plot.left + static_cast<int>(std::lround(year * plot.width() / years)); };
    const auto py = [&](double v) {
        return plot.bottom - static_cast<int>(std::lround(std::clamp(v / axisTop, -0.05, 1.05) * plot.height()));
    };

    // Horizontal grid with amount labels.
    // The grid lines sit at the sums of the steps so far; counting them in whole numbers
    // instead could move a line by a pixel.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double v = 0; v <= axisTop + step / 2; v += step) {
        const int gy = py(v);
        dc.selectPen({PenStyle::Solid, unit, v == 0 ? kBlack : kGridColor});
        dc.moveTo(plot.left, gy);
        dc.lineTo(plot.right, gy);
        const std::string text = wholeText(v);
        dc.drawText(text, {area.left, gy - lineHeight / 2, plot.left - lineHeight / 2, gy + lineHeight / 2},
                    kTextRight | kTextSingleLine | kTextVCenter | kTextNoClip);
    }
    // Year ticks and labels.
    const int yearStep = static_cast<int>(std::max(1.0, axisStep(years, 10)));
    dc.selectPen({PenStyle::Solid, unit, kBlack});
    dc.moveTo(plot.left, plot.top);
    dc.lineTo(plot.left, plot.bottom);
    for (int year = 0; year <= years; year += yearStep) {
        const int gx = px(year);
        dc.moveTo(gx, plot.bottom);
        dc.lineTo(gx, plot.bottom + lineHeight / 3);
        const std::string text = std::to_string(year);
        const int w = dc.textExtent(text).cx;
        dc.textOut(gx - w / 2, plot.bottom + lineHeight / 2, text);
    }
    {
        const char* caption = "Year";
        const int w = dc.textExtent(caption).cx;
        dc.textOut((plot.left + plot.right - w) / 2, plot.bottom + 3 * lineHeight / 2, caption);
    }

    // The two series as lines through their year-end values. The balance reaches a year's
    // end at its value before the anniversary payment and drops there by the payment.
    const auto series = [&](const std::vector<double>& values, const std::vector<double>* before, const Pen& pen) {
        dc.selectPen(pen);
        dc.moveTo(px(0), py(values[0]));
        for (int year = 1; year <= years; ++year) {
            const auto k = static_cast<size_t>(year);
            const int x = px(year), end = py(values[k]);
            if (before && k < before->size() && py((*before)[k]) != end)
                dc.lineTo(x, py((*before)[k]));
            dc.lineTo(x, end);
        }
    };
    series(s.interest, nullptr, {PenStyle::Dash, 2 * unit, kInterestColor});
    series(s.balance, &s.beforeAnniversary, {PenStyle::Solid, 3 * unit, kBalanceColor});

    // Anniversary payments: a triangle on the balance line at the foot of their drop.
    dc.selectPen({PenStyle::Solid, unit, kAnniversaryColor});
    dc.selectBrush({BrushStyle::Solid, kAnniversaryColor});
    const int r = std::max(3 * unit, lineHeight / 3);
    for (const int year : s.anniversaryYears) {
        if (year < 1 || year > years)
            continue;
        const int x = px(year), yy = py(s.balance[static_cast<size_t>(year)]);
        const DcPoint tri[3] = {{x - r, yy + r}, {x + r, yy + r}, {x, yy - r}};
        dc.polygon(tri, 3);
    }

    // Rate changes: a dotted line across the plot, the new rate at its top.
    dc.selectPen({PenStyle::Dot, unit, kBlack});
    for (const ChartSeries::RateMark& mark : s.rateChanges) {
        if (!(mark.year > 0 && mark.year <= years))
            continue;
        const int x = plot.left + static_cast<int>(std::lround(mark.year * plot.width() / years));
        dc.moveTo(x, plot.top);
        dc.lineTo(x, plot.bottom);
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.2f %%", mark.percent);
        dc.textOut(x + unit * 2, plot.top, rate);
    }
    dc.restoreState(saved);
    return true;
}
