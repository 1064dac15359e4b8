#include "windows/mortdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/mortcalc.h"
#include "engine/repparam.h"
#include "engine/valuelimits.h"
#include "jlib/commanum.h"
#include "jlib/guard.h"
#include "jlib/interr.h"
#include "jlib/sprintfx.h"
#include "jlib/str2dfc.h"
#include "jlib/textnum.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/qt/helpeng.h"
#include "reportwin/jprinter.h"
#include "reportwin/mreport.h"
#include "resources/commandids.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "cases/casewrite.h"
#include "windows/logoicon.h"
#include "windows/mortfile.h"
#include "windows/termsdlg.h"
#include "windows/validate.h"
#include "windows/windowhost.h"

namespace {
constexpr unsigned kStyle = kBoxTaskModal | kBoxIconExclamation;

// Report types: the number and the text id of their name, in list order.
struct ReportType {
    int16_t type;
    uint16_t textId;
};
constexpr ReportType kReportTypes[] = {{0, TextId::RowPerYear}, {1, TextId::RowPerPayment}};

// "message: what value (limitWords limit)" as an error box.
void refuse(uint16_t message, const char* what, const char* value, uint16_t limitWords, const std::string& limit)
{
    const TextString& texts = theTexts();
    char detail[200];
    std::snprintf(detail, sizeof detail, "%.60s %.40s (%.60s %s)", what, value, texts.text(limitWords),
                  limit.c_str());
    texts.errorBox(message, detail, kStyle);
}

// "Wrong number: what value" as an error box: a thousands separator out of place ("7,5"
// would otherwise be read as 75).
void wrongNumber(const char* what, const char* value)
{
    char detail[200];
    std::snprintf(detail, sizeof detail, "%.60s %.40s", what, value);
    theTexts().errorBox(TextId::WrongNumber, detail, kStyle);
}

// Decimals of a number text that matter: those after the point, less trailing zeros.
int decimalsOf(const char* text)
{
    const char* point = std::strchr(text, '.');
    if (!point)
        return 0;
    int count = 0;
    int significant = 0;
    for (const char* p = point + 1; *p; ++p)
        if (*p >= '0' && *p <= '9') {
            ++count;
            if (*p != '0')
                significant = count;
        }
    return significant;
}

// A whole number of digits (separators skipped); false when it exceeds limit.
bool wholeNumber(const char* text, long long limit, long long& value)
{
    value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        value = value * 10 + (*p - '0');
        if (value > limit)
            return false;
    }
    return true;
}

bool amountFits(double x) { return std::fabs(x) <= Limits::kAmount.most; }
bool rateFits(double percent) { return std::fabs(percent) <= Limits::kRatePercent.most; }

// A value from outside the form, for a message.
std::string valueText(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", x);
    return text;
}
}  // namespace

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
    logo_.setMinimizedQuery([] { return windowHost() && windowHost()->mainWindowMinimized(); });

    if (++openMortgageDialogs() == 1) {
        WindowHost* host = windowHost();
        if (!host)
            internalError(41, "mortdlg", 88, __DATE__);
        host->mortgageFormsOpen(true);
    }

    functions_.plan = &plan_;
    commands_.add(CmdId::FileSave, [this] { save(); });
    commands_.add(CmdId::FileSaveAs, [this] { saveAs(); });

    // Set-up: the controls show the record, the label the selected frequency.
    transferData(TransferDirection::Set);
    evFrequencyChange();
    savedState_ = formState();
}

void MortgageDlg::openRecord(const MORTGAGE_DATA& data, const QString& path, const TermPlan& plan)
{
    static_cast<MORTGAGE_DATA&>(record_) = data;
    plan_ = plan;
    transferData(TransferDirection::Set);
    evFrequencyChange();
    filePath_ = path;
    savedState_ = formState();
}

