/*
 * Reads a printer's settings from CUPS as one comma-separated entry, and joins and splits such
 * entries. Lookups go through printerSettingsSource, which prefers an installed source over the
 * CUPS one.
 */
#include "platform/printer/prnsetting.h"

#include <cups/cups.h>

namespace {

std::string cupsEntry(const char* name)
{
    // A null name asks CUPS for the default printer.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr);
    if (!dest)
        return {};
    const char* model = cupsGetOption("printer-make-and-model", dest->num_options, dest->options);
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    // model and uri point into dest, so the entry must be built before dest is freed. An option
    // that is not set gives an empty part.
    std::string entry = joinDeviceEntry(dest->name ? dest->name : "", model ? model : "", uri ? uri : "");
    cupsFreeDests(1, dest);
    return entry;
}

class CupsSettingsSource : public PrinterSettingsSource {
public:
    std::string defaultEntry() override { return cupsEntry(nullptr); }
    std::string entryFor(const std::string& printerName) override
    {
        return printerName.empty() ? std::string() : cupsEntry(printerName.c_str());
    }
};

CupsSettingsSource cupsSource;
PrinterSettingsSource* installed = nullptr;

std::string withoutCommas(std::string part)
{
    for (char& c : part)
        if (c == ',')
            c = ' ';
    return part;
}

}  // namespace

PrinterSettingsSource& printerSettingsSource() { return installed ? *installed : cupsSource; }

PrinterSettingsSource* setPrinterSettingsSource(PrinterSettingsSource* source)
{
    // Null here stands for the CUPS source, so the result can be passed back to restore it.
    PrinterSettingsSource* previous = installed;
    installed = source;
    return previous;
}

DeviceEntry splitDeviceEntry(const std::string& entry)
{
    DeviceEntry e;
    const size_t first = entry.find(',');
    if (first == std::string::npos) {
        e.device = entry;
        return e;
    }
    e.device = entry.substr(0, first);
    const size_t second = entry.find(',', first + 1);
    // For "A,B,C" the commas are at 1 and 3, so the driver is 3 - 1 - 1 = 1 character long.
    e.driver = entry.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    e.port = entry.substr(entry.rfind(',') + 1);
    e.complete = !e.device.empty() && !e.driver.empty() && !e.port.empty();
    return e;
}

std::string joinDeviceEntry(const std::string& device, const std::string& driver, const std::string& port)
{
    return withoutCommas(device) + "," + withoutCommas(driver) + "," + withoutCommas(port);
}
