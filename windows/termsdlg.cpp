#include "windows/termsdlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "cases/casefile.h"
#include "cases/casewrite.h"
#include "cases/termlines.h"
#include "engine/valuelimits.h"
#include "jlib/numberstyle.h"
#include "jlib/textfill.h"
#include "jlib/textstr.h"
#include "platform/msgbox.h"
#include "platform/qt/helpeng.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "windows/numberfield.h"
#include "windows/windowhost.h"

namespace {
constexpr unsigned kStyle = kBoxTaskModal | kBoxIconExclamation;

// Whether a rate (in percent) or an amount reads, lies within its limits and keeps no more
// decimals than its field: when it does, a refusal of its entry concerns another field.
bool valueFits(const std::string& text, bool rate)
{
    const ValueLimit& limit = rate ? Limits::kRatePercent : Limits::kAmount;
    double value = 0;
    return readCaseNumber(text, value) && limit.holds(value) && !decimalsRefusal(text, rate, text);
}
}  // namespace

TermsDlg::TermsDlg(QWidget* parent, uint16_t resourceId, TermPlan& changingTerms)
    : TemplateDialog(parent, resourceId, Use::Modal), formTerms_(changingTerms), entries_(changingTerms)
{
    const TextString& texts = theTexts();
    if (auto* kind = controlAs<QComboBox>(CtlId::TermsChangeKind)) {
        kind->addItem(QString::fromLocal8Bit(texts.text(TextId::KeepPaymentChoice)));
        kind->addItem(QString::fromLocal8Bit(texts.text(TextId::NewPaymentChoice)));
    }
    // The fields show the plan as its case-file lines write it.
    if (changingTerms.interestOnly > 0)
        setFieldText(CtlId::TermsInterestOnly, std::to_string(changingTerms.interestOnly));
    if (changingTerms.extraPayment > 0) {
        setFieldText(CtlId::TermsExtraAmount, shownNumber(exactNumberText(changingTerms.extraPayment)));
        setFieldText(CtlId::TermsExtraFrom, std::to_string(changingTerms.extraFrom));
    }
    if (changingTerms.firstPaymentDate.given())
        setFieldText(CtlId::TermsFirstDate, planDateText(changingTerms.firstPaymentDate));
    showRateChanges();
}

void TermsDlg::showRateChanges()
{
    auto* list = controlAs<QListWidget>(CtlId::TermsChangeList);
    if (!list)
        return;
    list->clear();
    // As the report says it, with the way the payment goes: "Rate from payment 61: 9.25 %,
    // keep the payment" (in French "9,25 %").
    const TextString& texts = theTexts();
    for (const RateChange& change : entries_.rateChanges) {
        const std::string line = std::string(texts.text(TextId::RateFromPayment)) + " " +
                                 std::to_string(change.payment) + shownColon() +
                                 shownNumber(exactRateText(change.rate)) + shownPercentSign() + ", " +
                                 texts.text(change.newPayment ? TextId::NewPaymentChoice : TextId::KeepPaymentChoice);
        list->addItem(QString::fromLocal8Bit(line.c_str()));
    }
}

bool TermsDlg::readEntry(uint16_t keyword, const std::string& rest, int focusId, TermPlan& changingTerms)
{
    const std::string word = theTexts().text(keyword);
    // The entry as a message names it: the line the case file would hold.
    const std::string shown = word + (rest.empty() || rest[0] == '[' ? "" : " ") + rest;
    if (const Outcome refused = readPlanLine(word, rest, shown, changingTerms, readCaseNumber)) {
        showOutcome(refused, kStyle);
        if (auto* edit = controlAs<QLineEdit>(focusId)) {
            edit->setFocus();
            edit->selectAll();
        }
        return false;
    }
    return true;
}

TermsDlg::RateFields TermsDlg::rateFields() const
{
    const auto* kind = controlAs<QComboBox>(CtlId::TermsChangeKind);
    return {fieldText(CtlId::TermsChangePayment), fieldText(CtlId::TermsChangeRate), kind ? kind->currentIndex() : 0};
}

bool TermsDlg::refuseHalfRateChange()
{
    const RateFields typed = rateFields();
    if (!typed.payment.empty() && !typed.rate.empty())
        return false;
    const bool noPayment = typed.payment.empty();
    const TextString& texts = theTexts();
    messageBeep(0);
    showMessageBox(texts.text(noPayment ? TextId::RateChangeNeedsPayment : TextId::RateChangeNeedsRate),
                   texts.text(TextId::ErrorCaption), kStyle);
    if (auto* edit = controlAs<QLineEdit>(noPayment ? CtlId::TermsChangePayment : CtlId::TermsChangeRate))
        edit->setFocus();
    return true;
}

bool TermsDlg::settleTypedRateChange()
{
    const RateFields typed = rateFields();
    if ((typed.payment.empty() && typed.rate.empty()) || typed == removed_)
        return true;
    if (refuseHalfRateChange())
        return false;
    const TextString& texts = theTexts();
    const std::string question = fillText(texts.text(TextId::AddTypedRateChange), {typed.payment, typed.rate});
    messageBeep(0);
    if (showMessageBox(question.c_str(), texts.text(TextId::ApplicationTitle),
                       kBoxYesNo | kBoxIconQuestion | kBoxTaskModal) != kAnswerYes)
        return true;
    return addRateChange();
}