std::string MortgageDlg::formState()
{
    transfer_.transfer(TransferDirection::Get);
    std::string state;
    for (const char* text : {xfer_.compounding, xfer_.interest, xfer_.years, xfer_.furtherPayments, xfer_.payment,
                             xfer_.principal})
        state.append(text).push_back('\n');
    state += std::to_string(xfer_.frequency.selection);
    for (int32_t amount : record_.anniversary)
        state += ' ' + std::to_string(amount);
    return state + '\n' + planCaseText(plan_);
}

bool MortgageDlg::modified() { return formState() != savedState_; }

bool MortgageDlg::saveTo(const QString& path)
{
    // What is saved is what the fields show, checked as Calculate checks them.
    if (!validateAll() || !transferData(TransferDirection::Get))
        return false;
    if (!writeCaseFile(path.toLocal8Bit().constData(), record_, &plan_))
        return false;
    savedState_ = formState();
    filePath_ = path;
    emit fileChanged(path);  // also when saved again: the file is the most recent one
    return true;
}

bool MortgageDlg::save() { return filePath_.isEmpty() ? saveAs() : saveTo(filePath_); }

bool MortgageDlg::saveAs()
{
    QString suggested = filePath_;
    if (suggested.isEmpty())
        if (QWidget* window = parentWidget())
            suggested = QDir::current().filePath(window->windowTitle() + QStringLiteral(".cas"));
    const QStringList chosen = askMortgageFiles(this, FileDialogKind::Save, suggested);
    if (chosen.isEmpty())
        return false;
    return saveTo(QFileInfo(chosen.first()).absoluteFilePath());
}

bool MortgageDlg::canClose()
{
    if (filePath_.isEmpty() || !modified())
        return true;
    const TextString& texts = theTexts();
    const QByteArray name = QFileInfo(filePath_).fileName().toLocal8Bit();
    switch (texts.messageBox(TextId::SaveChangesQuestion, TextId::ApplicationTitle, name.constData(),
                             kBoxSaveDiscardCancel | kBoxIconQuestion | kBoxTaskModal)) {
    case kAnswerYes: return save();
    case kAnswerNo: return true;
    default: return false;
    }
}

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
    case CtlId::Help: cmHelp(); break;
    default: break;
    }
}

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
            std::snprintf(what, sizeof what, "%.30s: %.60s", file, texts.text(field));
            refuse(TextId::DefaultValueDoesNotFit, what, valueText(x).c_str(), limitWords, largestText(limit));
            text[0] = '\0';
        };
        if (rateFits(record_.rate * 100))
            rateText(xfer_.interest, record_.rate * 100, sizeof xfer_.interest);
        else
            unfit(TextId::AnnualRate, record_.rate * 100, Limits::kRatePercent, TextId::LargestAmountAccepted,
                  xfer_.interest);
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
        if (amountFits(record_.payment))
            amountText(xfer_.payment, record_.payment, sizeof xfer_.payment, Limits::kAmount.decimals);
        else
            unfit(TextId::PaymentWord, record_.payment, Limits::kAmount, TextId::LargestAmountAccepted, xfer_.payment);
        if (amountFits(record_.principal))
            amountText(xfer_.principal, record_.principal, sizeof xfer_.principal, Limits::kAmount.decimals);
        else
            unfit(TextId::PrincipalWord, record_.principal, Limits::kAmount, TextId::LargestAmountAccepted,
                  xfer_.principal);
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
        if (k >= 0 && k < static_cast<int>(PaymentFrequencies::all().size()))
            record_.paymentsPerYear = PaymentFrequencies::all()[k].perYear;
        record_.compoundingPerYear = static_cast<int16_t>(parseLong(xfer_.compounding));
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
    return true;
}

void MortgageDlg::focusField(int id)
{
    if (auto* edit = controlAs<QLineEdit>(id)) {
        edit->setFocus();
        edit->selectAll();
    }
}

