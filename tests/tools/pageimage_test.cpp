// The report pages as images: drawn on 8-bit gray they have exactly the pixels they have
// on RGB (black and gray text on white, red = green = blue everywhere), and the fast PNG
// encoder gives those pixels and the resolution back when the file is read.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdlib>
#include <memory>

#include "engine/mortcalc.h"
#include "platform/dc/qtdc.h"
#include "pages/pageloop.h"
#include "tools/vrnw-report/graypng.h"
#include "tools/vrnw-report/pageimage.h"
#include "tests/testutil.h"

namespace {

class PageImageTest : public TempDirTest {
protected:
    static void SetUpTestSuite()
    {
        if (!qApp) {
            if (!std::getenv("DISPLAY"))
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
            static int argc = 1;
            static char name[] = "report_tool_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        TempDirTest::SetUp();
        loadProgramTexts();
        // 25 years of monthly payments, one row per payment, with an anniversary payment.
        MortgageBuilder()
            .rate(0.0725)
            .years(25)
            .paymentsPerYear(12)
            .compoundingPerYear(2)
            .principal(250000)
            .anniversary(5, 10000)
            .applyTo(record);
        MortCalc calc(record);
        ASSERT_EQ(0, calc.solve());
        ASSERT_EQ(0, calc.ComputeSchedule());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path("scratch.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setFullPage(true);
        printer.setResolution(300);
    }
    // A plan laid out and counted on the printer, as vrnw-report lays out its pages.
    std::unique_ptr<MortPagePlan> countedPlan()
    {
        auto plan = std::make_unique<MortPagePlan>(&record, 1, &starts, &count);
        QtDeviceContext measure(printer);
        plan->SetupPage(measure, printer.width(), printer.height());
        CountReportPages(*plan, measure);
        return plan;
    }

    CoreData record;
    QPrinter printer{QPrinter::HighResolution};
    Jvect<int32_t> starts;
    int32_t count = 0;
};

TEST_F(PageImageTest, GrayPageHasThePixelsOfTheRgbPage)
{
    std::unique_ptr<MortPagePlan> plan = countedPlan();
    ASSERT_GT(count, 3);
    QImage gray = newPageImage(printer.width(), printer.height(), 300);
    ASSERT_EQ(QImage::Format_Grayscale8, gray.format());
    QImage rgb(printer.width(), printer.height(), QImage::Format_RGB32);
    layOutFirstPage(*plan, gray);
    for (const int32_t page : {1, 2, count}) {
        SCOPED_TRACE(page);
        drawPageImage(*plan, page, gray);
        drawPageImage(*plan, page, rgb);
        long differing = 0, colored = 0, black = 0, between = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* g = gray.constScanLine(y);
            const auto* c = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                colored += qRed(c[x]) != qGreen(c[x]) || qGreen(c[x]) != qBlue(c[x]);
                differing += g[x] != qGreen(c[x]);
                black += g[x] == 0;
                between += g[x] != 0 && g[x] != 255;
            }
        }
        EXPECT_EQ(0, colored);
        EXPECT_EQ(0, differing);
        // A drawn page: solid black lines and antialiased text edges.
        EXPECT_GT(black, 1000);
        EXPECT_GT(between, 1000);
    }
}

TEST_F(PageImageTest, GrayPngReadsBackAsTheSamePixelsAndResolution)
{
    std::unique_ptr<MortPagePlan> plan = countedPlan();
    QImage page = newPageImage(printer.width(), printer.height(), 300);
    layOutFirstPage(*plan, page);
    drawPageImage(*plan, 2, page);
    QByteArray png("kept");
    ASSERT_TRUE(encodeGrayPng(page, png));
    ASSERT_TRUE(png.startsWith("kept\x89PNG"));  // appended to what the buffer held
    QImage read;
    ASSERT_TRUE(read.loadFromData(png.mid(4), "PNG"));
    EXPECT_EQ(QImage::Format_Grayscale8, read.format());
    EXPECT_EQ(11811, read.dotsPerMeterX());
    EXPECT_EQ(11811, read.dotsPerMeterY());
    EXPECT_TRUE(read == page);
    // Far smaller than the raw page.
    EXPECT_LT(png.size(), page.width() * page.height() / 10);

    // Only 8-bit gray is taken; the buffer is left as it was.
    QByteArray untouched("x");
    EXPECT_FALSE(encodeGrayPng(QImage(10, 10, QImage::Format_RGB32), untouched));
    EXPECT_FALSE(encodeGrayPng(QImage(), untouched));
    EXPECT_EQ("x", untouched);
}

}  // namespace