bool TermsDlg::addRateChange()
{
    if (refuseHalfRateChange())
        return false;
    const std::string payment = fieldText(CtlId::TermsChangePayment);
    const std::optional<std::string> typedRate =
        numberFieldText(controlAs<QLineEdit>(CtlId::TermsChangeRate), fieldText(CtlId::TermsChangeRate));
    if (!typedRate)
        return false;
    const std::string& rate = *typedRate;
    const auto* kind = controlAs<QComboBox>(CtlId::TermsChangeKind);
    const bool newPayment = kind && kind->currentIndex() == 1;
    const std::string rest = "[" + payment + "] " + rate + " " +
                             theTexts().text(newPayment ? TextId::WordNewPayment : TextId::WordKeepPayment);
    // A refusal sends the focus to the rate when the payment number reads and the rate does not,
    // lies outside 0 to 100 % or has more decimals than a rate keeps; every other refusal
    // concerns the payment number.
    double number = 0;
    const int focus =
        readCaseNumber(payment, number) && !valueFits(rate, true) ? CtlId::TermsChangeRate : CtlId::TermsChangePayment;
    if (!readEntry(TextId::KeyRateChange, rest, focus, entries_))
        return false;
    std::stable_sort(entries_.rateChanges.begin(), entries_.rateChanges.end(),
                     [](const RateChange& a, const RateChange& b) { return a.payment < b.payment; });
    setFieldText(CtlId::TermsChangePayment, {});
    setFieldText(CtlId::TermsChangeRate, {});
    removed_ = {};
    showRateChanges();
    if (auto* edit = controlAs<QLineEdit>(CtlId::TermsChangePayment))
        edit->setFocus();
    return true;
}

void TermsDlg::removeRateChange()
{
    auto* list = controlAs<QListWidget>(CtlId::TermsChangeList);
    const int row = list ? list->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(entries_.rateChanges.size()))
        return;
    const RateChange change = entries_.rateChanges[static_cast<size_t>(row)];
    entries_.rateChanges.erase(entries_.rateChanges.begin() + row);
    showRateChanges();
    // Back into the fields, to be changed and added again.
    setFieldText(CtlId::TermsChangePayment, std::to_string(change.payment));
    setFieldText(CtlId::TermsChangeRate, shownNumber(exactRateText(change.rate)));
    if (auto* kind = controlAs<QComboBox>(CtlId::TermsChangeKind))
        kind->setCurrentIndex(change.newPayment ? 1 : 0);
    removed_ = rateFields();
    if (auto* edit = controlAs<QLineEdit>(CtlId::TermsChangeRate)) {
        edit->setFocus();
        edit->selectAll();
    }
}

void TermsDlg::buttonCommand(int id)
{
    switch (id) {
    case CtlId::TermsAdd: addRateChange(); break;
    case CtlId::TermsRemove: removeRateChange(); break;
    case CtlId::TermsHelp:
        if (WindowHost* host = windowHost())
            helpRequest(this, host->helpFile(), HelpCommand::Context, ResId::DialogTerms);
        break;
    default: break;
    }
}

void TermsDlg::okCommand()
{
    if (!settleTypedRateChange())
        return;
    TermPlan changingTerms;
    changingTerms.costs = formTerms_.costs;  // the Costs dialog's, kept as they are
    changingTerms.clientFrench = formTerms_.clientFrench;
    changingTerms.rateChanges = entries_.rateChanges;
    const std::string interestOnly = fieldText(CtlId::TermsInterestOnly);
    if (!interestOnly.empty() &&
        !readEntry(TextId::KeyInterestOnly, interestOnly, CtlId::TermsInterestOnly, changingTerms))
        return;
    // An extra payment without an amount is none (its first payment is still checked).
    const std::optional<std::string> typedAmount =
        numberFieldText(controlAs<QLineEdit>(CtlId::TermsExtraAmount), fieldText(CtlId::TermsExtraAmount));
    if (!typedAmount)
        return;
    const std::string& amount = *typedAmount;
    const std::string from = fieldText(CtlId::TermsExtraFrom);
    if (!(amount.empty() && from.empty())) {
        const int focus = amount.empty() || valueFits(amount, false) ? CtlId::TermsExtraFrom : CtlId::TermsExtraAmount;
        if (!readEntry(TextId::KeyExtraPayment, (amount.empty() ? "0" : amount) + (from.empty() ? "" : " " + from),
                       focus, changingTerms))
            return;
    }
    const std::string date = fieldText(CtlId::TermsFirstDate);
    if (!date.empty() && !readEntry(TextId::KeyFirstPaymentDate, date, CtlId::TermsFirstDate, changingTerms))
        return;
    entries_ = changingTerms;
    formTerms_ = changingTerms;
    accept();
}
