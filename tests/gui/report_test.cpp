// The report window and printing, driven as a user would: the form's Report, the window's
// menu commands, the print dialog's choices made by a hook, real PDF files read back.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstdio>

#include "jlib/textstr.h"
#include "platform/dc/qtdc.h"
#include "platform/dc/recdc.h"
#include "platform/printer/prnsetting.h"
#include "platform/printer/prnsetup.h"
#include "platform/printer/qprint.h"
#include "reportwin/jprinter.h"
#include "reportwin/jprintou.h"
#include "reportwin/mreport.h"
#include "pages/pageloop.h"
#include "reportwin/repexport.h"
#include "reportwin/previewpages.h"
#include "reportwin/reppreview.h"
#include "resources/commandids.h"
#include "resources/textids.h"
#include "engine/repparam.h"
#include "reportwin/pagelanguage.h"
#include "shell/usersettings.h"
#include "startup/language.h"
#include "tests/gui/guitest.h"
#include "windows/mortdlg.h"
#include "windows/varnwmdi.h"

namespace {

// Printer settings as a test states them.
class FakeSettings : public PrinterSettingsSource {
public:
    std::string defaultEntry() override { return entry; }
    std::string entryFor(const std::string&) override { return entry; }
    std::string entry;
};

class ReportTest : public GuiTest {
protected:
    void SetUp() override
    {
        previousSettings = setPrinterSettingsSource(&settings);  // no system printer
        GuiTest::SetUp();
        form = newMortgage()->clientDialog();
    }
    void TearDown() override
    {
        setPrintPageHook({});
        GuiTest::TearDown();
        setPrinterSettingsSource(previousSettings);
    }

    // The example suite's anniversary case for a client who reads French, opened in a window.
    VarnWMDIChild* openFrenchClientsCase()
    {
        writeFile(path("anniversary.cas"),
                  readFile(std::string(VRNW_SOURCE_DIR) + "/examples/cases/anniversary_yearly.cas") +
                      "ClientLanguage fr\n");
        return app->mdiClient()->openFile(QString::fromStdString(path("anniversary.cas")));
    }

    // 100,000 at 7.25 % compounded twice a year; the payment is solved; Report pressed.
    MortReport* openReport(int16_t years, int16_t perYear, int16_t type, MortgageDlg* on = nullptr)
    {
        MortgageDlg* f = on ? on : form;
        MortgageBuilder()
            .principal(100000)
            .rate(0.0725)
            .compoundingPerYear(2)
            .paymentsPerYear(perYear)
            .years(years)
            .furtherPayments(0)
            .payment(0)
            .applyTo(f->record());
        f->transferData(TransferDirection::Set);
        f->reportTypeList().selection = type;
        f->solveAndReport();
        settle();
        const auto reports = f->reportWindows();
        if (reports.empty())
            return nullptr;
        MortReport* report = reports.back();
        paint(report);
        return report;
    }
    static QWidget* page(MortReport* report) { return report->findChild<QScrollArea*>()->widget(); }
    static QImage paint(MortReport* report) { return page(report)->grab().toImage(); }
    static std::string caption(MortReport* report) { return report->windowTitle().toStdString(); }
    // The file name the exports suggest: the report's title with '_' for blanks.
    static std::string fileStem(MortReport* report)
    {
        return report->title().trimmed().replace(' ', '_').toStdString();
    }
    std::string expectedCaption(int p) const
    {
        return std::string(theTexts().text(TextId::AmortizationReport)) + " (" + theTexts().text(TextId::Page) + " " +
               std::to_string(p) + ") ";
    }
    // Chooses the menu item of the window's menu bar with this command id.
    static void choose(MortReport* report, uint16_t id)
    {
        for (QAction* a : report->menuBar()->actions())
            if (a->property("commandId").toUInt() == id) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << id;
    }
    // The print dialog answered: a PDF file and a page range.
    void printToFile(const std::string& file, int from, int to)
    {
        setPrintDialogHook([this, file, from, to](QPrinter& p, PrintDialogData& d) {
            ++dialogs;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(file));
            d.fromPage = from;
            d.toPage = to;
            return true;
        });
    }
    std::string pdfText(const std::string& file)
    {
        const RunResult r = runProgram("/usr/bin/pdftotext", {"-layout", file, "-"}, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    int pdfPages(const std::string& file)
    {
        const RunResult r = runProgram("/usr/bin/pdfinfo", {file}, dir);
        const size_t at = r.out.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(r.out.c_str() + at + 6);
    }
    std::vector<std::string> folder() const
    {
        std::vector<std::string> names;
        for (const QString& n : QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden))
            names.push_back(n.toStdString());
        return names;
    }

    FakeSettings settings;
    PrinterSettingsSource* previousSettings = nullptr;
    MortgageDlg* form = nullptr;
    int dialogs = 0;
};

TEST_F(ReportTest, ReportOpensAWindowPagedByItsMenu)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_TRUE(report->isWindow());
    EXPECT_EQ(report->parentWidget(), form);
    EXPECT_TRUE(report->paginated());
    ASSERT_GE(report->pageCount(), 5);
    EXPECT_EQ(caption(report), expectedCaption(1));
    std::vector<std::string> items;
    for (QAction* a : report->menuBar()->actions())
        items.push_back(a->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"&Print", "Print P&review", "&Export", "&Top", "Pre&vious", "&Next",
                                               "&Bottom", "&Zoom", "&Done", "&Help"}));

    const QString shots = QString::fromUtf8(VRNW_SHOTS);
    QDir().mkpath(shots);
    paint(report).save(shots + "/report-page1.png");

    // Previous on page 1 stays there but repaints and writes the caption again.
    report->setWindowTitle("x");
    int before = report->invalidations();
    choose(report, CmdId::ReportPrevious);
    EXPECT_EQ(report->currentPage(), 1);
    EXPECT_EQ(report->invalidations(), before + 1);
    EXPECT_EQ(caption(report), expectedCaption(1));

    choose(report, CmdId::ReportNext);
    EXPECT_EQ(caption(report), expectedCaption(2));
    choose(report, CmdId::ReportBottom);
    EXPECT_EQ(report->currentPage(), report->pageCount());
    EXPECT_EQ(caption(report), expectedCaption(report->pageCount()));
    paint(report).save(shots + "/report-last.png");

    // Next on the last page does nothing: no repaint, the caption unchanged.
    before = report->invalidations();
    choose(report, CmdId::ReportNext);
    EXPECT_EQ(report->invalidations(), before);
    EXPECT_EQ(report->currentPage(), report->pageCount());
    EXPECT_EQ(caption(report), expectedCaption(report->pageCount()));

    choose(report, CmdId::ReportTop);
    EXPECT_EQ(caption(report), expectedCaption(1));

    choose(report, CmdId::ReportHelp);
    ASSERT_FALSE(help.requests.empty());
    EXPECT_EQ(help.requests.back().data, 20000u);

    choose(report, CmdId::ReportDone);
    settle();
    EXPECT_TRUE(form->reportWindows().empty());
}

