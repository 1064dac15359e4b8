// One row of an amortization table, read from a built schedule. The text schedule
// (MortFunc::BuildRows) and the report pages (MortPagePlan::RowLoop) both take their row
// values from here, so a row shows the same figures in both.
#pragma once

#include <cstdint>

#include "engine/mortdata.h"

// A balance below this (half a cent) ends the loan: it is not owed and rounds to nothing.
// The text schedule, the report pages and the payment rows of the exports end there.
inline constexpr double kResidueNotOwed = 0.005;

struct ScheduleRow {
    // The row's first payment lies beyond the schedule's vectors: there is no such row, and
    // the table has ended before it.
    bool past = false;
    // The balance after the row's last payment is below kResidueNotOwed: the loan ends on this row
    // (the row is still written).
    bool ended = false;
    double balance = 0;
    double interest = 0;
    double principalPart = 0;
    double accumulated = 0;
};

// The row of payments first..last (first at least 1). A year row (yearRow) sums the
// interest and principal parts of its payments, and on the row where the loan ends takes
// the interest accumulated up to the final payment (the last entry before the zeros that
// follow it); a payment row (first == last) shows that payment's own entries. A last
// payment beyond the vectors reads their last entry, which a built schedule leaves 0.
ScheduleRow scheduleRow(const CoreData& record, int32_t first, int32_t last, bool yearRow);
