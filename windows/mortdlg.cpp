#include "windows/mortdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/costofborrowing.h"
#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "engine/valuelimits.h"
#include "jlib/commanum.h"
#include "jlib/guard.h"
#include "jlib/interr.h"
#include "jlib/loggedline.h"
#include "jlib/sprintfx.h"
#include "jlib/str2dfc.h"
#include "jlib/textnum.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/qt/helpeng.h"
#include "reportwin/aprchoice.h"
#include "reportwin/jprinter.h"
#include "reportwin/mreport.h"
#include "resources/commandids.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "cases/casewrite.h"
#include "windows/costsdlg.h"
#include "windows/formvalues.h"
#include "windows/mortfile.h"
#include "windows/reportoptdlg.h"
#include "windows/termsdlg.h"
#include "windows/validate.h"
#include "windows/windowhost.h"

namespace {
constexpr unsigned kStyle = kFormBoxStyle;

// Report types: the number and the text id of their name, in list order.
struct ReportType {
    int16_t type;
    uint16_t textId;
};
// reportType_ is later taken from the list selection itself, not from the type column, so an
// entry's position must equal its type: position 1 is type 1.
constexpr ReportType kReportTypes[] = {{0, TextId::RowPerYear}, {1, TextId::RowPerPayment}};
}  // namespace

MortgageDlg::MortgageDlg(QWidget* parent, uint16_t resourceId) : TemplateDialog(parent, resourceId, Use::Child)
{
    if (const MortgageDefaultData* defaults = theDefaultData())
        record_ = *defaults;
    if (const WindowHost* host = windowHost())
        changingTerms_.clientFrench = host->newClientFrench();

    // The controls' slots, in the order the controls were made.
    transfer_.addText(control(CtlId::Compounding), xfer_.compounding, sizeof xfer_.compounding);
    transfer_.addNumber(control(CtlId::Interest), xfer_.interest, sizeof xfer_.interest);
    transfer_.addList(control(CtlId::Frequency), &xfer_.frequency);
    transfer_.addText(control(CtlId::Years), xfer_.years, sizeof xfer_.years);
    transfer_.addText(control(CtlId::FurtherPayments), xfer_.furtherPayments, sizeof xfer_.furtherPayments);
    transfer_.addNumber(control(CtlId::Payment), xfer_.payment, sizeof xfer_.payment);
    transfer_.addNumber(control(CtlId::Principal), xfer_.principal, sizeof xfer_.principal);
    transfer_.addText(control(CtlId::PeriodUnit), xfer_.unitLabel, sizeof xfer_.unitLabel);

    const TextString& texts = theTexts();
    for (const ReportType& r : kReportTypes)
        reportTypes_.strings.emplace_back(texts.text(r.textId));
    reportTypes_.selection = reportSettings().defaultReportType;
    for (const PaymentFrequencies::Entry& f : PaymentFrequencies::all())
        xfer_.frequency.strings.emplace_back(texts.text(f.textId));

    // The messages of a refused text name the field.
    const struct {
        int id;
        uint16_t name;
    } wholeFields[] = {{CtlId::Compounding, TextId::CompoundingPerYear},
                       {CtlId::Years, TextId::YearsWord},
                       {CtlId::FurtherPayments, TextId::FurtherPaymentsWord}},
      amountFields[] = {{CtlId::Interest, TextId::AnnualRate},
                        {CtlId::Payment, TextId::PaymentWord},
                        {CtlId::Principal, TextId::PrincipalWord}};
    for (const auto& f : wholeFields)
        attachValidator(f.id, std::make_unique<FilterValidator>("0-9"), texts.text(f.name));
    for (const auto& f : amountFields)
        attachValidator(f.id, std::make_unique<NumericValidator>(2, 1, 0), texts.text(f.name));

    if (auto* list = controlAs<QComboBox>(CtlId::Frequency))
        connect(list, &QComboBox::currentIndexChanged, this, [this] { evFrequencyChange(); });
    commands_.add(CmdId::ScheduleAndReport,
                  [this] { guardCommand([this] { scheduleAndReport(); }, "mortdlg", __LINE__, __DATE__, kStyle); });
    commands_.add(CmdId::SolveAndReport,
                  [this] { guardCommand([this] { solveAndReport(); }, "mortdlg", __LINE__, __DATE__, kStyle); });

    if (++openMortgageDialogs() == 1) {
        WindowHost* host = windowHost();
        if (!host)
            internalError(41, "mortdlg", LoggedLine::kMortdlgHost, __DATE__);
        host->mortgageFormsOpen(true);
    }

    functions_.plan = &changingTerms_;
    commands_.add(CmdId::FileSave, [this] { save(); });
    commands_.add(CmdId::FileSaveAs, [this] { saveAs(); });

    // Set-up: the controls show the record, the label the selected frequency.
    transferData(TransferDirection::Set);
    evFrequencyChange();
    savedState_ = formState();
}

