// The anniversary payments of a mortgage form: the lump sums at the end of years 1 to 24,
// entered from the report option dialog.
#pragma once

#include <cstdint>

#include "jlib/xarray.h"
#include "platform/qt/templdlg.h"
#include "platform/qt/xfer.h"

class QLineEdit;

// The amounts are the form's 25 anniversary texts (entry 0 rides along in a hidden field).
// OK stores them in the form's record.
class AnniversaryDlg : public TemplateDialog {
    Q_OBJECT
public:
    // parent: the report option dialog of a mortgage form.
    AnniversaryDlg(QWidget* parent, uint16_t resourceId);

    // Set: the record's amounts 0 to 24 into the texts and the edits; Get: the reverse.
    // After either, the parent's detail button is ticked when an amount is not zero.
    void transferData(TransferDirection direction);
    QLineEdit* edit(int year) const;

protected:
    void buttonCommand(int id) override;
    void okCommand() override;

private:
    // Every amount is within the program's largest amount; else a message and the focus.
    bool amountsFit();

    XArray<QLineEdit, 25> edits_;
    Transfer transfer_;
};
