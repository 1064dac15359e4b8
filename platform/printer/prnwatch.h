// Notices a change of the system's default printer. CUPS sends the program no message when
// its default destination changes, so the watch reads the default printer's settings entry
// when the application becomes active and every few seconds, and reports "windows" (the name
// of the settings section that holds the classic default-printer entry) when it differs from
// the last one read.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

class DefaultPrinterWatch : public QObject {
    Q_OBJECT
public:
    using Notice = std::function<void(const char* section)>;
    DefaultPrinterWatch(Notice notice, int intervalMs = 5000, QObject* parent = nullptr);

    // Reads the entry now; reports a change.
    void check();

private:
    Notice notice_;
    QTimer timer_;
    std::string last_;
};