bool MortgageDlg::fieldsFit()
{
    const TextString& texts = theTexts();
    long long whole = 0;
    // The whole numbers are checked against the largest value only: a compounding of 0 is
    // the solver's to refuse, with its own message.
    const struct {
        int id;
        const char* text;
        uint16_t name;
        const ValueLimit& limit;
    } wholes[] = {
        {CtlId::Compounding, xfer_.compounding, TextId::CompoundingPerYear, Limits::kCompounding},
        {CtlId::FurtherPayments, xfer_.furtherPayments, TextId::FurtherPaymentsWord, Limits::kFurtherPayments},
    };
    const struct {
        int id;
        const char* text;
        uint16_t name;
        const ValueLimit& limit;
    } reals[] = {
        {CtlId::Interest, xfer_.interest, TextId::AnnualRate, Limits::kRatePercent},
        {CtlId::Payment, xfer_.payment, TextId::PaymentWord, Limits::kAmount},
        {CtlId::Principal, xfer_.principal, TextId::PrincipalWord, Limits::kAmount},
    };
    // In the order of the fields on the form.
    const auto checkWhole = [&](const auto& f) {
        if (wholeNumber(f.text, static_cast<long long>(f.limit.most), whole))
            return true;
        refuse(TextId::NumberTooLarge, texts.text(f.name), f.text, TextId::LargestNumberAccepted,
               largestText(f.limit));
        focusField(f.id);
        return false;
    };
    const auto checkReal = [&](const auto& f) {
        if (!separatorsInGroups(f.text)) {
            wrongNumber(texts.text(f.name), f.text);
        } else if (decimalsOf(f.text) > f.limit.decimals) {
            refuse(TextId::TooManyDecimals, texts.text(f.name), f.text, TextId::MostDecimalsAccepted,
                   std::to_string(f.limit.decimals));
        } else if (!(textToDouble(f.text) <= f.limit.most)) {
            refuse(TextId::AmountTooLarge, texts.text(f.name), f.text, TextId::LargestAmountAccepted,
                   largestText(f.limit));
        } else {
            return true;
        }
        focusField(f.id);
        return false;
    };
    // Years beyond the parameters' maximum, however many: the solver's message, which names
    // the maximum (the record's 16-bit field never sees them).
    const auto checkYears = [&] {
        if (wholeNumber(xfer_.years, static_cast<long long>(yearsLimit().most), whole))
            return true;
        MortCalc::showYearsOverMaximum();
        focusField(CtlId::Years);
        return false;
    };
    if (!checkWhole(wholes[0]) || !checkReal(reals[0]) || !checkYears() || !checkWhole(wholes[1]))
        return false;
    // Further payments of a whole year or more belong to the years.
    const auto frequencies = PaymentFrequencies::all();
    const int k = xfer_.frequency.selection;
    const int perYear =
        k >= 0 && k < static_cast<int>(frequencies.size()) ? frequencies[k].perYear : record_.paymentsPerYear;
    wholeNumber(xfer_.furtherPayments, static_cast<long long>(Limits::kFurtherPayments.most), whole);
    if (whole >= perYear) {
        char detail[200];
        std::snprintf(detail, sizeof detail, "%.60s %lld (%.40s %d)", texts.text(TextId::FurtherPaymentsWord), whole,
                      texts.text(TextId::PaymentsPerYear), perYear);
        texts.errorBox(TextId::FurtherPaymentsNotValid, detail, kStyle);
        focusField(CtlId::FurtherPayments);
        return false;
    }
    return checkReal(reals[1]) && checkReal(reals[2]);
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
    // A plan that changes the payments is applied at once, so that one that cannot work with
    // these terms is said now, naming its entry.
    if (solved && plan_.changesSchedule() && functions_.ComputeSchedule() != 0)
        return false;
    followRecord(solved);
    return solved;
}

