// The plain-text summaries for a terminal: totals and payoff of one mortgage, and the
// comparison of a monthly mortgage with its accelerated plan.
#pragma once

#include <string>

#include "engine/accelerated.h"
#include "engine/payoff.h"

// Amount with two decimals and thousands separators ("1,234.56").
std::string moneyText(double amount);

std::string payoffText(const PayoffSummary& summary);
std::string acceleratedText(const AcceleratedComparison& comparison);