TEST_F(ReportTest, ThirtyYearsByPaymentGiveEveryRowAndYearHeadingOnTheCountedPages)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    // Draw every page with the printer plan and collect the row labels and year headings.
    RecordingDeviceContext dc(report->printerWidth(), report->printerHeight(), 300);
    int rows = 0;
    std::vector<std::string> headings;
    for (int32_t p = 1; p <= report->pageCount(); ++p) {
        dc.calls.clear();
        report->printerPlan()->DrawPage(dc, false, {}, p, 1);
        for (const auto& c : dc.calls) {
            if (c.text.rfind(theTexts().text(159), 0) == 0 && c.format == PagePlan::kLeft &&
                c.text.find(theTexts().text(TextId::Continued)) == std::string::npos)
                headings.push_back(c.text);
            else if (c.format == PagePlan::kCentred && c.rect.left == static_cast<MortPagePlan*>(report->printerPlan())->cellRect[0].left &&
                     c.fontWeight == kWeightNormal)
                ++rows;
        }
    }
    EXPECT_EQ(rows, 360);
    ASSERT_EQ(headings.size(), 30u);
    EXPECT_EQ(headings.front(), std::string(theTexts().text(159)) + "  1");
    EXPECT_EQ(headings.back(), std::string(theTexts().text(159)) + " 30");
}

// Without any printer the report is laid out on the Letter page at 300 dpi; the screen page
// is as wide as the desktop and as high as that page at screen resolution.
TEST_F(ReportTest, ScreenPageHasThePrintedPagesHeightAtScreenResolution)
{
    EXPECT_EQ(ReportWindow::screenPageHeight(3300, 300, 96), 1056);
    MortReport* report = openReport(25, 12, 0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->printerWidth(), 2550);
    EXPECT_EQ(report->printerHeight(), 3300);
    EXPECT_EQ(report->screenWidth(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_EQ(report->screenHeight(), ReportWindow::screenPageHeight(3300, 300, page(report)->logicalDpiY()));
    EXPECT_EQ(page(report)->height(), report->screenHeight());
    // The report window made its own printer: a PDF file, since the system has none.
    ASSERT_TRUE(report->printer());
    EXPECT_TRUE(report->printer()->printsToFile());
}

TEST_F(ReportTest, TwoReportsOfOneMortgageAreIndependent)
{
    MortReport* first = openReport(30, 12, 1);
    MortReport* second = openReport(30, 12, 0);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_EQ(form->reportWindows().size(), 2u);
    EXPECT_NE(first->printerPlan(), second->printerPlan());
    EXPECT_NE(first->pageCount(), second->pageCount());
    choose(first, CmdId::ReportNext);
    EXPECT_EQ(first->currentPage(), 2);
    EXPECT_EQ(second->currentPage(), 1);
    choose(second, CmdId::ReportDone);
    settle();
    ASSERT_EQ(form->reportWindows().size(), 1u);
    EXPECT_EQ(form->reportWindows()[0], first);
    paint(first);  // still draws
    EXPECT_EQ(first->currentPage(), 2);
}

// Pages 2 to 3 printed to a PDF file: two pages numbered of the whole report, and the window
// keeps showing the page it showed.
TEST_F(ReportTest, PrintingPagesTwoToThreeWritesThemAsCountedAndKeepsThePageShown)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    const std::string pdf = path("pages.pdf");
    printToFile(pdf, 2, 3);
    choose(report, CmdId::ReportBottom);
    const int32_t last = report->pageCount();
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Printed);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(report->currentPage(), last);
    EXPECT_EQ(caption(report), expectedCaption(last));
    ASSERT_EQ(pdfPages(pdf), 2);
    const std::string text = pdfText(pdf);
    const std::string n = std::to_string(report->pageCount());
    EXPECT_NE(text.find("-- 2/" + n + " --"), std::string::npos);
    EXPECT_NE(text.find("-- 3/" + n + " --"), std::string::npos);
    EXPECT_EQ(text.find("-- 1/" + n + " --"), std::string::npos);
    // The first payment of page 2 is the row the count gave it.
    EXPECT_EQ(folder(), (std::vector<std::string>{"morttxte.t", "pages.pdf"}));
}

