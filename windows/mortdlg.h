// The mortgage form: the template dialog 900 inside one mortgage window. It holds the
// window's mortgage record, keeps the count of open forms (switching the frame's tool bar
// and menu at the first open and the last close), and shows the logo while its window is
// minimized.
#pragma once

#include <QImage>
#include <cstdint>

#include "engine/mortdata.h"
#include "engine/mortfunc.h"
#include "engine/payfreq.h"
#include "platform/qt/command.h"
#include "platform/qt/xfer.h"
#include "platform/qt/templdlg.h"
#include "windows/logo.h"

// Report types: the number and the text id of their name, in list order.
struct ReportType {
    int16_t type;
    uint16_t textId;
};
inline constexpr ReportType ReportTypes[] = {{0, 91}, {1, 148}};

// The transfer record of the form, in the order of its controls.
struct MortgageDlgXfer {
    char compounding[20] = {};
    char interest[20] = {};
    ListData frequency;
    char years[20] = {};
    char furtherPayments[20] = {};
    char payment[20] = {};
    char principal[20] = {};
    char unitLabel[255] = {};
};

class MortgageDlg : public TemplateDialog, public CommandTarget {
    Q_OBJECT
public:
    MortgageDlg(QWidget* parent, uint16_t resourceId);
    ~MortgageDlg() override;

    // The size of the mortgage window changed; minimized: the logo takes iconSize.
    void evSize(bool minimized, QSize iconSize);
    // The next step of the logo while the window is minimized.
    void animateMinimized();
    void cmHelp();
    void evFrequencyChange();

    // Get (controls to record) or Set (record to controls), with the form's conversions.
    void transferData(TransferDirection direction);
    // Solves the missing quantity and shows it; false (controls unchanged) when refused.
    bool calculate();
    void cmReport();
    void solveAndReport();
    void scheduleAndReport();

    const CommandTable& commandTable() const override { return commands_; }
    const MortgageDlgXfer& xfer() const { return xfer_; }
    char (&anniversaryTexts())[25][20] { return anniversaries_; }

    CoreData& record() { return record_; }
    ListData& reportTypeList() { return reportTypes_; }
    bool minimized() const { return minimized_ != 0; }
    // The picture shown as the minimized window's icon.
    const QImage& icon() const { return icon_; }

protected:
    void buttonCommand(int id) override;
    void cancelCommand() override;

private:
    void paintIcon(bool whole);
    void buildSchedule();
    void openReport();

    CoreData record_;
    MortFunc functions_{record_};
    MortgageDlgXfer xfer_;
    Transfer transfer_;
    char anniversaries_[25][20] = {};
    CommandTable commands_;
    ListData reportTypes_;
    int16_t reportType_ = 0;
    Logo logo_;
    int16_t minimized_ = 0;
    QImage icon_;
};
