// The plain-text summaries for a terminal: totals and payoff of one mortgage (also under a
// plan of changing terms), and the
// comparison of a monthly mortgage with its accelerated plan.
#pragma once

#include <string>

#include "engine/accelerated.h"
#include "engine/payoff.h"
#include "engine/termrows.h"

// Amount with two decimals and thousands separators ("1,234.56").
std::string moneyText(double amount);

// The totals and payoff of one mortgage. With plan (the summary of the mortgage under a plan
// of changing terms, whose payoff is summary): the payoff's date when the plan dates the
// payments, and the interest saved by the extra payments and by the anniversary payments,
// each only where the mortgage works without them.
std::string payoffText(const PayoffSummary& summary, const TermSummary* plan = nullptr);
std::string acceleratedText(const AcceleratedComparison& comparison);