// A range that ends past the last page (as a dialog may give it) prints up to the last page
// and no further.
TEST_F(ReportTest, RangeEndingPastTheLastPagePrintsUpToTheLastPage)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    const int32_t last = report->pageCount();
    const std::string pdf = path("end.pdf");
    printToFile(pdf, last - 1, last + 5);
    std::vector<int32_t> pages;
    setPrintPageHook([&pages](int32_t page, ProgressWindow&) { pages.push_back(page); });
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Printed);
    EXPECT_EQ(pages, (std::vector<int32_t>{last - 1, last}));
    ASSERT_EQ(pdfPages(pdf), 2);
    const std::string n = std::to_string(last);
    EXPECT_NE(pdfText(pdf).find("-- " + n + "/" + n + " --"), std::string::npos);
}

TEST_F(ReportTest, CancelledOrFailedJobSaysSoAndLeavesNoFile)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    writeFile(path("kept.pdf"), "the user's old file");
    printToFile(path("kept.pdf"), 1, 4);
    setPrintPageHook([](int32_t page, ProgressWindow& progress) {
        if (page == 3)
            progress.cancel();
    });
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Cancelled);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_NE(recorder.boxes[0].text.find("not printed"), std::string::npos);
    EXPECT_NE(recorder.boxes[0].text.find("canceled"), std::string::npos);
    EXPECT_EQ(readFile(path("kept.pdf")), "the user's old file");
    EXPECT_EQ(folder(), (std::vector<std::string>{"kept.pdf", "morttxte.t"}));

    // A folder that does not exist: the job fails and says so.
    recorder.boxes.clear();
    setPrintPageHook({});
    printToFile(path("missing/report.pdf"), 1, 1);
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Failed);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_NE(recorder.boxes[0].text.find("not printed"), std::string::npos);
}

// A PDF file is written as every other output of the program: a link is followed (the link
// stays, its target gets the pages) and an existing file keeps its mode.
TEST_F(ReportTest, PrintingToAFileFollowsALinkAndKeepsTheMode)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    writeFile(path("shared.pdf"), "the old pages");
    ASSERT_EQ(0, ::chmod(path("shared.pdf").c_str(), 0644));
    ASSERT_EQ(0, ::symlink("shared.pdf", path("latest.pdf").c_str()));
    printToFile(path("latest.pdf"), 1, 1);
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Printed);
    struct stat link, target;
    ASSERT_EQ(0, ::lstat(path("latest.pdf").c_str(), &link));
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    ASSERT_EQ(0, ::stat(path("shared.pdf").c_str(), &target));
    EXPECT_EQ(0644u, target.st_mode & 07777);
    EXPECT_EQ(pdfPages(path("shared.pdf")), 1);
    EXPECT_EQ(folder(), (std::vector<std::string>{"latest.pdf", "morttxte.t", "shared.pdf"}));
}

// A second job on a printer that is printing is refused with message 67 and prints nothing.
TEST_F(ReportTest, BusyPrinterRefusesASecondJob)
{
    app->cmPrintSetup();  // the shared printer, set up (the hook-less set-up is answered below)
    ASSERT_TRUE(thePrinter());
    MortReport* first = openReport(30, 12, 1);
    MortReport* second = openReport(30, 12, 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->printer(), second->printer());
    printToFile(path("first.pdf"), 1, 2);
    bool asked = false;
    setPrintPageHook([&](int32_t page, ProgressWindow&) {
        if (page == 1 && !asked) {
            asked = true;
            choose(second, CmdId::ReportPrint);
        }
    });
    choose(first, CmdId::ReportPrint);
    EXPECT_TRUE(asked);
    EXPECT_EQ(dialogs, 1);  // the second request never reached the dialog
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text.rfind(theTexts().text(TextId::PrinterBusy), 0), 0u);
    EXPECT_EQ(recorder.boxes[0].caption, theTexts().text(77));
    EXPECT_EQ(recorder.boxes[0].style, 0x2030u);
    EXPECT_EQ(first->printer()->lastResult, PrintResult::Printed);
    EXPECT_EQ(pdfPages(path("first.pdf")), 2);
    EXPECT_EQ(first->printer()->busy, 0);
}

TEST_F(ReportTest, PrintSetupMakesThePrinterOnceAndWindowsKeepTheirsWhenItIsReplaced)
{
    int setups = 0;
    setSetupDialogHook([&](QPrinter&) {
        ++setups;
        return true;
    });
    EXPECT_TRUE(frame().commandEnabled(CmdId::PrintSetup));
    frame().dispatchCommand(CmdId::PrintSetup);
    const std::shared_ptr<JPrinter> made = thePrinter();
    ASSERT_TRUE(made);
    frame().dispatchCommand(CmdId::PrintSetup);
    EXPECT_EQ(thePrinter(), made);
    EXPECT_EQ(setups, 2);

    // A "windows" change with the same device, driver and port keeps the printer; another
    // section name, or a changed entry, decide as the rule says.
    settings.entry = "Office,ACME Laser,ipp://host/office";
    thePrinter() = std::make_shared<JPrinter>();
    const std::shared_ptr<JPrinter> office = thePrinter();
    EXPECT_EQ(office->deviceName(), "Office");
    MortReport* report = openReport(10, 12, 0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->printer(), office);
    app->printerWatch().evWinIniChange("Windows");
    EXPECT_EQ(thePrinter(), office);
    app->printerWatch().evWinIniChange("windows");
    EXPECT_EQ(thePrinter(), office);
    settings.entry = "Office,ACME Laser";  // the driver counts as the port too: still no match
    app->printerWatch().evWinIniChange("windows");
    EXPECT_NE(thePrinter(), office);
    // The report window still holds the printer it was opened with.
    EXPECT_EQ(report->printer(), office);
    EXPECT_EQ(report->printout()->printer(), office.get());
    printToFile(path("kept.pdf"), 1, 1);
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(office->lastResult, PrintResult::Printed);
}