void MortgageDlg::openRecord(const MORTGAGE_DATA& data, const QString& path, const TermPlan& changingTerms)
{
    static_cast<MORTGAGE_DATA&>(record_) = data;
    changingTerms_ = changingTerms;
    // The form's principal is the loan the schedule runs on: the principal and the financed fees.
    addFinancedFees(record_, changingTerms_);
    transferData(TransferDirection::Set);
    evFrequencyChange();
    filePath_ = path;
    savedState_ = formState();
}

// Reads the controls into the text buffers but converts nothing, so the record is not changed and
// even a text that a Get would refuse counts as a change. The comparison is by text: 7.5 retyped
// as 7.50 is a modification.
std::string MortgageDlg::formState()
{
    transfer_.transfer(TransferDirection::Get);
    std::string state;
    // The line break keeps neighbouring fields apart: without it, 1 followed by 23 would give the
    // same state as 12 followed by 3.
    for (const char* text : {xfer_.compounding, xfer_.interest, xfer_.years, xfer_.furtherPayments, xfer_.payment,
                             xfer_.principal})
        state.append(text).push_back('\n');
    state += std::to_string(xfer_.frequency.selection);
    for (int32_t amount : record_.anniversary)
        state += ' ' + std::to_string(amount);
    return state + '\n' + planCaseText(changingTerms_);
}

bool MortgageDlg::modified() { return formState() != savedState_; }

bool MortgageDlg::saveTo(const QString& path)
{
    // What is saved is what the fields show, checked as Calculate checks them.
    if (!validateAll() || !transferData(TransferDirection::Get))
        return false;
    if (!writeMortgageFile(path, withoutFinancedFees(record_, changingTerms_), changingTerms_))
        return false;
    savedState_ = formState();
    filePath_ = path;
    emit fileChanged(path);  // also when saved again: the file is the most recent one
    return true;
}

bool MortgageDlg::save() { return filePath_.isEmpty() ? saveAs() : saveTo(filePath_); }

bool MortgageDlg::saveAs()
{
    // No value means the dialog was cancelled: nothing is written and the form keeps the file it
    // had.
    const std::optional<QString> chosen = askSaveAsPath(this, filePath_, parentWidget());
    return chosen && saveTo(*chosen);
}

bool MortgageDlg::canClose()
{
    if (filePath_.isEmpty() || !modified())
        return true;
    switch (askSaveChanges(filePath_)) {
    // A refused field, a cancelled dialog or a failed write makes save answer false, which keeps
    // the window open with the entries still in it.
    case UnsavedChangesAnswer::Save: return save();
    case UnsavedChangesAnswer::Discard: return true;
    case UnsavedChangesAnswer::Cancel: break;
    }
    return false;
}

// A report closed earlier has left a null QPointer, and deleting null does nothing. Leaving the
// rest to Qt's parent and child clean-up would be too late: that runs in the base destructor,
// after record_ and the other members are gone.
MortgageDlg::~MortgageDlg()
{
    // The report windows read this form's record: they go before it does.
    for (const QPointer<MortReport>& report : reports_)
        delete report.data();

    if (--openMortgageDialogs() == 0)
        if (WindowHost* host = windowHost())
            host->mortgageFormsOpen(false);
}

void MortgageDlg::evFrequencyChange()
{
    auto* list = controlAs<QComboBox>(CtlId::Frequency);
    auto* label = controlAs<QLabel>(CtlId::PeriodUnit);
    if (!list || !label)
        return;
    // The index is -1 when nothing is selected; the label then keeps its text.
    const int k = list->currentIndex();
    if (k >= 0 && k < static_cast<int>(PaymentFrequencies::all().size()))
        label->setText(QString::fromLocal8Bit(theTexts().text(PaymentFrequencies::all()[k].textId)));
}

