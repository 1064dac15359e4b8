#include "windows/mortdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <cstring>

#include "engine/repparam.h"
#include "jlib/commanum.h"
#include "jlib/interr.h"
#include "jlib/sprintfx.h"
#include "jlib/str2dfc.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/qt/helpeng.h"
#include "resources/commandids.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "windows/logoicon.h"
#include "windows/validate.h"
#include "windows/windowhost.h"

MortgageDlg::MortgageDlg(QWidget* parent, uint16_t resourceId) : TemplateDialog(parent, resourceId, Use::Child)
{
    if (const MortgageDefaultData* defaults = theDefaultData())
        record_ = *defaults;

    // The controls' slots, in the order the controls were made.
    transfer_.addText(control(CtlId::Compounding), xfer_.compounding, sizeof xfer_.compounding);
    transfer_.addText(control(CtlId::Interest), xfer_.interest, sizeof xfer_.interest);
    transfer_.addList(control(CtlId::Frequency), &xfer_.frequency);
    transfer_.addText(control(CtlId::Years), xfer_.years, sizeof xfer_.years);
    transfer_.addText(control(CtlId::FurtherPayments), xfer_.furtherPayments, sizeof xfer_.furtherPayments);
    transfer_.addText(control(CtlId::Payment), xfer_.payment, sizeof xfer_.payment);
    transfer_.addText(control(CtlId::Principal), xfer_.principal, sizeof xfer_.principal);
    transfer_.addText(control(CtlId::PeriodUnit), xfer_.unitLabel, sizeof xfer_.unitLabel);

    const TextString& texts = theTexts();
    for (const ReportType& r : ReportTypes)
        reportTypes_.strings.emplace_back(texts.text(r.textId));
    reportTypes_.selection = reportSettings().defaultReportType;
    for (const PaymentFrequencies::Entry& f : PaymentFrequencies::all())
        xfer_.frequency.strings.emplace_back(texts.text(f.textId));

    for (int id : {CtlId::Compounding, CtlId::Years, CtlId::FurtherPayments})
        attachValidator(id, std::make_unique<FilterValidator>("0-9"));
    for (int id : {CtlId::Interest, CtlId::Payment, CtlId::Principal})
        attachValidator(id, std::make_unique<NumericValidator>(2, 1, 0));

    if (auto* list = controlAs<QComboBox>(CtlId::Frequency))
        connect(list, &QComboBox::currentIndexChanged, this, [this] { evFrequencyChange(); });
    commands_.add(CmdId::ScheduleAndReport, [this] { scheduleAndReport(); });
    commands_.add(CmdId::SolveAndReport, [this] { solveAndReport(); });
    logo_.setMinimizedQuery([] { return windowHost() && windowHost()->mainWindowMinimized(); });

    if (++openMortgageDialogs() == 1) {
        WindowHost* host = windowHost();
        if (!host)
            internalError(41, "mortdlg", 88, __DATE__);
        host->mortgageFormsOpen(true);
    }

    // Set-up: the controls show the record, the label the selected frequency.
    transferData(TransferDirection::Set);
    evFrequencyChange();
}

MortgageDlg::~MortgageDlg()
{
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
    case CtlId::Help: cmHelp(); break;
    default: break;
    }
}

void MortgageDlg::transferData(TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        amountText(xfer_.interest, record_.rate * 100, sizeof xfer_.interest, 2);
        integerText(xfer_.years, record_.years, sizeof xfer_.years);
        integerText(xfer_.furtherPayments, record_.furtherPayments, sizeof xfer_.furtherPayments);
        xfer_.frequency.selection = -1;
        for (size_t k = 0; k < PaymentFrequencies::all().size(); ++k)
            if (PaymentFrequencies::all()[k].perYear == record_.paymentsPerYear) {
                xfer_.frequency.selection = static_cast<int>(k);
                break;
            }
        if (xfer_.frequency.selection < 0)
            internalError(41, "mortdlg", 344, __DATE__);
        integerText(xfer_.compounding, record_.compoundingPerYear, sizeof xfer_.compounding);
        amountText(xfer_.payment, record_.payment, sizeof xfer_.payment, 2);
        amountText(xfer_.principal, record_.principal, sizeof xfer_.principal, 2);
        for (int k = 0; k < 25; ++k)
            integerText(anniversaries_[k], record_.anniversary[k], sizeof anniversaries_[k]);
        transfer_.transfer(TransferDirection::Set);
    } else if (direction == TransferDirection::Get) {
        transfer_.transfer(TransferDirection::Get);
        record_.rate = textToDouble(xfer_.interest) / 100;
        // Years and further payments are read as plain integers, without separators.
        record_.years = static_cast<int16_t>(std::atol(xfer_.years));
        record_.furtherPayments = static_cast<int16_t>(std::atol(xfer_.furtherPayments));
        const int k = xfer_.frequency.selection;
        if (k >= 0 && k < static_cast<int>(PaymentFrequencies::all().size()))
            record_.paymentsPerYear = PaymentFrequencies::all()[k].perYear;
        record_.compoundingPerYear = static_cast<int16_t>(std::atol(xfer_.compounding));
        record_.payment = textToDouble(xfer_.payment);
        record_.principal = textToDouble(xfer_.principal);
        for (int j = 0; j < 25; ++j)
            record_.anniversary[j] = textToLong(anniversaries_[j]);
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
}

bool MortgageDlg::calculate()
{
    transferData(TransferDirection::Get);
    if (functions_.solve() != 0)
        return false;
    transferData(TransferDirection::Set);
    return true;
}

void MortgageDlg::cmReport()
{
    // The report option dialog is not part of this version: the report type stays the one
    // selected in the form's list.
    solveAndReport();
}

void MortgageDlg::solveAndReport()
{
    if (!calculate())
        return;
    buildSchedule();
    openReport();
}

void MortgageDlg::scheduleAndReport()
{
    buildSchedule();
    openReport();
}

void MortgageDlg::buildSchedule()
{
    transferData(TransferDirection::Get);
    functions_.ComputeSchedule();
    transferData(TransferDirection::Set);
}

void MortgageDlg::openReport()
{
    reportType_ = static_cast<int16_t>(reportTypes_.selection < 0 ? 0 : reportTypes_.selection);
    // The report window comes with a later version; say so instead of doing nothing.
    messageBeep(0);
    showMessageBox("The amortization schedule is computed; the report window is not part of this version.",
                   theTexts().text(TextId::WarningCaption), kBoxTaskModal | kBoxIconInformation);
}

// Done: the mortgage window closes at once; nothing is asked and nothing is kept.
void MortgageDlg::cancelCommand()
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

void MortgageDlg::evSize(bool minimized, QSize iconSize)
{
    update();
    minimized_ = minimized ? 1 : 0;
    if (minimized) {
        logo_.sizeTo(iconSize.width(), iconSize.height());
        paintIcon(true);
    } else if (QWidget* window = parentWidget(); window && !icon_.isNull()) {
        // Restored: the window has no icon of its own again.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        window->setWindowIcon(QIcon(blank));
        icon_ = QImage();
    }
}

void MortgageDlg::paintIcon(bool whole)
{
    if (!paintLogoIcon(logo_, icon_, logo_.width(), logo_.height(), whole))
        return;
    if (QWidget* window = parentWidget())
        window->setWindowIcon(QIcon(QPixmap::fromImage(icon_)));
}

void MortgageDlg::animateMinimized()
{
    if (minimized_)
        paintIcon(false);
}
