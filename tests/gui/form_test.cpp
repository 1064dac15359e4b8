// The mortgage form driven as a user would: keystrokes into the edits, clicks on the buttons.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "engine/defwrite.h"
#include "resources/commandids.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "tests/gui/formtest.h"
#include "tests/gui/guitest.h"
#include "windows/mortdlg.h"
#include "windows/reportoptdlg.h"
#include "windows/validate.h"
#include "windows/varnwmdi.h"

namespace {

TEST_F(FormTest, NewFormShowsTheDefaultMortgage)
{
    EXPECT_EQ("7.25", text(CtlId::Interest));
    EXPECT_EQ("100,000.00", text(CtlId::Principal));
    EXPECT_EQ("0.00", text(CtlId::Payment));
    EXPECT_EQ("25", text(CtlId::Years));
    EXPECT_EQ("0", text(CtlId::FurtherPayments));
    EXPECT_EQ("2", text(CtlId::Compounding));
    EXPECT_EQ(0, form->controlAs<QComboBox>(CtlId::Frequency)->currentIndex());
    EXPECT_EQ(QString("Month"), form->controlAs<QLabel>(CtlId::PeriodUnit)->text());
}

TEST_F(FormTest, PaymentPrincipalAndPeriodSolvedInTurn)
{
    click(CtlId::Calculate);
    ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text;
    // 100,000 at 7.25 % compounded twice a year, 25 years, monthly.
    EXPECT_EQ("715.92", text(CtlId::Payment));

    // The principal that payment carries (the payment was rounded to the cent).
    retype(CtlId::Principal, "0");
    click(CtlId::Calculate);
    EXPECT_EQ("100,000.19", text(CtlId::Principal));

    // A larger payment shortens the period: whole years and further payments.
    retype(CtlId::Principal, "100000");
    retype(CtlId::Payment, "1,000");
    click(CtlId::Calculate);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(QString::number(form->record().years), text(CtlId::Years));
    EXPECT_EQ(QString::number(form->record().furtherPayments), text(CtlId::FurtherPayments));
    EXPECT_LT(form->record().years, 25);
    EXPECT_GT(form->record().years, 0);

    // A picture of the form to look at.
    QDir().mkpath(VRNW_SHOTS);
    EXPECT_TRUE(window->grab().save(QString(VRNW_SHOTS) + "/form-period-solved.png"));
}

TEST_F(FormTest, TooFewValuesShowText28AndKeepTheControls)
{
    retype(CtlId::Payment, "0");
    retype(CtlId::Principal, "");
    click(CtlId::Calculate);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("Missing data")) << recorder.boxes[0].text;
    EXPECT_EQ("", text(CtlId::Principal));
    EXPECT_EQ("0", text(CtlId::Payment));
}

TEST_F(FormTest, TypingIsFilteredKeyByKey)
{
    retype(CtlId::Interest, "7.2.5");
    EXPECT_EQ("7.25", text(CtlId::Interest));
    retype(CtlId::Compounding, "1a2");
    EXPECT_EQ("12", text(CtlId::Compounding));
    retype(CtlId::Principal, "1,2,3");
    EXPECT_EQ("1,2,3", text(CtlId::Principal));  // kept as typed; the transfer refuses it
    retype(CtlId::Principal, "1,230");
    retype(CtlId::Payment, "-5");
    EXPECT_EQ("5", text(CtlId::Payment));
    form->transferData(TransferDirection::Get);
    EXPECT_DOUBLE_EQ(1230.0, form->record().principal);
    EXPECT_DOUBLE_EQ(0.0725, form->record().rate);
    EXPECT_EQ(12, form->record().compoundingPerYear);
    // An edit takes at most its slot less one character.
    retype(CtlId::Payment, QString(25, '9'));
    EXPECT_EQ(19, text(CtlId::Payment).size());
}