TEST_F(ReportTest, WindowsChangeWithoutAPrinterDoesNothing)
{
    settings.entry = "A,B,C";
    app->printerWatch().evWinIniChange("windows");
    EXPECT_FALSE(thePrinter());
}

TEST(DeviceEntryTest, SplitsAsTheSettingsEntry)
{
    struct Case {
        const char* entry;
        const char* device;
        const char* driver;
        const char* port;
        bool complete;
    };
    const Case cases[] = {
        {"A,B,C,D", "A", "B", "D", true},
        {"A,B,C", "A", "B", "C", true},
        {"A,B", "A", "B", "B", true},
        {"A", "A", "", "", false},
        {"A,,C", "A", "", "C", false},
        {",B,C", "", "B", "C", false},
        {"", "", "", "", false},
    };
    for (const Case& c : cases) {
        const DeviceEntry e = splitDeviceEntry(c.entry);
        EXPECT_EQ(e.device, c.device) << c.entry;
        EXPECT_EQ(e.driver, c.driver) << c.entry;
        EXPECT_EQ(e.port, c.port) << c.entry;
        EXPECT_EQ(e.complete, c.complete) << c.entry;
    }
    EXPECT_EQ(joinDeviceEntry("Q", "Make, Model", "usb://x"), "Q,Make  Model,usb://x");
}

// A printer that cannot be used (its queue went away) gets the print dialog; closed, the
// window lays the report out as without a printer.
TEST_F(ReportTest, UnusablePrinterOffersTheDialogThenFallsBackToLetter)
{
    auto gone = std::make_shared<JPrinter>();
    gone->printer().setOutputFileName(QString());  // a PDF printer without a file: unusable
    thePrinter() = gone;
    setPrintDialogHook([this](QPrinter&, PrintDialogData&) {
        ++dialogs;
        return false;
    });
    MortReport* report = openReport(10, 12, 0);
    ASSERT_TRUE(report);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(report->onPrinterPage());
    EXPECT_EQ(report->printerHeight(), 3300);
    EXPECT_GE(report->pageCount(), 1);
}

// The page geometry on the real PDF device at 300 dpi: the regular font is 42 units high and
// the usable width is the page less 16 widest regular characters.
TEST_F(ReportTest, PageGeometryOnThePdfDeviceAt300Dpi)
{
    CoreData& r = form->record();
    MortgageBuilder().principal(100000).rate(0.10).compoundingPerYear(2).paymentsPerYear(12).years(25).applyTo(r);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(true);
    printer.setResolution(300);
    ASSERT_EQ(printer.width(), 2550);
    Jvect<int32_t> starts;
    int32_t count = 0;
    MortPagePlan plan(&r, 0, &starts, &count);
    QtDeviceContext dc(printer);
    plan.SetupPage(dc, printer.width(), printer.height());
    ASSERT_EQ(plan.status, 0);
    EXPECT_EQ(static_cast<const QtFont*>(plan.regularFont.get())->qfont.pixelSize(), 42);
    EXPECT_EQ(plan.right - plan.left, 2550 - 16 * plan.regularCharWidth);
    EXPECT_GT(plan.regularCharWidth, 30);
    EXPECT_GT(plan.regularHeight, 42);
}

// The keys of the report window: PgUp/PgDn page, Home/End first and last page, Ctrl+P print,
// Ctrl+W and Esc close. The keys reach the window through the page's scroll area, which has
// the focus and would otherwise scroll with PgUp/PgDn/Home/End.
TEST_F(ReportTest, KeysPageThePrintAndClose)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    ASSERT_GE(report->pageCount(), 5);
    report->activateWindow();
    QWidget* focus = report->scroller();
    focus->setFocus();
    const struct {
        Qt::Key key;
        int page;
    } keys[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2},
                {Qt::Key_End, report->pageCount()}, {Qt::Key_PageDown, report->pageCount()}, {Qt::Key_Home, 1},
                {Qt::Key_PageUp, 1}};
    for (const auto& k : keys) {
        QTest::keyClick(focus, k.key);
        EXPECT_EQ(report->currentPage(), k.page) << k.key;
        EXPECT_EQ(caption(report), expectedCaption(k.page)) << k.key;
    }
    EXPECT_EQ(report->scroller()->verticalScrollBar()->value(), 0);

    printToFile(path("ctrlp.pdf"), 1, 1);
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Printed);

    for (const QKeySequence& close : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        QPointer<MortReport> shown = openReport(3, 12, 0);
        ASSERT_TRUE(shown);
        shown->activateWindow();
        shown->scroller()->setFocus();
        QTest::keySequence(shown->scroller(), close);
        settle();
        EXPECT_TRUE(shown.isNull()) << close.toString().toStdString();
    }
}

