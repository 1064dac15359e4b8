/*
 * Compares the default printer's entry with the last one read, on activation and on a timer tick;
 * the constructor takes the first reading, so only later changes are reported.
 */
#include "platform/printer/prnwatch.h"

#include <QGuiApplication>

#include "platform/printer/prnsetting.h"

DefaultPrinterWatch::DefaultPrinterWatch(Notice notice, int intervalMs, QObject* parent)
    : QObject(parent), notice_(std::move(notice)), last_(printerSettingsSource().defaultEntry())
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            check();
    });
    connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    if (intervalMs > 0)
        timer_.start(intervalMs);
}

void DefaultPrinterWatch::check()
{
    std::string entry = printerSettingsSource().defaultEntry();
    if (entry == last_)
        return;
    // Stored before the notice, so a check() made from within it finds no difference.
    last_ = std::move(entry);
    if (notice_)
        notice_("windows");
}
