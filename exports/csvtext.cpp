#include "exports/csvtext.h"

#include <charconv>
#include <cmath>

void appendFixed(std::string& out, double value, int decimals)
{
    if (!std::isfinite(value)) {
        out += "0";
        return;
    }
    static constexpr double kHalfUnit[] = {0.5, 0.05, 0.005, 0.0005, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9};
    if (decimals < 0)
        decimals = 0;
    if (decimals > 8)
        decimals = 8;
    if (std::fabs(value) < kHalfUnit[decimals])
        value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, result.ptr);
}

void CsvText::separate()
{
    if (!atRecordStart_)
        text_ += ',';
    atRecordStart_ = false;
}

CsvText& CsvText::field(std::string_view text)
{
    separate();
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        text_ += text;
        return *this;
    }
    text_ += '"';
    for (const char c : text) {
        if (c == '"')
            text_ += '"';
        text_ += c;
    }
    text_ += '"';
    return *this;
}

CsvText& CsvText::number(double value, int decimals)
{
    separate();
    appendFixed(text_, value, decimals);
    return *this;
}

CsvText& CsvText::integer(long long value)
{
    separate();
    text_ += std::to_string(value);
    return *this;
}

void CsvText::endRecord()
{
    text_ += "\r\n";
    atRecordStart_ = true;
}
