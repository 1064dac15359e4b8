// Page plans: lay a report out into pages on one device.
//
// A plan owns the report's five fonts, the page geometry and a vertical cursor, and draws
// one page at a time. The same drawing code runs in two passes: a counting pass, which
// outputs nothing but lays every line out exactly as it would be drawn and records the first
// table row of every page, and a drawing pass, which outputs one given page.
//
// PagePlan holds the fonts, margins, cursor and pass logic; MortPagePlan adds the geometry
// and contents of the mortgage report: page 1 opens with a title block, the client and
// agent lines, a summary of the mortgage and the anniversary payments; every page carries
// the table caption, its table rows, a note line and a last line "-- p/N --".
//
// Two plans of one report (a printer plan that counts and prints, a screen plan that
// draws the page shown) share the owner's page-start table and page count, so the screen
// shows exactly the rows of the printed page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mortdata.h"
#include "engine/repparam.h"
#include "engine/termplan.h"
#include "jlib/jvect.h"
#include "platform/dc/devctx.h"

// The most regular characters the left and right margins may take together so that the
// report table (Layout: eight widest heavy characters and four widths of the largest
// amount) fits between them on the Letter page at 300 dpi, the page of vrnw-report and of
// the window application without a printer, at the font sizes of the parameters. The
// widths are those of the report's font as installed (Liberation Sans, metric-compatible
// with Arial), so no device is needed: vrnw-params and the Margins dialog check the margins
// they set with it. A report counted on another page or face checks its own room
// (CheckTableRoom). -1 when no margins leave room.
int marginRoom(const ReportParameters& parameters);

class PagePlan {
public:
    // pageCount and pageStarts belong to the report's owner and are shared between its
    // plans: entry p of pageStarts is the first table row of page p.
    PagePlan(int32_t* pageCount, Jvect<int32_t>* pageStarts);
    virtual ~PagePlan();
    PagePlan(const PagePlan&) = delete;
    PagePlan& operator=(const PagePlan&) = delete;

    virtual void DrawCell(DeviceContext& dc, DcRect& rect, const char* text);
    virtual void SetupPage(DeviceContext& dc, int width, int height);
    // Lays out (and, when drawing is nonzero, outputs) page pageNumber. The erase flag and
    // the paint rectangle are those of the paint request; the mortgage report ignores them.
    virtual void DrawPage(DeviceContext& dc, bool erase, const DcRect& paintRect, int32_t pageNumber,
                          int16_t drawing) = 0;
    // rect.top = y; rect.bottom = y + line height of the font selected in dc.
    virtual void PlaceLine(DeviceContext& dc, DcRect& rect);
    virtual void Layout(DeviceContext& dc) = 0;
    virtual void SetColumns() = 0;
    virtual void CreateFonts(DeviceContext& dc);

    // Counts the pages (once per report) and returns the count. A table wider than the room
    // between the margins ends the count at once (message kNoRoomForTableText).
    int32_t CountPages(DeviceContext& dc, bool erase, const DcRect& paintRect);
    // The room check alone, on a plan that has been set up: 0 when the table fits between
    // the margins, else kNoRoomForTableText after the message, naming the most regular
    // characters the left and right margins may take together.
    int16_t CheckTableRoom();
    void ComputeMargins();
    // Output only in the drawing pass.
    void OutputText(DeviceContext& dc, const char* text, const DcRect& rect, unsigned format);
    void OutputTextAt(DeviceContext& dc, int x, int y, const char* text);

    // Text formats of OutputText: left, centred, right; each with the vertical-centre flag,
    // which leaves a line's text at the top of its rectangle.
    static constexpr unsigned kLeft = kTextLeft | kTextVCenter;
    static constexpr unsigned kCentred = kTextCenter | kTextVCenter;
    static constexpr unsigned kRight = kTextRight | kTextVCenter;

    int y = 0;
    int32_t page = 1;
    int16_t drawing = 0;
    int16_t morePages = 1;
    int32_t* pageCount;
    Jvect<int32_t>* pageStarts;
    int bottom = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int middle = 0;
    int footerTop = 0;
    int lineStep = 0;
    int pageHeight = 0;
    int pageWidth = 0;
    // The width the table needs between the left and the right margin (set by Layout).
    int tableWidth = 0;
    std::unique_ptr<Font> headlineFont;
    std::unique_ptr<Font> subHeadlineFont;
    std::unique_ptr<Font> regularFont;
    std::unique_ptr<Font> heavyFont;
    std::unique_ptr<Font> smallFont;
    int headlineHeight = 0, subHeadlineHeight = 0, regularHeight = 0, heavyHeight = 0, smallHeight = 0;
    int headlineCharWidth = 0, subHeadlineCharWidth = 0, regularCharWidth = 0, heavyCharWidth = 0,
        smallCharWidth = 0;

    // 0, or the text id of why the plan cannot go on: 21 a font could not be made (nothing
    // is laid out), kNoRoomForTableText, kNoRoomForRowText or kTooManyPagesText (counting
    // stopped).
    int16_t status = 0;
    // Table rows laid out on the page last laid out.
    int32_t rowsOnPage = 0;
    // Other entries laid out on that page that the count must get past (a list that runs
    // over several pages before the table).
    int32_t entriesOnPage = 0;