// Refused keys one after another: each is put back and the field keeps the text before it,
// in the form's fields and in an edit with the validators of the anniversary amounts and the
// margins.
TEST_F(FormTest, RefusedKeysInARowLeaveTheAcceptedText)
{
    struct Case {
        int id;
        const char* keys;
        const char* shown;
    };
    for (const Case& c : {Case{CtlId::Compounding, "4xy", "4"}, Case{CtlId::Compounding, "4xyz5", "45"},
                          Case{CtlId::Years, "2..5", "25"}, Case{CtlId::FurtherPayments, "a-b3", "3"},
                          Case{CtlId::Payment, "ab", ""}, Case{CtlId::Payment, "1x-y2", "12"},
                          Case{CtlId::Interest, "7.2..5", "7.25"}, Case{CtlId::Interest, "7.2...5", "7.25"},
                          Case{CtlId::Principal, "9.5.x.1", "9.51"}}) {
        retype(c.id, c.keys);
        EXPECT_EQ(c.shown, text(c.id)) << c.id << " " << c.keys;
    }
    QLineEdit amount, margin;
    new EditValidation(&amount, std::make_unique<NumericValidator>(0, 1, 0));
    new EditValidation(&margin, std::make_unique<NumericValidator>(0, 0, 0));
    retypeIn(&amount, "1,0.x00");
    EXPECT_EQ("1,000", amount.text());
    retypeIn(&margin, "5,.7");
    EXPECT_EQ("57", margin.text());
}

TEST_F(FormTest, PastedLetterInADigitsOnlyFieldIsReportedOnTabAndKeepsTheFocus)
{
    QLineEdit* years = edit(CtlId::Years);
    years->setFocus();
    years->selectAll();
    QApplication::clipboard()->setText("2x5");
    QTest::keyClick(years, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ("2x5", years->text());
    QTest::keyClick(years, Qt::Key_Tab);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ("Invalid character in input: Years", recorder.boxes[0].text);  // the field is named
    EXPECT_TRUE(years->hasFocus());

    // Leaving it for another field reports it too and brings the focus back.
    edit(CtlId::FurtherPayments)->setFocus();
    settle();
    EXPECT_EQ(2u, recorder.boxes.size());
    EXPECT_TRUE(years->hasFocus());

    // Done is the cancel button: leaving for it checks nothing, and the window closes.
    click(2);
    settle();
    EXPECT_EQ(2u, recorder.boxes.size());
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());
}

TEST_F(FormTest, ClosingWindowsWithAnInvalidFieldAsksNothing)
{
    newMortgage();
    for (QMdiSubWindow* w : app->mdiClient()->subWindowList()) {
        auto* years = dynamic_cast<VarnWMDIChild*>(w)->clientDialog()->controlAs<QLineEdit>(CtlId::Years);
        app->mdiClient()->setActiveSubWindow(w);
        years->setFocus();
        years->setText("2x");
    }
    window->close();
    settle();
    frame().dispatchCommand(CmdId::CloseAll);
    settle();
    EXPECT_TRUE(app->mdiClient()->subWindowList().isEmpty());
    EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text;
}

TEST_F(FormTest, MinimizedAndRestoredTheFormIsUnchanged)
{
    retype(CtlId::Payment, "1,234");
    window->showMinimized();
    settle();
    EXPECT_TRUE(form->minimized());
    EXPECT_FALSE(form->icon().isNull());
    window->showNormal();
    settle();
    EXPECT_FALSE(form->minimized());
    EXPECT_EQ("1,234", text(CtlId::Payment));
    EXPECT_EQ("7.25", text(CtlId::Interest));
}

TEST_F(FormTest, FrequencyChangesTheLabelAtOnceAndTheRecordOnlyAtTheNextTransfer)
{
    form->controlAs<QComboBox>(CtlId::Frequency)->setCurrentIndex(2);
    EXPECT_EQ(QString("Two weeks"), form->controlAs<QLabel>(CtlId::PeriodUnit)->text());
    EXPECT_EQ(12, form->record().paymentsPerYear);
    click(CtlId::Calculate);
    EXPECT_EQ(26, form->record().paymentsPerYear);
    EXPECT_EQ(QString("Two weeks"), form->controlAs<QLabel>(CtlId::PeriodUnit)->text());
}

