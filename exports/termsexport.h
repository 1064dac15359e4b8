// The exports and the summary of a case with a plan of changing terms: the CSV and JSON of
// every payment row with its date (when the plan gives a first date), its annual rate and its
// extra payment, and the summary text with the payoff date and what the extra payments and
// the anniversary payments each save. A case without a plan keeps the plain exports
// (exports/schedexport, exports/summarytext).
#pragma once

#include <string>

#include "engine/termrows.h"

std::string planScheduleCsv(const TermRows& rows);

// One JSON object: "case", "terms", "plan", "totals", "note" and "rows".
std::string planScheduleJson(const std::string& caseName, const MORTGAGE_DATA& terms, const TermPlan& plan,
                             const TermSummary& summary, const TermRows& rows);

std::string planPayoffText(const TermSummary& summary);