void MortgageDlg::cmHelp()
{
    if (WindowHost* host = windowHost())
        helpRequest(this, host->helpFile(), HelpCommand::Context, ResId::DialogMortgage);
}

void MortgageDlg::buttonCommand(int id)
{
    switch (id) {
    case CtlId::Calculate: calculate(); break;
    case CtlId::Report: cmReport(); break;
    case CtlId::Terms: cmTerms(); break;
    case CtlId::Costs: cmCosts(); break;
    case CtlId::Help: cmHelp(); break;
    default: break;
    }
}

// Set formats the values into the text buffers first and fills the controls in one transfer at the
// end. Get works the other way round: all texts are read and checked before the first record field
// is assigned, so a refusal cannot leave the record half changed.
bool MortgageDlg::transferData(TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        // A value beyond the program's limits (only the default mortgage can hold one) is
        // reported with the name of its file and its field left empty, instead of ending the
        // program.
        const TextString& texts = theTexts();
        const auto unfit = [&](uint16_t field, double x, const ValueLimit& limit, uint16_t limitWords, char* text) {
            const char* file = theDefaultData() ? theDefaultData()->fileName : "";
            if (const char* slash = std::strrchr(file, '/'))
                file = slash + 1;
            char what[100];
            // At most 30 + 2 + 60 characters and the closing null, 93 bytes, go into the 100 of
            // what, so long names are cut rather than overflowing.
            std::snprintf(what, sizeof what, "%.30s: %.60s", file, texts.text(field));
            refuseValue(TextId::DefaultValueDoesNotFit, what, valueText(x).c_str(), limitWords, largestText(limit));
            // Empties the field's text alone; the record still holds the value that did not fit.
            text[0] = '\0';
        };
        // The record holds the rate as a fraction and the field shows a percentage: 0.075 is
        // checked and shown as 7.5, and the Get divides by 100 again.
        if (rateFits(record_.rate * 100))
            rateText(xfer_.interest, record_.rate * 100, sizeof xfer_.interest);
        else
            unfit(TextId::AnnualRate, record_.rate * 100, Limits::kRatePercent, TextId::LargestAmountAccepted,
                  xfer_.interest);
        integerText(xfer_.years, record_.years, sizeof xfer_.years);
        integerText(xfer_.furtherPayments, record_.furtherPayments, sizeof xfer_.furtherPayments);
        // Starting from -1 makes a number of payments per year that is missing from the table show
        // up below, instead of passing as the first entry.
        xfer_.frequency.selection = -1;
        for (size_t k = 0; k < PaymentFrequencies::all().size(); ++k)
            if (PaymentFrequencies::all()[k].perYear == record_.paymentsPerYear) {
                xfer_.frequency.selection = static_cast<int>(k);
                break;
            }
        if (xfer_.frequency.selection < 0)
            internalError(41, "mortdlg", LoggedLine::kMortdlgFrequency, __DATE__);
        integerText(xfer_.compounding, record_.compoundingPerYear, sizeof xfer_.compounding);
        if (amountFits(record_.payment))
            amountText(xfer_.payment, record_.payment, sizeof xfer_.payment, Limits::kAmount.decimals);
        else
            unfit(TextId::PaymentWord, record_.payment, Limits::kAmount, TextId::LargestAmountAccepted, xfer_.payment);
        if (amountFits(record_.principal))
            amountText(xfer_.principal, record_.principal, sizeof xfer_.principal, Limits::kAmount.decimals);
        else
            unfit(TextId::PrincipalWord, record_.principal, Limits::kAmount, TextId::LargestAmountAccepted,
                  xfer_.principal);
        // These texts have no slot in transfer_; they are reached through anniversaryTexts(), so a
        // Set refreshes the buffers and no control of this form.
        for (int k = 0; k < 25; ++k)
            integerText(anniversaries_[k], record_.anniversary[k], sizeof anniversaries_[k]);
        transfer_.transfer(TransferDirection::Set);
    } else if (direction == TransferDirection::Get) {
        transfer_.transfer(TransferDirection::Get);
        if (!fieldsFit())
            return false;
        record_.rate = textToDouble(xfer_.interest) / 100;
        // Years and further payments are read as plain integers, without separators; the
        // check above has made sure they fit 16 bits.
        record_.years = static_cast<int16_t>(parseLong(xfer_.years));
        record_.furtherPayments = static_cast<int16_t>(parseLong(xfer_.furtherPayments));
        const int k = xfer_.frequency.selection;
        // With no frequency selected the record keeps the one it had.
        if (k >= 0 && k < static_cast<int>(PaymentFrequencies::all().size()))
            record_.paymentsPerYear = PaymentFrequencies::all()[k].perYear;
        record_.compoundingPerYear = static_cast<int16_t>(parseLong(xfer_.compounding));
        record_.payment = textToDouble(xfer_.payment);
        record_.principal = textToDouble(xfer_.principal);
        for (int j = 0; j < 25; ++j)
            record_.anniversary[j] = textToLong(anniversaries_[j]);
        // The agent's names come from the current report parameters, not from a control. Copying
        // 29 bytes and writing the null by hand gives a proper string even when the source has
        // none in those bytes; boundedCopy then fits it to the record's field.
        const ReportParameters& parameters = currentReportParameters();
        char name[30];
        std::memcpy(name, parameters.agentFirstName, 29);
        name[29] = '\0';
        boundedCopy(record_.agentFirstName, name, sizeof record_.agentFirstName);
        std::memcpy(name, parameters.agentLastName, 29);
        name[29] = '\0';
        boundedCopy(record_.agentLastName, name, sizeof record_.agentLastName);
    } else {
        transfer_.transfer(direction);
    }
    return true;
}

