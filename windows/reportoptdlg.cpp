#include "windows/reportoptdlg.h"

#include "engine/repparam.h"
#include "jlib/textstr.h"
#include "platform/qt/helpeng.h"
#include "resources/controlids.h"
#include "resources/resourceids.h"
#include "resources/textids.h"
#include "windows/anniversarydlg.h"
#include "windows/mortdlg.h"
#include "windows/windowhost.h"

ReportOptionDlg::ReportOptionDlg(QWidget* parent, uint16_t resourceId)
    : TemplateDialog(parent, resourceId, Use::Modal),
      form_(qobject_cast<MortgageDlg*>(parent)),
      detail_(*this, CtlId::AnniversaryDetail, theTexts().text(TextId::DetailButtonCaption))
{
    language_.strings = {theTexts().text(TextId::LanguageEnglish), theTexts().text(TextId::LanguageFrench)};
    language_.selection = form_ && form_->changingTerms().clientFrench ? 1 : 0;
    transfer_.addList(control(CtlId::ReportLanguage), &language_);
    if (!form_) {
        transfer_.transfer(TransferDirection::Set);
        return;
    }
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
    if (form_)
        form_->changingTerms().clientFrench = language_.selection == 1;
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