// The window lies within the screen's available area; the page keeps its size inside and
// scrolls. The wheel scrolls, Ctrl+wheel zooms, and the Zoom menu fits the page.
TEST_F(ReportTest, WindowFitsTheScreenAndThePageScrollsAndZooms)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    const QRect area = report->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(report->frameGeometry())) << report->frameGeometry().height() << " in " << area.height();
    QWidget* sheet = page(report);
    EXPECT_EQ(sheet->size(), QSize(report->screenWidth(), report->screenHeight()));
    QScrollBar* vertical = report->scroller()->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);  // a page higher than the window scrolls

    QWidget* viewport = report->scroller()->viewport();
    const QPointF at = viewport->rect().center();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(-120, Qt::NoModifier);
    EXPECT_GT(vertical->value(), 0);
    EXPECT_DOUBLE_EQ(report->zoomFactor(), 1.0);
    wheel(-120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(report->zoomFactor(), 0.8);
    EXPECT_EQ(sheet->width(), std::lround(report->screenWidth() * 0.8));
    wheel(240, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(report->zoomFactor(), 1.25);

    report->dispatchCommand(CmdId::ReportZoomFitWidth);
    EXPECT_LE(std::abs(sheet->width() - viewport->width()), 1);
    report->dispatchCommand(CmdId::ReportZoomFitPage);
    EXPECT_LE(sheet->width(), viewport->width());
    EXPECT_LE(sheet->height(), viewport->height());
    EXPECT_TRUE(sheet->width() >= viewport->width() - 1 || sheet->height() >= viewport->height() - 1);
    const QImage fitted = paint(report);
    report->dispatchCommand(CmdId::ReportZoomActual);
    EXPECT_EQ(sheet->size(), QSize(report->screenWidth(), report->screenHeight()));
    // The zoomed page is the same page, smaller: some ink, less of it.
    const auto ink = [](const QImage& image) {
        long dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    const long whole = ink(paint(report)), small = ink(fitted);
    EXPECT_GT(small, 0);
    EXPECT_LT(small, whole);
}

// Export PDF writes the printed pages without a print dialog; Export CSV writes the payment
// rows exactly as vrnw-report --csv does for the same mortgage. A file that cannot be
// written or that the program reads is refused with a message and left as it was.
TEST_F(ReportTest, ExportsWriteThePrintedPagesAndThePaymentRows)
{
    MortReport* report = openReport(10, 12, 1);
    ASSERT_TRUE(report);
    ASSERT_GE(report->pageCount(), 2);
    QString asked;
    QString answer = QString::fromStdString(path("export.pdf"));
    setSaveFileHook([&](QWidget*, const QString& caption, const QString& suggested, const QString&) {
        asked = caption + "|" + QFileInfo(suggested).fileName();
        return answer;
    });
    choose(report, CmdId::ReportNext);
    report->dispatchCommand(CmdId::ReportExportPdf);
    EXPECT_EQ(asked.toStdString(), "Export PDF|" + fileStem(report) + ".pdf");
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(pdfPages(path("export.pdf")), report->pageCount());
    EXPECT_EQ(report->currentPage(), 2);
    // The same text as the same pages printed to a file.
    printToFile(path("printed.pdf"), 1, report->pageCount());
    choose(report, CmdId::ReportPrint);
    EXPECT_EQ(pdfText(path("export.pdf")), pdfText(path("printed.pdf")));

    writeFile(path("m.cas"), "Mortgage\nRate 7.25\nYears 10\nFurtherPayments 0\nPaymentsPerYear 12\n"
                             "CompoundingPerYear 2\nPrincipal 100000\nPayment 0\n");
    const RunResult tool = runProgram(std::string(VRNW_RUNDIR) + "/vrnw-report",
                                      {"m.cas", "-o", path("tool.pdf"), "--csv", path("tool.csv")}, dir);
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    answer = QString::fromStdString(path("rows.csv"));
    report->dispatchCommand(CmdId::ReportExportCsv);
    EXPECT_EQ(asked.toStdString(), "Export CSV|" + fileStem(report) + ".csv");
    EXPECT_EQ(readFile(path("rows.csv")), readFile(path("tool.csv")));

    // Refusals: a folder that does not exist, and the program's own text table.
    const std::vector<std::string> before = folder();
    answer = QString::fromStdString(path("missing/rows.csv"));
    EXPECT_FALSE(exportReportCsv(*report));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_NE(recorder.boxes[0].text.find("File write error"), std::string::npos) << recorder.boxes[0].text;
    const std::string texts = readFile(path("morttxte.t"));
    ASSERT_FALSE(texts.empty());
    for (uint16_t id : {CmdId::ReportExportPdf, CmdId::ReportExportCsv}) {
        answer = QString::fromStdString(path("morttxte.t"));
        report->dispatchCommand(id);
        ASSERT_EQ(recorder.boxes.size(), id == CmdId::ReportExportPdf ? 2u : 3u);
        EXPECT_NE(recorder.boxes.back().text.find("overwrite an input"), std::string::npos) << recorder.boxes.back().text;
    }
    EXPECT_EQ(readFile(path("morttxte.t")), texts);
    EXPECT_EQ(folder(), before);
    // Cancelled: nothing written, nothing said.
    answer.clear();
    EXPECT_FALSE(exportReportPdf(*report));
    EXPECT_EQ(recorder.boxes.size(), 3u);
    setSaveFileHook({});
}

// The preview shows the counted pages on the page they were counted for; its Print button
// prints through the window's printer (the print dialog, then the job) and closes it.
TEST_F(ReportTest, PreviewShowsThePrintedPagesAndPrints)
{
    MortReport* report = openReport(30, 12, 1);
    ASSERT_TRUE(report);
    report->dispatchCommand(CmdId::ReportPreview);
    QPointer<ReportPreview> preview = qobject_cast<ReportPreview*>(report->preview());
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    // Only the pages in view are drawn: the first as the preview opens, the last when it is
    // brought into view, none again when it comes back.
    const int pages = report->pageCount();
    ASSERT_GE(pages, 6);
    const QImage first = preview->view()->widget()->grab(QRect(0, 0, 300, 300)).toImage();
    EXPECT_GE(preview->pagesDrawn(), 1);
    EXPECT_LE(preview->pagesDrawn(), 2);
    const auto ink = [](const QImage& image) {
        long dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(ink(first), 0);
    const int opened = preview->pagesDrawn();
    preview->view()->setCurrentPage(pages);
    EXPECT_EQ(preview->view()->currentPage(), pages);
    preview->view()->viewport()->grab();
    EXPECT_LE(preview->pagesDrawn(), opened + 2);
    preview->view()->setCurrentPage(1);
    preview->view()->viewport()->grab();
    EXPECT_LE(preview->pagesDrawn(), opened + 2);
    EXPECT_EQ(preview->view()->pageCount(), report->pageCount());
    EXPECT_EQ(preview->view()->orientation(), QPageLayout::Portrait);
    report->dispatchCommand(CmdId::ReportPreview);  // the one preview comes to the front
    EXPECT_EQ(report->preview(), preview.data());
    EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()));

    // Closed print dialog: nothing printed, the preview stays.
    preview->print();
    EXPECT_EQ(report->printer()->lastResult, PrintResult::NotStarted);
    EXPECT_TRUE(preview);
    printToFile(path("preview.pdf"), 1, report->pageCount());
    QAction* print = nullptr;
    for (QAction* a : preview->findChildren<QAction*>())
        if (a->text() == "&Print")
            print = a;
    ASSERT_TRUE(print);
    print->trigger();
    settle();
    EXPECT_EQ(report->printer()->lastResult, PrintResult::Printed);
    EXPECT_EQ(pdfPages(path("preview.pdf")), report->pageCount());
    EXPECT_TRUE(preview.isNull());
}

// The paper chosen in Print Setup stays the printer's for the whole run: a print dialog that
// puts its queue's own paper into the printer changes neither the job nor later windows.
TEST_F(ReportTest, PaperOfThePrintSetupOutlivesAPrint)
{
    setSetupDialogHook([](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::Legal));
        p.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    frame().dispatchCommand(CmdId::PrintSetup);
    MortReport* a = openReport(10, 12, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->countedPage().pageSize().id(), QPageSize::Legal);
    setPrintDialogHook([this](QPrinter& p, PrintDialogData& d) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(path("a.pdf")));
        p.setPageSize(QPageSize(QPageSize::A4));  // as the dialog does with an A4 queue
        d.fromPage = 1;
        d.toPage = 1;
        return true;
    });
    choose(a, CmdId::ReportPrint);
    EXPECT_EQ(a->printer()->lastResult, PrintResult::Printed);
    MortReport* c = openReport(10, 12, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->countedPage().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(thePrinter()->printer().pageLayout().pageSize().id(), QPageSize::Legal);
}

