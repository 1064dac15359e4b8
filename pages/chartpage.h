// The balance chart as a printed page: a title and the chart between the report's margins,
// with the report's note line at the foot.
#pragma once

#include "pages/balancechart.h"
#include "pages/mortpage.h"

class ChartPagePlan : public PagePlan {
public:
    explicit ChartPagePlan(const ChartSeries& series);

    void DrawPage(DeviceContext& dc, bool erase, const DcRect& paintRect, int32_t pageNumber,
                  int16_t drawing) override;
    void Layout(DeviceContext& dc) override;
    void SetColumns() override {}

    const ChartSeries& series;

private:
    int32_t count_ = 1;
    Jvect<int32_t> starts_;
};
