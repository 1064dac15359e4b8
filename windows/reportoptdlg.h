// The report option dialog of a mortgage form: the report type for the next report, the
// client's language (the language of the report's pages, kept with the mortgage), and the
// way to the anniversary payments (AnniversaryDlg) and to the form's Terms dialog.
#pragma once

#include <cstdint>

#include "platform/qt/templdlg.h"
#include "platform/qt/xfer.h"
#include "windows/detailbu.h"

class MortgageDlg;

// Its list is the form's report-type list, set to the default type at every opening.
class ReportOptionDlg : public TemplateDialog {
    Q_OBJECT
public:
    // parent: the mortgage form whose list and record the dialog works on.
    ReportOptionDlg(QWidget* parent, uint16_t resourceId);

    void cmAnniversary();
    // The form's Terms dialog, beside the anniversary payments.
    void cmTerms();
    DetailButton& detailButton() { return detail_; }

protected:
    void buttonCommand(int id) override;
    void okCommand() override;

private:
    MortgageDlg* form_ = nullptr;
    DetailButton detail_;
    ListData language_;  // English, French: the client's, kept with the mortgage at OK
    Transfer transfer_;
};