void MortgageDlg::focusField(int id)
{
    if (auto* edit = controlAs<QLineEdit>(id)) {
        edit->setFocus();
        // With the whole text selected, the next key typed replaces the refused entry.
        edit->selectAll();
    }
}

bool MortgageDlg::fieldsFit()
{
    // The answer is 0 when all fields fit, otherwise the id of the refused control, which serves
    // directly as the place to put the focus.
    const int refused = refusedField(xfer_, record_.paymentsPerYear);
    if (refused != 0)
        focusField(refused);
    return refused == 0;
}

bool MortgageDlg::calculate()
{
    if (!validateAll() || !transferData(TransferDirection::Get))
        return false;
    // A schedule that failed before is tried afresh with the values now entered.
    functions_.clearStatus();
    // The solver refuses a result beyond the program's largest amount itself.
    const bool solved = functions_.solve() == 0;
    if (solved)
        transferData(TransferDirection::Set);
    // Changing terms that change the payments are applied at once, so that ones that cannot
    // work with these terms are said now, naming the entry.
    if (solved && changingTerms_.changesSchedule() && functions_.ComputeSchedule() != 0)
        return false;
    // Costs that do not fit the solved mortgage (a term longer than it, no rate) are said now.
    if (solved && changingTerms_.costs.given()) {
        if (functions_.ComputeSchedule() != 0)
            return false;
        CostOfBorrowing cost;
        if (const Outcome refused = costOfBorrowing(record_, static_cast<MortCalc&>(functions_).terms, changingTerms_,
                                                    windowAprMethod(), cost)) {
            showOutcome(refused, kStyle);
            return false;
        }
    }
    followRecord(solved);
    return solved;
}

void MortgageDlg::cmTerms(QWidget* parent)
{
    guardCommand(
        [this, parent] {
            // The dialog works on the form's own plan. Nothing is recalculated here, so new terms
            // show in the results at the next Calculate or schedule.
            TermsDlg terms(parent ? parent : this, ResId::DialogTerms, changingTerms_);
            terms.execute();
        },
        "mortdlg", __LINE__, __DATE__, kStyle);
}

void MortgageDlg::cmCosts(QWidget* parent)
{
    guardCommand(
        [this, parent] {
            // The dialog checks the fees against the principal the fields show.
            if (!validateAll() || !transferData(TransferDirection::Get))
                return;
            const double financedBefore = changingTerms_.costs.financed();
            CostsDlg costs(parent ? parent : this, ResId::DialogCosts, changingTerms_,
                           withoutFinancedFees(record_, changingTerms_));
            if (costs.execute() != 1)
                return;
            // The form's principal carries the financed fees: it follows their change.
            const double change = changingTerms_.costs.financed() - financedBefore;
            if (change != 0 && record_.principal > 0) {
                record_.principal = std::round((record_.principal + change) * 100) / 100;
                transferData(TransferDirection::Set);
            }
            followRecord(true);
        },
        "mortdlg", __LINE__, __DATE__, kStyle);
}

