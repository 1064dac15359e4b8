// The system's printer settings as the program reads them: one "device,driver,port" entry
// for a printer. On Linux the print system is CUPS: device is the queue's name, driver its
// make and model, port its device URI; commas inside a part become blanks so that the
// entry splits back into the same three parts.
//
// The source is pluggable so that tests can give any entry without a print system.
#pragma once

#include <string>

class PrinterSettingsSource {
public:
    virtual ~PrinterSettingsSource() = default;
    // The entry of the system's default printer; empty when the system has none.
    virtual std::string defaultEntry() = 0;
    // The entry of the named printer; empty when the system does not know it.
    virtual std::string entryFor(const std::string& printerName) = 0;
};

// The source in use: the CUPS source unless a test installed another. Installing null
// puts the CUPS source back. Returns the previous source.
PrinterSettingsSource& printerSettingsSource();
PrinterSettingsSource* setPrinterSettingsSource(PrinterSettingsSource* source);

// The three parts of an entry, split as the classic settings entry is: the text before the
// first comma is the device, the text after the first comma (up to the next one) the
// driver, the text after the last comma the port; so of "A,B,C,D" device A, driver B and
// port D. complete is false when any of the three is missing or empty.
struct DeviceEntry {
    std::string device;
    std::string driver;
    std::string port;
    bool complete = false;
};
DeviceEntry splitDeviceEntry(const std::string& entry);

// The entry of three parts, with commas inside a part made blanks.
std::string joinDeviceEntry(const std::string& device, const std::string& driver, const std::string& port);