TEST_F(FormTest, ReportAndEnterAskTheTypeThenSolveBuildTheScheduleAndOpenAReportWindow)
{
    retype(CtlId::Payment, "0");
    whenOpen<ReportOptionDlg>([](ReportOptionDlg& options) { options.controlAs<QPushButton>(CtlId::Ok)->click(); });
    QTest::keyClick(edit(CtlId::Payment), Qt::Key_Return);  // Enter acts as the default Report button
    settle();
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ("715.92", text(CtlId::Payment));
    EXPECT_GT(form->record().balance.count(), 0);
    ASSERT_EQ(1u, form->reportWindows().size());
    EXPECT_TRUE(form->reportWindows()[0]->isVisible());

    // Refused inputs: the solver's message and no further window.
    retype(CtlId::Interest, "0");
    whenOpen<ReportOptionDlg>([](ReportOptionDlg& options) { options.controlAs<QPushButton>(CtlId::Ok)->click(); });
    click(CtlId::Report);
    settle();
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ(1u, form->reportWindows().size());
}

// No typed value ends the program or changes without a word: a value the record or the
// field cannot hold is refused with a message naming the limit, the field gets the focus
// back, and the form keeps every text and the record as they were.
TEST_F(FormTest, ValuesTheFieldsCannotHoldAreRefused)
{
    const struct {
        int field;
        const char* typed;
        const char* message;  // a part of the message
    } cases[] = {
        {CtlId::Principal, "12345678901234", "the largest amount accepted is 99,999,999.99"},
        {CtlId::Payment, "100,000,000", "the largest amount accepted is 99,999,999.99"},
        {CtlId::Interest, "100.000001", "the largest amount accepted is 100"},
        // Every number of years above the parameters' maximum gets the solver's message naming it.
        {CtlId::Years, "99999", "The amortization period is longer than allowed: Maximum 50 years"},
        {CtlId::Years, "51", "The amortization period is longer than allowed: Maximum 50 years"},
        {CtlId::Compounding, "99999", "the largest number accepted is 32,767"},
        {CtlId::FurtherPayments, "9999999999999999999", "the largest number accepted is 32,767"},
        {CtlId::FurtherPayments, "12", "Further payments must be fewer than the payments of a year"},
        {CtlId::Interest, "6.1234567", "the most decimals accepted: 6"},
        {CtlId::Payment, "715.925", "the most decimals accepted: 2"},
        // A comma is a thousands separator only between groups of three digits.
        {CtlId::Interest, "7,5", "Wrong number: Annual"},
        {CtlId::Principal, "1,0", "Wrong number: Principal 1,0"},
        {CtlId::Payment, "1,,000", "Wrong number: Payment 1,,000"},
    };
    for (const auto& c : cases) {
        recorder.boxes.clear();
        const QString before = text(c.field);
        retype(c.field, c.typed);
        click(CtlId::Calculate);
        ASSERT_EQ(1u, recorder.boxes.size()) << c.typed;
        EXPECT_NE(std::string::npos, recorder.boxes[0].text.find(c.message)) << recorder.boxes[0].text;
        EXPECT_EQ(QString(c.typed), text(c.field));
        EXPECT_TRUE(edit(c.field)->hasFocus()) << c.typed;
        EXPECT_EQ(25, form->record().years);
        EXPECT_EQ(2, form->record().compoundingPerYear);
        EXPECT_DOUBLE_EQ(100000, form->record().principal);
        EXPECT_DOUBLE_EQ(0, form->record().payment);
        retype(c.field, before);
    }

    // The same through Report: the message, no report, the window stays.
    recorder.boxes.clear();
    retype(CtlId::Principal, "12345678901234");
    whenOpen<ReportOptionDlg>([](ReportOptionDlg& options) { options.controlAs<QPushButton>(CtlId::Ok)->click(); });
    click(CtlId::Report);
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("99,999,999.99"));
    EXPECT_EQ(1, app->mdiClient()->subWindowList().size());

    // The limits themselves are taken: the largest principal, eleven further payments.
    recorder.boxes.clear();
    retype(CtlId::Principal, "99,999,999.99");
    retype(CtlId::Years, "2");
    retype(CtlId::FurtherPayments, "11");
    click(CtlId::Calculate);
    EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text;
    EXPECT_EQ("99,999,999.99", text(CtlId::Principal));
    EXPECT_EQ(11, form->record().furtherPayments);
}

