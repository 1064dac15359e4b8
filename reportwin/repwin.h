// The report window: shows a paginated report one page at a time in a top-level window
// with the menu Print, Top, Previous, Next, Bottom, Done, Help; prints it; scrolls. Beside
// those: Print Preview, Export PDF and CSV, a zoom, and keys (PgUp/PgDn, Home/End, Ctrl+P,
// Ctrl+W/Esc; the wheel scrolls, Ctrl+wheel zooms).
//
// It keeps two page plans of one report that share its page-start table and page count:
// the printer plan, set up on the printer's page and used to count and print pages, and the
// screen plan, set up on a screen page as wide as the desktop and as high as the printed
// page at screen resolution, which draws the page shown. A derived class supplies the plans
// (CreatePlans). Pages are counted once, at the first paint, on the printer's layout device,
// so the screen shows exactly the rows that printing puts on each page.
#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "jlib/jvect.h"
#include "platform/qt/command.h"
#include "pages/mortpage.h"
#include "reportwin/printedreport.h"

class JPrinter;
class JPrintout;
class QScrollArea;
class QPainter;

class ReportWindow : public QMainWindow, public CommandTarget, public PrintedReport {
    Q_OBJECT
public:
    // printer: the application's printer, or null (the window makes its own and shows the
    // printer set-up first). parent owns the window: it closes and goes with its parent.
    ReportWindow(std::shared_ptr<JPrinter> printer, QWidget* parent, const QString& title);
    ~ReportWindow() override;

    // Sets the window up (menu, printer, printout, page layout, page 1) and shows it.
    void Create();
    virtual void GoToPage(int32_t n);
    // Draws on a printer device the page that the printer's dialog data names first.
    void PrintPage(DeviceContext& dc) override;
    // The Print command.
    void cmPrint();
    // Counts the pages now if the first paint has not yet done so.
    void ensureCounted();
    // The report's content changed: takes it (TakeContent), lays the pages out again on the
    // same page and counts them, and repaints; the page shown stays when the new report has
    // it, else the last page is shown. While this window prints, the job ends first.
    void Repaginate();
    // Whether a print job of this window runs (it holds on to the pages it began with).
    bool printing() const { return printing_; }

    const CommandTable& commandTable() const override { return commands_; }
    // Runs a command of the window's menu as the menu would.
    void dispatchCommand(uint16_t id);

    // The page the report was laid out and counted for.
    QPageLayout countedPage() const override;
    int32_t printedPageCount() const override { return pageCount_; }

    // Beside the menu's seven commands: the preview of the printed pages, the exports and
    // the zoom of the page shown.
    void cmPreview();
    void cmExportPdf();
    void cmExportCsv();
    // The payment rows as CSV text; empty when the report has none.
    virtual std::string paymentRowsCsv() const { return {}; }

    // How the page is shown: at its own size (1), as wide as the window, or whole.
    enum class Zoom { Actual, FitWidth, FitPage, Free };
    void setZoom(Zoom mode);
    // Ctrl+wheel: steps in (positive) or out by a factor of 1.25 each, within 0.2 to 4.
    void zoomBy(int steps);
    Zoom zoomMode() const { return zoomMode_; }
    double zoomFactor() const { return zoom_; }
    QScrollArea* scroller() const { return scroller_; }
    // The preview window while it is open.
    QWidget* preview() const { return preview_; }
    // The screen page's height for a printer page: printerHeight × screen dpi / printer dpi.
    static int screenPageHeight(int printerHeight, int printerDpi, int screenDpi);

    // The report's title (the window's title without the page), the page shown and the
    // number of pages.
    const QString& title() const { return title_; }
    int32_t currentPage() const { return currentPage_; }
    int32_t pageCount() const { return pageCount_; }
    // The printer the window prints on (shared with the application until it replaces its
    // own), and the printout that prints through the printer plan.
    const std::shared_ptr<JPrinter>& printer() const { return printer_; }
    JPrintout* printout() const { return printout_.get(); }
    // The plan that counts and prints the pages, set up on the printer's page.
    PagePlan* printerPlan() const { return printerPlan_; }
    // The printer page and the screen page the report is laid out on, in their device units.
    int printerWidth() const { return printerWidth_; }
    int printerHeight() const { return printerHeight_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Whether the pages have been counted.
    bool paginated() const { return paginated_ != 0; }
    // Printer layout: false when the report is laid out on the Letter page at 300 dpi
    // because there was no usable printer.
    bool onPrinterPage() const { return onPrinterPage_; }
    // The help file of the Help command.
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }
    // Paints of the page so far, and requests for one (GoToPage invalidates the page).
    int paints() const { return paints_; }
    int invalidations() const { return invalidations_; }

protected:
    // Makes the two page plans and hands them to the window (usePlans); they share the
    // window's page-start table and page count.
    virtual void CreatePlans() = 0;
    void usePlans(PagePlan* printerPlan, PagePlan* screenPlan);
    // Takes the report's new content before the pages are laid out again.
    virtual void TakeContent() {}
    void SetupWindow();
    void LayoutPages();
    void Paint(QPainter& painter);
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Jvect<int32_t> pageStarts_;
    int32_t pageCount_ = 0;

private:
    friend class ReportPageView;
    void buildMenu();
    void addKeys();
    void cmHelp();
    // The window inside the screen's available area; the page keeps its size and scrolls.
    void placeOnScreen();
    void applyZoom();

    std::shared_ptr<JPrinter> printer_;
    std::unique_ptr<JPrintout> printout_;
    PagePlan* printerPlan_ = nullptr;
    PagePlan* screenPlan_ = nullptr;
    QString title_;
    int32_t currentPage_ = 1;
    int printerHeight_ = 0, printerWidth_ = 0;
    int screenHeight_ = 0, screenWidth_ = 0;
    int16_t paginated_ = 0;
    bool onPrinterPage_ = false;
    std::string helpFile_ = "varnwe.hlp";
    int paints_ = 0;
    int invalidations_ = 0;
    CommandTable commands_;
    QScrollArea* scroller_ = nullptr;
    QWidget* view_ = nullptr;
    // The device the printer plan was set up and counts on: a PDF-mode printer laid out
    // like the window's printer (or the Letter page at 300 dpi).
    std::unique_ptr<QPrinter> layoutDevice_;
    Zoom zoomMode_ = Zoom::Actual;
    double zoom_ = 1.0;
    QWidget* preview_ = nullptr;
    // What was asked while this window printed, done when the job has ended.
    bool printing_ = false;
    bool repaginateAfterPrint_ = false;
    // Counts the pages now with the printer plan on the layout device.
    void countNow();
};