    // Takes over what the plan that counted the pages decided from its own device, so that
    // this plan, set up on another device, draws the same pages.
    virtual void FollowCount(const PagePlan& counter);

protected:
    // Makes entry index of the page-start table available, growing the table (its count is
    // 16-bit). False, with the message shown and the status set, when it cannot grow.
    bool reservePageStart(int32_t index);
    // The page-start entry, or 0 beyond the table.
    int32_t pageStart(int32_t index) const;
};

class MortPagePlan : public PagePlan {
public:
    // reportType 0: one table row per year; 1: one row per payment with a heading per year.
    // Resets the shared page-start table: 1000 entries of 0, entries 0 and 1 = 1.
    // An entry of the table is the first table row of its page, or, on a page that holds
    // (part of) the anniversary list in columns, -(k + 1) for the list's entry k it begins
    // with; the table then begins at row 1 after the list's last entry, on that page unless
    // the next page's entry is 1 (or negative).
    MortPagePlan(CoreData* record, int16_t reportType, Jvect<int32_t>* pageStarts, int32_t* pageCount);

    void DrawPage(DeviceContext& dc, bool erase, const DcRect& paintRect, int32_t pageNumber,
                  int16_t drawing) override;
    void Layout(DeviceContext& dc) override;
    void SetColumns() override;

    // The last table row of the period: years × payments per year + further payments.
    int32_t lastRow() const;
    // The last payment slot of the schedule. The table runs until the balance is paid, also
    // past the period, and over every slot (closed by a line saying so) when it never is.
    int32_t scheduleEnd() const;
    // Years 1 to 99 with an anniversary payment, in order.
    std::vector<int> anniversaryYears() const;

    void FollowCount(const PagePlan& counter) override;

    CoreData* record;
    // A plan of changing terms and what the schedule made of it (report/mortpageplan.cpp):
    // the first payment and payoff dates under the summary, a line before the row where the
    // rate changes. None by default.
    const TermPlan* plan = nullptr;
    const TermSchedule* terms = nullptr;
    char text[255] = {};
    int16_t reportType;
    int moneyShift = 0;

    DcRect headlineRect, subHeadlineRect;
    DcRect clientLabelRect, agentLabelRect, clientRect, agentRect;
    DcRect principalLabelRect, paymentLabelRect, periodLabelRect, interestLabelRect, compoundingLabelRect,
        frequencyLabelRect;
    DcRect principalRect, paymentRect, interestRect, compoundingRect, frequencyRect, periodRect;
    DcRect anniversaryTitleRect, anniversaryYearRect, anniversaryAmountRect;
    DcRect columnRect[5];
    DcRect cellRect[5];
    DcRect lastLineRect, noteRect;

    // The anniversary list in columns of year / amount pairs, used when the list of every
    // year up to the last payment would leave no room for the table caption on page 1: only
    // the years with a payment, column by column, continued on the next pages when needed,
    // and the table after it. Columns that fit between the margins (1 to kMostListColumns),
    // each listColumnWidth wide (the year, a blank of listYearGap, the amount) and
    // listColumnGap apart.
    static constexpr int kMostListColumns = 6;
    int listColumns = 1;
    int listColumnWidth = 0;
    int listColumnGap = 0;
    int listYearWidth = 0;
    int listYearGap = 0;

private:
    void TitleBlock(DeviceContext& dc);
    void Parties(DeviceContext& dc);
    void Summary(DeviceContext& dc);
    void AnniversaryList(DeviceContext& dc);
    // Whether page 1 takes the anniversary list in columns (decided by the count).
    bool listInColumns() const;
    // The part of the list in columns that this page holds; true when the table begins on
    // this page after it.
    bool AnniversaryColumns(DeviceContext& dc);
    void TableCaption(DeviceContext& dc);
    void TableRows(DeviceContext& dc, int32_t first);
    void RowLoop(DeviceContext& dc, int32_t first, int32_t last, int32_t budget);
    // Lines a table row takes: its own, the year heading before it (the first payment of a
    // year, or the first row of a page that continues a year) and the line after the last
    // slot of a schedule that does not pay the loan off.
    int32_t rowLines(int32_t row, int32_t firstOnPage) const;
    // Table rows that fit from atY down to the note line, in the counting pass.
    int32_t rowBudget(int atY) const;
    // The height of the table caption with the blank lines around it.
    int captionHeight() const;
    void YearHeading(DeviceContext& dc, int32_t year, bool continued);
    void UnpaidLine(DeviceContext& dc);
    void NoteLine(DeviceContext& dc);
    void LastLine(DeviceContext& dc);
    void PlanDates(DeviceContext& dc);
    // Before the row of payments first..last: a line for each rate change among them.
    void RateChangeLines(DeviceContext& dc, int32_t first, int32_t last);
    int32_t rateChangeLineCount(int32_t first, int32_t last) const;

    // One summary line: the caption right-aligned in the label rectangle (regular font) and
    // the value left-aligned in the value rectangle (heavy font).
    void SummaryLine(DeviceContext& dc, DcRect& labelRect, uint16_t captionId, DcRect& valueRect, const char* value);
    const char* money(double amount);
    int rowsTop_ = 0;  // where the table rows of the page last laid out began
    char moneyText_[64] = {};
};