// Print Setup is one dialog: the printer, its paper and the orientation, with OK and Cancel;
// what it sets is the page the next report is laid out on.
TEST_F(ReportTest, PrintSetupIsOneDialogWhosePaperAndOrientationTheReportUses)
{
    setSetupDialogHook({});
    int dialogsSeen = 0;
    whenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& d) {
        ++dialogsSeen;
        EXPECT_EQ(d.windowTitle(), "Print Setup");
        QStringList buttons;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            buttons << b->text();
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "OK"}).join(",").split(","));
        EXPECT_EQ(d.printerList()->itemText(d.printerList()->count() - 1), "PDF file");
        EXPECT_TRUE(d.choosePaper(QPageSize::A4));
        d.landscapeButton()->setChecked(true);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "OK")
                b->click();
    });
    frame().dispatchCommand(CmdId::PrintSetup);
    settle();
    EXPECT_EQ(dialogsSeen, 1);
    ASSERT_TRUE(thePrinter());
    MortReport* report = openReport(10, 12, 0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->countedPage().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(report->countedPage().orientation(), QPageLayout::Landscape);
    EXPECT_GT(report->printerWidth(), report->printerHeight());

    // Cancel keeps what was set.
    whenOpen<PrinterSetupDialog>([](PrinterSetupDialog& d) {
        d.choosePaper(QPageSize::Letter);
        d.reject();
    });
    frame().dispatchCommand(CmdId::PrintSetup);
    settle();
    EXPECT_EQ(thePrinter()->printer().pageLayout().pageSize().id(), QPageSize::A4);
}

// The printer set-up's choice is kept in the window settings: a report window without the
// application's printer asks for the set-up once, and later windows, later runs and File >
// Print Setup start from that choice. A kept printer that is gone is asked for again.
TEST_F(ReportTest, PrinterSetupIsAskedOnceAndItsChoiceKeptBetweenRuns)
{
    int setups = 0;
    QPageSize shownPaper;
    setSetupDialogHook([&](QPrinter& p) {
        ++setups;
        shownPaper = p.pageLayout().pageSize();
        p.setPageSize(QPageSize(QPageSize::Legal));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    const auto onKeptPage = [](MortReport* r) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->countedPage().pageSize().id(), QPageSize::Legal);
        EXPECT_EQ(r->countedPage().orientation(), QPageLayout::Landscape);
    };
    onKeptPage(openReport(10, 12, 0));
    EXPECT_EQ(setups, 1);
    onKeptPage(openReport(5, 12, 0));
    EXPECT_EQ(setups, 1);

    // The next run: a new application on the same settings.
    const auto restart = [this] {
        restartApplication();
        form = newMortgage()->clientDialog();
    };
    restart();
    EXPECT_FALSE(thePrinter());
    onKeptPage(openReport(10, 12, 0));
    EXPECT_EQ(setups, 1);
    frame().dispatchCommand(CmdId::PrintSetup);
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(shownPaper.id(), QPageSize::Legal);

    // A kept queue that the system no longer has: the set-up is asked for again.
    QSettings(userSettingsPath(), QSettings::IniFormat).setValue("printer/queue", "Gone");
    restart();
    onKeptPage(openReport(10, 12, 0));
    EXPECT_EQ(setups, 3);
    EXPECT_EQ(QSettings(userSettingsPath(), QSettings::IniFormat).value("printer/queue").toString(), "");
}

}  // namespace

