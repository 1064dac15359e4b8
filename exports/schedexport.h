// The schedule for other programs: every payment row as CSV, and the case's terms, its totals
// and every row as JSON.
#pragma once

#include <string>
#include <vector>

#include "engine/mortdata.h"
#include "engine/payoff.h"
#include "engine/schedrows.h"

// A header line and one record per payment.
std::string scheduleCsv(const std::vector<PaymentRow>& rows);

// One JSON object: "case" (name), "terms", "totals", "note" and "rows".
std::string scheduleJson(const std::string& caseName, const MORTGAGE_DATA& terms, const PayoffSummary& summary,
                         const std::vector<PaymentRow>& rows);

// The name of the case in file: its file name without folder and extension, as UTF-8. Only
// '/' separates folders here: a '\\' is part of a file's name on this system.
std::string caseNameOf(const std::string& file);

// UTF-8 text as a JSON string, quotes included (a byte that is no UTF-8 is taken as Latin-1).
std::string jsonString(const std::string& text);

// The note that says what the final payment is; the schedule keeps the full payment there.
extern const char* const kFinalPaymentNote;
