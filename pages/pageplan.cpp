#include "pages/pageplan.h"

#include <cstdlib>

#include "engine/repparam.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "resources/textids.h"

namespace {
constexpr int32_t kMostPageStarts = 65535;  // the table's count is 16-bit
}

PagePlan::PagePlan(int32_t* count, Jvect<int32_t>* starts) : pageCount(count), pageStarts(starts) {}

PagePlan::~PagePlan() = default;

void PagePlan::DrawCell(DeviceContext& dc, DcRect& rect, const char* cellText)
{
    PlaceLine(dc, rect);
    OutputText(dc, cellText, rect, kCentred);
}

void PagePlan::SetupPage(DeviceContext& dc, int width, int height)
{
    pageWidth = width;
    pageHeight = height;
    Layout(dc);
    if (status != 0)
        return;
    SetColumns();
}

void PagePlan::PlaceLine(DeviceContext& dc, DcRect& rect)
{
    const TextMetrics m = dc.textMetrics();
    rect.top = y;
    rect.bottom = y + m.height + m.externalLeading;
}

void PagePlan::CreateFonts(DeviceContext& dc)
{
    const ReportSettings& s = reportSettings();
    struct Role {
        std::unique_ptr<Font>* font;
        int16_t size;
        int weight;
        int* height;
        int* charWidth;
        const char* name;
    };
    const Role roles[] = {
        {&headlineFont, s.headlineSize, kWeightBold, &headlineHeight, &headlineCharWidth, "headlineFont"},
        {&subHeadlineFont, s.subHeadlineSize, kWeightBold, &subHeadlineHeight, &subHeadlineCharWidth,
         "subHeadlineFont"},
        {&regularFont, s.regularSize, kWeightNormal, &regularHeight, &regularCharWidth, "regularFont"},
        {&heavyFont, s.heavySize, kWeightBold, &heavyHeight, &heavyCharWidth, "heavyFont"},
        {&smallFont, s.smallSize, kWeightNormal, &smallHeight, &smallCharWidth, "smallFont"},
    };
    for (const Role& role : roles) {
        // Sizes are stored negative; only the magnitude counts.
        const int h = MulDiv(dc.logicalPixelsY(), std::abs(static_cast<int>(role.size)), 72);
        FontSpec desc;
        desc.height = -h;
        desc.weight = role.weight;
        desc.charSet = 0;
        desc.quality = 2;
        desc.pitchAndFamily = 0x22;
        desc.faceName = s.fontFace ? s.fontFace : "Arial";
        *role.font = dc.createFont(desc);
        if (!*role.font) {
            theTexts().messageBox(TextId::FontNotCreated, TextId::WarningCaption, role.name,
                                  kBoxTaskModal | kBoxIconExclamation);
            status = 21;
            return;
        }
        SelectedFont scope(dc, role.font->get());
        const TextMetrics m = dc.textMetrics();
        *role.height = m.height + m.externalLeading;
        *role.charWidth = m.maxCharWidth;
    }
}

void PagePlan::ComputeMargins()
{
    // Margins come from the parameter file and may be anything a 16-bit number holds; the
    // products are formed wide and kept within a range where later sums cannot overflow.
    const auto bounded = [](int64_t v) {
        constexpr int64_t kLimit = 1 << 28;
        return static_cast<int>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
    };
    const ReportSettings& s = reportSettings();
    left = bounded(static_cast<int64_t>(regularCharWidth) * s.leftMargin);
    top = bounded(static_cast<int64_t>(regularHeight) * s.topMargin);
    right = bounded(pageWidth - static_cast<int64_t>(regularCharWidth) * s.rightMargin);
    bottom = bounded(pageHeight - static_cast<int64_t>(regularHeight) * s.bottomMargin);
    middle = (left + right) / 2;
}

int16_t PagePlan::CheckTableRoom()
{
    if (status != 0)
        return status;
    if (right - left >= tableWidth)
        return 0;
    // The table's five columns need tableWidth; the rest of the page is what the two margins
    // may take, in regular characters.
    const ReportSettings& s = reportSettings();
    const int64_t room = regularCharWidth > 0 ? (pageWidth - static_cast<int64_t>(tableWidth)) / regularCharWidth : 0;
    char detail[200];
    boundedFormat(detail, sizeof detail - 1, "%d + %d (%.100s %ld)", s.leftMargin, s.rightMargin,
                  messageTexts().text(TextId::MarginsAtMost), static_cast<long>(room < 0 ? 0 : room));
    theTexts().errorBox(TextId::NoRoomForTable, detail, kBoxTaskModal | kBoxIconExclamation);
    status = static_cast<int16_t>(TextId::NoRoomForTable);
    return status;
}

int32_t PagePlan::CountPages(DeviceContext& dc, bool erase, const DcRect& paintRect)
{
    page = 1;
    if (CheckTableRoom() != 0)
        morePages = 0;
    while (morePages && status == 0) {
        DrawPage(dc, erase, paintRect, page, 0);
        if (status != 0)
            break;
        // A page after page 1 that takes no row would be followed by another such page for
        // ever: the table cannot be laid out with these margins and font sizes.
        if (morePages && rowsOnPage == 0 && entriesOnPage == 0 && page > 1) {
            char detail[64];
            boundedFormat(detail, sizeof detail - 1, "%s %ld", messageTexts().text(TextId::Page),
                          static_cast<long>(page));
            theTexts().errorBox(TextId::NoRoomForRow, detail, kBoxTaskModal | kBoxIconExclamation);
            status = static_cast<int16_t>(TextId::NoRoomForRow);
            break;
        }
        ++*pageCount;
        ++page;
    }
    if (status != 0)
        morePages = 0;
    return *pageCount;
}

void PagePlan::OutputText(DeviceContext& dc, const char* outText, const DcRect& rect, unsigned format)
{
    if (drawing)
        dc.drawText(outText, rect, format);
}

void PagePlan::OutputTextAt(DeviceContext& dc, int x, int atY, const char* outText)
{
    if (drawing)
        dc.textOut(x, atY, outText);
}

void PagePlan::FollowCount(const PagePlan&) {}

bool PagePlan::reservePageStart(int32_t index)
{
    if (index < pageStarts->count())
        return true;
    if (index >= kMostPageStarts) {
        theTexts().errorBox(TextId::TooManyPages, nullptr, kBoxTaskModal | kBoxIconExclamation);
        status = static_cast<int16_t>(TextId::TooManyPages);
        return false;
    }
    int32_t grown = static_cast<int32_t>(pageStarts->count()) * 2;
    if (grown <= index)
        grown = index + 1;
    if (grown > kMostPageStarts)
        grown = kMostPageStarts;
    Jvect<int32_t> larger;
    larger.resize(static_cast<uint16_t>(grown));
    for (uint16_t k = 0; k < pageStarts->count(); ++k)
        larger.at(k) = pageStarts->at(k);
    *pageStarts = larger;
    return true;
}

int32_t PagePlan::pageStart(int32_t index) const
{
    if (index < 0 || index >= pageStarts->count())
        return 0;
    return pageStarts->at(static_cast<uint16_t>(index));
}
