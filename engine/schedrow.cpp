/*
 * Reads one table row, a single payment or a summed year, out of the four schedule vectors.
 */
#include "engine/schedrow.h"

ScheduleRow scheduleRow(const CoreData& d, int32_t first, int32_t last, bool yearRow)
{
    ScheduleRow row;
    const int32_t n = d.balance.count();
    // Vectors of unequal length also count as past, so no read below runs beyond a shorter one.
    if (first < 1 || first >= n || d.interestPart.count() != n || d.principalPart.count() != n ||
        d.accumulatedInterest.count() != n) {
        row.past = true;
        return row;
    }
    const auto from = static_cast<uint16_t>(first);
    // Slot 0 holds the opening balance: with n 361, payments 349 to 372 read slots 349 to 360.
    const auto to = static_cast<uint16_t>(last < first ? first : last >= n ? n - 1 : last);
    row.balance = d.balance.at(to);
    row.ended = row.balance < kResidueNotOwed;
    if (yearRow) {
        row.interest = d.interestPart.sum(from, to);
        row.principalPart = d.principalPart.sum(from, to);
        row.accumulated = row.ended ? d.accumulatedInterest.lastBeforeZero(from, 0) : d.accumulatedInterest.at(to);
    } else {
        row.interest = d.interestPart.at(to);
        row.principalPart = d.principalPart.at(to);
        row.accumulated = d.accumulatedInterest.at(to);
    }
    return row;
}