namespace {
// A report window shows one mortgage: when its form's record changes (Calculate), the open
// reports of the form count their pages again and repaint; terms that cannot be solved change
// no report. A job that is printing meanwhile prints the mortgage it began with.
TEST_F(ReportTest, OpenReportsFollowTheFormsRecord)
{
    MortReport* report = openReport(30, 12, 1);  // 100,000 at 7.25 %
    ASSERT_TRUE(report);
    choose(report, CmdId::ReportBottom);
    const int32_t before = report->pageCount();
    const auto newTerms = [&](double principal) {
        MortgageBuilder().principal(principal).rate(0.06125).years(10).payment(0).applyTo(form->record());
        form->transferData(TransferDirection::Set);
        return form->calculate();
    };
    ASSERT_TRUE(newTerms(50000));
    settle();
    ASSERT_EQ(form->reportWindows().size(), 1u);
    EXPECT_EQ(report->shown().principal, 50000);
    EXPECT_EQ(report->shown().years, 10);
    EXPECT_LT(report->pageCount(), before);
    EXPECT_EQ(report->currentPage(), report->pageCount());  // the page shown lay past the new end
    EXPECT_EQ(caption(report), expectedCaption(report->pageCount()));
    paint(report);

    const std::string pdf = path("new.pdf");
    printToFile(pdf, 1, report->pageCount());
    choose(report, CmdId::ReportPrint);
    std::string text = pdfText(pdf);
    EXPECT_EQ(pdfPages(pdf), report->pageCount());
    EXPECT_NE(text.find("50,000.00"), std::string::npos);
    EXPECT_NE(text.find("6.125 %"), std::string::npos);
    EXPECT_EQ(text.find("100,000.00"), std::string::npos);
    EXPECT_NE(text.find(std::string(theTexts().text(159)) + " 10"), std::string::npos);
    EXPECT_EQ(text.find(std::string(theTexts().text(159)) + " 11"), std::string::npos);

    // Calculate while the report prints: the job keeps its pages, the window follows after.
    const int32_t pages = report->pageCount();
    const std::string during = path("during.pdf");
    printToFile(during, 1, pages);
    setPrintPageHook([&](int32_t page, ProgressWindow&) {
        if (page == 2)
            newTerms(80000);
    });
    choose(report, CmdId::ReportPrint);
    setPrintPageHook({});
    text = pdfText(during);
    EXPECT_EQ(pdfPages(during), pages);
    EXPECT_NE(text.find("50,000.00"), std::string::npos);
    EXPECT_EQ(text.find("80,000.00"), std::string::npos);
    EXPECT_EQ(report->shown().principal, 80000);

    // Terms that cannot be solved (no principal and no payment): the report keeps its own.
    recorder.boxes.clear();
    const int32_t shownPages = report->pageCount();
    EXPECT_FALSE(newTerms(0));
    settle();
    EXPECT_EQ(recorder.boxes.size(), 1u);
    ASSERT_EQ(form->reportWindows().size(), 1u);
    EXPECT_EQ(report->shown().principal, 80000);
    EXPECT_EQ(report->pageCount(), shownPages);

    // Every output of the window comes from its own copy: after a refused Calculate (a payment
    // of 100 does not cover the interest on 100,000) Export CSV still writes the rows it shows.
    ASSERT_TRUE(writeReportCsv(*report, QString::fromStdString(path("shown.csv"))));
    MortgageBuilder().principal(100000).rate(0.0725).years(0).payment(100).applyTo(form->record());
    form->transferData(TransferDirection::Set);
    EXPECT_FALSE(form->calculate());
    settle();
    EXPECT_EQ(report->shown().principal, 80000);
    ASSERT_TRUE(writeReportCsv(*report, QString::fromStdString(path("after.csv"))));
    EXPECT_EQ(readFile(path("after.csv")), readFile(path("shown.csv")));
    EXPECT_EQ(readFile(path("after.csv")).find(",-"), std::string::npos);
}
}  // namespace

