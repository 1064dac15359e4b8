/*
 * Shows a report one page at a time in a scrolling window and prints it through a matching page
 * plan. Create lays the pages out on a printer-like device and derives the height of the screen
 * page from it; counting the pages waits for the first paint. Menu commands change currentPage
 * through GoToPage, which asks the view to repaint, and the view calls back into Paint. The screen
 * plan follows the count made by the printer plan, so layout must come before counting and
 * counting before drawing. Requests to close or repaginate during printing are held until Print
 * returns.
 */
#include "report/repwin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "jlib/interr.h"
#include "jlib/sprintfx.h"
#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/qt/helpeng.h"
#include "platform/qt/resdata.h"
#include "report/jprinter.h"
#include "report/jprintou.h"
#include "report/pageloop.h"
#include "resources/commandids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"

namespace {
constexpr char kIdProperty[] = "commandId";
constexpr int kScrollUnit = 11;  // device units per scroll step
}  // namespace

// The page on screen: as large as the screen page, painted by the window's screen plan.
class ReportPageView : public QWidget {
public:
    explicit ReportPageView(ReportWindow* window) : QWidget(nullptr), window_(window)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);  // the sheet of paper
        painter.setRenderHint(QPainter::TextAntialiasing);
        window_->Paint(painter);
    }

private:
    ReportWindow* window_;
};

ReportWindow::ReportWindow(std::shared_ptr<JPrinter> printerObject, QWidget* parent, const QString& windowTitle)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      printer(std::move(printerObject))
{
    // Closing also deletes the window, so it must live on the heap, and code must not count on it
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowTitle);
    scroller_ = new QScrollArea(this);
    scroller_->setBackgroundRole(QPalette::Dark);
    // The view is made without a parent; setWidget hands it to the scroll area, which then owns
    // it.
    view_ = new ReportPageView(this);
    scroller_->setWidget(view_);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCentralWidget(scroller_);

    commands_.add(CmdId::ReportPrint, [this] { cmPrint(); });
    commands_.add(CmdId::ReportTop, [this] { GoToPage(1); });
    commands_.add(CmdId::ReportPrevious, [this] { GoToPage(currentPage - 1); });
    commands_.add(CmdId::ReportNext, [this] { GoToPage(currentPage + 1); });
    commands_.add(CmdId::ReportBottom, [this] { GoToPage(pageCount); });
    commands_.add(CmdId::ReportDone, [this] { close(); });
    commands_.add(CmdId::ReportHelp, [this] { cmHelp(); });
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::Create()
{
    SetupWindow();
    show();
}

void ReportWindow::SetupWindow()
{
    title = windowTitle().left(254);
    scroller_->verticalScrollBar()->setSingleStep(kScrollUnit);
    scroller_->horizontalScrollBar()->setSingleStep(kScrollUnit);
    buildMenu();
    if (!printer) {
        // No printer yet: the window makes its own and lets the user set it up first.
        printer = std::make_shared<JPrinter>();
        printer->Setup(this);
    }
    if (printer && !printout)
        printout = std::make_unique<JPrintout>(printer, title, this, true);
    LayoutPages();
    // While pageCount is still 0, page 0 passes the test in GoToPage and becomes page 1, whereas
    // GoToPage(1) would be turned away.
    GoToPage(0);
}

void ReportWindow::buildMenu()
{
    const MenuResource* resource = findMenu(ResId::MenuReport);
    if (!resource)
        return;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (const MenuEntry& entry : resource->bar) {
        if (entry.isSeparator() || entry.isPopup())
            continue;
        QAction* action = bar->addAction(QString::fromLatin1(entry.text));
        action->setProperty(kIdProperty, entry.id);
        const uint16_t id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    }
}

QPageLayout ReportWindow::countedPage() const
{
    return layoutDevice_ ? layoutDevice_->pageLayout() : QPageLayout();
}

void ReportWindow::dispatchCommand(uint16_t id) { commands_.run(id); }

// Turns a height in printer dots into screen pixels of the same physical length, cutting off the
// fraction: 3299 dots at 300 dpi on a 96 dpi screen give 1055.68, so 1055. A printer resolution of
// zero or less gives 0 instead of a division by zero.
int ReportWindow::screenPageHeight(int pageHeight, int printerDpi, int screenDpi)
{
    if (printerDpi <= 0)
        return 0;
    const double ratio = static_cast<double>(screenDpi) / printerDpi;
    return static_cast<int>(pageHeight * ratio);
}

