// The application's printer and the system's default printer. Print Setup makes the
// application's printer on first use and from then on the default printer is watched: when
// it changes, the application takes a new printer for the new default, while report windows
// keep the printer they were opened with until they close.
#pragma once

#include <memory>

class DefaultPrinterWatch;
class QWidget;

class PrinterSettingsWatch {
public:
    PrinterSettingsWatch();
    ~PrinterSettingsWatch();
    PrinterSettingsWatch(const PrinterSettingsWatch&) = delete;
    PrinterSettingsWatch& operator=(const PrinterSettingsWatch&) = delete;

    // Print Setup over parent: makes the application's printer on first use (and starts
    // watching the default printer) and sets it up.
    void printSetup(QWidget* parent);
    // A section of the system settings changed: for "windows", keeps the application's
    // printer if it still is the system's default printer (same device, driver and port),
    // else replaces it.
    void evWinIniChange(const char* section);
    // Starts watching the system's default printer (every intervalMs and on activation).
    void watchDefaultPrinter(int intervalMs = 5000);
    // Stops watching (the application is closing).
    void stop();

private:
    std::unique_ptr<DefaultPrinterWatch> watch_;
};