namespace {
// A client who reads French: the report window of an English agent draws its pages (screen,
// print, export) in French and keeps its own texts, and the program's, in English.
TEST_F(ReportTest, AFrenchClientsPagesAreFrenchWhileTheWindowStaysEnglish)
{
    writeFile(path("morttxte-fr.t"), readFile(std::string(VRNW_RUNDIR) + "/morttxte-fr.t"));
    loadOtherLanguage();
    installPageLanguageSwitch(drawPagesIn);
    // The built-in headline and end note, as a first start has them.
    const ReportParameters saved = currentReportParameters();
    setDefaultReportParameters(currentReportParameters());
    VarnWMDIChild* w = openFrenchClientsCase();
    ASSERT_NE(nullptr, w);
    MortgageDlg* f = w->clientDialog();
    f->scheduleAndReport();
    settle();
    ASSERT_FALSE(f->reportWindows().empty());
    MortReport* report = f->reportWindows().back();
    paint(report);
    setSaveFileHook([&](QWidget*, const QString&, const QString&, const QString&) {
        return QString::fromStdString(path("french.pdf"));
    });
    report->dispatchCommand(CmdId::ReportExportPdf);
    setSaveFileHook({});
    printToFile(path("printed.pdf"), 1, 1);
    choose(report, CmdId::ReportPrint);
    EXPECT_TRUE(recorder.boxes.empty());
    for (const std::string& file : {path("french.pdf"), path("printed.pdf")}) {
        std::string page1 = pdfText(file);
        page1 = page1.substr(0, page1.find('\f'));
        EXPECT_NE(std::string::npos, page1.find("Tableau d'amortissement")) << page1;
        EXPECT_NE(std::string::npos, page1.find("Capital 200 000,00")) << page1;  // pdftotext: a space
        EXPECT_NE(std::string::npos, page1.find("Taux d'intérêt annuel 5,50 %")) << page1;
        EXPECT_EQ(std::string::npos, page1.find("200,000.00")) << page1;
    }
    if (std::getenv("VRNW_KEEP_FRENCH_PDF"))
        report->grab().save(QString::fromLocal8Bit(std::getenv("VRNW_KEEP_FRENCH_PDF")) + ".window.png");
    if (std::getenv("VRNW_KEEP_FRENCH_PDF"))
        std::filesystem::copy_file(path("french.pdf"), std::getenv("VRNW_KEEP_FRENCH_PDF"),
                                   std::filesystem::copy_options::overwrite_existing);
    // The window's menus, its title and the texts in use stay the agent's.
    EXPECT_EQ(QString("&Print"), report->menuBar()->actions()[0]->text());
    EXPECT_NE(std::string::npos, caption(report).find("(Page 1)")) << caption(report);
    EXPECT_STREQ("Language", theTexts().text(TextId::LanguageCaption));
    EXPECT_EQ(languageInUse(), Language::English);
    // The built-in headline came back in English after the drawing.
    EXPECT_STREQ(theTexts().text(TextId::ScheduleHeadline), currentReportParameters().headline);
    installPageLanguageSwitch(nullptr);
    theOtherTexts().unload();
    currentReportParameters() = saved;
}

// A message raised while a French client's pages are laid out is the agent's, in the window's
// language; the texts are French only for the pages themselves.
TEST_F(ReportTest, AMessageAboutAFrenchClientsPagesIsInTheWindowsLanguage)
{
    writeFile(path("morttxte-fr.t"), readFile(std::string(VRNW_RUNDIR) + "/morttxte-fr.t"));
    loadOtherLanguage();
    installPageLanguageSwitch(drawPagesIn);
    const ReportParameters saved = currentReportParameters();
    currentReportParameters().leftMargin = 30000;
    applyReportParameters();
    VarnWMDIChild* w = openFrenchClientsCase();
    ASSERT_NE(nullptr, w);
    w->clientDialog()->scheduleAndReport();
    settle();
    ASSERT_FALSE(recorder.boxes.empty());
    EXPECT_EQ(0u, recorder.boxes[0].text.find("The report table is wider than the room between the left and right "
                                              "margins"))
        << recorder.boxes[0].text;
    EXPECT_EQ(languageInUse(), Language::English);
    EXPECT_STREQ("Language", messageTexts().text(TextId::LanguageCaption));
    installPageLanguageSwitch(nullptr);
    theOtherTexts().unload();
    currentReportParameters() = saved;
    applyReportParameters();
}

// Without a usable French table a French client's report opens in English, and the agent is
// told so once, as the window opens (not again while its pages are drawn or exported).
TEST_F(ReportTest, AFrenchClientsReportWithoutTheFrenchTableSaysItIsEnglish)
{
    loadOtherLanguage();  // no morttxte-fr.t in the test's folder
    installPageLanguageSwitch(drawPagesIn);
    VarnWMDIChild* w = openFrenchClientsCase();
    ASSERT_NE(nullptr, w);
    MortgageDlg* f = w->clientDialog();
    f->scheduleAndReport();
    settle();
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find(theTexts().text(TextId::FrenchTableUnusable)))
        << recorder.boxes[0].text;
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("morttxte-fr.t")) << recorder.boxes[0].text;
    ASSERT_FALSE(f->reportWindows().empty());
    MortReport* report = f->reportWindows().back();
    paint(report);
    setSaveFileHook([&](QWidget*, const QString&, const QString&, const QString&) {
        return QString::fromStdString(path("english.pdf"));
    });
    report->dispatchCommand(CmdId::ReportExportPdf);
    setSaveFileHook({});
    EXPECT_EQ(1u, recorder.boxes.size());
    std::string page1 = pdfText(path("english.pdf"));
    page1 = page1.substr(0, page1.find('\f'));
    EXPECT_NE(std::string::npos, page1.find("200,000.00")) << page1;
    // An English client's report opens without a word.
    recorder.boxes.clear();
    VarnWMDIChild* english = app->mdiClient()->openFile(
        QString::fromStdString(std::string(VRNW_SOURCE_DIR) + "/examples/cases/anniversary_yearly.cas"));
    ASSERT_NE(nullptr, english);
    english->clientDialog()->scheduleAndReport();
    settle();
    EXPECT_TRUE(recorder.boxes.empty());
    installPageLanguageSwitch(nullptr);
}
}  // namespace