void ReportWindow::LayoutPages()
{
    CreatePlans();
    const QScreen* screen = QGuiApplication::primaryScreen();
    screenWidth = screen ? screen->geometry().width() : 1024;

    // The printer's page, when the printer can be used. A printer that cannot (a queue that
    // went away) gets the print dialog; if the user closes it, the report is laid out on
    // the Letter page at 300 dpi as without any printer.
    onPrinterPage = false;
    if (printer && printout) {
        if (!printer->valid()) {
            PrintDialogData data = printer->data();
            if (runPrintDialog(this, printer->printer(), data))
                onPrinterPage = printer->valid();
        } else {
            onPrinterPage = true;
        }
    }
    // Layout and counting use a device of their own, so later changes to the user's printer leave
    // the page size and the breaks already shown as they are.
    layoutDevice_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (onPrinterPage) {
        printer->printer().setFullPage(true);
        printer->printer().setResolution(kFallbackDpi);
        copyLayout(printer->printer(), *layoutDevice_);
    } else {
        layoutDevice_->setOutputFormat(QPrinter::PdfFormat);
        layoutDevice_->setPageSize(QPageSize(QPageSize::Letter));
        layoutDevice_->setFullPage(true);
        layoutDevice_->setResolution(kFallbackDpi);
    }
    // The size is read only now because full-page mode and resolution both change the width and
    // height a QPrinter reports.
    printerWidth = layoutDevice_->width();
    printerHeight = layoutDevice_->height();
    if (!printerPlan)
        internalError(41, "repwin", 178, __DATE__);
    {
        QtDeviceContext measure(*layoutDevice_);
        printerPlan->SetupPage(measure, printerWidth, printerHeight);
    }

    QtDeviceContext screenDc(*view_);
    screenHeight = screenPageHeight(printerHeight, layoutDevice_->logicalDpiY(), screenDc.logicalPixelsY());
    if (!screenPlan)
        internalError(41, "repwin", 194, __DATE__);
    screenPlan->SetupPage(screenDc, screenWidth, screenHeight);
    view_->setFixedSize(screenWidth, screenHeight);
    move(0, 0);
    resize(screenWidth, screenHeight);
}

void ReportWindow::countNow()
{
    // Pages are counted by the printer plan on the printer's layout device; the screen plan
    // takes what the count decided from that device.
    QtDeviceContext measure(*layoutDevice_);
    CountReportPages(*printerPlan, measure);
    if (screenPlan)
        screenPlan->FollowCount(*printerPlan);
    paginated = 1;
}

void ReportWindow::Paint(QPainter& painter)
{
    ++paints;
    // Pages are counted on the first paint after layout, and viewing starts at page 1. If the
    // count finds none, only the white sheet remains.
    if (!paginated && printerPlan && layoutDevice_) {
        countNow();
        currentPage = 1;
    }
    if (!screenPlan || pageCount == 0)
        return;
    QtDeviceContext dc(painter);
    DrawReportPage(*screenPlan, dc, currentPage);
}

// Moves within 1 to pageCount. A page past the end is ignored and a page below 1 becomes 1, so
// Next on the last page does nothing and Previous on page 1 asks for 0 and stays on 1.
void ReportWindow::GoToPage(int32_t n)
{
    if (pageCount < n)
        return;
    currentPage = n < 1 ? 1 : n;
    char caption[300];
    const QByteArray base = title.toLocal8Bit();
    // A title of 254 characters can take more bytes than the buffer holds once it is in the local
    // encoding, so the length is bounded.
    boundedFormat(caption, sizeof caption - 1, "%s (%s %ld) ", base.constData(), theTexts().text(TextId::Page),
                  static_cast<long>(currentPage));
    setWindowTitle(QString::fromLocal8Bit(caption));
    ++invalidations;
    view_->update();
}

void ReportWindow::cmPrint()
{
    // The window keeps showing (and naming) the page it showed before printing.
    if (!printer || !printout)
        return;
    printing_ = true;
    printer->Print(this, *printout, true);
    printing_ = false;
    // A close asked for during printing wins over a waiting repagination, since the window is
    // about to go.
    if (closeAfterPrint_) {
        close();
    } else if (repaginateAfterPrint_) {
        repaginateAfterPrint_ = false;
        Repaginate();
    }
}

// Rebuilds the plans over the current content and counts again at once. While printing it only
// leaves a note for cmPrint, because new plans would destroy the ones the printout is drawing
// with.
void ReportWindow::Repaginate()
{
    if (printing_) {
        repaginateAfterPrint_ = true;
        return;
    }
    TakeContent();
    // New plans reset the shared page-start table; they are set up on the pages the report
    // was laid out on before, so the window neither asks for a printer nor moves.
    CreatePlans();
    pageCount = 0;
    paginated = 0;
    if (!printerPlan || !screenPlan || !layoutDevice_)
        return;
    {
        QtDeviceContext measure(*layoutDevice_);
        printerPlan->SetupPage(measure, printerWidth, printerHeight);
    }
    {
        QtDeviceContext screenDc(*view_);
        screenPlan->SetupPage(screenDc, screenWidth, screenHeight);
    }
    countNow();
    const int32_t shown = currentPage;
    currentPage = 1;
    // Stays on the page shown before if it still exists, otherwise goes to the last one: page 9 of
    // 12 becomes page 5 when 5 pages are left.
    GoToPage(shown > pageCount ? pageCount : shown);
}

void ReportWindow::CloseReport()
{
    if (printing_)
        closeAfterPrint_ = true;
    else
        close();
}

void ReportWindow::PrintPage(DeviceContext& dc)
{
    PrintDialogData& data = printer->data();
    data.minPage = 1;
    data.maxPage = pageCount;
    const int from = data.fromPage == -1 ? 1 : data.fromPage;
    const int to = data.toPage == -1 ? 1 : data.toPage;
    if (to < from || !printerPlan)
        return;
    // One call draws one page, the first of the range; a fromPage of -1 stands for page 1.
    DrawReportPage(*printerPlan, dc, from);
}

void ReportWindow::cmHelp()
{
    helpRequest(this, helpFile.c_str(), HelpCommand::Context, ResId::MenuReport);
}

void ReportWindow::closeEvent(QCloseEvent* event) { event->accept(); }
