#include "windows/anniversarydlg.h"

#include <QLineEdit>
#include <cstdio>
#include <string>

#include "engine/mortdata.h"
#include "engine/valuelimits.h"
#include "jlib/commanum.h"
#include "jlib/interr.h"
#include "jlib/loggedline.h"
#include "jlib/numberstyle.h"
#include "jlib/str2dfc.h"
#include "jlib/textfill.h"
#include "jlib/textnum.h"
#include "jlib/textstr.h"
#include "jlib/typednumber.h"
#include "platform/qt/helpeng.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "windows/formvalues.h"
#include "windows/mortdlg.h"
#include "windows/reportoptdlg.h"
#include "windows/validate.h"
#include "windows/windowhost.h"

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
            // Named in the texts in use; the label beside it holds only the year's number.
            edits_[k]->setAccessibleName(
                QString::fromUtf8(fillText(theTexts().text(TextId::DlgYearAmountName), {std::to_string(k)}).c_str()));
            char field[80];
            std::snprintf(field, sizeof field, "%.60s %d", theTexts().text(TextId::YearWord), k);
            attachValidator(anniversaryEditId(k), std::make_unique<NumericValidator>(0, 1, 0), field);
        }
        if (form)
            transfer_.addNumber(edits_[k], form->anniversaryTexts()[k], sizeof form->anniversaryTexts()[k]);
    }
    transferData(TransferDirection::Set);
}

QLineEdit* AnniversaryDlg::edit(int year) const { return edits_[year]; }

void AnniversaryDlg::transferData(TransferDirection direction)
{
    MortgageDlg* form = formOf(this);
    if (!form)
        internalError(41, "mortdlg", LoggedLine::kMortdlgAnniversaryForm, __DATE__);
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
        // The validators have refused what does not read in the style in use.
        const std::string number = typedNumberText(text.constData(), shownNumberStyle()).value_or(text.constData());
        long long amount = 0;
        const bool grouped = separatorsInGroups(number.c_str());
        if (grouped && wholeNumber(number.c_str(), static_cast<long long>(Limits::kAnniversaryAmount.most), amount))
            continue;
        char what[80];
        std::snprintf(what, sizeof what, "%.60s %d", theTexts().text(TextId::YearWord), k);
        if (!grouped)
            refuseWrongNumber(what, text.constData());
        else
            refuseValue(TextId::AmountTooLarge, what, text.constData(), TextId::LargestAmountAccepted,
                        shownNumber(largestText(Limits::kAnniversaryAmount)));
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
