/*
 * Builds a dialog from a printer's current state and writes the choices back only on OK. The
 * printer list stores each queue's name as item data and leaves the PDF entry's data empty;
 * fillPapers() and accept() both tell a queue from a file by that. A change of printer refills the
 * paper list, while wanted_ keeps the paper last asked for across refills. accept() selects the
 * output first, then applies paper and orientation to it; Cancel leaves the printer untouched.
 */
#include "platform/printer/prnsetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/printer/qprint.h"

namespace {
// The papers offered for a PDF file.
const QPageSize::PageSizeId kFilePapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                             QPageSize::A4,     QPageSize::A5,    QPageSize::B5};
}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), wanted_(printer.pageLayout().pageSize())
{
    setWindowTitle(QStringLiteral("Print Setup"));
    printers_ = new QComboBox(this);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        printers_->addItem(name, name);
        if (!toFile && name == printer.printerName())
            printers_->setCurrentIndex(printers_->count() - 1);
    }
    printers_->addItem(QStringLiteral("PDF file"), QString());
    if (toFile)
        printers_->setCurrentIndex(printers_->count() - 1);
    papers_ = new QComboBox(this);
    portrait_ = new QRadioButton(QStringLiteral("&Portrait"), this);
    landscape_ = new QRadioButton(QStringLiteral("&Landscape"), this);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("P&rinter:"), printers_);
    form->addRow(QStringLiteral("P&aper:"), papers_);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* row = new QHBoxLayout(orientation);
    row->addWidget(portrait_);
    row->addWidget(landscape_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);

    // Called by hand because the printer's index was set before the signals are connected.
    fillPapers();
    // Another printer offers its own papers; the one chosen stays when it has it.
    connect(printers_, &QComboBox::currentIndexChanged, this, [this] { fillPapers(); });
    // activated comes only from the user's own choice, not from a refill, so wanted_ survives a
    // printer without that paper. With A4 wanted, a queue without A4 shows its default, and going
    // back to the first queue shows A4 again.
    connect(papers_, &QComboBox::activated, this,
            [this] { wanted_ = QPageSize(static_cast<QPageSize::PageSizeId>(papers_->currentData().toInt())); });
}

void PrinterSetupDialog::fillPapers()
{
    const QString queue = printers_->currentData().toString();
    QList<QPageSize> sizes;
    QPageSize fallback(QPageSize::Letter);
    if (!queue.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
        sizes = info.supportedPageSizes();
        fallback = info.defaultPageSize();
    }
    // Reached for the PDF entry, and also for a queue that reports no sizes.
    if (sizes.isEmpty())
        for (QPageSize::PageSizeId id : kFilePapers)
            sizes.append(QPageSize(id));
    papers_->clear();
    int chosen = -1, fallbackIndex = 0;
    for (const QPageSize& size : sizes) {
        // Every custom size shares this one id, and the list keeps only ids, so such sizes could
        // not be told apart later.
        if (size.id() == QPageSize::Custom)
            continue;
        papers_->addItem(size.name(), static_cast<int>(size.id()));
        if (size.id() == wanted_.id() && chosen < 0)
            chosen = papers_->count() - 1;
        if (size.id() == fallback.id())
            fallbackIndex = papers_->count() - 1;
    }
    // With Letter, Legal, A4 in the list, A4 wanted and Letter the default, chosen is 2 and
    // fallbackIndex 0, so A4 is shown. When the wanted paper is missing, Letter is.
    papers_->setCurrentIndex(chosen >= 0 ? chosen : fallbackIndex);
}

bool PrinterSetupDialog::choosePaper(QPageSize::PageSizeId id)
{
    const int index = papers_->findData(static_cast<int>(id));
    if (index < 0)
        return false;
    papers_->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the wish is recorded here; otherwise the next
    // refill would go back to the older paper.
    wanted_ = QPageSize(id);
    return true;
}

void PrinterSetupDialog::accept()
{
    const QString queue = printers_->currentData().toString();
    // Read before the output changes, so that the new queue is set to the same resolution.
    const int dpi = printer_.resolution();
    if (queue.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        if (printer_.outputFileName().isEmpty())
            printer_.setOutputFileName(QStringLiteral("report.pdf"));
    } else {
        usePrinterQueue(printer_, queue, dpi);
    }
    // An empty paper list has index -1; the printer then keeps the paper it has.
    if (papers_->currentIndex() >= 0)
        printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(papers_->currentData().toInt())));
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_.setFullPage(true);
    QDialog::accept();
}