// The rate is shown with the decimals it has, so the next Calculate uses what is shown.
TEST_F(FormTest, RateKeepsItsDecimals)
{
    retype(CtlId::Interest, "6.125");
    retype(CtlId::Payment, "0");
    click(CtlId::Calculate);
    EXPECT_EQ("6.125", text(CtlId::Interest));
    const QString payment = text(CtlId::Payment);
    retype(CtlId::Payment, "0");
    click(CtlId::Calculate);
    EXPECT_EQ("6.125", text(CtlId::Interest));
    EXPECT_EQ(payment, text(CtlId::Payment));
    EXPECT_DOUBLE_EQ(0.06125, form->record().rate);

    for (const auto& [typed, shown] : {std::pair{"7", "7.00"}, {"7.1", "7.10"}, {"12.123456", "12.123456"}}) {
        retype(CtlId::Interest, typed);
        retype(CtlId::Payment, "0");
        click(CtlId::Calculate);
        EXPECT_EQ(QString(shown), text(CtlId::Interest));
    }
    EXPECT_TRUE(recorder.boxes.empty()) << recorder.boxes[0].text;
}

class LargePrincipalTest : public FormTest {
protected:
    void prepareFiles() override
    {
        principal = 12345678901234;
        FormTest::prepareFiles();
    }
};

// A principal of 14 digits in "mortgage.v": the window opens and says so, the field is left
// empty, and Calculate goes on as with an empty principal.
TEST_F(LargePrincipalTest, IsReportedAndLeftOut)
{
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("mortgage.v")) << recorder.boxes[0].text;
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("12345678901234")) << recorder.boxes[0].text;
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("99,999,999.99")) << recorder.boxes[0].text;
    EXPECT_EQ("", text(CtlId::Principal));
    click(CtlId::Calculate);
    ASSERT_EQ(2u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[1].text.find("Missing data")) << recorder.boxes[1].text;
    EXPECT_EQ(1, app->mdiClient()->subWindowList().size());
}

