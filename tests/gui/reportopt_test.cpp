// The report option and anniversary dialogs and the detail button, driven as a user would:
// Report on the form, keystrokes into the dialogs' edits, clicks on their buttons. Modal
// dialogs are worked from a timer once they are open.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/defwrite.h"
#include "engine/repparam.h"
#include "platform/dc/recdc.h"
#include "platform/qt/helpeng.h"
#include "windows/detailbu.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "tests/gui/formtest.h"
#include "tests/gui/guitest.h"
#include "windows/anniversarydlg.h"
#include "windows/mortdlg.h"
#include "windows/reportoptdlg.h"
#include "windows/termsdlg.h"
#include "windows/varnwmdi.h"

namespace {

void press(TemplateDialog& dialog, int id) { QTest::mouseClick(dialog.controlAs<QPushButton>(id), Qt::LeftButton); }

// The form of FormTest; anniversary amounts of the default data can be given per test.
class ReportOptionTest : public FormTest {
protected:
    void TearDown() override
    {
        reportSettings().defaultReportType = 0;
        GuiTest::TearDown();
    }
    // Report, then action in the report option dialog (which must close it).
    void report(std::function<void(ReportOptionDlg&)> action)
    {
        whenOpen<ReportOptionDlg>(std::move(action));
        click(CtlId::Report);
        settle();
    }
    // In the report option dialog: the anniversary dialog, action in it (which must close it).
    static void anniversaries(ReportOptionDlg& options, std::function<void(AnniversaryDlg&)> action)
    {
        whenOpen<AnniversaryDlg>(std::move(action));
        press(options, CtlId::AnniversaryDetail);
    }
    bool reported() const { return !form->reportWindows().empty(); }
};

TEST_F(ReportOptionTest, EveryOpeningStartsOnTheDefaultReportType)
{
    for (int defaultType : {0, 1}) {
        reportSettings().defaultReportType = static_cast<int16_t>(defaultType);
        for (int chosen : {0, 1}) {
            report([&](ReportOptionDlg& options) {
                auto* list = options.controlAs<QListWidget>(CtlId::ReportTypeList);
                EXPECT_EQ(2, list->count());
                EXPECT_EQ(defaultType, list->currentRow()) << "default " << defaultType << ", chosen " << chosen;
                list->setCurrentRow(chosen);
                press(options, CtlId::Ok);
            });
            EXPECT_EQ(chosen, form->reportTypeList().selection);
        }
    }
    EXPECT_TRUE(reported());
}

TEST_F(ReportOptionTest, CancelSolvesNothingAndOpensNothing)
{
    report([](ReportOptionDlg& options) { press(options, CtlId::Cancel); });
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ("0.00", text(CtlId::Payment));
    EXPECT_EQ(0, form->record().balance.count());

    // OK solves and builds the schedule.
    report([](ReportOptionDlg& options) { press(options, CtlId::Ok); });
    EXPECT_TRUE(reported());
    EXPECT_EQ("715.92", text(CtlId::Payment));
    EXPECT_GT(form->record().balance.count(), 0);
}

// The client's language is chosen where the report is asked for, starts on the mortgage's
// own, and is kept with the mortgage (its file, the save question, the Terms dialog's OK).
TEST_F(ReportOptionTest, TheClientsLanguageIsChosenForTheReportAndKeptWithTheMortgage)
{
    const QString file = QString::fromStdString(path("client.cas"));
    ASSERT_TRUE(form->saveTo(file));
    auto chooseLanguage = [&](int expectedNow, int chosen, int button) {
        report([&](ReportOptionDlg& options) {
            auto* language = options.controlAs<QComboBox>(CtlId::ReportLanguage);
            ASSERT_EQ(2, language->count());
            EXPECT_EQ(QString("Français"), language->itemText(1));
            EXPECT_EQ(expectedNow, language->currentIndex());
            language->setCurrentIndex(chosen);
            press(options, button);
        });
    };
    chooseLanguage(0, 1, CtlId::Cancel);
    EXPECT_FALSE(form->changingTerms().clientFrench);
    EXPECT_FALSE(form->modified());
    chooseLanguage(0, 1, CtlId::Ok);
    EXPECT_TRUE(form->changingTerms().clientFrench);
    EXPECT_TRUE(form->modified());
    ASSERT_TRUE(reported());
    EXPECT_TRUE(form->reportWindows().back()->shownChangingTerms().clientFrench);
    // The Terms dialog's OK keeps the client's language.
    whenOpen<TermsDlg>([](TermsDlg& terms) { press(terms, CtlId::Ok); });
    form->cmTerms(form);
    settle();
    EXPECT_TRUE(form->changingTerms().clientFrench);
    ASSERT_TRUE(form->saveTo(file));
    EXPECT_NE(std::string::npos, readFile(path("client.cas")).find("ClientLanguage fr\n"));
    chooseLanguage(1, 0, CtlId::Ok);
    EXPECT_FALSE(form->changingTerms().clientFrench);
    ASSERT_TRUE(form->saveTo(file));
    EXPECT_EQ(std::string::npos, readFile(path("client.cas")).find("ClientLanguage"));
}

TEST_F(ReportOptionTest, AnAmountEnteredTicksTheButtonAndClearingItRemovesTheTick)
{
    report([&](ReportOptionDlg& options) {
        EXPECT_EQ(0, options.detailButton().ticked());
        anniversaries(options, [](AnniversaryDlg& dialog) {
            // Entry 0 rides in a hidden field that takes no input.
            EXPECT_TRUE(dialog.edit(0)->isHidden());
            EXPECT_FALSE(dialog.edit(0)->isEnabled());
            EXPECT_EQ("0", dialog.edit(3)->text());
            // Only digits and separators are taken.
            retypeIn(dialog.edit(3), "5a,0-0.0");
            press(dialog, CtlId::Ok);
        });
        EXPECT_EQ(1, options.detailButton().ticked());
        EXPECT_EQ(5000, form->record().anniversary[3]);
        EXPECT_STREQ("5,000", form->anniversaryTexts()[3]);

        anniversaries(options, [](AnniversaryDlg& dialog) {
            EXPECT_EQ("5,000", dialog.edit(3)->text());
            retypeIn(dialog.edit(3), "");
            press(dialog, CtlId::Ok);
        });
        EXPECT_EQ(0, options.detailButton().ticked());
        EXPECT_EQ(0, form->record().anniversary[3]);
        press(options, CtlId::Cancel);
    });
}

TEST_F(ReportOptionTest, CancelInTheAnniversaryDialogChangesNothing)
{
    report([&](ReportOptionDlg& options) {
        anniversaries(options, [](AnniversaryDlg& dialog) {
            retypeIn(dialog.edit(1), "10,000");
            press(dialog, CtlId::Ok);
        });
        anniversaries(options, [](AnniversaryDlg& dialog) {
            retypeIn(dialog.edit(1), "7");
            retypeIn(dialog.edit(24), "300");
            press(dialog, CtlId::Cancel);
        });
        EXPECT_EQ(1, options.detailButton().ticked());
        press(options, CtlId::Cancel);
    });
    EXPECT_EQ(10000, form->record().anniversary[1]);
    EXPECT_EQ(0, form->record().anniversary[24]);
    EXPECT_STREQ("10,000", form->anniversaryTexts()[1]);
    EXPECT_STREQ("0", form->anniversaryTexts()[24]);
}

// Amounts entered, then Cancel in the report option dialog: they stay, survive a Calculate
// and lower the balance at the end of year 3 in the next report.
TEST_F(ReportOptionTest, AmountsKeptAfterCancelReachTheNextReport)
{
    report([&](ReportOptionDlg& options) {
        anniversaries(options, [](AnniversaryDlg& dialog) {
            retypeIn(dialog.edit(3), "5,000");
            press(dialog, CtlId::Ok);
        });
        press(options, CtlId::Cancel);
    });
    EXPECT_FALSE(reported());
    click(CtlId::Calculate);
    EXPECT_EQ(5000, form->record().anniversary[3]);

    report([&](ReportOptionDlg& options) {
        EXPECT_EQ(1, options.detailButton().ticked());
        press(options, CtlId::Ok);
    });
    ASSERT_TRUE(reported());
    const double* balance = form->record().balance.data();
    ASSERT_GT(form->record().balance.count(), 40);
    EXPECT_NEAR(5000, balance[35] - balance[36], 300);  // the lump sum and one month's principal
    EXPECT_NEAR(0, balance[34] - balance[35], 300);
}

TEST_F(ReportOptionTest, AnAmountTooLargeForTheRecordIsRefusedAndTheDialogStaysOpen)
{
    report([&](ReportOptionDlg& options) {
        anniversaries(options, [&](AnniversaryDlg& dialog) {
            retypeIn(dialog.edit(7), "100,000,000");
            press(dialog, CtlId::Ok);
            ASSERT_EQ(1u, recorder.boxes.size());
            EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("99,999,999")) << recorder.boxes[0].text;
            EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("Year 7")) << recorder.boxes[0].text;
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.edit(7), dialog.focusWidget());
            retypeIn(dialog.edit(7), "99,999,999");
            press(dialog, CtlId::Ok);
        });
        press(options, CtlId::Cancel);
    });
    EXPECT_EQ(99999999, form->record().anniversary[7]);
    EXPECT_EQ(1u, recorder.boxes.size());
}

