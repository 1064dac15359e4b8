#include "pages/chartpage.h"

#include <cstdlib>

#include "engine/repparam.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "jlib/thisyr.h"
#include "resources/textids.h"

ChartPagePlan::ChartPagePlan(const ChartSeries& s) : PagePlan(&count_, &starts_), series(s) {}

void ChartPagePlan::Layout(DeviceContext& dc)
{
    CreateFonts(dc);
    if (status != 0)
        return;
    ComputeMargins();
    lineStep = regularHeight;
    footerTop = bottom - 2 * smallHeight;
    y = top;
}

void ChartPagePlan::DrawPage(DeviceContext& dc, bool, const DcRect&, int32_t pageNumber, int16_t drawingFlag)
{
    page = pageNumber;
    drawing = drawingFlag;
    morePages = 0;
    if (status != 0 || !drawing)
        return;
    const ReportSettings& s = reportSettings();
    ChartLook look;
    look.pointSize = std::abs(static_cast<int>(s.regularSize));
    look.faceName = s.fontFace ? s.fontFace : "";
    look.title = theTexts().text(TextId::BalanceChartTitle);
    const DcRect area{left, top, right, footerTop - regularHeight};
    if (!drawBalanceChart(dc, area, series, look)) {
        status = 21;
        return;
    }
    const Font* previous = dc.selectFont(smallFont.get());
    char text[255];
    boundedFormat(text, sizeof text - 1, "%s       %s", currentReportParameters().endNote, dateTimeText());
    OutputText(dc, text, {left, bottom - 2 * smallHeight, right, bottom - smallHeight}, kLeft);
    dc.selectFont(previous);
}