void MortgageDlg::cmTerms(QWidget* parent)
{
    guardCommand(
        [this, parent] {
            TermsDlg terms(parent ? parent : this, ResId::DialogTerms, plan_);
            terms.execute();
        },
        "mortdlg", __LINE__, __DATE__, kStyle);
}

void MortgageDlg::followRecord(bool solved)
{
    const std::vector<MortReport*> open = reportWindows();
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
                ReportOptionDlg options(this, ResId::DialogReportOption);
                if (options.execute() != 1)
                    return;
            }
            reportType_ = static_cast<int16_t>(reportTypes_.selection < 0 ? 0 : reportTypes_.selection);
            solveAndReport();
        },
        "mortdlg", 215, __DATE__, kStyle);
}

std::vector<MortReport*> MortgageDlg::reportWindows() const
{
    std::vector<MortReport*> open;
    for (const QPointer<MortReport>& report : reports_)
        if (report)
            open.push_back(report.data());
    return open;
}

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
    if (taken)
        followRecord(built);
    if (built)
        openReport();
}

bool MortgageDlg::buildSchedule(bool* taken)
{
    if (!validateAll() || !transferData(TransferDirection::Get))
        return false;
    if (taken)
        *taken = true;
    functions_.clearStatus();
    const bool built = functions_.ComputeSchedule() == 0;
    transferData(TransferDirection::Set);
    return built;
}