TEST_F(ReportOptionTest, HelpButtonsAskForTheirDialogsTopics)
{
    report([&](ReportOptionDlg& options) {
        anniversaries(options, [](AnniversaryDlg& dialog) {
            press(dialog, CtlId::AnniversaryHelp);
            press(dialog, CtlId::Cancel);
        });
        press(options, CtlId::ReportOptionHelp);
        press(options, CtlId::Cancel);
    });
    ASSERT_EQ(2u, help.requests.size());
    EXPECT_EQ(HelpCommand::Context, help.requests[0].command);
    EXPECT_EQ(700u, help.requests[0].data);
    EXPECT_EQ(1000u, help.requests[1].data);
}

// The detail button as drawn on the screen: the grey arrow box whole inside the button (not
// cut at its bottom), and the tick drawn only when an anniversary amount is kept.
TEST_F(ReportOptionTest, DetailButtonShowsItsBoxesWholeAndTheTick)
{
    report([&](ReportOptionDlg& options) {
        QPushButton* button = options.controlAs<QPushButton>(CtlId::AnniversaryDetail);
        EXPECT_GE(button->height(), DetailButton::kMinimumHeight);
        EXPECT_LE(button->geometry().bottom(), options.height() - 1);
        const QImage unticked = button->grab().toImage();
        const DcRect box = options.detailButton().arrowBox();
        const DcRect tick = options.detailButton().tickBox();
        // The grey box's bottom edge is drawn (a dark frame line at its last row).
        const int bottom = box.bottom - 1, middle = (box.left + box.right) / 2;
        ASSERT_LT(bottom, unticked.height());
        EXPECT_LT(qGray(unticked.pixel(middle, bottom)), 128);
        EXPECT_EQ(qGray(unticked.pixel(middle, bottom - 2)), 192);  // grey inside
        const auto inkIn = [](const QImage& image, const DcRect& r) {
            int dark = 0;
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                for (int x = r.left + 2; x < r.right - 2; ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        EXPECT_EQ(inkIn(unticked, tick), 0);
        anniversaries(options, [&](AnniversaryDlg& dialog) {
            retypeIn(dialog.edit(3), "5,000");
            press(dialog, CtlId::Ok);
        });
        EXPECT_GT(inkIn(button->grab().toImage(), tick), 4);  // the cross
        press(options, CtlId::Cancel);
    });
}

// Help in the anniversary dialog opens the help window beside it: on the screen, and taking
// keys (it scrolls) while the dialog is still open.
TEST_F(ReportOptionTest, HelpWindowWorksWhileTheDialogIsOpen)
{
    ASSERT_TRUE(QFile::copy(QString(VRNW_RUNDIR) + "/varnwe.hlp", QString::fromStdString(path("varnwe.hlp"))));
    WindowHelpBackend engine;
    setHelpBackend(&engine);
    bool seen = false;
    report([&](ReportOptionDlg& options) {
        anniversaries(options, [&](AnniversaryDlg& dialog) {
            press(dialog, CtlId::AnniversaryHelp);
            QTextBrowser* window = engine.window();
            ASSERT_TRUE(window && window->isVisible());
            seen = true;
            EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
            EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
            window->activateWindow();
            QScrollBar* bar = window->verticalScrollBar();
            bar->setValue(0);
            QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
            EXPECT_GT(bar->value(), 0) << "the help window takes no keys while the dialog is open";
            press(dialog, CtlId::Cancel);
        });
        press(options, CtlId::Cancel);
    });
    EXPECT_TRUE(seen);
    engine.request(nullptr, "varnwe.hlp", HelpCommand::Quit, 0);
    setHelpBackend(&help);
}

class LateAnniversaryTest : public ReportOptionTest {
protected:
    void prepareFiles() override
    {
        stored = {{30, 2000}, {99, 1}};
        ReportOptionTest::prepareFiles();
    }
};

// Years 25 to 99 cannot be seen in the dialog, yet they tick the button, also after the
// anniversary dialog has shown the years 1 to 24 (all zero).
TEST_F(LateAnniversaryTest, TickTheButton)
{
    report([](ReportOptionDlg& options) {
        EXPECT_EQ(1, options.detailButton().ticked());
        anniversaries(options, [](AnniversaryDlg& dialog) {
            for (int k = 1; k <= 24; ++k)
                EXPECT_EQ("0", dialog.edit(k)->text());
            press(dialog, CtlId::Ok);
        });
        EXPECT_EQ(1, options.detailButton().ticked());
        press(options, CtlId::Cancel);
    });
    EXPECT_EQ(2000, form->record().anniversary[30]);
}

// The detail button's drawing on the recording device: the geometry for a button of
// 125 x 14 dialog units, the frame as the default button, the cross when ticked.
TEST_F(ReportOptionTest, DetailButtonDrawing)
{
    ReportOptionDlg options(form, ResId::DialogReportOption);
    DetailButton& detail = options.detailButton();
    // The template's rectangle, at least as high as the arrow box with its margins.
    QRect pixels = TemplateDialog::toPixels(options.font(), 6, 79, 125, 14);
    pixels.setHeight(std::max(pixels.height(), DetailButton::kMinimumHeight));
    EXPECT_EQ(pixels, options.control(CtlId::AnniversaryDetail)->geometry());
    const int r = pixels.width(), b = pixels.height();
    const DcRect item{0, 0, r, b};
    using Op = RecordingDeviceContext::Op;

    RecordingDeviceContext dc;
    detail.drawEntireItem(dc, item, 0);
    EXPECT_EQ((DcRect{4, 4, 16, 16}), detail.tickBox());
    EXPECT_EQ((DcRect{r - 24, 4, r - 4, 24}), detail.arrowBox());
    EXPECT_EQ((DcRect{16, 6, r - 24, b - 6}), detail.textRect());
    const DcPoint arrow[7] = {{r - 16, 10}, {r - 12, 10}, {r - 12, 16}, {r - 10, 16}, {r - 14, 20}, {r - 18, 16}, {r - 16, 16}};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(arrow[k], detail.arrow()[k]) << k;

    // Frame, caption, tick box, grey arrow box, black arrow; no cross, no focus rectangle.
    ASSERT_EQ(5u, dc.calls.size());
    EXPECT_EQ(Op::Rectangle, dc.calls[0].op);
    EXPECT_EQ(item, dc.calls[0].rect);
    EXPECT_EQ(Op::DrawText, dc.calls[1].op);
    EXPECT_EQ("Anniversary Payment Detail", dc.calls[1].text);
    EXPECT_EQ(detail.textRect(), dc.calls[1].rect);
    EXPECT_EQ(kTextCenter | kTextWordBreak | kTextNoClip, dc.calls[1].format);
    EXPECT_EQ(detail.tickBox(), dc.calls[2].rect);
    EXPECT_EQ(detail.arrowBox(), dc.calls[3].rect);
    EXPECT_EQ((DcColor{192, 192, 192}), dc.calls[3].brush.color);
    EXPECT_EQ(Op::Polygon, dc.calls[4].op);
    EXPECT_EQ(std::vector<DcPoint>(arrow, arrow + 7), dc.calls[4].points);
    EXPECT_EQ(kBlack, dc.calls[4].brush.color);

    // Ticked and focused: the cross (two diagonals) and the focus rectangle around the text.
    detail.setTicked(true);
    dc.calls.clear();
    detail.drawEntireItem(dc, item, kItemFocus);
    ASSERT_EQ(8u, dc.calls.size());
    EXPECT_EQ(Op::FocusRect, dc.calls[2].op);
    EXPECT_EQ(detail.textRect(), dc.calls[2].rect);
    EXPECT_EQ(Op::LineTo, dc.calls[4].op);
    EXPECT_EQ((DcPoint{4, 4}), dc.calls[4].from);
    EXPECT_EQ((DcPoint{16, 16}), dc.calls[4].at);
    EXPECT_EQ((DcPoint{16, 4}), dc.calls[5].from);
    EXPECT_EQ((DcPoint{4, 16}), dc.calls[5].at);
    // The brushes are put back.
    EXPECT_EQ(kWhite, dc.calls[0].brush.color);

    // The frame's rectangles before the caption: plain or as the default button, for a
    // whole drawing and for a press.
    const struct {
        bool isDefault;
        bool pressed;
        std::vector<DcRect> frame;
    } cases[] = {
        {false, false, {item}},
        {true, false, {item, item.inflated(-1)}},
        {false, true, {item}},
        {true, true, {item, item.inflated(1), item, item.inflated(-1), item.inflated(-2)}},
    };
    for (const auto& c : cases) {
        detail.button()->setDefault(c.isDefault);
        dc.calls.clear();
        if (c.pressed)
            detail.drawSelectionChange(dc, item, kItemSelected);
        else
            detail.drawEntireItem(dc, item, 0);
        std::vector<DcRect> frame;
        for (const auto& call : dc.calls) {
            if (call.op != Op::Rectangle)
                break;
            frame.push_back(call.rect);
        }
        EXPECT_EQ(c.frame, frame) << "default " << c.isDefault << ", pressed " << c.pressed;
        EXPECT_EQ(Op::DrawText, dc.calls[frame.size()].op);
    }
}

}  // namespace
