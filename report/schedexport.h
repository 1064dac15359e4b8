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

// text as a JSON string, quotes included.
std::string jsonString(const std::string& text);

// The note that goes with the final payment: the schedule keeps the full payment there.
extern const char* const kFinalPaymentNote;
