// The print preview of a report window: the counted pages as the printer prints them (the
// page they were counted for, drawn by the printer plan through the page loop), with its own
// Print button, which runs the report window's Print command. A window of its own, owned
// by the report window.
#pragma once

#include <QDialog>

class QPrintPreviewWidget;
class QPrinter;
class ReportWindow;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(ReportWindow* report);
    ~ReportPreview() override;

    QPrintPreviewWidget* view() const { return view_; }
    // The Print button: the report window's Print; the preview closes when the job was printed.
    void print();
    // Pages drawn by the last rendering of the preview.
    int pagesDrawn = 0;

private:
    void paintPages(QPrinter* printer);

    ReportWindow* report_;
    QPrinter* printer_;
    QPrintPreviewWidget* view_;
};
