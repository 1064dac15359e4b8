// The printer set-up: one dialog with what the report uses of a printer — the printer (a
// queue of the system, or a PDF file), its paper and the orientation — and OK and Cancel.
// Nothing in it is ignored: the report is laid out over the whole sheet of that paper.
#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QComboBox;
class QPrinter;
class QRadioButton;

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Shows printer's choices; OK writes the new ones into it.
    PrinterSetupDialog(QPrinter& printer, QWidget* parent);

    QComboBox* printerList() const { return printers_; }
    QComboBox* paperList() const { return papers_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }
    // Chooses the paper of this id when the printer offers it; false when not.
    bool choosePaper(QPageSize::PageSizeId id);

    void accept() override;

private:
    void fillPapers();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QPageSize wanted_;
};