// A message reads right where it is used: a maximum carries its unit, and the period check
// does not speak of the schedule of every payment.
TEST_F(FormTest, PeriodMessagesNameTheMaximumWithItsUnit)
{
    const struct {
        const char* years;
        const char* payment;
        const char* starts;
    } cases[] = {
        {"60", "0", "The amortization period is longer than allowed: Maximum 50 years"},
        // 603.00 just covers the monthly interest of 100,000 at 7.25 %: the period is far too long.
        {"0", "603.00", "The amortization period exceeds the maximum: Maximum 50 years"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        recorder.boxes.clear();
        retype(CtlId::Years, c.years);
        retype(CtlId::Payment, c.payment);
        click(CtlId::Calculate);
        ASSERT_EQ(1u, recorder.boxes.size());
        EXPECT_EQ(0u, recorder.boxes[0].text.find(c.starts)) << recorder.boxes[0].text;
        EXPECT_EQ(std::string::npos, recorder.boxes[0].text.find("two years"));
    }
}

class OddFrequencyTest : public FormTest {
protected:
    void prepareFiles() override
    {
        perYear = 13;
        FormTest::prepareFiles();
    }
};

// A stored frequency the form cannot show is reported once, when the file is read, and
// monthly payments are used; windows open normally.
TEST_F(OddFrequencyTest, WarnsOnceAndUsesMonthly)
{
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_NE(std::string::npos, recorder.boxes[0].text.find("13")) << recorder.boxes[0].text;
    EXPECT_EQ(QString("Month"), form->controlAs<QLabel>(CtlId::PeriodUnit)->text());
    newMortgage();
    EXPECT_EQ(1u, recorder.boxes.size());
}

// OK of a modal dialog asks every validated edit first.
TEST_F(FormTest, ModalDialogStaysOpenWhileAFieldIsInvalid)
{
    TemplateDialog dialog(nullptr, ResId::DialogMortgage, TemplateDialog::Use::Modal);
    dialog.attachValidator(CtlId::Compounding, std::make_unique<FilterValidator>("0-9"));
    dialog.attachValidator(CtlId::Interest, std::make_unique<NumericValidator>(2, 1, 0));
    dialog.controlAs<QLineEdit>(CtlId::Compounding)->setText("12");
    dialog.controlAs<QLineEdit>(CtlId::Interest)->setText("1-2");
    EXPECT_FALSE(dialog.validateAll());
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ("Input not valid", recorder.boxes[0].text.substr(0, 15));
    // A form's validators name their fields.
    recorder.boxes.clear();
    form->controlAs<QLineEdit>(CtlId::Interest)->setText("1-2");
    EXPECT_FALSE(form->validateAll());
    ASSERT_EQ(1u, recorder.boxes.size());
    EXPECT_EQ("Input not valid: Annual interest rate", recorder.boxes[0].text);

    dialog.controlAs<QLineEdit>(CtlId::Interest)->setText("1,2.5");
    EXPECT_TRUE(dialog.validateAll());
}

TEST(Validators, Rules)
{
    const struct {
        const char* what;
        std::unique_ptr<Validator> v;
        const char* text;
        bool input;
        bool valid;
    } cases[] = {
        {"digits", std::make_unique<FilterValidator>("0-9"), "123", true, true},
        {"digits", std::make_unique<FilterValidator>("0-9"), "1a", false, false},
        {"digits", std::make_unique<FilterValidator>("0-9"), "", true, true},
        {"amount", std::make_unique<NumericValidator>(2, 1, 0), "1,2,3.5", true, true},
        {"amount", std::make_unique<NumericValidator>(2, 1, 0), "7.2.5", false, true},  // only typing refuses it
        {"amount", std::make_unique<NumericValidator>(2, 1, 0), "-5", false, false},
        {"no point", std::make_unique<NumericValidator>(0, 0, 0), "1.5", false, false},
        {"minus", std::make_unique<NumericValidator>(0, 0, 2), "-12", true, true},
        {"minus", std::make_unique<NumericValidator>(0, 0, 2), "1-2", false, true},
        {"plus", std::make_unique<NumericValidator>(0, 0, 1), "1+", false, true},
        {"range double", std::make_unique<RangeValidatorDouble>(1, 10, 2, 0, 0), "5.5", true, true},
        {"range double", std::make_unique<RangeValidatorDouble>(1, 10, 2, 0, 0), "10.5", true, false},
        {"range double", std::make_unique<RangeValidatorDouble>(1, 10, 2, 0, 0), "", true, false},
        {"range long", std::make_unique<RangeValidatorLong>(1, 10, 0, 0, 0), "10", true, true},
        {"range long", std::make_unique<RangeValidatorLong>(1, 10, 0, 0, 0), "11", true, false},
        {"range long", std::make_unique<RangeValidatorLong>(0, 10, 0, 0, 0), "", true, true},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.input, c.v->isValidInput(text, false)) << c.what << " '" << c.text << "'";
        EXPECT_EQ(c.valid, c.v->isValid(c.text)) << c.what << " '" << c.text << "'";
    }
}

}  // namespace