void MortgageDlg::followRecord(bool solved)
{
    const std::vector<MortReport*> open = reportWindows();
    // The order of the tests matters: with no report open or nothing solved, no schedule is
    // computed. The schedule has to succeed before any Repaginate, or the reports would be counted
    // again on a failed one.
    if (open.empty() || !solved || functions_.ComputeSchedule() != 0)
        return;
    for (MortReport* report : open)
        report->Repaginate();
}

// The report type first; OK solves and reports. Whatever a step throws is shown and the
// form goes on working.
void MortgageDlg::cmReport()
{
    guardCommand(
        [this] {
            {
                // The inner block destroys the dialog before solving starts, so no message or
                // report window opens while it still exists.
                ReportOptionDlg options(this, ResId::DialogReportOption);
                if (options.execute() != 1)
                    return;
            }
            reportType_ = static_cast<int16_t>(reportTypes_.selection < 0 ? 0 : reportTypes_.selection);
            solveAndReport();
        },
        "mortdlg", 215, __DATE__, kStyle);
}

// A report that was closed leaves a null entry in reports_, which is skipped here; the entries
// stay in the order of opening.
std::vector<MortReport*> MortgageDlg::reportWindows() const
{
    std::vector<MortReport*> open;
    for (const QPointer<MortReport>& report : reports_)
        if (report)
            open.push_back(report.data());
    return open;
}

// buildSchedule reads the fields again after calculate has filled them, so the schedule is built
// on the solved value as the field shows it, with that many decimals, not on the solver's
// unrounded number.
void MortgageDlg::solveAndReport()
{
    if (!calculate())
        return;
    if (buildSchedule())
        openReport();
}

void MortgageDlg::scheduleAndReport()
{
    // A schedule that could not be built (its message was shown) has no report, and the
    // reports already open follow the record either way.
    bool taken = false;
    const bool built = buildSchedule(&taken);
    // When a field was refused, taken is false: the record has not changed and the reports have
    // nothing to follow. When the values were taken but the schedule failed, followRecord gets
    // false and leaves each report as it is.
    if (taken)
        followRecord(built);
    if (built)
        openReport();
}

bool MortgageDlg::buildSchedule(bool* taken)
{
    if (!validateAll() || !transferData(TransferDirection::Get))
        return false;
    // Set as soon as the Get has succeeded, before the schedule can fail, so the caller can tell a
    // refused field from a failed schedule.
    if (taken)
        *taken = true;
    functions_.clearStatus();
    const bool built = functions_.ComputeSchedule() == 0;
    // Done after a failure too, so the fields show the values as the record took them.
    transferData(TransferDirection::Set);
    return built;
}

void MortgageDlg::openReport()
{
    reportType_ = static_cast<int16_t>(reportTypes_.selection < 0 ? 0 : reportTypes_.selection);
    if (WindowHost* host = windowHost())
        host->warnIfClientPagesEnglish(changingTerms_.clientFrench);
    // Every Report opens a further window; earlier ones stay open. The window belongs to
    // this form and draws its own copy of the record, taken again when the record changes.
    guardCommand(
        [this] {
            auto report = std::make_unique<MortReport>(&record_, thePrinter(), reportType_, this,
                                                       QString::fromLocal8Bit(theTexts().text(TextId::AmortizationReport)),
                                                       &changingTerms_, &static_cast<MortCalc&>(functions_).terms);
            if (WindowHost* host = windowHost())
                report->setHelpFile(host->helpFile());
            report->Create();
            latestReport_ = report.release();
            reports_.push_back(latestReport_);
        },
        "mortdlg", 182, __DATE__, kStyle);
}

// Done: the mortgage window closes at once; nothing is asked and nothing is kept.
void MortgageDlg::cancelCommand()
{
    // The close goes to the sub window when the form sits in one, since that is the window around
    // it; a form used without one closes itself.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

void MortgageDlg::evSize(bool minimized, QSize iconSize)
{
    update();
    // The icon belongs to the window around the form, hence the parent. With no parent, minimizing
    // still paints the image but sets no icon.
    icon_.resize(parentWidget(), minimized, iconSize);
}

void MortgageDlg::animateMinimized() { icon_.animate(parentWidget()); }
