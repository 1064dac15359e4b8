// Comma-separated text as spreadsheets read it: fields separated by ',', records ended by
// CR LF, a field quoted when it holds a comma, a quote, CR or LF (quotes inside doubled),
// numbers with '.' decimals and no thousands separators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CsvText {
public:
    CsvText& field(std::string_view text);
    CsvText& number(double value, int decimals = 2);
    CsvText& integer(long long value);
    void endRecord();
    void reserve(size_t bytes) { text_.reserve(bytes); }
    const std::string& text() const { return text_; }

private:
    void separate();
    std::string text_;
    bool atRecordStart_ = true;
};

// value with the given decimals (0 to 8), '.' as the decimal point and no separators; a value that
// rounds to zero is written without a minus sign.
void appendFixed(std::string& out, double value, int decimals);