void MortgageDlg::openReport()
{
    reportType_ = static_cast<int16_t>(reportTypes_.selection < 0 ? 0 : reportTypes_.selection);
    // Every Report opens a further window; earlier ones stay open. The window belongs to
    // this form and reads its record whenever it draws.
    guardCommand(
        [this] {
            auto report = std::make_unique<MortReport>(&record_, thePrinter(), reportType_, this,
                                                       QString::fromLocal8Bit(theTexts().text(TextId::AmortizationReport)),
                                                       &plan_, &static_cast<MortCalc&>(functions_).terms);
            if (WindowHost* host = windowHost())
                report->helpFile = host->helpFile();
            report->Create();
            latestReport_ = report.release();
            reports_.push_back(latestReport_);
        },
        "mortdlg", 182, __DATE__, kStyle);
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

ReportOptionDlg::ReportOptionDlg(QWidget* parent, uint16_t resourceId)
    : TemplateDialog(parent, resourceId, Use::Modal),
      form_(qobject_cast<MortgageDlg*>(parent)),
      detail_(*this, CtlId::AnniversaryDetail, theTexts().text(TextId::DetailButtonCaption))
{
    if (!form_)
        return;
    // Every opening starts on the default type, not on the one chosen last time.
    ListData& types = form_->reportTypeList();
    types.selection = reportSettings().defaultReportType;
    transfer_.addList(control(CtlId::ReportTypeList), &types);
    transfer_.transfer(TransferDirection::Set);
    if (form_->record().lastAnniversaryYear() != 0)
        detail_.setTicked(true);
}

void ReportOptionDlg::buttonCommand(int id)
{
    if (id == CtlId::AnniversaryDetail) {
        cmAnniversary();
    } else if (id == CtlId::ReportTerms) {
        cmTerms();
    } else if (id == CtlId::ReportOptionHelp) {
        if (WindowHost* host = windowHost())
            helpRequest(this, host->helpFile(), HelpCommand::Context, ResId::DialogReportOption);
    }
}

void ReportOptionDlg::okCommand()
{
    if (!validateAll())
        return;
    transfer_.transfer(TransferDirection::Get);
    accept();
}

void ReportOptionDlg::cmTerms()
{
    if (form_)
        form_->cmTerms(this);
}

void ReportOptionDlg::cmAnniversary()
{
    if (!form_)
        return;
    // OK stores the amounts in the form's record itself; the result tells nothing more.
    AnniversaryDlg anniversaries(this, ResId::DialogAnniversary);
    anniversaries.execute();
}

namespace {
// The mortgage form behind the report option dialog that opened an anniversary dialog.
MortgageDlg* formOf(const QWidget* anniversaryDialog)
{
    const QWidget* options = anniversaryDialog->parentWidget();
    return options ? qobject_cast<MortgageDlg*>(options->parentWidget()) : nullptr;
}

int anniversaryEditId(int entry)
{
    return entry == 0 ? CtlId::AnniversaryHidden : CtlId::anniversaryYear(entry);
}
}  // namespace

AnniversaryDlg::AnniversaryDlg(QWidget* parent, uint16_t resourceId) : TemplateDialog(parent, resourceId, Use::Modal)
{
    MortgageDlg* form = formOf(this);
    for (int k = 0; k < XArray<QLineEdit, 25>::size(); ++k) {
        edits_[k] = controlAs<QLineEdit>(anniversaryEditId(k));
        // The hidden entry is never typed in: nothing to check, and a refusal could not be
        // mended there.
        if (k != 0) {
            char field[80];
            std::snprintf(field, sizeof field, "%.60s %d", theTexts().text(TextId::YearWord), k);
            attachValidator(anniversaryEditId(k), std::make_unique<NumericValidator>(0, 1, 0), field);
        }
        if (form)
            transfer_.addText(edits_[k], form->anniversaryTexts()[k], sizeof form->anniversaryTexts()[k]);
    }
    transferData(TransferDirection::Set);
}

QLineEdit* AnniversaryDlg::edit(int year) const { return edits_[year]; }

void AnniversaryDlg::transferData(TransferDirection direction)
{
    MortgageDlg* form = formOf(this);
    if (!form)
        internalError(41, "mortdlg", 399, __DATE__);
    CoreData& record = form->record();
    auto& texts = form->anniversaryTexts();
    if (direction == TransferDirection::Set) {
        for (int k = 0; k < 25; ++k)
            integerText(texts[k], record.anniversary[k], sizeof texts[k]);
        transfer_.transfer(TransferDirection::Set);
    } else if (direction == TransferDirection::Get) {
        transfer_.transfer(TransferDirection::Get);
        for (int k = 0; k < 25; ++k)
            record.anniversary[k] = textToLong(texts[k]);
    } else {
        transfer_.transfer(direction);
    }
    // The tick tells whether the record holds anniversary payments, including those of
    // years 25 to 99 that this dialog cannot show.
    if (auto* options = qobject_cast<ReportOptionDlg*>(parentWidget())) {
        bool any = record.lastAnniversaryYear() != 0;
        for (int k = 0; k < 25; ++k)
            any = any || record.anniversary[k] != 0;
        options->detailButton().setTicked(any);
    }
}

bool AnniversaryDlg::amountsFit()
{
    for (int k = 1; k < 25; ++k) {
        QLineEdit* field = edits_[k];
        if (!field)
            continue;
        const QByteArray text = field->text().toLocal8Bit();
        long long amount = 0;
        const bool grouped = separatorsInGroups(text.constData());
        if (grouped && wholeNumber(text.constData(), static_cast<long long>(Limits::kAnniversaryAmount.most), amount))
            continue;
        char what[80];
        std::snprintf(what, sizeof what, "%.60s %d", theTexts().text(TextId::YearWord), k);
        if (!grouped)
            wrongNumber(what, text.constData());
        else
            refuse(TextId::AmountTooLarge, what, text.constData(), TextId::LargestAmountAccepted,
                   largestText(Limits::kAnniversaryAmount));
        field->setFocus();
        field->selectAll();
        return false;
    }
    return true;
}

void AnniversaryDlg::okCommand()
{
    if (!validateAll() || !amountsFit())
        return;
    transferData(TransferDirection::Get);
    accept();
}

void AnniversaryDlg::buttonCommand(int id)
{
    if (id == CtlId::AnniversaryHelp)
        if (WindowHost* host = windowHost())
            helpRequest(this, host->helpFile(), HelpCommand::Context, ResId::DialogAnniversary);
}
