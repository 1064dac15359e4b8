// Mortgage files: the case file of one mortgage as the window application keeps it. Every
// value of the record that a case file can give is written, so that readCaseFile reads the
// file back to the same record: the terms, the client's title and names, and the anniversary
// payments of years 1 to 99, and a plan of changing terms kept beside the record.
#pragma once

#include <string>

#include "engine/mortdata.h"
#include "engine/termplan.h"

// The case text of a record: the case keyword, the terms, the client lines (also when empty,
// so a file never takes a client from the default values), then one line per year with an
// anniversary payment, and the lines of plan when one is given. Numbers are written with the
// fewest decimals that read back to the same value.
std::string caseText(const MORTGAGE_DATA& record, const TermPlan* plan = nullptr);

// Writes the case text of record as the whole new content of name, written beside it and
// renamed over it when complete. False after a failure, which has been shown ("File write
// error: NAME"); the old file is then unchanged.
bool writeCaseFile(const char* name, const MORTGAGE_DATA& record, const TermPlan* plan = nullptr);

// The case-file lines of a plan of changing terms (none for an empty plan), its numbers
// written as exactly as the record's.
std::string planCaseText(const TermPlan& plan);

// The shortest text of value with 0 to 20 decimals that reads back (strtod) as value;
// "%.17g" when none does.
std::string exactNumberText(double value);
// The shortest rate text in percent that reads back, divided by 100, as rate.
std::string exactRateText(double rate);
